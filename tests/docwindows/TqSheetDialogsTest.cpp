#include "support/TqDatabaseFixture.h"
#include "support/TqFakeDocument.h"
#include "support/TqListRows.h"
#include "support/TqTestModalAnswers.h"

#include <docwindows/TqDlgLayoutMoveCopy.h>
#include <docwindows/TqDlgLayoutRename.h>
#include <docwindows/TqLayoutRenameControl.h>

#include <actions/TqActionRecorderFactory.h>

#include <export/TqPlotSettingsBase.h>

#include <kernel/TqActionRecorder.h>
#include <kernel/TqCustomActionData.h>
#include <kernel/TqPlotSettingsManager.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A drawing's document with an action recorder of its own.
class CTqRecordingDocument : public CTqFakeDocument
{
public:
    CTqActionRecorder* GetActionRecorder() override { return m_pRecorder.get(); }

    std::unique_ptr<CTqActionRecorder> m_pRecorder = CreateTqActionRecorder(this);
};

// One custom action a recorder recorded, as "kind: text, text ...".
struct RecordedAction
{
    CTqDocument* pDocument;
    QString text;
};

// Two drawings, each with the layouts Model, Layout1 and Layout2: the
// active one, and the one of the sheet tabs under test, which is not
// active. A print-settings manager is installed, print configurations are
// files (storage type 4), and recorders record in detail into m_recorded.
class TqSheetDialogs : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        m_pActiveDb = NewDatabase();
        SetActiveDatabase(m_pActiveDb.get());
        m_pDb = NewDatabase();
        m_tabsDocument.m_pDatabase = m_pDb.get();
        CTqPlotSettingsManager::SetManager(&m_manager);
        CTqPlotSettingsBase::SetDefaultStorageType(CTqPlotSettingsBase::kFolderStorage);
        SetTqActionRecorderTestSink(
            [this](CTqDocument* pDocument, int kind, const std::vector<CTqCustomActionData>& data) {
                QString text = QString::number(kind) + ":";
                for (const CTqCustomActionData& item : data)
                    text += " " + item.GetString().toQString();
                m_recorded.push_back({pDocument, text});
            });
    }
    void TearDown() override
    {
        SetTqActionRecorderTestSink({});
        CTqPlotSettingsBase::SetDefaultStorageType(CTqPlotSettingsBase::kFolderStorage);
        CTqPlotSettingsManager::SetManager(nullptr);
        CTqTestModalAnswers::ExpectAllAnswersUsed();
        m_tabsDocument.m_pDatabase = nullptr;
        SetActiveDatabase(nullptr);
        m_pDb.release();
        m_pActiveDb.release();
        TqDatabaseFixture::TearDown();
    }

    OdDbObjectId LayoutId(const char* name, OdDbDatabase* pDb = nullptr) const
    {
        return (pDb ? pDb : m_pDb.get())->findLayoutNamed(OdString(QString::fromUtf8(name)));
    }
    bool HasLayout(const char* name, OdDbDatabase* pDb = nullptr) const
    {
        return !LayoutId(name, pDb).isNull();
    }
    void SetTabOrder(const char* name, int tabOrder)
    {
        OdDbLayoutPtr pLayout = OdDbLayout::cast(LayoutId(name).openObject(OdDb::kForWrite).get());
        ASSERT_FALSE(pLayout.isNull()) << name;
        pLayout->setTabOrder(static_cast<OdInt16>(tabOrder));
    }
    // Print settings kept for the sheet name of the tabs' drawing.
    void KeepSettings(const char* name)
    {
        m_manager.StoreSettings(LayoutId(name), {{"paper", "A3"}});
    }
    QStringList RecordedIn(CTqDocument* pDocument) const
    {
        QStringList texts;
        for (const RecordedAction& action : m_recorded)
            if (action.pDocument == pDocument)
                texts << action.text;
        return texts;
    }

    static void Click(QDialogButtonBox* pButtons, QDialogButtonBox::StandardButton which)
    {
        pButtons->button(which)->click();
    }

    OdSmartPtr<CTqDatabaseImpl> m_pActiveDb;
    OdSmartPtr<CTqDatabaseImpl> m_pDb;
    OdStaticRxObject<CTqRecordingDocument> m_tabsDocument;
    CTqPlotSettingsManager m_manager;
    std::vector<RecordedAction> m_recorded;
};

} // namespace

// --- The rename dialog -------------------------------------------------------

