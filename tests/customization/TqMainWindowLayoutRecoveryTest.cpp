#include "support/TestFolder.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqScopedTestCustomization.h"
#include "support/TqSettingsFile.h"
#include "support/TqTopLevelPreferences.h"
#include "support/TqVariableFixture.h"

#include <customization/TqMainWindowLayout.h>
#include <customization/TqUIImpl.h>

#include <settings/TqTypedSettings.h>

#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqUtils.h>

#include <QDataStream>
#include <QDir>
#include <QIODevice>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

// What the layout reads of the current profile and the program's
// variables: the drawing-recovery adjustment of the docks, the top-level
// mode of converted toolbars, and the toolbar icon size of the manager.

namespace {

// A profile's file locations, every one empty but those a test sets.
class CTqFakeSystemFiles : public CTqSystemFiles
{
public:
    void Set(const char* name, const QString& value) { m_texts[name] = CTqString(value); }

#define TQ_FAKE_FILES_List(NAME)                                       \
    std::vector<CTqString> Get##NAME() const override { return {}; } \
    void Set##NAME(const std::vector<CTqString>&) override {}
#define TQ_FAKE_FILES_Text(NAME)                                        \
    CTqString Get##NAME() const override { return Text(#NAME); }      \
    void Set##NAME(const CTqString& value) override { m_texts[#NAME] = value; }
#define TQ_FAKE_FILES_TextGetOnly(NAME) \
    CTqString Get##NAME() const override { return Text(#NAME); }
#define TQ_FAKE_FILES_Project(NAME)                                            \
    CTqString Get##NAME(const CTqString&) const override { return CTqString(); } \
    void Set##NAME(const CTqString&, const CTqString&) override {}
#define TQ_SYSTEM_FILE(NAME, shape, member, get, set) TQ_FAKE_FILES_##shape(NAME)
#include <TqSystemFilesTable.inc>
#undef TQ_FAKE_FILES_List
#undef TQ_FAKE_FILES_Text
#undef TQ_FAKE_FILES_TextGetOnly
#undef TQ_FAKE_FILES_Project

private:
    CTqString Text(const char* name) const
    {
        const auto found = m_texts.find(name);
        return found == m_texts.end() ? CTqString() : found->second;
    }

    std::map<std::string, CTqString> m_texts;
};

// The current profile: file locations and preferences of the test's.
class CTqLayoutProfile : public CTqFakePreferencesOnlyProfile
{
public:
    CTqSystemFiles* GetSystemFiles() override { return &m_files; }
    CTqPreferences* GetPreferences() override { return &m_topLevel; }

    CTqFakeSystemFiles m_files;
    CTqTopLevelPreferences m_topLevel;
};

class CTqLayoutProfiles : public CTqFakeOneProfileManager
{
public:
    CTqProfile* ProfileGetCurrent() override { return &m_current; }
    CTqLayoutProfile m_current;
};

DockWidgetData Tabbed(bool bVisible, int tabIndex)
{
    DockWidgetData data;
    data.visible = bVisible;
    data.docktabindex = tabIndex;
    data.dockpos = Qt::RightDockWidgetArea;
    return data;
}

QByteArray RecoveryList(const QString& entries, const char* root = "List")
{
    return QStringLiteral("<?xml version=\"1.0\"?><%1 xmlns:r=\"urn:recovery\">%2</%1>")
        .arg(QString::fromLatin1(root), entries)
        .toUtf8();
}

QString RecoveryInfo(const QString& file, const QString& saveFile, const QString& recoveryFile)
{
    return QStringLiteral("<RecoveryInfo File=\"%1\" SaveFile=\"%2\" RecoveryFile=\"%3\"/>")
        .arg(file, saveFile, recoveryFile);
}

} // namespace

