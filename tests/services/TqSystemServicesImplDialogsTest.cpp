#include "support/TestFolder.h"
#include "support/TqPrinters.h"
#include "support/TqTestModalAnswers.h"

#include "services/TqSystemServicesImpl.h"

#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqResourcesImpl.h>
#include <macos/TqUIMenuMac.h>
#include <ui/TqFileDialog.h>

#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One type code: what the box shows, the button pressed and the answer.
struct MessageBoxRow
{
    const char* why;
    unsigned int type;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;   // NoButton: none set
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;
    int answer;
};

const MessageBoxRow kMessageBoxRows[] = {
    {"OK", 0x00, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, 1},
    {"OK and Cancel", 0x01, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
     QMessageBox::NoIcon, QMessageBox::Cancel, 2},
    {"Abort keeps its own answer", 0x02,
     QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Retry,
     QMessageBox::NoIcon, QMessageBox::Abort, 3},
    {"Retry of abort, retry, ignore", 0x12,
     QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Retry,
     QMessageBox::Critical, QMessageBox::Retry, 4},
    {"Ignore keeps its own answer", 0x02,
     QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Retry,
     QMessageBox::NoIcon, QMessageBox::Ignore, 5},
    {"Yes, No, Cancel", 0x23, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
     QMessageBox::Yes, QMessageBox::Question, QMessageBox::Cancel, 2},
    {"Yes and No with a question", 0x24, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
     QMessageBox::Question, QMessageBox::No, 7},
    {"Yes of a warning", 0x34, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
     QMessageBox::Warning, QMessageBox::Yes, 6},
    {"Retry and Cancel", 0x05, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
     QMessageBox::NoIcon, QMessageBox::Retry, 4},
    {"Cancel of retry and cancel", 0x45, QMessageBox::Retry | QMessageBox::Cancel,
     QMessageBox::Retry, QMessageBox::Information, QMessageBox::Cancel, 2},
    {"Save", 0x09, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
     QMessageBox::Save, QMessageBox::NoIcon, QMessageBox::Save, 6},
    {"Discard", 0x09, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
     QMessageBox::Save, QMessageBox::NoIcon, QMessageBox::Discard, 7},
    {"an unknown button code shows OK alone", 0x06, QMessageBox::Ok, QMessageBox::NoButton,
     QMessageBox::NoIcon, QMessageBox::Ok, 1},
    {"icon codes past 4 show none", 0x54, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
     QMessageBox::NoIcon, QMessageBox::Yes, 6},
};

TEST(HubMessageBox, TypeCodesGiveTheirButtonsIconAndAnswer)
{
    CTqSystemServicesImpl hub;
    for (const MessageBoxRow& row : kMessageBoxRows) {
        SCOPED_TRACE(row.why);
        CTqMessageBox box;
        CTqSystemServicesImpl::ConfigureMessageBox(box, row.type);
        EXPECT_EQ(box.standardButtons(), row.buttons);
        EXPECT_EQ(box.defaultButton(),
                  row.defaultButton == QMessageBox::NoButton ? nullptr
                                                              : box.button(row.defaultButton));
        EXPECT_EQ(box.icon(), row.icon);

        CTqTestModalAnswers::AnswerButton(row.press, QStringLiteral("Title"),
                                          QString::fromLatin1(row.why));
        EXPECT_EQ(hub.MessageBox(CTqString(QString::fromLatin1(row.why)),
                                 CTqString(L"Title"), row.type),
                  row.answer);
    }
    CTqTestModalAnswers::ExpectAllAnswersUsed();
}

TEST(HubMessageBox, EmptyCaptionReadsAlert)
{
    CTqSystemServicesImpl hub;
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok);

    hub.MessageBox(CTqString(L"Something happened."), CTqString(), 0);

    ASSERT_EQ(CTqTestModalAnswers::Shown().size(), 1u);
    EXPECT_EQ(CTqTestModalAnswers::Shown()[0].title, QStringLiteral("Alert"));
    EXPECT_EQ(CTqTestModalAnswers::Shown()[0].text, QStringLiteral("Something happened."));
}

