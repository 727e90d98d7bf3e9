#include "support/TqProfileManagerFixture.h"

#include "support/TqPrinters.h"
#include "support/TqTestModalAnswers.h"

#include <settings/TqPreferencesImpl.h>
#include <settings/TqProfileImpl.h>
#include <settings/TqSettingsImpl.h>
#include <settings/TqUserVersions.h>

#include <kernel/TqResourcesImpl.h>
#include <kernel/TqTestUtils.h>
#include <kit/OdEditorImpl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

class ProfileStartup : public ProfileManagerFixture
{
protected:
    void ShipFixedProfile(const char* startName)
    {
        Store(Shipped("../Default Files/Profiles/profile_fixed.xml"),
              SettingsXml({{"variables", "CPROFILE", startName}}));
    }
    QString FixedFile() const { return ProfilesFolder() + "/profile_fixed.xml"; }
};

TEST_F(ProfileStartup, FirstStartBuildsTheProfilesFromTheShippedDefaults)
{
    ShipFixedProfile("Default");
    ShipProfile("Default", "Default");
    ShipProfile("v1.2", "v1.2");
    Start();

    EXPECT_EQ(CurrentName(), "Default");
    QStringList names = ListedNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"Default", "v1.2"}));
    ASSERT_NE(Manager().GetFixedProfile(), nullptr);
    EXPECT_EQ(Manager().ProfileGet(CTqString("FIXED")), Manager().ProfileGetFixed());
    EXPECT_EQ(Manager().GetUserVersion(), CTqString(kVersion));
    EXPECT_EQ(Manager().GetPreviousUserVersion(), CTqString(kVersion));
    EXPECT_EQ(GetSettingsImpl(), Current()->GetSettingsImpl());

    // Every profile and the fixed one got its baseline, each folder under
    // its whole name.
    EXPECT_EQ(EntriesOf(ProfilesFolder()),
              (QStringList{"Default", "profile_fixed.xml", "profile_fixed_copy.xml", "v1.2"}));
    for (const QString folder : {"Default", "v1.2"}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(EntriesOf(ProfilesFolder() + "/" + folder),
                  (QStringList{"profile.xml", "profile_copy.xml"}));
        EXPECT_EQ(ReadText(ProfilesFolder() + "/" + folder + "/profile_copy.xml", "profile",
                           "name"),
                  folder);
    }
    EXPECT_TRUE(QFileInfo(ProfilesFolder() + "/profile_fixed_copy.xml").permission(
        QFile::WriteOwner));

    // The recent files follow saved drawings while the profiles are up.
    CTqRecentFilesImpl* pRecent = Manager().GetFixedProfile()->GetRecentFilesImpl();
    ASSERT_TRUE(odedEditor());
    EXPECT_TRUE(odedEditor()->hasReactor(pRecent));
    Stop();
    EXPECT_FALSE(odedEditor()->hasReactor(pRecent));
    EXPECT_EQ(ReadText(FixedFile(), "variables", "CPROFILE"), "Default");
    EXPECT_EQ(ReadText(FixedFile(), "prev_user_version", "version"), kVersion);
}

TEST_F(ProfileStartup, WithoutShippedProfilesOneUnnamedProfileIsCurrent)
{
    Start();
    EXPECT_EQ(ListedNames(), QStringList{"<<unnamed profile>>"});
    EXPECT_EQ(CurrentName(), "<<unnamed profile>>");
    Stop();
    EXPECT_EQ(ReadText(FixedFile(), "variables", "CPROFILE"), "<<unnamed profile>>");
    EXPECT_TRUE(QFileInfo::exists(ProfilesFolder() + "/__unnamed profile__/profile.xml"));
}

