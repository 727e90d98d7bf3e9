#include "TqSettingsFileTest.h"

#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqTestKitSession.h"

#include <services/CODASystemServices.h>
#include <settings/TqModelSpacePreferencesPlotSettingsImpl.h>
#include <settings/TqPaperSpacePreferencesPlotSettingsImpl.h>
#include <settings/TqPreferenceTargets.h>
#include <settings/TqPreferencesImpl.h>

#include <kernel/TqSystemServices.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <memory>
#include <vector>

// The exceptions of the preference groups: the stored-width conversions,
// the values under two keys or none, keys read but never written, and the
// setters that act on the running program.

namespace {

class Preferences : public SettingsFileTest
{
protected:
    // The settings as the next start finds them.
    std::unique_ptr<CTqSettingsImpl> Reloaded(CTqSettingsImpl* pSettings)
    {
        EXPECT_TRUE(pSettings->SyncWrite()) << pSettings->LastError().toStdString();
        auto pLoaded = std::make_unique<CTqSettingsImpl>(
            QSettings::UserScope, CTqString(pSettings->FileName()), false);
        EXPECT_TRUE(pLoaded->SyncRead()) << pLoaded->LastError().toStdString();
        return pLoaded;
    }
};

} // namespace

TEST_F(Preferences, SixteenBitValuesKeepTheirStoredWidthButReadTheLowBits)
{
    std::unique_ptr<CTqSettingsImpl> pSettings = Settings(QStringLiteral("p.xml"));
    pSettings->Write<int>(L"preferences_hatch", L"DefaultGradientColor", 70000);
    CTqPreferencesHatchImpl hatch;
    hatch.Load(pSettings.get());
    EXPECT_EQ(hatch.GetDefaultGradientColor(), 4464);
    hatch.Save(pSettings.get());
    EXPECT_EQ(Reloaded(pSettings.get())->Read<int>(L"preferences_hatch",
                                                   L"DefaultGradientColor"), 70000);
    hatch.SetDefaultGradientColor(5);
    hatch.Save(pSettings.get());
    EXPECT_EQ(pSettings->Read<int>(L"preferences_hatch", L"DefaultGradientColor"), 5);

    CTqPreferencesPackAndGoImpl pack;
    pack.SetPackageType(65535);
    pack.Save(pSettings.get());
    EXPECT_EQ(pSettings->Read<int>(L"preferences_packandgo", L"PackageType"), 65535);
    CTqPreferencesPackAndGoImpl packReloaded;
    packReloaded.Load(Reloaded(pSettings.get()).get());
    EXPECT_EQ(packReloaded.GetPackageType(), 65535);
}

TEST_F(Preferences, ThirtyTwoBitValuesAreStoredAsSignedInts)
{
    std::unique_ptr<CTqSettingsImpl> pSettings = Settings(QStringLiteral("p.xml"));
    // unsigned long: the setter keeps the low 32 bits, the getter
    // sign-extends them.
    CTqPreferencesDiscardDuplicatesSettingsImpl discard;
    discard.SetIgnoreObjectProperties(0x123456789ul);
    EXPECT_EQ(discard.GetIgnoreObjectProperties(), 0x23456789ul);
    discard.SetIgnoreObjectProperties(0xFFFFFFFFul);
    EXPECT_EQ(discard.GetIgnoreObjectProperties(), 0xFFFFFFFFFFFFFFFFul);
    discard.Save(pSettings.get());
    EXPECT_EQ(pSettings->Read<int>(L"preferences_DiscardDuplicates_settings",
                                   L"IgnoreObjectProperties"), -1);

    // unsigned int colours: every bit survives the file.
    CTqPreferencesDisplayImpl display;
    display.SetGraphicsWinModelBackgrndColor(0xFFFFFFFFu);
    display.Save(pSettings.get());
    CTqPreferencesDisplayImpl displayReloaded;
    displayReloaded.Load(Reloaded(pSettings.get()).get());
    EXPECT_EQ(displayReloaded.GetGraphicsWinModelBackgrndColor(), 0xFFFFFFFFu);
}