TEST(HubFileDialog, NullOutputsAreAnErrorWithoutADialog)
{
    CTqSystemServicesImpl hub;
    CTqUserIO::_FileNameRetVal retVal = CTqUserIO::kFileNameChosen;

    EXPECT_EQ(hub.FileDialog(&retVal, static_cast<CTqString*>(nullptr), 1,
                             CTqUserIO::kFileNameOpen, CTqString(L"Open"), CTqString(L"dwg"),
                             CTqString(L"dwg"), CTqString(), nullptr, nullptr,
                             CTqUserIO::kFileNameNoFlags, nullptr),
              -5001);
    EXPECT_EQ(hub.FileDialog(&retVal, static_cast<std::vector<CTqString>*>(nullptr), 1,
                             CTqUserIO::kFileNameOpen, CTqString(L"Open"), CTqString(L"dwg"),
                             CTqString(L"dwg"), CTqString(), nullptr, nullptr,
                             CTqUserIO::kFileNameNoFlags, nullptr),
              -5001);
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());
}

TEST(HubFileDialog, TheLibrarysAnswerPassesThrough)
{
    CTqSystemServicesImpl hub;
    CTqFileDialog::Create();

    CTqTestModalAnswers::AnswerFileDialog({QStringLiteral("/d/plan.dwg")},
                                          CTqTestModalAnswers::kFileDialogChosen,
                                          QStringLiteral("Open drawing"));
    CTqString chosen(L"left over");
    CTqUserIO::_FileNameRetVal retVal = CTqUserIO::kFileNameNone;
    EXPECT_EQ(hub.FileDialog(&retVal, &chosen, 1, CTqUserIO::kFileNameOpen,
                             CTqString(L"Open drawing"), CTqString(L"dwg"), CTqString(L"dwg"),
                             CTqString(), nullptr, nullptr, CTqUserIO::kFileNameNoFlags, nullptr),
              CTqTestModalAnswers::kFileDialogChosen);
    EXPECT_EQ(chosen.toQString(), QStringLiteral("/d/plan.dwg"));
    EXPECT_EQ(retVal, CTqUserIO::kFileNameChosen);

    // A cancelled dialog leaves no name behind from before.
    CTqTestModalAnswers::CancelFileDialog(QStringLiteral("Open drawing"));
    EXPECT_EQ(hub.FileDialog(&retVal, &chosen, 1, CTqUserIO::kFileNameOpen,
                             CTqString(L"Open drawing"), CTqString(L"dwg"), CTqString(L"dwg"),
                             CTqString(), nullptr, nullptr, CTqUserIO::kFileNameNoFlags, nullptr),
              CTqTestModalAnswers::kFileDialogCancelled);
    EXPECT_TRUE(chosen.isEmpty());

    CTqTestModalAnswers::AnswerFileDialog({QStringLiteral("/d/a.dwg"), QStringLiteral("/d/b.dwg")},
                                          CTqTestModalAnswers::kFileDialogChosen,
                                          QStringLiteral("Open drawings"));
    std::vector<CTqString> names;
    EXPECT_EQ(hub.FileDialog(&retVal, &names, 2, CTqUserIO::kFileNameOpen,
                             CTqString(L"Open drawings"), CTqString(L"dwg"), CTqString(L"dwg"),
                             CTqString(), nullptr, nullptr, CTqUserIO::kFileNameNoFlags, nullptr),
              CTqTestModalAnswers::kFileDialogChosen);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].toQString(), QStringLiteral("/d/b.dwg"));

    CTqFileDialog::Destroy();
}

