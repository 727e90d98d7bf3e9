#include "support/TqProfileManagerFixture.h"

#include <settings/TqProfileImpl.h>
#include <settings/TqSettingsImpl.h>

#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kit/OdRxInit.h>

#include <QDir>
#include <QFile>

QString ReadText(const QString& file, const char* group, const char* key)
{
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(file), false);
    settings.BeginLoad();
    return settings.Read<QString>(CTqString(group), CTqString(key));
}

QStringList EntriesOf(const QString& folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden
                                                 | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

void CTqFakeProfileReactor::Record(const char* operation, const CTqString& name)
{
    m_log.append(QStringLiteral("%1(%2)").arg(QLatin1String(operation), name.toQString()));
}

void CTqFakeProfileReactor::currentProfileWillChange(const CTqString& name)
{
    Record("currentProfileWillChange", name);
}

void CTqFakeProfileReactor::currentProfileChanged(const CTqString& name)
{
    Record("currentProfileChanged", name);
}

void CTqFakeProfileReactor::currentProfileWillBeReset(const CTqString& name)
{
    Record("currentProfileWillBeReset", name);
}

void CTqFakeProfileReactor::currentProfileReset(const CTqString& name)
{
    Record("currentProfileReset", name);
}

void CTqFakeProfileReactor::currentProfileWillBeSaved(const CTqString& name, CTqSettings*)
{
    Record("currentProfileWillBeSaved", name);
}

void CTqFakeProfileReactor::currentProfileWillBeLoaded(const CTqString& name,
                                                            CTqSettings* pSettings)
{
    Record("currentProfileWillBeLoaded", name);
    if (auto* pImpl = dynamic_cast<CTqSettingsImpl*>(pSettings)) {
        QFile file(pImpl->FileName());
        m_fileWhenLoading = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
}

void CTqFakeProfileReactor::currentProfileSaved(const CTqString& name)
{
    Record("currentProfileSaved", name);
}

void CTqFakeProfileReactor::currentProfileLoaded(const CTqString& name)
{
    Record("currentProfileLoaded", name);
}

void CTqFakeProfileReactor::profileWillReset(const CTqString& name)
{
    Record("profileWillReset", name);
}

void CTqFakeProfileReactor::profileReset(const CTqString& name)
{
    Record("profileReset", name);
}

void CTqFakeProfileReactor::profileWillBeSaved(const CTqString& name, CTqSettings*)
{
    Record("profileWillBeSaved", name);
}

void CTqFakeProfileReactor::profileWillBeLoaded(const CTqString& name,
                                                     CTqSettings* pSettings)
{
    Record("profileWillBeLoaded", name);
    if (auto* pImpl = dynamic_cast<CTqSettingsImpl*>(pSettings)) {
        QFile file(pImpl->FileName());
        m_fileWhenLoading = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
}

void CTqFakeProfileReactor::profileSaved(const CTqString& name)
{
    Record("profileSaved", name);
}

void CTqFakeProfileReactor::profileLoaded(const CTqString& name)
{
    Record("profileLoaded", name);
}

void CTqTestHostServices::LoadVariables(CTqSettings* pSettings)
{
    auto* pImpl = dynamic_cast<CTqSettingsImpl*>(pSettings);
    m_value = pImpl ? pImpl->Read<QString>(CTqString("variables"), CTqString("testvalue"))
                    : QString();
    m_log.append(QStringLiteral("load:") + m_value);
}

void CTqTestHostServices::SaveVariables(CTqSettings* pSettings)
{
    if (auto* pImpl = dynamic_cast<CTqSettingsImpl*>(pSettings))
        pImpl->Write<QString>(CTqString("variables"), CTqString("testvalue"), m_value);
    m_log.append(QStringLiteral("save:") + m_value);
}

ProfileManagerFixture::ProfileManagerFixture() = default;
ProfileManagerFixture::~ProfileManagerFixture() = default;

QByteArray ProfileManagerFixture::SettingsXml(const std::vector<Row>& rows)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n";
    for (const Row& row : rows) {
        xml += QStringLiteral("    <group name=\"%1\">\n"
                              "        <setting name=\"%2\" type=\"QString\" value=\"%3\"/>\n"
                              "    </group>\n")
                   .arg(QLatin1String(row.group), QLatin1String(row.key),
                        QLatin1String(row.value))
                   .toUtf8();
    }
    return xml + "</settings>\n";
}

void ProfileManagerFixture::ShipProfile(const QString& folder, const QString& name,
                                        const std::vector<Row>& rows)
{
    const QByteArray nameText = name.toUtf8();
    std::vector<Row> all{{"profile", "name", nameText.constData()}};
    all.insert(all.end(), rows.begin(), rows.end());
    Store(Shipped(QStringLiteral("../Default Files/Profiles/") + folder + "/profile.xml"),
          SettingsXml(all));
}

void ProfileManagerFixture::SetUp()
{
    BuildPathsFixture::SetUp();
    if (HasFatalFailure())
        return;
    m_kitSession.Start(&m_kit);
    SetTqSystemServices(&m_hub);
    m_pHost = OdRxObjectImpl<CTqTestHostServices>::createObject();
    m_hub.m_pHostAppServices = m_pHost.get();
    SetTqUIImpl(&m_ui);

    m_pManager = std::make_unique<CTqProfileManagerImpl>();
    NewSwitches();
    m_pManager->SetMigrationReport([this](bool bSuccess, const QString& text) {
        m_migrationReports.append((bSuccess ? "information|" : "warning|") + text);
    });
    m_hub.m_pProfileManager = m_pManager.get();

    CTqProfileManagerImpl::SetSharedDataRoot(Root() + QStringLiteral("/shared"));
    CTqProfileManagerImpl::SetProblemReporter(
        [this](const QString& problem) { m_problems.append(problem); });
    CTqSettingsImpl::SetProblemReporter(
        [this](const QString& problem) { m_settingsProblems.append(problem); });
}

void ProfileManagerFixture::TearDown()
{
    if (m_bStarted)
        Stop();
    m_hub.m_pProfileManager = nullptr;
    m_pManager.reset();
    SetTqUIImpl(nullptr);
    m_hub.m_pHostAppServices = nullptr;
    m_pHost.release();
    SetTqSystemServices(nullptr);
    m_kitSession.Stop();
    CTqProfileManagerImpl::SetSharedDataRoot(QStringLiteral("/usr/local/share"));
    CTqProfileManagerImpl::SetProblemReporter(nullptr);
    CTqProfileManagerImpl::SetFileOwnerReader(nullptr);
    CTqProfileManagerImpl::SetFileRenamer(nullptr);
    CTqSettingsImpl::SetProblemReporter(nullptr);
    CTqTestUtils::SetATFMode(false);
    CTqTestUtils::SetATFMPWorker(false);
    BuildPathsFixture::TearDown();
}

CTqStartupSwitches& ProfileManagerFixture::NewSwitches()
{
    int argc = 1;
    char program[] = "Plandrel";
    char* argv[] = {program, nullptr};
    m_pSwitches = std::make_unique<CTqStartupSwitches>(argc, argv, QStringList{"Plandrel"});
    m_pManager->SetStartupSwitches(m_pSwitches.get());
    return *m_pSwitches;
}

void ProfileManagerFixture::Start()
{
    m_pManager->OnDWGDirectInitialized();
    m_bStarted = true;
}

void ProfileManagerFixture::Stop()
{
    m_pManager->OnDWGDirectUninitialized();
    m_bStarted = false;
}

void ProfileManagerFixture::Restart()
{
    if (m_bStarted)
        Stop();
    m_hub.m_pProfileManager = nullptr;
    m_pManager = std::make_unique<CTqProfileManagerImpl>();
    m_pManager->SetStartupSwitches(m_pSwitches.get());
    m_pManager->SetMigrationReport([this](bool bSuccess, const QString& text) {
        m_migrationReports.append((bSuccess ? "information|" : "warning|") + text);
    });
    m_hub.m_pProfileManager = m_pManager.get();
}

QStringList ProfileManagerFixture::ListedNames()
{
    OdArray<CTqString> names;
    const int count = m_pManager->ProfileListNames(names);
    QStringList result;
    for (const CTqString& name : names)
        result.append(name.toQString());
    EXPECT_EQ(count, result.size());
    return result;
}

CTqProfileImpl* ProfileManagerFixture::Current()
{
    return m_pManager->GetCurrentProfile();
}

QString ProfileManagerFixture::CurrentName()
{
    return Current() ? Current()->GetName().toQString() : QString();
}
