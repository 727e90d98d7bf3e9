#pragma once

#include "TqBuildPathsFixture.h"

#include "support/TqFakeSystemServices.h"
#include "support/TqTestKitSession.h"

#include <app/TqStartupSwitches.h>
#include <customization/TqUIImpl.h>
#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>
#include <settings/TqProfileManagerImpl.h>

#include <kernel/TqProfileManagerReactor.h>
#include <kit/OdRxObjectImpl.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CTqProfileImpl;

// The text of group/key in a settings file, as a fresh settings object reads it.
QString ReadText(const QString& file, const char* group, const char* key);
// The entries of a folder (hidden ones included), sorted by name.
QStringList EntriesOf(const QString& folder);

// Writes every notification as "operation(name)", in the order told.
class CTqFakeProfileReactor : public CTqProfileManagerReactor
{
public:
    void currentProfileWillChange(const CTqString& name) override;
    void currentProfileChanged(const CTqString& name) override;
    void currentProfileWillBeReset(const CTqString& name) override;
    void currentProfileReset(const CTqString& name) override;
    void currentProfileWillBeSaved(const CTqString& name, CTqSettings* pSettings) override;
    void currentProfileWillBeLoaded(const CTqString& name, CTqSettings* pSettings) override;
    void currentProfileSaved(const CTqString& name) override;
    void currentProfileLoaded(const CTqString& name) override;
    void profileWillReset(const CTqString& name) override;
    void profileReset(const CTqString& name) override;
    void profileWillBeSaved(const CTqString& name, CTqSettings* pSettings) override;
    void profileWillBeLoaded(const CTqString& name, CTqSettings* pSettings) override;
    void profileSaved(const CTqString& name) override;
    void profileLoaded(const CTqString& name) override;

    QStringList m_log;
    // The bytes of the settings' file when a profile was about to load.
    QByteArray m_fileWhenLoading;

private:
    void Record(const char* operation, const CTqString& name);
};

// The program's host services, but the application-wide variables are one
// text kept in "variables"/"testvalue": loading and saving it are recorded
// as "load:<value>" and "save:<value>".
class CTqTestHostServices : public CTqHostAppServicesImpl
{
public:
    void LoadVariables(CTqSettings* pSettings) override;
    void SaveVariables(CTqSettings* pSettings) override;

    QString m_value;
    QStringList m_log;
};

// The user-interface manager with no customisation; what the profiles ask
// of it is recorded.
class CTqTestUI : public CTqUIImpl
{
public:
    void Update(bool bFull) override { m_updates.push_back(bFull); }
    void SaveState(CTqSettings*) override { m_log.append(QStringLiteral("SaveState")); }
    void Save(CTqSettings*) override { m_log.append(QStringLiteral("Save")); }
    void SaveToolBarLayout(CTqSettings*, const CTqString&) override
    {
        m_log.append(QStringLiteral("SaveToolBarLayout"));
    }

    std::vector<bool> m_updates;
    QStringList m_log;
};

// An installed program and a fresh account (BuildPathsFixture) with the kit
// started, a services hub that hands out the manager and the recording host
// services, a recording user interface, and the manager's problems, the
// settings store's problems and the migration reports collected. The shared
// program-data root is a missing folder unless a test makes it.
class ProfileManagerFixture : public BuildPathsFixture
{
protected:
    ProfileManagerFixture();
    ~ProfileManagerFixture() override;

    void SetUp() override;
    void TearDown() override;

    // A shipped profile: "../Default Files/Profiles/<folder>/profile.xml"
    // with "profile"/"name" = name and the settings rows given ("group",
    // "key", "value" as text).
    struct Row
    {
        const char* group;
        const char* key;
        const char* value;
    };
    void ShipProfile(const QString& folder, const QString& name,
                     const std::vector<Row>& rows = {});
    static QByteArray SettingsXml(const std::vector<Row>& rows);

    void Start();   // OnDWGDirectInitialized
    void Stop();    // OnDWGDirectUninitialized
    // Shuts the manager down (when it runs) and makes a new one, as a new
    // run of the program; the account stays.
    void Restart();

    QString ProfilesFolder() const { return Version() + QStringLiteral("/Profiles"); }
    QString ProfileFile(const QString& folder) const
    {
        return ProfilesFolder() + QLatin1Char('/') + folder + QStringLiteral("/profile.xml");
    }
    QStringList ListedNames();
    CTqProfileImpl* Current();
    QString CurrentName();

    CTqStartupSwitches& Switches() { return *m_pSwitches; }
    // Switches as parsed from no argument, for the manager as it is now.
    CTqStartupSwitches& NewSwitches();
    CTqProfileManagerImpl& Manager() { return *m_pManager; }
    CTqTestHostServices& Host() { return *m_pHost; }

    OdRxObjectImpl<CODASystemServices> m_kit;
    TqTestKitSession m_kitSession;
    CTqFakeSystemServices m_hub;
    OdSmartPtr<CTqTestHostServices> m_pHost;
    CTqTestUI m_ui;
    CTqFakeProfileReactor m_reactor;
    QStringList m_problems;          // the manager's
    QStringList m_settingsProblems;  // the settings store's
    QStringList m_migrationReports;  // "information|text" or "warning|text"

private:
    std::unique_ptr<CTqStartupSwitches> m_pSwitches;
    std::unique_ptr<CTqProfileManagerImpl> m_pManager;
    bool m_bStarted = false;
};
