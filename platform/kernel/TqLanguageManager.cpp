#include "TqLanguageManager.h"

#include <QLocale>
#include <QString>

#include <utility>

namespace {

// Id 0 is a placeholder that ReloadLanguages fills with the system
// language; id 2 must stay the fallback whose files every installation ships.
std::vector<CTqLanguageManager::LangInfo> builtInLanguages()
{
    const auto language = [](const char* name, const char* folder) {
        return CTqLanguageManager::LangInfo{true, CTqString(QString::fromUtf8(name)),
                                            CTqString(QString::fromLatin1(folder))};
    };
    return {
        language("System", "/en"),
        language("Deutsch", "/de"),
        language("English", "/en"),
        language("Français", "/fr"),
        language("Español", "/es"),
        language("Italiano", "/it"),
        language("Čeština", "/cs"),
        language("Polski", "/pl"),
        language("Português", "/pt"),
        language("Русский", "/ru"),
        language("日本語", "/ja"),
        language("简体中文", "/zh"),
    };
}

CTqLanguageManager* s_pInstalled = nullptr;

} // namespace

CTqLanguageManager::CTqLanguageManager() : m_languages(builtInLanguages()), m_bResolveSystem(true)
{
    ResolveSystemLanguage();
}

CTqLanguageManager::CTqLanguageManager(std::vector<LangInfo> languages)
    : m_languages(std::move(languages))
{
}

CTqLanguageManager::~CTqLanguageManager() = default;

int CTqLanguageManager::GetSystemLangId() const
{
    const QString code = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    const QString folder = QLatin1Char('/') + code;
    for (int id = 1; id < GetLangCount(); ++id) {
        if (m_languages[static_cast<std::size_t>(id)].folder.toQString() == folder)
            return id;
    }
    return kFallbackLanguage;
}

int CTqLanguageManager::GetLangCount() const
{
    return static_cast<int>(m_languages.size());
}

CTqLanguageManager::LangInfo CTqLanguageManager::GetInfoByLangId(int id) const
{
    if (id < 0 || id >= GetLangCount())
        return LangInfo();
    return m_languages[static_cast<std::size_t>(id)];
}

void CTqLanguageManager::ReloadLanguages()
{
    if (m_bResolveSystem)
        ResolveSystemLanguage();
}

void CTqLanguageManager::ResolveSystemLanguage()
{
    const int systemId = GetSystemLangId();
    if (systemId < GetLangCount() && !m_languages.empty())
        m_languages.front().folder = m_languages[static_cast<std::size_t>(systemId)].folder;
}

CTqLanguageManager* CTqLanguageManager::Get()
{
    if (s_pInstalled)
        return s_pInstalled;
    static CTqLanguageManager s_builtIn;
    return &s_builtIn;
}

void CTqLanguageManager::Install(CTqLanguageManager* pManager)
{
    s_pInstalled = pManager;
}
