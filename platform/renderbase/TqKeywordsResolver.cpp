#include "TqKeywordsResolver.h"

void CTqKeywordsResolver::SetKeywords(const CTqKeywordArray& keywords)
{
    Clear();
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        m_globals.push_back(keywords.GetGlobal(i));
        m_locals.push_back(keywords.GetLocal(i));
    }
}

void CTqKeywordsResolver::SetKeywords(const std::vector<CTqString>& globals,
                                      const std::vector<CTqString>& locals)
{
    Clear();
    if (globals.size() != locals.size())
        return;
    m_globals = globals;
    m_locals = locals;
}

void CTqKeywordsResolver::Clear()
{
    m_globals.clear();
    m_locals.clear();
}

bool CTqKeywordsResolver::GetLocalKeyword(const CTqString& text, CTqString& local) const
{
    if (text.isEmpty())
        return false;
    for (std::size_t i = 0; i < m_globals.size(); ++i) {
        const CTqString& global = m_globals[i];
        const bool bGlobalMatch =
            global.equalNoCase(text) ||
            (global.getAt(0) == L'_' && global.mid(1).equalNoCase(text));
        if (bGlobalMatch || m_locals[i].equalNoCase(text)) {
            local = m_locals[i];
            return true;
        }
    }
    return false;
}
