// The block editor's toolbars follow the commands that open and close the
// editor and the switches between drawings. Test commands of the editor's
// global names set or clear BEDITNAME as the editor would; a hand-made base
// group holds the toolbars and a recording toolbar set stands for the main
// window's.

#include "support/TqBodyCommand.h"
#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqPrinters.h"
#include "support/TqRecordingToolBars.h"
#include "support/TqScopedTestCustomization.h"

#include <documents/TqBEditUIReactor.h>
#include <documents/TqDocumentImpl.h>

#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIGroup.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdStaticRxObject.h>

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace {

const OdChar* const kGroup = L"BEDIT_UI_TESTS";

const QStringList kEditorToolbars = {
    "ID_TbCustomBlockMain",          "ID_TbCustomBlockParameters",
    "ID_TbCustomBlockActions",       "ID_TbGeomConstraintsCB",
    "ID_TbCustomBlockManageConstraints", "ID_TbCustomBlockParameterSets",
    "ID_TbCustomBlockVisibilityStates",
};

// "show UID" (or another verb) for each identifier, in order.
QStringList Calls(const QString& verb, const QStringList& uids)
{
    QStringList calls;
    for (const QString& uid : uids)
        calls << verb + ' ' + uid;
    return calls;
}

// The identifiers without one.
QStringList Without(QStringList uids, const QString& uid)
{
    uids.removeAll(uid);
    return uids;
}

class TqBEditUIReactorTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pBase = m_customization.AddGroup(L"BASE");
        Command(L"_EDITCUSTOMBLOCK", [this] { m_pHost->setBEDITNAME(m_nameAfter); });
        Command(L"_MAKEBLOCK", [this] { m_pHost->setBEDITNAME(m_nameAfter); });
        Command(L"_CBCLOSE", [this] { m_pHost->setBEDITNAME(m_nameAfter); });
        Command(L"_LINE", [] {});
        Command(L"_editcustomblock2", [this] { m_pHost->setBEDITNAME(m_nameAfter); });
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        TqDocumentManagerFixture::TearDown();
    }

    void Command(const OdChar* global, std::function<void()> body)
    {
        m_commands.push_back(std::make_unique<OdStaticRxObject<CTqBodyCommand>>());
        m_commands.back()->Init(kGroup, global, std::move(body));
        odedRegCmds()->addCommand(m_commands.back().get());
    }

    // Runs the command of that global name; BEDITNAME is nameAfter once it
    // ends.
    void Run(const OdChar* global, const OdChar* nameAfter)
    {
        m_nameAfter = nameAfter;
        OdEdCommandStack* pStack = odedRegCmds();
        pStack->executeCommand(pStack->lookupCmd(global, OdEdCommandStack::kGlobal).get(), nullptr);
    }

    // The block editor's toolbars in the base group, all but the one
    // left out, and the general constraints toolbar.
    void AddToolbars(const QString& leftOut = QString())
    {
        for (const QString& uid : kEditorToolbars) {
            if (uid != leftOut)
                m_customization.AddToolbar(m_pBase, CTqString(uid), CTqString(uid));
        }
        m_pGeneral = m_customization.AddToolbar(m_pBase, L"ID_TbGeomConstraints", L"Constraints");
    }

    QStringList& Log() { return m_frame.m_toolBars.m_log; }
    QStringList Visible() const { return m_frame.m_toolBars.Visible(); }

    TqScopedTestCustomization m_customization;
    CTqRecordingToolBarsFrame m_frame;
    CTqUIGroup* m_pBase = nullptr;
    CTqUIToolbarItem* m_pGeneral = nullptr;
    std::vector<std::unique_ptr<OdStaticRxObject<CTqBodyCommand>>> m_commands;
    OdString m_nameAfter;
};

} // namespace

// What a command's end does to the toolbars, from a drawing outside the
// block editor with none of them shown: only the opening commands ending in
// the editor show them, in order, without the editor's constraints toolbar
// while the general one is on screen; names count only in their own case.
TEST_F(TqBEditUIReactorTest, OpeningCommandsEndingInTheEditorShowTheToolbars)
{
    AddToolbars();
    Open();
    struct Case
    {
        const char* why;
        const OdChar* command;
        const OdChar* nameAfter;
        bool bGeneralVisible;
        QStringList calls;
    };
    const Case cases[] = {
        {"block editor opened", L"_EDITCUSTOMBLOCK", L"DOOR", false, Calls("show", kEditorToolbars)},
        {"block made and opened", L"_MAKEBLOCK", L"DOOR", false, Calls("show", kEditorToolbars)},
        {"general constraints shown", L"_EDITCUSTOMBLOCK", L"DOOR", true,
         Calls("show", Without(kEditorToolbars, "ID_TbGeomConstraintsCB"))},
        {"editor not entered", L"_EDITCUSTOMBLOCK", L"", false, {}},
        {"another command", L"_LINE", L"DOOR", false, {}},
        {"a name in another case", L"_editcustomblock2", L"DOOR", false, {}},
        {"closing left the editor open", L"_CBCLOSE", L"DOOR", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        m_frame.m_toolBars.m_visible.clear();
        if (c.bGeneralVisible)
            m_frame.m_toolBars.m_visible.insert(m_pGeneral);
        m_pHost->setBEDITNAME(OdString());
        Log().clear();
        Run(c.command, c.nameAfter);
        EXPECT_EQ(Log(), c.calls);
    }
}

// Closing the editor records each toolbar's placement before hiding it; a
// close that leaves a block open keeps them on screen.
TEST_F(TqBEditUIReactorTest, ClosingTheEditorSavesAndHidesTheToolbars)
{
    AddToolbars();
    Open();
    Run(L"_EDITCUSTOMBLOCK", L"DOOR");
    ASSERT_EQ(Visible().size(), 7);

    Log().clear();
    Run(L"_CBCLOSE", L"WINDOW");
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Visible().size(), 7);

    Run(L"_CBCLOSE", L"");
    QStringList expected;
    for (const QString& uid : kEditorToolbars)
        expected << "save " + uid << "hide " + uid;
    EXPECT_EQ(Log(), expected);
    EXPECT_TRUE(Visible().isEmpty());
}