TEST_F(TqSheetDialogs, RenameOpensEmptyAndOkWithAnEmptyNameIsRefusedAndStaysOpen)
{
    CTqDlgLayoutRename dialog(&m_tabsDocument, L"Layout1", nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Rename Sheet");
    EXPECT_TRUE(dialog.GetLayoutName().isEmpty());
    EXPECT_TRUE(dialog.GetForm().layoutName->text().isEmpty());
    dialog.show();

    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Rename Sheet");
    Click(dialog.GetForm().buttonBox, QDialogButtonBox::Ok);
    CTqTestModalAnswers::ExpectAllAnswersUsed();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(HasLayout("Layout1"));

    // Corrected, the same dialog renames.
    dialog.SetLayoutName(L"Ground floor");
    Click(dialog.GetForm().buttonBox, QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(LayoutId("Ground floor"), m_pDb->findLayoutNamed(L"Ground floor"));
    EXPECT_FALSE(HasLayout("Layout1"));
}

TEST_F(TqSheetDialogs, RenameWithTheNameUnchangedClosesWithoutRenamingOrRecording)
{
    // The layout control would refuse a sheet that does not exist with a
    // message no answer covers: the dialog must not ask it at all.
    CTqDlgLayoutRename dialog(&m_tabsDocument, L"Nowhere", nullptr);
    dialog.show();
    dialog.SetLayoutName(L"Nowhere");
    Click(dialog.GetForm().buttonBox, QDialogButtonBox::Ok);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_recorded.empty());

    // The same for the editor: Return closes it.
    QWidget bar;
    QPointer<CTqLayoutRenameControl> pEditor = new CTqLayoutRenameControl(&m_tabsDocument, 1, &bar);
    pEditor->setText("Nowhere");
    QTest::keyClick(pEditor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pEditor.isNull());
    EXPECT_TRUE(m_recorded.empty());
}

// The rename reaches the drawing of the tabs that asked, even with another
// drawing active that has a sheet of the same name, and is recorded in the
// recorder of that drawing's document: by the dialog and by the editor.
TEST_F(TqSheetDialogs, RenamesAndRecordsInTheTabsOwnDrawingNotTheActiveOne)
{
    struct Renamer
    {
        const char* what;
        std::function<void(CTqDocument*, const QString&)> rename;
    };
    const Renamer renamers[] = {
        {"dialog",
         [](CTqDocument* pDocument, const QString& newName) {
             CTqDlgLayoutRename dialog(pDocument, L"Layout1", nullptr);
             dialog.show();
             dialog.SetLayoutName(CTqString(newName));
             Click(dialog.GetForm().buttonBox, QDialogButtonBox::Ok);
             EXPECT_FALSE(dialog.isVisible());
         }},
        {"editor",
         [](CTqDocument* pDocument, const QString& newName) {
             QWidget bar;
             auto* pEditor = new CTqLayoutRenameControl(pDocument, 1, &bar);
             pEditor->setText("Layout1");
             pEditor->selectAll();
             QTest::keyClicks(pEditor, newName);
             QTest::keyClick(pEditor, Qt::Key_Return);
             EXPECT_FALSE(pEditor->isVisible());
         }},
    };
    for (const Renamer& renamer : renamers) {
        SCOPED_TRACE(renamer.what);
        m_recorded.clear();
        const OdDbObjectId layoutId = LayoutId("Layout1");
        const QString newName = QStringLiteral("By %1").arg(renamer.what);

        renamer.rename(&m_tabsDocument, newName);

        EXPECT_EQ(LayoutId(newName.toUtf8().constData()), layoutId);
        EXPECT_TRUE(HasLayout("Layout1", m_pActiveDb.get()));
        EXPECT_FALSE(HasLayout(newName.toUtf8().constData(), m_pActiveDb.get()));
        EXPECT_EQ(RecordedIn(&m_tabsDocument), QStringList({"13: Layout1 " + newName}));
        EXPECT_EQ(m_recorded.size(), 1u);
        // Back for the next renamer.
        m_pDb->undo();
        ASSERT_EQ(LayoutId("Layout1"), layoutId);
    }
}

// The switch offered when the sheet has an active print configuration
// decides whether the configuration goes along with the new name; either
// way, and after a refused name and Cancel too, the manager's carry-over
// switch is back to true when the dialog is done with it.
TEST_F(TqSheetDialogs, RenameCarriesTheActiveConfigurationOverAsChosenAndLeavesTheSwitchOn)
{
    const OdDbObjectId layoutId = LayoutId("Layout1");
    m_manager.SetActivePrintConfiguration(layoutId, L"A3 plot");
    {
        SCOPED_TRACE("refused, then cancelled");
        CTqDlgLayoutRename dialog(&m_tabsDocument, L"Layout1", nullptr);
        dialog.show();
        ASSERT_FALSE(dialog.GetForm().cbCopyActivePrintCfg->isHidden());
        dialog.GetForm().cbCopyActivePrintCfg->setChecked(false);
        dialog.SetLayoutName(L"Layout2");
        CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Rename Sheet");
        Click(dialog.GetForm().buttonBox, QDialogButtonBox::Ok);
        CTqTestModalAnswers::ExpectAllAnswersUsed();
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog.GetForm().buttonBox, QDialogButtonBox::Cancel);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(m_manager.IsCarryOverActiveConfiguration());
        EXPECT_EQ(m_manager.GetActivePrintConfiguration(layoutId), CTqString(L"A3 plot"));
    }
    struct Case
    {
        bool bCarry;
        const wchar_t* newName;
        const wchar_t* configuration;
    };
    const Case cases[] = {
        {true, L"Kept", L"A3 plot"},
        {false, L"Dropped", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bCarry ? "carried over" : "dropped");
        CTqDlgLayoutRename dialog(&m_tabsDocument, CTqString(m_pDb->layoutName(layoutId)), nullptr);
        dialog.show();
        dialog.GetForm().cbCopyActivePrintCfg->setChecked(c.bCarry);
        dialog.SetLayoutName(c.newName);
        Click(dialog.GetForm().buttonBox, QDialogButtonBox::Ok);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(m_pDb->layoutName(layoutId), OdString(c.newName));
        EXPECT_EQ(m_manager.GetActivePrintConfiguration(layoutId), CTqString(c.configuration));
        EXPECT_TRUE(m_manager.IsCarryOverActiveConfiguration());
    }
}

