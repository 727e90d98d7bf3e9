#include "TqKeywordsResolver.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString WithoutUnderscore(const QString& name)
{
    return name.startsWith(QLatin1Char('_')) ? name.mid(1) : name;
}

// The leading capitals of name; the whole name when it starts with none.
QString Abbreviation(const QString& name)
{
    int length = 0;
    while (length < name.size() && name.at(length).isUpper())
        ++length;
    return length == 0 ? name : name.left(length);
}

// Whole-name matches win; otherwise every name that text abbreviates.
void Match(const QString& text, const std::vector<CTqString>& names,
           const std::vector<CTqString>& abbreviations, bool bGlobal, OdArray<int>& indices)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = bGlobal ? WithoutUnderscore(names[i]) : QString(names[i]);
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            indices.push_back(static_cast<int>(i));
    }
    if (indices.size() > 0)
        return;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = bGlobal ? WithoutUnderscore(names[i]) : QString(names[i]);
        if (text.size() >= QString(abbreviations[i]).size()
            && name.startsWith(text, Qt::CaseInsensitive))
            indices.push_back(static_cast<int>(i));
    }
}

} // namespace

void CTqKeywordsResolver::SetKeywords(const CTqKeywordArray& keywords)
{
    std::vector<CTqString> globals;
    std::vector<CTqString> locals;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        globals.push_back(keywords.GetGlobal(i));
        locals.push_back(keywords.GetLocal(i));
    }
    SetKeywords(globals, locals);
}

void CTqKeywordsResolver::SetKeywords(const std::vector<CTqString>& globals,
                                      const std::vector<CTqString>& locals)
{
    Clear();
    if (globals.size() != locals.size())
        return;
    m_globals = globals;
    m_locals = locals;
    for (std::size_t i = 0; i < globals.size(); ++i) {
        m_abbreviations.push_back(Abbreviation(WithoutUnderscore(globals[i])));
        m_localAbbreviations.push_back(Abbreviation(locals[i]));
    }
}

void CTqKeywordsResolver::Clear()
{
    m_globals.clear();
    m_locals.clear();
    m_abbreviations.clear();
    m_localAbbreviations.clear();
}

CTqString CTqKeywordsResolver::GetKeywordsPrompt(const CTqString& explanation) const
{
    if (m_locals.empty())
        return CTqString();
    QStringList names;
    for (const CTqString& local : m_locals)
        names << QString(local);
    const QString options = QLatin1Char('[') + names.join(QLatin1Char('/')) + QLatin1Char(']');
    const QString text = QString(explanation);
    return text.isEmpty() ? options : text + QLatin1Char(' ') + options;
}

CTqString CTqKeywordsResolver::GetKeywordsPromptInclOr(const CTqString& explanation) const
{
    const QString options = GetKeywordsPrompt(explanation);
    if (options.isEmpty())
        return CTqString();
    return options + QLatin1Char(' ') + QCoreApplication::translate("CTqKeywordsResolver", "or");
}

int CTqKeywordsResolver::FindKeyword(const CTqString& text, CTqString& found,
                                     OdArray<int>& indices) const
{
    indices.clear();
    const QString typed = QString(text).trimmed();
    const bool bGlobal = typed.startsWith(QLatin1Char('_'));
    const QString name = bGlobal ? typed.mid(1) : typed;
    if (name.isEmpty())
        return 0;
    if (bGlobal)
        Match(name, m_globals, m_abbreviations, true, indices);
    else
        Match(name, m_locals, m_localAbbreviations, false, indices);
    if (indices.size() > 0)
        found = QLatin1Char('_') + WithoutUnderscore(m_globals[indices[0]]);
    return static_cast<int>(indices.size());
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

bool CTqKeywordsResolver::GetKeywordsFromPrompt(const CTqString& prompt,
                                                std::vector<CTqString>& keywords, bool bLocal)
{
    keywords.clear();
    const QString text = prompt;
    const int close = text.lastIndexOf(QLatin1Char(']'));
    const int open = close < 0 ? -1 : text.lastIndexOf(QLatin1Char('['), close);
    if (open < 0)
        return false;
    const QStringList names = text.mid(open + 1, close - open - 1).split(QLatin1Char('/'));
    for (const QString& piece : names) {
        const QString name = piece.trimmed();
        if (name.isEmpty())
            continue;
        keywords.push_back(bLocal ? name : QLatin1Char('_') + WithoutUnderscore(name));
    }
    return true;
}