// A base group without one of the toolbars: the others come and go, the
// missing one is skipped. Without a user-interface manager or toolbar set
// nothing happens and nothing breaks.
TEST_F(TqBEditUIReactorTest, AMissingToolbarIsSkipped)
{
    AddToolbars("ID_TbCustomBlockActions");
    Open();
    Run(L"_EDITCUSTOMBLOCK", L"DOOR");
    EXPECT_EQ(Log(), Calls("show", Without(kEditorToolbars, "ID_TbCustomBlockActions")));
    Log().clear();
    Run(L"_CBCLOSE", L"");
    EXPECT_EQ(Log().filter("hide").size(), 6);
    EXPECT_TRUE(Visible().isEmpty());

    {
        CTqUI* pUI = GetTqUI();
        SetTqUI(nullptr);
        Log().clear();
        EXPECT_NO_THROW(CTqBEditUIReactor::showToolbars(true));
        SetTqUI(pUI);
        QWidget* pWindow = GetTqMainWindow();
        SetTqMainWindow(nullptr);
        EXPECT_NO_THROW(CTqBEditUIReactor::showToolbars(true));
        SetTqMainWindow(pWindow);
        EXPECT_TRUE(Log().isEmpty());
    }
}

// Leaving a drawing that is in the block editor hides the toolbars;
// entering it again shows them. A drawing outside the editor shows none.
TEST_F(TqBEditUIReactorTest, SwitchingDrawingsHidesAndShowsTheToolbars)
{
    AddToolbars();
    CTqDocumentImpl* pPlain = Open();
    CTqDocumentImpl* pEditing = Open();
    Run(L"_EDITCUSTOMBLOCK", L"DOOR");
    QStringList sorted = kEditorToolbars;
    sorted.sort();
    ASSERT_EQ(Visible(), sorted);

    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pPlain));
    EXPECT_TRUE(Visible().isEmpty());
    EXPECT_EQ(Log().filter("save").size(), 2 * 7) << "each document's reactor hid them";

    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pEditing));
    EXPECT_EQ(Visible().size(), 7);
}

// A closed drawing's reactor leaves the command stack and the document
// manager: afterwards every command and every activation is heard once per
// open drawing, and nothing reaches the reactor that went.
TEST_F(TqBEditUIReactorTest, AClosedDrawingsReactorHearsNothingMore)
{
    AddToolbars();
    CTqDocumentImpl* pFirst = Open();
    CTqDocumentImpl* pSecond = Open();
    CTqDocumentImpl* pThird = Open();
    Run(L"_EDITCUSTOMBLOCK", L"DOOR");
    EXPECT_EQ(Log().filter("show ID_TbCustomBlockMain").size(), 3);

    m_pManager->CloseDocument(pThird);   // the active one: the second follows
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m_pManager->GetDocumentCount(), 2);

    Log().clear();
    Run(L"_EDITCUSTOMBLOCK", L"DOOR");
    EXPECT_EQ(Log().filter("show ID_TbCustomBlockMain").size(), 2);

    Log().clear();
    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pFirst));
    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pSecond));
    EXPECT_EQ(Log().filter("hide ID_TbCustomBlockMain").size(), 2)
        << "leaving the second drawing, which is in the editor";
}

// After every command and activation the layout-tabs preference is set to
// its own value (what makes the drawing windows redo their tabs), while the
// GUI is enabled: it never changes the value.
TEST_F(TqBEditUIReactorTest, TheLayoutTabsPreferenceKeepsItsValue)
{
    CTqFakeOneProfileManager profiles;
    m_hub.m_pProfileManager = &profiles;
    const bool bGuiWasEnabled = CTqTestUtils::IsGUIEnabled();
    CTqTestUtils::SetGUIEnabled(true);
    CTqPreferencesDisplay* pDisplay = profiles.m_profile.GetPreferences()->Display();
    CTqDocumentImpl* pFirst = Open();
    Open();
    for (const bool bTabs : {false, true}) {
        SCOPED_TRACE(bTabs);
        pDisplay->SetDisplayLayoutTabs(bTabs);
        Run(L"_LINE", L"");
        EXPECT_EQ(pDisplay->GetDisplayLayoutTabs(), bTabs);
        m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pFirst));
        EXPECT_EQ(pDisplay->GetDisplayLayoutTabs(), bTabs);
    }
    CTqTestUtils::SetGUIEnabled(bGuiWasEnabled);
    m_hub.m_pProfileManager = nullptr;
}