TEST_F(TqSheetDialogs, RenameOffersTheConfigurationSwitchOnlyForAnActiveConfigurationInFiles)
{
    m_manager.SetActivePrintConfiguration(LayoutId("Layout1"), L"A3 plot");
    struct Case
    {
        int storageType;
        const wchar_t* layout;
        bool bShown;
    };
    const Case cases[] = {
        {CTqPlotSettingsBase::kFolderStorage, L"Layout1", true},
        {CTqPlotSettingsBase::kFolderStorage, L"Layout2", false},
        {2, L"Layout1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.layout).toStdString() + " storage "
                     + std::to_string(c.storageType));
        CTqPlotSettingsBase::SetDefaultStorageType(c.storageType);
        CTqDlgLayoutRename dialog(&m_tabsDocument, c.layout, nullptr);
        EXPECT_EQ(!dialog.GetForm().cbCopyActivePrintCfg->isHidden(), c.bShown);
        EXPECT_TRUE(dialog.GetForm().cbCopyActivePrintCfg->isChecked());
    }
}

// --- The move/copy dialog ----------------------------------------------------

// The rows follow the sheet tabs: by tab order, a shared tab order in name
// order with the later sheet placed next; never the model; the end last.
TEST_F(TqSheetDialogs, MoveCopyListsTheSheetsInTabOrderAndTheEnd)
{
    m_pDb->addLayout(L"Zeta");
    SetTabOrder("Layout1", 3);
    SetTabOrder("Layout2", 1);
    SetTabOrder("Zeta", 1);

    CTqDlgLayoutMoveCopy dialog(&m_tabsDocument, {LayoutId("Layout1")}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Move/Copy");
    EXPECT_EQ(TqListRows(dialog.GetForm().listWidget),
              QStringList({"Layout2", "Zeta", "Layout1", "(move to end)"}));
    EXPECT_EQ(dialog.getSelected(), 0);
    EXPECT_FALSE(dialog.isCreateCopy());

    dialog.show();
    dialog.GetForm().listWidget->setCurrentRow(3);
    dialog.GetForm().checkBox->setChecked(true);
    Click(dialog.GetForm().buttonBox, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getSelected(), 3);
    EXPECT_TRUE(dialog.isCreateCopy());
}

TEST_F(TqSheetDialogs, MoveCopyWithoutConfigurationFilesOffersNoConfigurationAndCopiesPlainly)
{
    CTqPlotSettingsBase::SetDefaultStorageType(2);
    m_manager.SetActivePrintConfiguration(LayoutId("Layout1"), L"A3 plot");
    KeepSettings("Layout1");

    CTqDlgLayoutMoveCopy dialog(&m_tabsDocument, {LayoutId("Layout1")}, nullptr);
    EXPECT_TRUE(dialog.GetForm().cbCopyActiveCfg->isHidden());
    dialog.GetForm().checkBox->setChecked(true);
    // Even set behind the user's back, the hidden box copies nothing.
    dialog.GetForm().cbCopyActiveCfg->setChecked(true);
    EXPECT_TRUE(dialog.isCreateCopy());
    EXPECT_EQ(dialog.getIsCopyActiveCfg(), QList<bool>({false}));
}

// "Copy active print configuration" is there with configuration files,
// and open only while copying a chosen sheet that has an active
// configuration, in a drawing that keeps print settings of a sheet.
TEST_F(TqSheetDialogs, MoveCopyOffersTheConfigurationOnlyWhileCopyingASheetThatHasOne)
{
    struct Case
    {
        const char* what;
        bool bActiveConfiguration;
        const char* keptSettings;    // the layout print settings are kept for; null: none
        bool bEnabled;
    };
    const Case cases[] = {
        {"configuration and sheet settings", true, "Layout2", true},
        {"configuration, model settings only", true, "Model", false},
        {"configuration, no settings", true, nullptr, false},
        {"no configuration", false, "Layout2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTqPlotSettingsManager manager;
        CTqPlotSettingsManager::SetManager(&manager);
        if (c.bActiveConfiguration)
            manager.SetActivePrintConfiguration(LayoutId("Layout1"), L"A3 plot");
        if (c.keptSettings)
            manager.StoreSettings(LayoutId(c.keptSettings), {{"paper", "A3"}});

        CTqDlgLayoutMoveCopy dialog(&m_tabsDocument, {LayoutId("Layout1")}, nullptr);
        QCheckBox* pCopy = dialog.GetForm().checkBox;
        QCheckBox* pConfiguration = dialog.GetForm().cbCopyActiveCfg;
        EXPECT_FALSE(pConfiguration->isHidden());
        EXPECT_FALSE(pConfiguration->isEnabled());
        EXPECT_FALSE(pConfiguration->isChecked());

        pCopy->setChecked(true);
        EXPECT_EQ(pConfiguration->isEnabled(), c.bEnabled);
        pConfiguration->setChecked(true);
        EXPECT_EQ(dialog.getIsCopyActiveCfg(), QList<bool>({c.bEnabled}));

        pCopy->setChecked(false);
        EXPECT_FALSE(pConfiguration->isEnabled());
        EXPECT_EQ(dialog.getIsCopyActiveCfg(), QList<bool>({false}));
        CTqPlotSettingsManager::SetManager(&m_manager);
    }
}

// Of several chosen sheets only those with an active configuration take
// it along; a chosen layout that no longer opens takes none.
TEST_F(TqSheetDialogs, MoveCopyTakesTheConfigurationPerChosenSheet)
{
    const OdDbObjectId goneId = m_pDb->addLayout(L"Gone");
    m_manager.SetActivePrintConfiguration(LayoutId("Layout2"), L"A3 plot");
    KeepSettings("Layout2");
    const QList<OdDbObjectId> chosen = {LayoutId("Layout1"), LayoutId("Layout2"), goneId};
    {
        OdDbObjectPtr pGone = goneId.openObject(OdDb::kForWrite);
        pGone->erase();
    }

    CTqDlgLayoutMoveCopy dialog(&m_tabsDocument, chosen, nullptr);
    dialog.GetForm().checkBox->setChecked(true);
    ASSERT_TRUE(dialog.GetForm().cbCopyActiveCfg->isEnabled());
    EXPECT_EQ(dialog.getIsCopyActiveCfg(), QList<bool>({false, false, false}));
    dialog.GetForm().cbCopyActiveCfg->setChecked(true);
    EXPECT_EQ(dialog.getIsCopyActiveCfg(), QList<bool>({false, true, false}));
}

// --- The in-place editor -----------------------------------------------------

TEST_F(TqSheetDialogs, EditorTakesAtMost255CharactersAndReportsEveryChangeWithItsTab)
{
    QWidget bar;
    auto* pEditor = new CTqLayoutRenameControl(&m_tabsDocument, 4, &bar);
    EXPECT_EQ(pEditor->objectName(), "CTqLayoutRenameControl");
    QStringList changes;
    QObject::connect(pEditor, &CTqLayoutRenameControl::textChanged,
                     [&changes](const QString& text, int index) {
                         changes << QStringLiteral("%1@%2").arg(text).arg(index);
                     });
    pEditor->setText("Layout1");
    EXPECT_EQ(changes, QStringList({"Layout1@4"}));

    pEditor->clear();
    QTest::keyClicks(pEditor, QString(300, QChar('x')));
    EXPECT_EQ(pEditor->text().size(), 255);
    EXPECT_EQ(changes.last(), QString(255, QChar('x')) + "@4");
}

// Escape ends the edit with the drawing unchanged, and the editor goes, so
// the tab reads its label from the drawing again.
TEST_F(TqSheetDialogs, EditorEscapeClosesWithoutRenaming)
{
    QWidget bar;
    QPointer<CTqLayoutRenameControl> pEditor = new CTqLayoutRenameControl(&m_tabsDocument, 1, &bar);
    bool bDestroyed = false;
    QObject::connect(pEditor, &QObject::destroyed, [&bDestroyed] { bDestroyed = true; });
    pEditor->setText("Layout1");
    bar.show();
    QTest::keyClicks(pEditor, "Other");
    QTest::keyClick(pEditor, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(bDestroyed);
    EXPECT_TRUE(pEditor.isNull());
    EXPECT_TRUE(HasLayout("Layout1"));
    EXPECT_TRUE(m_recorded.empty());
}

// Return with a refused name keeps the edit open with its text; losing the
// focus then ends it anyway, the sheet keeping its name.
TEST_F(TqSheetDialogs, EditorReturnWithARefusedNameStaysOpenAndFocusLossEndsIt)
{
    QWidget bar;
    QPointer<CTqLayoutRenameControl> pEditor = new CTqLayoutRenameControl(&m_tabsDocument, 1, &bar);
    pEditor->setText("Layout1");
    bar.show();
    pEditor->selectAll();
    QTest::keyClicks(pEditor, "Layout2");

    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Rename Sheet");
    QTest::keyClick(pEditor, Qt::Key_Enter);
    CTqTestModalAnswers::ExpectAllAnswersUsed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(pEditor.isNull());
    EXPECT_TRUE(pEditor->isVisible());
    EXPECT_EQ(pEditor->text(), "Layout2");

    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, "Rename Sheet");
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(pEditor, &focusOut);
    CTqTestModalAnswers::ExpectAllAnswersUsed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pEditor.isNull());
    EXPECT_TRUE(HasLayout("Layout1"));
    EXPECT_TRUE(HasLayout("Layout2"));
}

TEST_F(TqSheetDialogs, EditorFocusLossCommitsTheName)
{
    QWidget bar;
    QPointer<CTqLayoutRenameControl> pEditor = new CTqLayoutRenameControl(&m_tabsDocument, 1, &bar);
    pEditor->setText("Layout1");
    bar.show();
    pEditor->selectAll();
    QTest::keyClicks(pEditor, "Ground floor");

    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(pEditor, &focusOut);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pEditor.isNull());
    EXPECT_TRUE(HasLayout("Ground floor"));
    EXPECT_EQ(RecordedIn(&m_tabsDocument), QStringList({"13: Layout1 Ground floor"}));
}

// A right click opens the line's own menu, which takes the focus from the
// editor as it opens: the edit stays open and uncommitted, and goes on
// after the menu.
TEST_F(TqSheetDialogs, EditorRightClickKeepsTheEditOpen)
{
    QWidget bar;
    QPointer<CTqLayoutRenameControl> pEditor = new CTqLayoutRenameControl(&m_tabsDocument, 1, &bar);
    pEditor->setText("Layout1");
    bar.show();
    QApplication::setActiveWindow(&bar);
    pEditor->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), pEditor.data());
    pEditor->selectAll();
    QTest::keyClicks(pEditor, "Ground floor");

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(3, 3),
                                 pEditor->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(pEditor, &rightClick);
    QPointer<QMenu> pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_FALSE(pMenu.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(pEditor.isNull());
    EXPECT_TRUE(pEditor->isVisible());
    EXPECT_TRUE(HasLayout("Layout1"));

    pMenu->close();
    QTest::keyClick(pEditor, Qt::Key_Return);
    EXPECT_TRUE(HasLayout("Ground floor"));
}