// The menus are off while the whole interface is, the command window
// included; they change only where the interface does (the first disable
// and its matching enable), never in the calls nested between.
TEST(HubDisableUI, MenusFollowTheOutermostDisableThatIncludesTheCommandWindow)
{
    CTqSystemServicesImpl hub;
    CTqUIMenuMac* pMenus = CTqUIMenuMac::instance();
    ASSERT_EQ(CTqSystemServicesImpl::GetDisableUICount(), 0u);
    pMenus->setMenusDisabled(false);

    struct Step
    {
        const char* why;
        bool bDisable;
        bool bIncludeCommandWindow;
        bool bMenusDisabled;   // afterwards
    };
    const Step steps[] = {
        {"an enable without a disable", false, true, false},
        {"the outer disable, command window included", true, true, true},
        {"a nested disable without it", true, false, true},
        {"a nested disable with it", true, true, true},
        {"a nested enable", false, false, true},
        {"a nested enable with it", false, true, true},
        {"the matching enable", false, false, false},
        {"a disable that leaves the command window", true, false, false},
        {"a nested disable with the command window", true, true, false},
        {"a nested enable", false, true, false},
        {"its enable", false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        hub.DisableUI(step.bDisable, step.bIncludeCommandWindow, false);
        EXPECT_EQ(pMenus->areMenusDisabled(), step.bMenusDisabled);
    }
    EXPECT_EQ(CTqSystemServicesImpl::GetDisableUICount(), 0u);

    // Whoever disabled them last, the outer change of the interface decides.
    pMenus->setMenusDisabled(true);
    hub.DisableUI(true, false, false);
    EXPECT_FALSE(pMenus->areMenusDisabled());
    hub.DisableUI(false, false, false);
}

// An embedded control's menus belong to its host: the interface's changes
// leave them as they are.
TEST(HubDisableUI, AnEmbeddedControlLeavesTheMenusAlone)
{
    TestFolder folder;
    CTqResourcesImpl resources(folder.path());
    resources.SetActiveXAdmitted(true);
    SetTqResources(&resources);
    CTqSystemServicesImpl hub;
    CTqUIMenuMac* pMenus = CTqUIMenuMac::instance();
    ASSERT_EQ(CTqSystemServicesImpl::GetDisableUICount(), 0u);

    for (bool bBefore : {false, true}) {
        SCOPED_TRACE(bBefore ? "disabled before" : "enabled before");
        pMenus->setMenusDisabled(bBefore);
        hub.DisableUI(true, true, false);
        EXPECT_EQ(pMenus->areMenusDisabled(), bBefore);
        hub.DisableUI(false, true, false);
        EXPECT_EQ(pMenus->areMenusDisabled(), bBefore);
    }
    SetTqResources(nullptr);
    pMenus->setMenusDisabled(false);
}

// The toolbars are greyed out and given back with the docks, at the
// outermost disable and its matching enable only.
TEST(HubDisableUI, ToolbarsFollowTheOutermostDisable)
{
    // A main frame whose toolbar set writes down what it is told.
    class CRecordingToolBars : public CTqMainFrame::CTqToolBars
    {
    public:
        bool IsVisible(CTqUIToolbarItem*) override { return false; }
        void SetVisible(CTqUIToolbarItem*, bool) override {}
        void SetVisible(CTqUIToolbarItemCollection*, bool) override {}
        void SaveState(CTqUIToolbarItem*) override {}
        void RestoreState(int, int) override {}
        void RecordState(bool, int, bool) override {}
        CTqUIToolbarItem* FindItem(const CTqString&) const override { return nullptr; }
        void SetDisabled(bool bDisabled) override { m_calls.push_back(bDisabled); }
        std::vector<bool> m_calls;
    };
    class CFrame : public QWidget, public CTqMainFrame
    {
    public:
        CTqStatusBar* GetStatusBar() override { return nullptr; }
        QWidget* GetQWidget() override { return this; }
        CTqToolBars* GetToolBars() override { return &m_toolBars; }
        CRecordingToolBars m_toolBars;
    };

    CFrame frame;
    QWidget* pPrevious = GetTqMainWindow();
    SetTqMainWindow(&frame);
    CTqSystemServicesImpl hub;
    ASSERT_EQ(CTqSystemServicesImpl::GetDisableUICount(), 0u);
    hub.DisableUI(true, false, false);
    hub.DisableUI(true, true, false);
    hub.DisableUI(false, true, false);
    EXPECT_EQ(frame.m_toolBars.m_calls, std::vector<bool>({true}));
    hub.DisableUI(false, false, false);
    EXPECT_EQ(frame.m_toolBars.m_calls, std::vector<bool>({true, false}));
    SetTqMainWindow(pPrevious);
    CTqUIMenuMac::instance()->setMenusDisabled(false);
}

} // namespace