class TqMainWindowLayoutRecoveryTest : public TqVariableFixture
{
protected:
    void SetUp() override
    {
        TqVariableFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        for (const char* folder : {"temp", "data", "autosave", "drawings"})
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(QString::fromLatin1(folder)));
        CTqFakeSystemFiles& files = m_profiles.m_current.m_files;
        // Folders in folder form, with their trailing separator.
        files.Set("TempPath", Path("temp/"));
        files.Set("UserDataPath", Path("data"));
        files.Set("AutosavePath", Path("autosave/"));
        m_hub.m_pProfileManager = &m_profiles;
        m_pSettings = TqNewSettingsFile(Path("profile.xml"));
        CTqUtils::SetDpiFactor(1.0);
    }

    void TearDown() override
    {
        CTqUtils::SetDpiFactor(0.0);
        m_hub.m_pProfileManager = nullptr;
        TqVariableFixture::TearDown();
    }

    QString Path(const char* relative) const
    {
        return m_folder.filePath(QString::fromLatin1(relative));
    }

    void Touch(const char* relative) const { m_folder.WriteFile(QString::fromLatin1(relative), "x"); }

    TestFolder m_folder;
    CTqLayoutProfiles m_profiles;
    std::unique_ptr<CTqTypedSettings> m_pSettings;
};

TEST_F(TqMainWindowLayoutRecoveryTest, ARecoverableDrawingPutsTheRecoveryPaletteInFront)
{
    CTqMainWindowLayout stored;
    stored.setDockWidgetData(L"DrawingRecoveryManager", Tabbed(false, -1));
    stored.setDockWidgetData(L"PropertyWindow", Tabbed(true, 0));
    stored.setDockWidgetData(L"LayerPalette", Tabbed(true, 1));
    DockWidgetData hidden = Tabbed(false, 2);
    hidden.ontop = true;
    stored.setDockWidgetData(L"Hidden", hidden);
    DockWidgetData untabbed = Tabbed(true, -1);
    untabbed.ontop = true;
    stored.setDockWidgetData(L"Untabbed", untabbed);
    DockWidgetData property = Tabbed(true, 0);
    property.ontop = true;
    stored.setDockWidgetData(L"PropertyWindow", property);
    stored.save(m_pSettings.get(), CTqMainWindowLayout::kDocks);

    const QString drawing = Path("drawings/plan.dwg");
    const struct
    {
        const char* what;
        std::function<void()> prepare;
        bool bAdjusted;
    } cases[] = {
        {"the drawing itself",
         [&] {
             Touch("drawings/plan.dwg");
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(drawing, "", "")));
         },
         true},
        {"its autosave",
         [&] {
             Touch("autosave/plan_1.sv$");
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(drawing, "plan_1.sv$", "")));
         },
         true},
        {"its backup beside it",
         [&] {
             Touch("drawings/plan.bak");
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(drawing, "", "")));
         },
         true},
        {"its recovery file, after an entry with nothing left",
         [&] {
             Touch("drawings/plan.rec");
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(Path("drawings/gone.dwg"), "gone.sv$", "")
                                             + RecoveryInfo("", "", Path("drawings/plan.rec"))));
         },
         true},
        {"nothing left to recover; an empty name is no file of the autosave folder",
         [&] {
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(drawing, "", "")));
         },
         false},
        {"another root",
         [&] {
             Touch("drawings/plan.dwg");
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(drawing, "", ""), "Lists"));
         },
         false},
        {"a damaged list",
         [&] {
             Touch("drawings/plan.dwg");
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(drawing, "", "")).chopped(3));
         },
         false},
        {"no list", [&] { Touch("drawings/plan.dwg"); }, false},
        {"no marker",
         [&] {
             QFile::remove(Path("temp/DRM.scr"));
             Touch("drawings/plan.dwg");
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(drawing, "", "")));
         },
         false},
        {"recovery off",
         [&] {
             m_pHost->setRECOVERYMODE(1);
             Touch("drawings/plan.dwg");
             m_folder.WriteFile("data/DrawingRecoverData.xml",
                                RecoveryList(RecoveryInfo(drawing, "", "")));
         },
         false},
    };
    for (const auto& c : cases) {
        for (const char* file : {"drawings/plan.dwg", "drawings/plan.bak", "drawings/plan.rec",
                                 "autosave/plan_1.sv$", "data/DrawingRecoverData.xml"})
            QFile::remove(Path(file));
        Touch("temp/DRM.scr");
        m_pHost->setRECOVERYMODE(2);
        c.prepare();

        CTqMainWindowLayout layout;
        layout.load(m_pSettings.get(), CTqMainWindowLayout::kDocks, CTqString());
        const DockWidgetData* pRecovery = layout.dockWidgetData(L"drawingrecoverymanager");
        const DockWidgetData* pProperty = layout.dockWidgetData(L"propertywindow");
        const DockWidgetData* pLayer = layout.dockWidgetData(L"layerpalette");
        ASSERT_TRUE(pRecovery && pProperty && pLayer) << c.what;
        if (c.bAdjusted) {
            EXPECT_TRUE(pRecovery->visible) << c.what;
            EXPECT_TRUE(pRecovery->ontop) << c.what;
            EXPECT_EQ(pRecovery->docktabindex, 0) << c.what;
            EXPECT_FALSE(pProperty->ontop) << c.what;
            EXPECT_EQ(pProperty->docktabindex, 1) << c.what;
            EXPECT_EQ(pLayer->docktabindex, 2) << c.what;
        } else {
            EXPECT_FALSE(pRecovery->visible) << c.what;
            EXPECT_EQ(pRecovery->docktabindex, -1) << c.what;
            EXPECT_TRUE(pProperty->ontop) << c.what;
            EXPECT_EQ(pProperty->docktabindex, 0) << c.what;
            EXPECT_EQ(pLayer->docktabindex, 1) << c.what;
        }
        // Hidden or untabbed palettes keep their places either way.
        EXPECT_EQ(pProperty->dockpos, Qt::RightDockWidgetArea) << c.what;
        EXPECT_EQ(layout.dockWidgetData(L"hidden")->docktabindex, 2) << c.what;
        EXPECT_TRUE(layout.dockWidgetData(L"hidden")->ontop) << c.what;
        EXPECT_EQ(layout.dockWidgetData(L"untabbed")->docktabindex, -1) << c.what;
        EXPECT_TRUE(layout.dockWidgetData(L"untabbed")->ontop) << c.what;
    }
}