TEST_F(ProfileStartup, TheStartProfileComesFromTheSwitchThenTheFixedProfile)
{
    ShipFixedProfile("Standard");
    ShipProfile("Standard", "Standard");
    ShipProfile("Work", "Work");
    struct Row
    {
        const char* why;
        const char* switchProfile;   // null: no "-p"
        const char* current;
    };
    const Row rows[] = {
        {"-p in another case", "work", "Work"},
        {"-p naming no profile", "nobody", "Standard"},
        {"-p naming the fixed profile", "fixed", "Standard"},
        {"no switch", nullptr, "Standard"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Restart();
        if (row.switchProfile)
            NewSwitches().SetProfile(CTqString(row.switchProfile));
        else
            NewSwitches();
        Start();
        EXPECT_EQ(CurrentName(), row.current);
        Stop();
        // The start name is the current profile's; put it back for the next row.
        EXPECT_EQ(ReadText(FixedFile(), "variables", "CPROFILE"), row.current);
        Store(FixedFile(), SettingsXml({{"variables", "CPROFILE", "Standard"}}));
    }
}

TEST_F(ProfileStartup, AProfileStaysInItsFolderWhateverNameItsFileGives)
{
    // The stored name would name another folder; the profile's data is
    // this folder's, now and after the next save.
    ShipProfile("Shop", "Office", {{"preferences_system", "MaxArray", "555"}});
    Start();
    EXPECT_EQ(ListedNames(), QStringList{"Office"});
    EXPECT_EQ(Current()->GetPreferencesImpl()->System()->GetMaxArray(), 555);
    Stop();
    EXPECT_EQ(EntriesOf(ProfilesFolder()), (QStringList{"Shop", "profile_fixed.xml"}));
}

TEST_F(ProfileStartup, ShutDownSavesTheFixedProfileThenTheCurrentThenEveryProfile)
{
    ShipProfile("Work", "Work");
    ShipProfile("Home", "Home");
    Switches().SetProfile(CTqString("Work"));
    Start();
    const QStringList listed = ListedNames();
    Manager().addReactor(&m_reactor);
    Host().m_value = "at exit";
    Host().m_log.clear();
    Stop();

    QStringList expected{"profileWillBeSaved(fixed)", "profileSaved(fixed)",
                         "currentProfileWillBeSaved(Work)", "currentProfileSaved(Work)",
                         "currentProfileWillChange(Work)"};
    for (const QString& name : listed)
        expected << "profileWillBeSaved(" + name + ")" << "profileSaved(" + name + ")";
    EXPECT_EQ(m_reactor.m_log, expected);
    EXPECT_EQ(Host().m_log, QStringList{"save:at exit"});
    EXPECT_EQ(ReadText(FixedFile(), "variables", "CPROFILE"), "Work");
}

TEST_F(ProfileStartup, VariablesOfTheCurrentProfileSurviveARestart)
{
    ShipProfile("Work", "Work");
    Start();
    Host().m_value = "kept";
    Restart();
    Host().m_value.clear();
    Start();
    EXPECT_EQ(Host().m_value, "kept");
}

TEST_F(ProfileStartup, NewerVersionsAreTold)
{
    struct Row
    {
        const char* first;
        const char* second;
        bool bNewer;
    };
    const Row rows[] = {
        {"2.1.0", "2.0.9", true},
        {"2.0.9", "2.1.0", false},
        {"19.1.1", "19.1.1", false},
        {"19.1.2.4051", "19.1.1", true},
        {"19.1", "0.0.1", false},   // does not split: all three parts stay 0
        {"0.0.1", "19.1", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.first) + " / " + row.second);
        EXPECT_EQ(CompareVersion(CTqString(row.first), CTqString(row.second)), row.bNewer);
    }
}

// ------------------------------------------------------- migration offer

// An account with version 18.0.0 installed (portable) and, unless offer is
// false, no portable folder of the running version yet; a file in the
// running version's folder shows whether it was wiped.
class MigrationStart : public ProfileStartup
{
protected:
    enum class Answer
    {
        Decline,
        AcceptKeeping,
        AcceptWiping,
    };

