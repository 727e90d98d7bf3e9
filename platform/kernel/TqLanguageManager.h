#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <vector>

// The user-interface languages the program knows, numbered from 0. Id 0 is
// the system language (the first known language that matches the locale,
// else the fallback), id 2 the fallback whose files every installation
// ships. Each language names the subfolder its files live in, as a text
// beginning with "/" so that appending it to a folder names the subfolder.
class TQ_EXPORT CTqLanguageManager
{
public:
    struct LangInfo
    {
        bool bSupported = false;   // false for an id the manager does not know
        CTqString name;            // as shown to the user
        CTqString folder;          // "/en"; empty for an unknown id
    };

    static constexpr int kSystemLanguage = 0;
    static constexpr int kFallbackLanguage = 2;

    // The built-in list, with id 0 resolved from the system locale.
    CTqLanguageManager();
    // A given list (id = position); entry 0 is taken as it is.
    explicit CTqLanguageManager(std::vector<LangInfo> languages);
    virtual ~CTqLanguageManager();

    // The id (from 1) of the first language whose folder matches the
    // system locale's language code, else the fallback.
    int GetSystemLangId() const;
    int GetLangCount() const;
    // Unknown ids give an unsupported entry with empty texts.
    LangInfo GetInfoByLangId(int id) const;
    // Resolves id 0 again from the current system locale.
    void ReloadLanguages();

    // The manager in use: the installed one, else the built-in one.
    static CTqLanguageManager* Get();
    // Installs a manager (not owned) for the whole program; null goes back
    // to the built-in one. Tests install their own languages this way.
    static void Install(CTqLanguageManager* pManager);

private:
    void ResolveSystemLanguage();

    std::vector<LangInfo> m_languages;
    bool m_bResolveSystem = false;
};