TEST_F(TqMainWindowLayoutRecoveryTest, OldToolbarsFloatInTopLevelMode)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << qint32(255) << qint32(0) << quint8(0xFE) << qint32(1) << qint32(2) << qint32(1)
           << QStringLiteral("Main_Draw") << quint8(1) << qint32(0) << qint32(0) << qint32(0);

    for (const bool bTopLevel : {false, true}) {
        m_profiles.m_current.m_topLevel.m_system.m_bTopLevel = bTopLevel;
        auto pSettings = TqNewSettingsFile(Path(bTopLevel ? "top.xml" : "plain.xml"));
        pSettings->Write<QByteArray>(QStringLiteral("window"), QStringLiteral("layout"), state);
        CTqMainWindowLayout layout;
        layout.load(pSettings.get(), CTqMainWindowLayout::kToolBars, CTqString());
        const ToolBarData* pData = layout.toolBarData(L"main_draw", false);
        ASSERT_NE(pData, nullptr);
        EXPECT_EQ(pData->floating, bTopLevel);
        EXPECT_EQ(pData->position, QPoint());
    }
}

TEST_F(TqMainWindowLayoutRecoveryTest, ToolbarIconSizeFollowsTheDisplayPreferences)
{
    TqScopedTestCustomization customization;
    CTqUIImpl* pUI = customization.UIImpl();
    CTqPreferencesDisplay* pDisplay = m_profiles.m_current.m_topLevel.Display();
    pDisplay->SetLargeToolbarsIconSize(32);
    pDisplay->SetSmallToolbarsIconSize(16);

    pDisplay->SetUseLargeToolbarsButtons(true);
    EXPECT_EQ(pUI->GetToolbarIconSize(), 32);
    pDisplay->SetUseLargeToolbarsButtons(false);
    EXPECT_EQ(pUI->GetToolbarIconSize(), 16);

    m_hub.m_pProfileManager = nullptr;
    EXPECT_EQ(pUI->GetToolbarIconSize(), -1);
}