    void Prepare(bool bOffer, bool bMarker)
    {
        Restart();
        NewSwitches();
        if (QFileInfo::exists(UserDataRoot()))
            RemoveInside(RootDir(), UserDataRoot());
        Store(UserDataRoot() + "/18.0.0/Profiles/profile_fixed_copy.xml", "<settings/>");
        if (!bOffer)
            Store(Version() + "/Profiles/profile_fixed_copy.xml", "<settings/>");
        Store(Sentinel(), "the user's");
        if (bMarker)
            Store(Marker(), "");
        m_questions.clear();
        m_migrationReports.clear();
    }

    void QueueAnswer(std::optional<Answer> answer)
    {
        Manager().SetMigrationQuestion(
            [this, answer](const QList<CTqMigrationVersion>& versions, bool bMarker) {
                m_questions.append(QStringLiteral("%1 versions, marker %2")
                                       .arg(versions.size())
                                       .arg(bMarker ? "yes" : "no"));
                CTqProfileManagerImpl::MigrationAnswer result;
                if (!answer || *answer == Answer::Decline)
                    return result;
                result.bAccepted = true;
                result.choices.SetMigrationVersion(
                    CTqMigrationVersion(CTqString("Plandrel 2018"), CTqString("18.0.0")));
                result.choices.SetKeepCurrentSettingsForUnselectedCategories(
                    *answer == Answer::AcceptKeeping);
                return result;
            });
    }

    QString Marker() const { return UserDataRoot() + "/.migration"; }
    QString Sentinel() const { return Version() + "/sentinel.txt"; }

    // Resources that ask for a start without the migration offer.
    void FlagStartWithoutMigration()
    {
        const QString folder = Root() + "/flag-resources";
        Store(folder + "/" + QLatin1String(CTqResourcesImpl::kFileName),
              "[Product]\nName=Plandrel Pro\nFolderName=Plandrel\n"
              "[Switches]\nStartWithoutMigration=yes\n");
        m_pFlagResources = std::make_unique<CTqResourcesImpl>(folder);
        m_pSavedResources = GetTqResources();
        SetTqResources(m_pFlagResources.get());
        ASSERT_TRUE(GetTqResources()->IsStartWithoutMigration());
    }
    void UnflagStartWithoutMigration()
    {
        if (m_pFlagResources)
            SetTqResources(m_pSavedResources);
        m_pFlagResources.reset();
    }

    void TearDown() override
    {
        UnflagStartWithoutMigration();
        ProfileStartup::TearDown();
    }

    QStringList m_questions;
    std::unique_ptr<CTqResourcesImpl> m_pFlagResources;
    CTqResources* m_pSavedResources = nullptr;
};

