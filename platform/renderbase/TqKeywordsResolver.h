#pragma once

#include <kernel/TqKeywordArray.h>
#include <kernel/TqString.h>

#include <vector>

// The keywords of the input request under way: the global names (with
// their leading underscore) and the local names, parallel and in the
// order the command gave them. Empty when the request offers none.
class CTqKeywordsResolver
{
public:
    CTqKeywordsResolver() = default;

    // Replaces the keywords with those of the array.
    void SetKeywords(const CTqKeywordArray& keywords);
    // Replaces the keywords with parallel lists; lists of different lengths
    // give no keywords at all.
    void SetKeywords(const std::vector<CTqString>& globals, const std::vector<CTqString>& locals);
    void Clear();

    const std::vector<CTqString>& GetKeywords() const { return m_globals; }
    const std::vector<CTqString>& GetKeywordsLocal() const { return m_locals; }
    bool IsEmpty() const { return m_globals.empty(); }

    // When text is one of the keywords, given by its local name or by its
    // global name (with or without the underscore), ignoring case: true,
    // with local set to the keyword's local name. Otherwise false and local
    // is left as it was.
    bool GetLocalKeyword(const CTqString& text, CTqString& local) const;

private:
    std::vector<CTqString> m_globals;
    std::vector<CTqString> m_locals;
};