TEST_F(Preferences, PlotViewHandleIsWrittenUnsignedAndReadSigned)
{
    std::unique_ptr<CTqSettingsImpl> pSettings = Settings(QStringLiteral("p.xml"));
    pSettings->Write<long long>(L"preferences_plotsettings_model", L"PlotViewHandle", -2);
    CTqModelSpacePreferencesPlotSettingsImpl plot;
    plot.Load(pSettings.get());
    EXPECT_EQ(plot.GetPlotViewHandle(), 0xFFFFFFFFFFFFFFFEul);
    plot.SetPlotViewHandle(0x8000000000000001ul);
    plot.Save(pSettings.get());
    CTqModelSpacePreferencesPlotSettingsImpl reloaded;
    reloaded.Load(Reloaded(pSettings.get()).get());
    EXPECT_EQ(reloaded.GetPlotViewHandle(), 0x8000000000000001ul);
}

TEST_F(Preferences, PaperImageOriginLivesUnderTwoKeysAndShadePlotUnderNone)
{
    std::unique_ptr<CTqSettingsImpl> pSettings = Settings(QStringLiteral("p.xml"));
    CTqPaperSpacePreferencesPlotSettingsImpl plot;
    plot.SetPaperImageOrigin(OdGePoint2d(2.5, -1.0));
    plot.SetShadePlot(CTqPreferencesPlotSettings::kHidden);
    plot.Save(pSettings.get());
    EXPECT_EQ(pSettings->Read<double>(L"preferences_plotsettings_paper", L"PaperImageOriginX"),
              2.5);
    EXPECT_EQ(pSettings->Read<double>(L"preferences_plotsettings_paper", L"PaperImageOriginY"),
              -1.0);
    EXPECT_FALSE(pSettings->HasKey(L"preferences_plotsettings_paper", L"ShadePlot"));

    // Save and Load leave the memory-only value as it was set.
    plot.Load(Reloaded(pSettings.get()).get());
    EXPECT_EQ(plot.GetShadePlot(), CTqPreferencesPlotSettings::kHidden);

    // Each coordinate falls back on its own.
    pSettings->RemoveKey(L"preferences_plotsettings_paper", L"PaperImageOriginY");
    pSettings->RemoveKey(L"preferences_plotsettings_paper", L"CustomPrintScaleDenominator");
    plot.Load(pSettings.get());
    EXPECT_TRUE(plot.GetPaperImageOrigin() == OdGePoint2d(2.5, 0.0));
    EXPECT_EQ(plot.GetCustomPrintScaleDenominator(), 1.0);
}

TEST_F(Preferences, TextDefaultsDifferFromTheValuesOfANeverLoadedGroup)
{
    CTqPreferencesMLeaderSettingsImpl neverLoaded;
    EXPECT_EQ(neverLoaded.GetLeaderBlockName(), CTqString(L" "));
    std::unique_ptr<CTqSettingsImpl> pEmpty = Settings(QStringLiteral("empty.xml"));
    CTqPreferencesMLeaderSettingsImpl loaded;
    loaded.Load(pEmpty.get());
    EXPECT_EQ(loaded.GetLeaderBlockName(), CTqString());

    // A tablet group holding only one key keeps it and gives "0,0" for the
    // seventeen others.
    std::unique_ptr<CTqSettingsImpl> pSettings = Settings(QStringLiteral("p.xml"));
    pSettings->Write<QString>(L"preferences_tablet", L"WindowLeft", QStringLiteral("3,4"));
    CTqPreferencesTabletImpl tablet;
    tablet.Load(pSettings.get());
    EXPECT_EQ(tablet.GetWindowLeft(), CTqString(L"3,4"));
    EXPECT_EQ(tablet.GetWindowRight(), CTqString(L"0,0"));
    EXPECT_EQ(tablet.GetSectEighthRight(), CTqString(L"0,0"));

    CTqPreferencesDiscardDuplicatesSettingsImpl discard;
    discard.Load(pEmpty.get());
    EXPECT_EQ(discard.GetTolerance(), 1e-6);
}

TEST_F(Preferences, ALoadResetsAValueWhoseKeyIsMissing)
{
    std::unique_ptr<CTqSettingsImpl> pSettings = Settings(QStringLiteral("p.xml"));
    CTqPreferencesUserImpl user;
    user.SetKeepPaperUnits(3);
    user.SetSCMTimeValue(99);
    user.Save(pSettings.get());
    pSettings->RemoveKey(L"preferences_user", L"KeepPaperUnits");
    user.SetSCMTimeValue(1);
    user.Load(pSettings.get());
    EXPECT_EQ(user.GetKeepPaperUnits(), -1);
    EXPECT_EQ(user.GetSCMTimeValue(), 99);
}

