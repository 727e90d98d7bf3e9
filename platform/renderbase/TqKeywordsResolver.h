#pragma once

#include <kit/TqExport.h>

#include <kernel/TqKeywordArray.h>
#include <kernel/TqString.h>

#include <kit/OdArray.h>

#include <vector>

// The keywords of the input request under way: the global names (with
// their leading underscore) and the local names, parallel and in the
// order the command gave them, with the shortest abbreviation of each.
// Empty when the request offers none.
//
// Matching, always ignoring case: a text names a keyword by its local name,
// or by its global name when it starts with "_". It may be cut short, down
// to the name's leading capitals ("LAyer" takes "la", "lay" and "layer");
// a name with no leading capital must be typed whole. A text that is one
// keyword's whole name selects that keyword alone, even when it also
// abbreviates others.
class TQ_EXPORT CTqKeywordsResolver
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
    // The shortest abbreviations, parallel to the keywords; the global ones
    // without the underscore.
    const std::vector<CTqString>& GetAbbreviations() const { return m_abbreviations; }
    const std::vector<CTqString>& GetLocalAbbreviations() const { return m_localAbbreviations; }
    bool IsEmpty() const { return m_globals.empty(); }

    // The option text of a prompt: the explanation, if any, and the local
    // names in brackets ("Choose [Yes/No]"); empty without keywords.
    CTqString GetKeywordsPrompt(const CTqString& explanation) const;
    // The same followed by " or ", where the prompt goes on; empty without
    // keywords.
    CTqString GetKeywordsPromptInclOr(const CTqString& explanation) const;

    // The keywords text selects, by the rules above: their indices in
    // indices (emptied first) and their number. When there is at least one,
    // found is the first one's global name with its underscore.
    int FindKeyword(const CTqString& text, CTqString& found, OdArray<int>& indices) const;

    // When text is one of the keywords, given by its local name or by its
    // global name (with or without the underscore), ignoring case: true,
    // with local set to the keyword's local name. Otherwise false and local
    // is left as it was.
    bool GetLocalKeyword(const CTqString& text, CTqString& local) const;

    // The keywords a prompt text offers in its last bracket ("Select
    // [Window/Crossing]"), separated by "/": their local names with
    // bLocal, else their global forms with an underscore. False, with
    // keywords empty, when the prompt has no such bracket.
    static bool GetKeywordsFromPrompt(const CTqString& prompt, std::vector<CTqString>& keywords,
                                      bool bLocal);

private:
    std::vector<CTqString> m_globals;
    std::vector<CTqString> m_locals;
    std::vector<CTqString> m_abbreviations;
    std::vector<CTqString> m_localAbbreviations;
};
