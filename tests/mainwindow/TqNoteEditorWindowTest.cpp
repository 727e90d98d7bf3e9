#include "support/TqCommandWindowFixture.h"
#include "support/TqNoteEditCommand.h"
#include "support/TqProgramServices.h"
#include "support/TqTestInputAnswers.h"

#include <commands/TqCommandWindow.h>
#include <commands/TqSendCommand.h>
#include <mainwindow/TqDockWidgetImpl.h>
#include <mainwindow/TqMainWindowImpl.h>

#include <commandsbase/TqPropertiesWindow.h>

#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbText.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <vector>

namespace {

// The program's main window, shown, with its command window and properties
// palette over a drawing of a room: four walls, a table and the label
// "Room" at its lower left; the test's command NOTEEDIT edits a text in
// place through the document's user-input interface.
class TqNoteEditorWindowTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_pNoteEdit = OdRxObjectImpl<CTqNoteEditCommand>::createObject();
        odedRegCmds()->addCommand(m_pNoteEdit);

        OdDbDatabase* pDb = static_cast<CTqDocument*>(m_pDocument)->baseDatabase();
        ASSERT_NE(pDb, nullptr);
        const OdGePoint3d corners[] = {{0, 0, 0}, {40, 0, 0}, {40, 25, 0}, {0, 25, 0}};
        for (int i = 0; i < 4; ++i) {
            OdDbLinePtr pLine = OdDbLine::createObject();
            pLine->setStartPoint(corners[i]);
            pLine->setEndPoint(corners[(i + 1) % 4]);
            Append(pDb, pLine.get());
        }
        OdDbCirclePtr pTable = OdDbCircle::createObject();
        pTable->setCenter(OdGePoint3d(20, 12.5, 0));
        pTable->setRadius(6);
        Append(pDb, pTable.get());
        pTable->setColorIndex(1);
        OdDbTextPtr pLabel = OdDbText::createObject();
        pLabel->setPosition(OdGePoint3d(2, 2, 0));
        pLabel->setHeight(2.5);
        pLabel->setTextString(L"Room");
        m_labelId = Append(pDb, pLabel.get());
        pLabel->setColorIndex(2);

        m_pMainWindow->resize(1100, 720);
        m_pMainWindow->show();
        m_pMainWindow->SetInitialized(true);
        m_pMainWindow->ShowCommandWindow(true);
        m_pMainWindow->ShowPropertiesWindow(true);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        m_pView = m_pDocument->GetOverallWindow();
        ASSERT_NE(m_pView, nullptr);
        if (OdGsView* pView = static_cast<CTqDocument*>(m_pDocument)->GetActiveTqView())
            pView->zoomExtents(OdGePoint3d(-2, -2, 0), OdGePoint3d(42, 27, 0));
        m_pView->update();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_pMainWindow->hide();
        odedRegCmds()->removeGroup(CTqNoteEditCommand::kGroup);
        TqCommandWindowFixture::TearDown();
    }

    static OdDbObjectId Append(OdDbDatabase* pDb, OdDbEntity* pEntity)
    {
        return OdDbBlockTableRecord::cast(
                   pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pEntity);
    }
    QString Label() const
    {
        return OdDbText::cast(m_labelId.openObject().get())->textString().toQString();
    }
    // Runs NOTEEDIT on the label; what the user does at its wait is action.
    void EditLabel(std::function<void()> action)
    {
        m_pNoteEdit->m_textId = m_labelId;
        m_hub.m_interfaceSwitches.clear();
        CTqTestInputAnswers::Answer("edit the label", [this, action](CTqDocument*) {
            m_switchesDuringEdit = m_hub.m_interfaceSwitches;
            action();
        });
        TqSendCommand(true, m_pDocument, nullptr, 1000, L"NOTEEDIT\n", 5000);
        CTqTestInputAnswers::ExpectAllAnswersUsed();
    }

    OdSmartPtr<CTqNoteEditCommand> m_pNoteEdit;
    OdDbObjectId m_labelId;
    QWidget* m_pView = nullptr;
    std::vector<QString> m_switchesDuringEdit;
};

} // namespace

// In the program's window the label is edited where it is drawn: the keys
// typed in the drawing view change it, Enter ends the edit, and the
// interface with the command window is switched off for the edit and on
// again afterwards.
TEST_F(TqNoteEditorWindowTest, TheLabelIsEditedInTheDrawingView)
{
    ASSERT_EQ(m_pView->window(), m_pMainWindow.get()) << "the view sits in the main window";
    EditLabel([this] {
        QTest::keyClicks(m_pView, " 12");
        QTest::keyClick(m_pView, Qt::Key_Backspace);
        QTest::keyClick(m_pView, Qt::Key_Return);
    });
    EXPECT_EQ(m_pNoteEdit->m_code.value_or(0), 5100);
    EXPECT_EQ(Label(), QStringLiteral("Room 1"));
    EXPECT_EQ(m_switchesDuringEdit, std::vector<QString>({"disable+command window"}));
    EXPECT_EQ(m_hub.m_interfaceSwitches,
              std::vector<QString>({"disable+command window", "enable+command window"}));
}

// A picture of the window while the label is edited in place, for a person
// to look at: the typed characters show in the drawing and the palettes and
// the command window are greyed. The test's hub only writes the engine's
// interface switches down, so the program's own hub is given each of them
// to grey the window as the program does. Runs only when
// TQ_SCREENSHOT_DIR names the folder the picture is copied to (run it under
// a real X server: offscreen paints no fonts the way a desktop does).
TEST_F(TqNoteEditorWindowTest, ScreenshotOfATextEditedInPlace)
{
    const QString target = qEnvironmentVariable("TQ_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "TQ_SCREENSHOT_DIR is not set";
    const bool bWasMainFrame = IsApplicationMainFrame();
    SetApplicationMainFrame(true);
    CTqPreferencesDisplay* pDisplay = m_profiles.m_aliasProfile.m_preferences.Display();
    pDisplay->SetTextWinBackgrndColor(0x00FFFFFF);
    pDisplay->SetTextWinTextColor(0x00000000);
    m_pWindow->UpdatePreferences();
    m_pMainWindow->SetTitleSuffix(L" - [Drawing1.dwg]");
    m_pWindow->AddPrompt(L"\nCommand: NOTEEDIT\n", m_pWindow->GetTqDocument());

    TqProgramServices program;
    const QString path = m_folder.filePath(QStringLiteral("text-edited-in-place.png"));
    bool bSaved = false;
    bool bDocksGreyed = false;
    EditLabel([&] {
        for (const QString& change : m_hub.m_interfaceSwitches)
            program.Get()->DisableUI(change.startsWith(QLatin1String("disable")),
                                     change.contains(QLatin1String("command window")), true);
        QTest::keyClicks(m_pView, " 1.04");
        m_pView->update();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        CTqDockWidgetImpl* pProperties =
            m_pMainWindow->GetDockWidgetByInternalWidget(m_pMainWindow->GetPropertiesWindow());
        bDocksGreyed = pProperties && !pProperties->GetQWidget()->isEnabled();
        bSaved = m_pMainWindow->grab().save(path);
        program.Get()->DisableUI(false, true, true);
        QTest::keyClick(m_pView, Qt::Key_Return);
    });
    if (!bWasMainFrame)
        SetApplicationMainFrame(false);
    EXPECT_EQ(Label(), QStringLiteral("Room 1.04"));
    EXPECT_TRUE(bDocksGreyed);
    ASSERT_TRUE(bSaved);
    const QString copy = QDir(target).filePath(QStringLiteral("text-edited-in-place.png"));
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(path, copy));
}