TEST_F(Preferences, SavingTheSystemGroupLeavesItsReadOnlyKeysAsTheyWere)
{
    std::unique_ptr<CTqSettingsImpl> pSettings = Settings(QStringLiteral("p.xml"));
    pSettings->Write<int>(L"preferences_system", L"UsePerformanceMonitor", 1);
    CTqPreferencesSystemImpl system;
    system.Load(pSettings.get());
    EXPECT_TRUE(system.GetUsePerformanceMonitor());
    EXPECT_EQ(system.GetMaxArray(), 100000);
    EXPECT_EQ(system.GetOutputMaxLineCount(), 100);
    system.SetUsePerformanceMonitor(false);
    system.SetUseDefaultFileLocationSetting(1);
    system.Save(pSettings.get());
    EXPECT_EQ(pSettings->Read<int>(L"preferences_system", L"UsePerformanceMonitor"), 1);
    EXPECT_FALSE(pSettings->HasKey(L"preferences_system", L"UseDefaultFileLocationSetting"));
    EXPECT_TRUE(pSettings->HasKey(L"preferences_system", L"MaxArray"));
}

namespace {

// Records what the acting setters do to the running program.
class RecordingTargets : public CTqPreferenceTargets
{
public:
    RecordingTargets() { Set(this); }
    ~RecordingTargets() override { Set(nullptr); }

    int DocumentCount() override { return static_cast<int>(m_scrollBars.size()); }
    void ShowScrollBars(int document, bool bShow) override { m_scrollBars[document] = bShow; }
    void ShowTabBar(int document, bool bShow) override { m_tabBars[document] = bShow; }
    void SetOutputLineLimit(int document, int lines) override { m_lineLimits[document] = lines; }
    bool IsEditingBlock() override { return m_bEditingBlock; }
    void ShowLayoutButtons(bool bShow) override { m_layoutButtons.push_back(bShow); }
    void RefreshToolbars() override { ++m_nToolbarRefreshes; }
    void RefreshCommandWindow() override { ++m_nCommandWindowRefreshes; }

    // Two open documents, everything shown.
    std::vector<bool> m_scrollBars{true, true};
    std::vector<bool> m_tabBars{true, true};
    std::vector<int> m_lineLimits{0, 0};
    std::vector<bool> m_layoutButtons;
    bool m_bEditingBlock = false;
    int m_nToolbarRefreshes = 0;
    int m_nCommandWindowRefreshes = 0;
};

} // namespace

TEST(PreferenceSetters, ActOnEveryOpenDocument)
{
    RecordingTargets targets;
    CTqPreferencesDisplayImpl display;
    display.SetDisplayScrollBars(false);
    EXPECT_EQ(targets.m_scrollBars, (std::vector<bool>{false, false}));
    EXPECT_FALSE(display.GetDisplayScrollBars());

    CTqPreferencesSystemImpl system;
    system.SetOutputMaxLineCount(10);
    EXPECT_EQ(targets.m_lineLimits, (std::vector<int>{10, 10}));
    EXPECT_EQ(system.GetOutputMaxLineCount(), 10);
}