TEST_F(MigrationStart, TheVersionFolderIsWipedOnlyWhenTheUserAskedForIt)
{
    struct Row
    {
        const char* why;
        bool bTestMode;
        bool bFlag;
        bool bOffer;
        bool bMarker;
        bool bHidden;
        std::optional<Answer> answer;   // nullopt: no dialog may be shown
        bool bMarkerKept;
        bool bWiped;
    };
    const Row rows[] = {
        {"test mode ignores the marker", true, false, true, true, false, std::nullopt, true,
         false},
        {"flag, marker", false, true, false, true, false, std::nullopt, true, false},
        {"offer declined", false, false, true, false, false, Answer::Decline, false, false},
        {"offer accepted keeping", false, false, true, false, false, Answer::AcceptKeeping,
         false, false},
        {"offer accepted wiping", false, false, true, false, false, Answer::AcceptWiping, false,
         true},
        {"offer and marker, declined", false, false, true, true, false, Answer::Decline, false,
         false},
        {"offer and marker, accepted keeping", false, false, true, true, true,
         Answer::AcceptKeeping, false, false},
        {"offer and marker, accepted wiping", false, false, true, true, false,
         Answer::AcceptWiping, false, true},
        {"nothing to offer, no marker", false, false, false, false, false, std::nullopt, false,
         false},
        {"marker on a hidden start", false, false, false, true, true, std::nullopt, true, false},
        {"marker, declined", false, false, false, true, false, Answer::Decline, false, false},
        {"marker, accepted keeping", false, false, false, true, false, Answer::AcceptKeeping,
         false, false},
        {"marker, accepted wiping", false, false, false, true, false, Answer::AcceptWiping, false,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Prepare(row.bOffer, row.bMarker);
        QueueAnswer(row.answer);
        if (row.bHidden)
            Switches().SetIsHidden();
        CTqTestUtils::SetATFMode(row.bTestMode);
        if (row.bFlag)
            FlagStartWithoutMigration();
        Start();

        const bool bMarker = row.bMarker && !row.bTestMode;
        EXPECT_EQ(m_questions, row.answer ? QStringList{QStringLiteral("1 versions, marker %1")
                                                            .arg(bMarker ? "yes" : "no")}
                                          : QStringList());
        EXPECT_EQ(QFileInfo::exists(Marker()), row.bMarkerKept);
        EXPECT_EQ(QFileInfo::exists(Sentinel()), !row.bWiped);
        // Never anything outside the version's folder.
        EXPECT_TRUE(QFileInfo::exists(UserDataRoot() + "/18.0.0/Profiles/profile_fixed_copy.xml"));
        // An accepted offer ports; there is no port engine here.
        const bool bPorted = row.answer && *row.answer != Answer::Decline && !row.bTestMode;
        EXPECT_EQ(m_migrationReports.size(), bPorted ? 1 : 0);
        Stop();
        CTqTestUtils::SetATFMode(false);
        UnflagStartWithoutMigration();
    }
}

TEST_F(MigrationStart, AUserDataFolderSetFromOutsideIsNeverWiped)
{
    const QByteArray previous = qgetenv("TQ_HALVORNE_APPDATA_DIR");
    const bool bWasSet = qEnvironmentVariableIsSet("TQ_HALVORNE_APPDATA_DIR");
    Prepare(true, false);
    QueueAnswer(Answer::AcceptWiping);
    qputenv("TQ_HALVORNE_APPDATA_DIR", QFile::encodeName(Version()));
    Start();
    if (bWasSet)
        qputenv("TQ_HALVORNE_APPDATA_DIR", previous);
    else
        qunsetenv("TQ_HALVORNE_APPDATA_DIR");

    EXPECT_TRUE(QFileInfo::exists(Sentinel()));
    ASSERT_EQ(m_problems.size(), 1);
    EXPECT_TRUE(m_problems.first().contains("TQ_HALVORNE_APPDATA_DIR"));
}

TEST_F(MigrationStart, WithoutAVersionNothingIsRemovedOrWritten)
{
    Prepare(false, true);
    QueueAnswer(Answer::AcceptWiping);
    QFile::remove(Shipped("../Default Files/version.xml"));
    CTqUserVersions::Reset();
    const QStringList rootBefore = EntriesOf(UserDataRoot());
    const QStringList workingBefore = EntriesOf(QDir::currentPath());
    Start();
    EXPECT_TRUE(m_questions.isEmpty());
    EXPECT_EQ(Current(), nullptr);
    Stop();
    EXPECT_TRUE(QFileInfo::exists(Sentinel()));
    QStringList rootAfter = EntriesOf(UserDataRoot());
    rootAfter.removeAll(".migration");   // the marker was taken for this start
    QStringList expected = rootBefore;
    expected.removeAll(".migration");
    EXPECT_EQ(rootAfter, expected);
    EXPECT_EQ(EntriesOf(QDir::currentPath()), workingBefore);
    EXPECT_EQ(m_problems.size(), 1) << m_problems.join('\n').toStdString();
}

// --------------------------------------------------------------- the port

class PortedStart : public MigrationStart
{
protected:
    void SetUp() override
    {
        MigrationStart::SetUp();
        if (HasFatalFailure())
            return;
        ShipProfile("Work", "Work",
                    {{"preferences_opensave", "ForceOpenWithCodepage", "0"},
                     {"preferences_system", "CheckBackBufferIssues", "0"},
                     {"preferences_display", "SmallRibbonBigButtonIconSize", "24"},
                     {"preferences_display", "TextWinBackgrndColor", "255"},
                     {"preferences_display", "TextWinTextColor", "0"}});
    }

    void StartWith(bool bPort, short colorTheme)
    {
        Prepare(true, false);
        QueueAnswer(bPort ? Answer::AcceptKeeping : Answer::Decline);
        Manager().SetMigrationPort([this](const CTqMigrationSettings& choices, CTqString&) {
            m_ported = choices.GetMigrationVersion().GetVersionNumber().toQString();
            return true;
        });
        Host().setRENDERENGINE(0);
        Host().setTABLEINDICATOR(0);
        Host().setGRIPS(0);
        Host().setCOLORTHEME(colorTheme);
        Start();
    }

    CTqPreferencesImpl* Preferences() { return Current()->GetPreferencesImpl(); }

    QString m_ported;
};

TEST_F(PortedStart, APortPutsTheNewVersionsDefaultsInPlaceKeepingTheLightTextWindow)
{
    struct Row
    {
        const char* why;
        bool bPort;
        short colorTheme;
        const char* ported;
        QStringList reports;
        const char* previousVersion;
        int forceOpenWithCodepage;
        bool bCheckBackBufferIssues;
        int bigButtonIconSize;
        unsigned int textWindowBackground;
        unsigned int textWindowText;
        short renderEngine;
        short tableIndicator;
        short grips;
    };
    const Row rows[] = {
        {"a port in the dark theme", true, 1, "18.0.0",
         {"information|Migration process completed."}, "18.0.0", 1, true, 32, 0x181514u,
         0xFFFFFFu, 2, 1, 2},
        {"the light theme keeps the text window's colours", true, 0, "18.0.0",
         {"information|Migration process completed."}, "18.0.0", 1, true, 32, 255u, 0u, 2, 1,
         2},
        {"without a port nothing changes", false, 1, "", {}, kVersion, 0, false, 24, 255u, 0u,
         0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_ported.clear();
        StartWith(row.bPort, row.colorTheme);
        EXPECT_EQ(m_ported, row.ported);
        EXPECT_EQ(m_migrationReports, row.reports);
        EXPECT_EQ(Manager().GetPreviousUserVersion(), CTqString(row.previousVersion));
        EXPECT_EQ(Preferences()->OpenSave()->GetForceOpenWithCodepage(),
                  row.forceOpenWithCodepage);
        EXPECT_EQ(Preferences()->System()->GetCheckBackBufferIssues(),
                  row.bCheckBackBufferIssues);
        EXPECT_EQ(Preferences()->Display()->GetSmallRibbonBigButtonIconSize(),
                  row.bigButtonIconSize);
        EXPECT_EQ(Preferences()->Display()->GetTextWinBackgrndColor(), row.textWindowBackground);
        EXPECT_EQ(Preferences()->Display()->GetTextWinTextColor(), row.textWindowText);
        EXPECT_EQ(Host().getRENDERENGINE(), row.renderEngine);
        EXPECT_EQ(Host().getTABLEINDICATOR(), row.tableIndicator);
        EXPECT_EQ(Host().getGRIPS(), row.grips);
        Stop();
    }
}

TEST_F(PortedStart, APortThatCannotRunIsReportedInAWarningBox)
{
    Prepare(true, false);
    QueueAnswer(Answer::AcceptKeeping);
    Manager().SetMigrationReport(nullptr);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Plandrel Pro",
                                      "Migration process failed.\n\n");
    Start();
    CTqTestModalAnswers::ExpectAllAnswersUsed();
    EXPECT_EQ(CurrentName(), "Work");
}

} // namespace