TEST(PreferenceSetters, LayoutTabsStayHiddenWhileABlockIsEdited)
{
    struct Row
    {
        const char* why;
        bool bEditingBlock;
        bool bTabs;
        bool bExpectedTabBars;
        bool bExpectedLayoutButtons;
    };
    const Row rows[] = {
        {"tabs on outside the block editor", false, true, true, false},
        {"tabs off: the status bar's buttons stand in", false, false, false, true},
        {"tabs on in the block editor: nothing shows", true, true, false, false},
        {"tabs off in the block editor: nothing shows", true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RecordingTargets targets;
        targets.m_bEditingBlock = row.bEditingBlock;
        CTqPreferencesDisplayImpl display;
        display.SetDisplayLayoutTabs(row.bTabs);
        EXPECT_EQ(targets.m_tabBars, std::vector<bool>(2, row.bExpectedTabBars));
        EXPECT_EQ(targets.m_layoutButtons, std::vector<bool>{row.bExpectedLayoutButtons});
        EXPECT_EQ(display.GetDisplayLayoutTabs(), row.bTabs);
    }
}

TEST(PreferenceSetters, RefreshOnlyOnAChange)
{
    RecordingTargets targets;
    CTqPreferencesDisplayImpl display;
    display.SetTextFontSize(10);
    display.SetTextFont(CTqString(L"Courier"));
    display.SetTextWinTextColor(0);
    display.SetUseLargeToolbarsButtons(false);
    EXPECT_EQ(targets.m_nCommandWindowRefreshes, 0);
    EXPECT_EQ(targets.m_nToolbarRefreshes, 0);

    display.SetTextFontSize(12);
    display.SetTextFont(CTqString(L"courier"));   // the text compares exactly
    display.SetTextWinBackgrndColor(0x181514u);
    display.SetUseLargeToolbarsButtons(true);
    EXPECT_EQ(targets.m_nCommandWindowRefreshes, 3);
    EXPECT_EQ(targets.m_nToolbarRefreshes, 1);

    CTqPreferencesImpl preferences;
    preferences.Apply();
    EXPECT_EQ(targets.m_nCommandWindowRefreshes, 4);
    EXPECT_EQ(targets.m_nToolbarRefreshes, 2);
}

TEST(PreferenceSetters, WithoutAMainWindowOnlyStore)
{
    ASSERT_EQ(CTqPreferenceTargets::Get(), nullptr);
    CTqPreferencesImpl preferences;
    preferences.Apply();
    CTqPreferencesDisplay* pDisplay = preferences.Display();
    pDisplay->SetDisplayLayoutTabs(false);
    pDisplay->SetTextFontSize(14);
    preferences.System()->SetOutputMaxLineCount(5);
    EXPECT_FALSE(pDisplay->GetDisplayLayoutTabs());
    EXPECT_EQ(pDisplay->GetTextFontSize(), 14);
    EXPECT_EQ(preferences.System()->GetOutputMaxLineCount(), 5);
}

TEST_F(Preferences, OneSaveWritesEveryGroupAndAnEmptyLoadRestoresEveryDefault)
{
    std::unique_ptr<CTqSettingsImpl> pSettings = Settings(QStringLiteral("p.xml"));
    CTqPreferencesImpl preferences;
    preferences.Save(pSettings.get());
#define TQ_PREFERENCE_GROUP(Class, Interface, Stem, name) \
    EXPECT_TRUE(pSettings->HasGroup(CTqString(name))) << #Class;
#include <TqPreferencesTable.inc>

    preferences.OpenSave()->SetSaveAsType(12);
    preferences.Tablet()->SetSectOneLeft(CTqString(L"1,2"));
    std::unique_ptr<CTqSettingsImpl> pEmpty = Settings(QStringLiteral("empty.xml"));
    preferences.Load(pEmpty.get());
    EXPECT_EQ(preferences.OpenSave()->GetSaveAsType(), 36);
    EXPECT_EQ(preferences.OpenSave()->GetTempFileExtension(), CTqString(L"kv$"));
    EXPECT_EQ(preferences.Tablet()->GetSectOneLeft(), CTqString(L"0,0"));
}

TEST(PreferencesPlotSettings, WithoutADrawingTheModelGroupAnswers)
{
    CTqPreferencesImpl preferences;
    EXPECT_EQ(preferences.PlotSettings(),
              &preferences.GroupImpl<CTqModelSpacePreferencesPlotSettingsImpl>());
}

// With a drawing open, the group follows its current layout: the model
// layout's plot settings, or the sheets'.
TEST(PreferencesPlotSettings, TheCurrentLayoutChoosesTheGroup)
{
    OdRxObjectImpl<CODASystemServices> kitServices;
    TqTestKitSession kit;
    kit.Start(&kitServices);
    {
        const OdDbDatabasePtr pDb = OdRxObjectImpl<OdDbDatabase>::createObject();
        pDb->initialize(OdDb::kMetric);
        OdStaticRxObject<CTqFakeDocument> document;
        document.m_pDatabase = pDb.get();
        CTqFakeDocumentManager documents;
        documents.m_pActiveDocument = &document;
        CTqFakeSystemServices hub;
        hub.m_pDocumentManager = &documents;
        SetTqSystemServices(&hub);

        CTqPreferencesImpl preferences;
        EXPECT_EQ(preferences.PlotSettings(),
                  &preferences.GroupImpl<CTqModelSpacePreferencesPlotSettingsImpl>());
        pDb->setCurrentLayout(pDb->findLayoutNamed(L"Layout1"));
        EXPECT_EQ(preferences.PlotSettings(),
                  &preferences.GroupImpl<CTqPaperSpacePreferencesPlotSettingsImpl>());
        SetTqSystemServices(nullptr);
    }
    kit.Stop();
}
