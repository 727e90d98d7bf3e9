#include "support/TqBuiltInCommandsFixture.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqPrinters.h"
#include "support/TqTestModalAnswers.h"

#include <commands/TqSendCommand.h>
#include <documents/TqDocumentImpl.h>
#include <docwindows/ArrowWidget.h>
#include <docwindows/TqDlgLayoutMoveCopy.h>
#include <docwindows/TqDlgLayoutRename.h>
#include <docwindows/TqLayoutRenameControl.h>
#include <docwindows/TqDocumentWindow.h>
#include <docwindows/TqSheetTabWidget.h>
#include <docwindows/TqTabBar.h>
#include <settings/TqPreferenceTargets.h>

#include <export/TqPlotSettingsBase.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqResources.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqResult.h>
#include <kernel/TqTestUtils.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutEdits.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// One command the bar sent, as the parser would get it.
struct Sent
{
    bool bRaw = false;
    CTqDocument* pDocument = nullptr;
    QString flags;      // the parser settings that are on, by number
    QStringList chain;  // strings as they are, 1000 as "macro:", cancels as "<cancel>"
};

QString describeFlags(const CTqSystemServices::CTqExpressionParserData* pData)
{
    QStringList on;
    using Data = CTqSystemServices::CTqExpressionParserData;
    for (int byte = 0; pData && byte < Data::kByteCount; ++byte)
        if (pData->Get(static_cast<Data::Byte>(byte)))
            on << QString::number(byte);
    return on.join(',');
}

QStringList describeChain(const OdResBufPtr& pChain)
{
    QStringList items;
    for (OdResBufPtr pItem = pChain; !pItem.isNull(); pItem = pItem->next()) {
        switch (pItem->restype()) {
        case TqResult::kCancel: items << "<cancel>"; break;
        case OdResBuf::kRtString: items << pItem->getString().toQString(); break;
        case 1000: items << "macro:" + pItem->getString().toQString(); break;
        default: items << QString("type %1").arg(pItem->restype());
        }
    }
    return items;
}

// What the sheet-control command's chain holds after the two cancels and
// the command name: the keyword and its arguments.
QStringList wordsOf(const Sent& sent)
{
    if (sent.chain.size() < 3 || sent.chain[0] != "<cancel>" || sent.chain[1] != "<cancel>" ||
        sent.chain[2] != "_.SHEET_CONTROL")
        return QStringList{"not a sheet control:"} + sent.chain;
    return sent.chain.mid(3);
}

// Hears what the preferences ask of the windows.
class RecordingTargets : public CTqPreferenceTargets
{
public:
    int DocumentCount() override { return 2; }
    void ShowScrollBars(int, bool) override {}
    void ShowTabBar(int document, bool bShow) override
    {
        m_tabBars << QString("%1:%2").arg(document).arg(bShow);
    }
    void SetOutputLineLimit(int, int) override {}
    bool IsEditingBlock() override { return false; }
    void ShowLayoutButtons(bool) override {}
    void RefreshToolbars() override {}
    void RefreshCommandWindow() override {}
    QStringList m_tabBars;
};

// The sheet tabs under real drawing windows: the bar's commands are heard
// on their way and, unless a test says otherwise, run for real, so the
// drawing and the rebuilt tabs show what they did.
class TqSheetTabBarTest : public TqBuiltInCommandsFixture
{
protected:
    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        m_hub.m_pProfileManager = &m_profiles;
        m_bGuiWasEnabled = CTqTestUtils::IsGUIEnabled();
        CTqTestUtils::SetGUIEnabled(true);
        m_doubleClickInterval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(30);
        m_pSavedResources = GetTqResources();
        m_storageType = CTqPlotSettingsBase::defaultStorageType();
        CTqTabBar::SetCommandSender([this](bool bRaw, CTqDocument* pDocument,
                                           const CTqSystemServices::CTqExpressionParserData* pData,
                                           const OdResBufPtr& pChain) {
            m_sent.push_back({bRaw, pDocument, describeFlags(pData), describeChain(pChain)});
            if (m_bRun)
                TqSendCommand(bRaw, pDocument, pData, pChain);
        });
        m_pDocument = NewDrawing();
        ASSERT_NE(m_pDocument, nullptr);
        m_pDb = DatabaseOf(m_pDocument);
    }

    void TearDown() override
    {
        CTqTabBar::SetCommandSender({});
        CTqPreferenceTargets::Set(nullptr);
        CTqPlotSettingsBase::SetDefaultStorageType(m_storageType);
        SetTqResources(m_pSavedResources);
        QApplication::setDoubleClickInterval(m_doubleClickInterval);
        CTqTestUtils::SetGUIEnabled(m_bGuiWasEnabled);
        TqBuiltInCommandsFixture::TearDown();
        m_hub.m_pProfileManager = nullptr;
    }

    static CTqSheetTabWidget* TabsOf(CTqDocumentImpl* pDocument)
    {
        QWidget* pWindow = pDocument->GetDocumentWindow();
        return pWindow ? pWindow->findChild<CTqSheetTabWidget*>() : nullptr;
    }
    CTqTabBar* Bar() const { return TabsOf(m_pDocument)->GetTabBar(); }

    // The drawing's sheets made exactly these, by the real commands.
    void MakeSheets(const QStringList& names)
    {
        for (const QString& name : names)
            if (m_pDb->findLayoutNamed(OdString(name)).isNull())
                SendWords(m_pDocument, {"_.SHEET_CONTROL", "_NEW", name});
        for (const QString& name : {QString("Layout1"), QString("Layout2")})
            if (!names.contains(name))
                SendWords(m_pDocument, {"_.SHEET_CONTROL", "_DELETE", name});
        TakeLines();
    }
    void Rebuild() { TabsOf(m_pDocument)->UpdateLayoutTabs(); }
    QStringList Labels() const
    {
        QStringList labels;
        for (int i = 0; i < Bar()->count(); ++i)
            labels << Bar()->tabText(i);
        return labels;
    }
    // The layouts by tab order as the drawing has them.
    QStringList DrawingTabs() const
    {
        QStringList names;
        for (const OdDbObjectId& id : oddbSheetLayoutsInTabOrder(m_pDb))
            names << m_pDb->layoutName(id).toQString();
        return names;
    }
    QString Current() const { return m_pDb->layoutName(m_pDb->currentLayoutId()).toQString(); }
    OdDbLayoutPtr Layout(const QString& name) const
    {
        const OdDbObjectId id = m_pDb->findLayoutNamed(OdString(name));
        return OdDbLayout::cast(id.openObject(OdDb::kForWrite).get());
    }
    void RenameLayout(const QString& from, const QString& to)
    {
        const OdDbDictionaryPtr pDict =
            OdDbDictionary::cast(m_pDb->getLayoutDictionaryId().openObject(OdDb::kForWrite).get());
        Layout(from)->setLayoutName(OdString(to));
        ASSERT_TRUE(pDict->setName(OdString(from), OdString(to)));
    }
    void SetReducedVariant()
    {
        const QString folder = Path("resources-reduced");
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(CTqResourcesImpl::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Switches]\nReducedVariant=true\n");
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(folder);
        SetTqResources(m_pResources.get());
    }

    // The sheet-control words sent since the last call.
    QList<QStringList> TakeWords()
    {
        QList<QStringList> words;
        for (const Sent& sent : m_sent)
            words << wordsOf(sent);
        m_sent.clear();
        return words;
    }

    // Mouse input as the window system gives it to the bar.
    void Mouse(QEvent::Type type, const QPoint& pos, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton)
    {
        // A move holds the button; QApplication hands an untracked widget
        // no move without one.
        QMouseEvent event(type, pos, Bar()->mapToGlobal(pos), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(Bar(), &event);
    }
    void Click(int tab, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint at = Bar()->tabRect(tab).center();
        Mouse(QEvent::MouseButtonPress, at, modifiers);
        Mouse(QEvent::MouseButtonRelease, at, modifiers);
    }
    // A drag from the middle of one tab to a point of another, released
    // there; the move is watched by during.
    void Drag(int from, int to, bool bLeftHalf, Qt::KeyboardModifiers modifiers = {},
              const std::function<void()>& during = {})
    {
        const QRect target = Bar()->tabRect(to);
        const QPoint at(bLeftHalf ? target.left() + 2 : target.right() - 2, target.center().y());
        Mouse(QEvent::MouseButtonPress, Bar()->tabRect(from).center(), modifiers);
        Mouse(QEvent::MouseMove, at, modifiers, Qt::NoButton);
        if (during)
            during();
        Mouse(QEvent::MouseButtonRelease, at, modifiers);
    }
    // Waits until the pending click has been taken.
    void WaitForClick(size_t sends)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_sent.size() >= sends; }, 5000));
        QTest::qWait(2 * QApplication::doubleClickInterval());
    }
    void PressKey(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(qApp, &event);
    }

    CTqFakeOneProfileManager m_profiles;
    CTqDocumentImpl* m_pDocument = nullptr;
    OdDbDatabase* m_pDb = nullptr;
    std::vector<Sent> m_sent;
    bool m_bRun = true;
    bool m_bGuiWasEnabled = false;
    int m_doubleClickInterval = 400;
    int m_storageType = 0;
    CTqResources* m_pSavedResources = nullptr;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
};

} // namespace

// ---- Rebuild ---------------------------------------------------------------

TEST_F(TqSheetTabBarTest, LabelsAreShortenedAndRepeatedLabelsGetABlank)
{
    const QString first = "ABCDEFGHIJ0123456789abcdefghij";
    const QString second = "ABCDEFGHIJ9876543210abcdefghij";
    MakeSheets({"Layout1", first, second, QString(22, 'x')});
    Rebuild();
    const QStringList labels = Labels();
    ASSERT_EQ(labels.size(), 5);
    EXPECT_EQ(labels[0], "Model");
    EXPECT_EQ(labels[1], "Layout1");
    EXPECT_EQ(labels[2], "ABCDEFGHIJ...abcdefghij");
    EXPECT_EQ(labels[3], "ABCDEFGHIJ...abcdefghij ");
    EXPECT_EQ(labels[4], QString(22, 'x')) << "22 characters stay whole";
    EXPECT_EQ(Bar()->tabToolTip(3), second);
    EXPECT_TRUE(m_sent.empty()) << "a rebuild sends nothing";
}

TEST_F(TqSheetTabBarTest, ModelTabReadsModelOrSheet1AndASheetNamedModelIsOrdinary)
{
    SetReducedVariant();
    MakeSheets({"Layout1", "Sheet1"});
    Rebuild();
    EXPECT_EQ(Labels(), QStringList({"Sheet1", "Layout1", "Sheet1 "}));

    SetTqResources(m_pSavedResources);
    // The model layout under another name keeps it; a sheet named Model is
    // labelled as any sheet.
    RenameLayout("Model", "Space");
    RenameLayout("Layout1", "Model");
    Rebuild();
    EXPECT_EQ(Labels(), QStringList({"Space", "Model", "Sheet1"}));
}

TEST_F(TqSheetTabBarTest, EqualTabOrdersKeepNameOrderAndTheCurrentTabComesFromTheDrawing)
{
    MakeSheets({"Layout1", "Layout2", "Beta", "Alpha"});
    Layout("Alpha")->setTabOrder(2);
    Layout("Beta")->setTabOrder(1);
    Layout("Layout1")->setTabOrder(1);
    Layout("Layout2")->setTabOrder(3);
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"Layout1"));
    Rebuild();
    // In name order: Alpha 2, Beta 1, Layout1 1 -> 3 (behind Alpha's 2),
    // Layout2 3 -> 4.
    EXPECT_EQ(Labels(), QStringList({"Model", "Beta", "Alpha", "Layout1", "Layout2"}));
    EXPECT_EQ(Bar()->currentIndex(), 3);
    EXPECT_EQ(Bar()->GetSelectedTabs(), QList<int>({3}));
    EXPECT_TRUE(m_sent.empty()) << "the current tab changed without an activation";
}

TEST_F(TqSheetTabBarTest, NoRebuildWithoutAProfileOrWithTheInterfaceOff)
{
    Rebuild();
    ASSERT_EQ(Labels(), QStringList({"Model", "Layout1", "Layout2"}));

    m_hub.m_pProfileManager = nullptr;
    MakeSheets({"Layout1", "Layout2", "Plan"});
    Rebuild();
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1", "Layout2"}));
    m_hub.m_pProfileManager = &m_profiles;

    CTqTestUtils::SetGUIEnabled(false);
    MakeSheets({"Layout1", "Layout2", "Plan", "Second"});
    Rebuild();
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1", "Layout2"}));
    CTqTestUtils::SetGUIEnabled(true);

    Rebuild();
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1", "Layout2", "Plan", "Second"}));
}

TEST_F(TqSheetTabBarTest, ScrollButtonsAreOnExactlyWhenTheRoomIsAtMostTheSizeHint)
{
    QWidget parent;
    CTqSheetTabWidget tabs(m_pDocument, &parent);
    tabs.UpdateLayoutTabs();
    tabs.GetTabBar()->setUsesScrollButtons(false);
    const int hint = tabs.sizeHint().width();
    struct Case
    {
        int room;
        bool bScroll;
        int width;
    };
    for (const Case& c : {Case{hint + 1, false, hint}, Case{hint, true, hint},
                          Case{hint - 10, true, hint - 10}}) {
        parent.resize(c.room, 40);
        EXPECT_EQ(tabs.CalculateWidth(nullptr), c.width) << c.room;
        EXPECT_EQ(tabs.GetTabBar()->usesScrollButtons(), c.bScroll) << c.room;
    }
    // A resize takes the new width less 15 (and the scroll bar when shown).
    auto* pWindow = qobject_cast<CTqDocumentWindow*>(m_pDocument->GetDocumentWindow());
    ASSERT_NE(pWindow, nullptr);
    const int bar = pWindow->GetHorizontalScroller()->isVisible()
                        ? pWindow->GetHorizontalScroller()->width()
                        : 0;
    tabs.GetTabBar()->setUsesScrollButtons(false);
    const int hint2 = tabs.sizeHint().width();
    QResizeEvent resize(QSize(hint2 + 15 + bar, 40), QSize());
    EXPECT_EQ(tabs.CalculateWidth(&resize), hint2);
    EXPECT_TRUE(tabs.GetTabBar()->usesScrollButtons());
}

// ---- Sends ---------------------------------------------------------------

TEST_F(TqSheetTabBarTest, CommandsGoAsWholeChainsToTheBarsDrawing)
{
    Rebuild();
    m_bRun = false;
    Bar()->OnTabChanged(2);
    Bar()->copyLayouts({1}, 3, {true});
    Bar()->moveLayouts({1}, 3);
    CTqPlotSettingsBase::SetDefaultStorageType(0);
    Bar()->GetAction(CTqTabBar::kPageSetupManager)->trigger();
    Bar()->GetAction(CTqTabBar::kPlot)->trigger();
    CTqPlotSettingsBase::SetDefaultStorageType(CTqPlotSettingsBase::kFolderStorage);
    Bar()->GetAction(CTqTabBar::kPageSetupManager)->trigger();

    ASSERT_EQ(m_sent.size(), 6u);
    using Data = CTqSystemServices::CTqExpressionParserData;
    const QString sheetFlags =
        QString("%1,%2").arg(Data::kHiddenCommandAllowed).arg(Data::kIgnoreWhiteSpace);
    const QStringList head{"<cancel>", "<cancel>", "_.SHEET_CONTROL"};
    const struct
    {
        bool bRaw;
        QString flags;
        QStringList chain;
    } expected[] = {
        {true, sheetFlags, head + QStringList{"_ACTIVATE", "Layout2"}},
        {true, sheetFlags, head + QStringList{"_WITHCFGCOPY", "Layout1", "Layout1(1)", "3"}},
        {true, sheetFlags, head + QStringList{"_TABORDER", "Layout1", "2"}},
        {false, "", {"macro:^P_.PAGELAYOUT"}},
        {false, "", {"macro:^P_.PRINT"}},
        {false, "", {"macro:^P_.PRINTCONFIGURATION"}},
    };
    for (size_t i = 0; i < m_sent.size(); ++i) {
        EXPECT_EQ(m_sent[i].bRaw, expected[i].bRaw) << i;
        EXPECT_EQ(m_sent[i].pDocument, m_pDocument) << i;
        EXPECT_EQ(m_sent[i].flags, expected[i].flags) << i;
        EXPECT_EQ(m_sent[i].chain, expected[i].chain) << i;
    }
}

// ---- Activation ------------------------------------------------------------

TEST_F(TqSheetTabBarTest, AClickTakesEffectAfterTheDoubleClickIntervalAndOnlyTheLastOfQuickOnes)
{
    Rebuild();
    Click(1);
    EXPECT_TRUE(m_sent.empty()) << "not before the interval";
    WaitForClick(1);
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_ACTIVATE", "Layout1"}}));
    EXPECT_EQ(Current(), "Layout1");
    EXPECT_EQ(Bar()->currentIndex(), 1);

    Click(0);
    Click(2);
    WaitForClick(1);
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_ACTIVATE", "Layout2"}}));
    EXPECT_EQ(Current(), "Layout2");
}

TEST_F(TqSheetTabBarTest, ControlPageKeysWrapRoundAndWorkOnlyForTheActiveDrawing)
{
    Rebuild();
    PressKey(Qt::Key_PageUp);
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_ACTIVATE", "Layout2"}}));
    EXPECT_EQ(Labels()[Bar()->currentIndex()], "Layout2");
    PressKey(Qt::Key_PageDown);
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_ACTIVATE", "Model"}}));
    EXPECT_EQ(Bar()->currentIndex(), 0);

    // Another drawing active: its bar has the keys, this one none.
    CTqDocumentImpl* pOther = NewDrawing();
    ASSERT_NE(pOther, nullptr);
    ASSERT_EQ(ACTIVE_DOCUMENT(), pOther);
    TabsOf(pOther)->UpdateLayoutTabs();
    PressKey(Qt::Key_PageDown);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].pDocument, pOther);
    EXPECT_EQ(Bar()->currentIndex(), 0);
}

TEST_F(TqSheetTabBarTest, ADoubleClickMakesTheTabCurrentAndEditsItsNameInPlace)
{
    Rebuild();
    const auto doubleClick = [&](int tab) {
        const QPoint at = Bar()->tabRect(tab).center();
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
        Mouse(QEvent::MouseButtonDblClick, at);
        Mouse(QEvent::MouseButtonRelease, at);
    };
    // The model tab: current at once, no editor.
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"Layout1"));
    Rebuild();
    doubleClick(0);
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_ACTIVATE", "Model"}}));
    EXPECT_EQ(Bar()->findChild<CTqLayoutRenameControl*>(), nullptr);

    doubleClick(2);
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_ACTIVATE", "Layout2"}}));
    QPointer<CTqLayoutRenameControl> pEditor = Bar()->findChild<CTqLayoutRenameControl*>();
    ASSERT_FALSE(pEditor.isNull());
    EXPECT_EQ(pEditor->text(), "Layout2");
    EXPECT_TRUE(pEditor->font().bold());
    // The label follows the text and the editor stays inside the tab.
    pEditor->selectAll();
    QTest::keyClicks(pEditor, "Ground floor");
    EXPECT_EQ(Bar()->tabText(2), "Ground floor");
    EXPECT_TRUE(Bar()->tabRect(2).contains(pEditor->geometry()));
    QTest::keyClick(pEditor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pEditor.isNull());
    EXPECT_EQ(DrawingTabs(), QStringList({"Layout1", "Ground floor"}));
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1", "Ground floor"}));

    // Escape: the label comes back from the drawing.
    doubleClick(1);
    pEditor = Bar()->findChild<CTqLayoutRenameControl*>();
    ASSERT_FALSE(pEditor.isNull());
    QTest::keyClicks(pEditor, "x");
    EXPECT_NE(Bar()->tabText(1), "Layout1");
    QTest::keyClick(pEditor, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pEditor.isNull());
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1", "Ground floor"}));
    QTest::qWait(3 * QApplication::doubleClickInterval());
    TakeWords();
    EXPECT_TRUE(m_sent.empty());
}

// ---- Selection and dragging -----------------------------------------------

TEST_F(TqSheetTabBarTest, ShiftClickSelectsTheRunFromTheCurrentTab)
{
    MakeSheets({"Layout1", "Layout2", "C", "D", "E"});
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"E"));
    Rebuild();
    ASSERT_EQ(Bar()->currentIndex(), 5);
    Click(2, Qt::ShiftModifier);
    EXPECT_EQ(Bar()->GetSelectedTabs(), QList<int>({5, 4, 3, 2}));
    EXPECT_EQ(Bar()->currentIndex(), 5);
    Click(4, Qt::ControlModifier);
    EXPECT_EQ(Bar()->GetSelectedTabs(), QList<int>({5, 3, 2}));
    QTest::qWait(3 * QApplication::doubleClickInterval());
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(TqSheetTabBarTest, ASheetDroppedOnItselfMovesOnlyFromItsRightHalf)
{
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"Layout1"));
    Rebuild();
    Drag(1, 1, true);
    EXPECT_TRUE(m_sent.empty());
    Drag(1, 1, false);
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_TABORDER", "Layout1", "1"}}));
}

TEST_F(TqSheetTabBarTest, TheModelTabIsNeitherDraggedNorADropTarget)
{
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"Layout1"));
    Rebuild();
    Bar()->OnSelectAll();
    Click(0, Qt::ControlModifier);
    ASSERT_EQ(Bar()->GetSelectedTabs(), QList<int>({1, 2, 0}));
    Drag(0, 2, false, {}, [&] { EXPECT_FALSE(Bar()->GetDropMarker()->isVisible()); });
    Drag(1, 0, true, {}, [&] { EXPECT_FALSE(Bar()->GetDropMarker()->isVisible()); });
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(TqSheetTabBarTest, SelectedSheetsMoveTogetherAndTheMarkerStandsAtTheGap)
{
    RenameLayout("Layout1", "A");
    RenameLayout("Layout2", "B");
    MakeSheets({"Layout1", "Layout2", "C", "D"});
    MakeSheets({"C", "D"}); // drops the Layout1/2 just made
    ASSERT_EQ(DrawingTabs(), QStringList({"A", "B", "C", "D"}));
    // The marker is placed when the bar paints, which a hidden bar does not.
    QWidget* pWindow = m_pDocument->GetDocumentWindow();
    pWindow->resize(600, 400);
    pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow));
    Rebuild();
    // The model tab in the selection is not moved.
    Click(1, Qt::ControlModifier);
    Click(4, Qt::ControlModifier);
    ASSERT_EQ(Bar()->GetSelectedTabs(), QList<int>({0, 1, 4}));
    Drag(1, 3, true, {}, [&] {
        const ArrowWidget* pMarker = Bar()->GetDropMarker();
        EXPECT_TRUE(pMarker->isVisible());
        const QRect gap = Bar()->tabRect(3);
        EXPECT_EQ(pMarker->pos(), Bar()->mapToGlobal(QPoint(gap.left() - 7, gap.top() - 8)));
    });
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_TABORDER", "A", "2"}, {"_TABORDER", "D", "3"}}));
    EXPECT_EQ(DrawingTabs(), QStringList({"B", "A", "D", "C"}));
    EXPECT_EQ(Labels(), QStringList({"Model", "B", "A", "D", "C"}));
    EXPECT_FALSE(Bar()->GetDropMarker()->isVisible());
}

TEST_F(TqSheetTabBarTest, AControlDropCopiesUnderFreeNames)
{
    RenameLayout("Layout1", "A");
    RenameLayout("Layout2", "B");
    SendWords(m_pDocument, {"_.SHEET_CONTROL", "_NEW", "A(1)"});
    Rebuild();
    ASSERT_EQ(Labels(), QStringList({"Model", "A", "B", "A(1)"}));
    Bar()->OnSelectAll();
    Click(3, Qt::ControlModifier);
    ASSERT_EQ(Bar()->GetSelectedTabs(), QList<int>({1, 2}));
    Drag(1, 3, false, Qt::ControlModifier);
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_COPY", "A", "A(2)", "4"},
                                               {"_COPY", "B", "B(1)", "5"}}));
    EXPECT_EQ(Labels(), QStringList({"Model", "A", "B", "A(1)", "A(2)", "B(1)"}));
}

// The selected tabs are drawn in the selection's fill, over what the plain
// tab bar drew; the marker is a red arrow pointing down.
TEST_F(TqSheetTabBarTest, TheSelectionIsPaintedAndTheMarkerIsARedArrow)
{
    MakeSheets({"Layout1", "Layout2", "C"});
    Rebuild();
    Bar()->resize(Bar()->sizeHint());
    Bar()->OnSelectAll();
    Click(2, Qt::ControlModifier);
    ASSERT_EQ(Bar()->GetSelectedTabs(), QList<int>({1, 3}));
    const QImage image = Bar()->grab().toImage();
    const auto fillOf = [&](int tab) {
        const QRect rect = Bar()->tabRect(tab);
        return QColor(image.pixel(rect.center().x(), rect.top() + 2));
    };
    EXPECT_EQ(fillOf(1), QColor(Qt::white));
    EXPECT_EQ(fillOf(3), QColor(Qt::white));
    EXPECT_EQ(fillOf(0), QColor(200, 200, 200));
    EXPECT_EQ(fillOf(2), QColor(200, 200, 200));

    ArrowWidget arrow(nullptr);
    ASSERT_EQ(arrow.size(), QSize(15, 8));
    QImage marker(arrow.size(), QImage::Format_ARGB32);
    marker.fill(Qt::transparent);
    arrow.render(&marker);
    EXPECT_EQ(QColor(marker.pixel(7, 1)), QColor(Qt::red));
    EXPECT_EQ(QColor(marker.pixel(7, 6)), QColor(Qt::red)) << "the tip";
    EXPECT_EQ(qAlpha(marker.pixel(1, 6)), 0) << "beside the tip";
}

TEST_F(TqSheetTabBarTest, TheBarHasSlopedTabsAndItsAddButtonMakesANewSheet)
{
    QToolButton* pAdd = TabsOf(m_pDocument)->GetAddButton();
    EXPECT_EQ(pAdd->objectName(), "CTqTabWidget_AddButton");
    EXPECT_EQ(pAdd->toolTip(), "New Sheet");
    // Without its picture in the build the button still shows what it does.
    if (!QFile::exists(":/images/newfiletab.png"))
        EXPECT_EQ(pAdd->text(), "+");
    EXPECT_EQ(Bar()->shape(), QTabBar::TriangularSouth);
    pAdd->click();
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_NEW", "Layout3"}}));
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1", "Layout2", "Layout3"}));
}

// ---- Menus -----------------------------------------------------------------

namespace {

// The entries of a menu: text, with "-" for a disabled one.
QStringList entries(QMenu* pMenu)
{
    QStringList texts;
    for (QAction* pAction : pMenu->actions())
        if (!pAction->isSeparator())
            texts << (pAction->isEnabled() ? "" : "-") + pAction->text();
    return texts;
}

QMenu* openMenu(const char* name)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (pWidget->objectName() == name && pWidget->isVisible())
            return qobject_cast<QMenu*>(pWidget);
    return nullptr;
}

} // namespace

class TqSheetTabMenusTest : public TqSheetTabBarTest
{
protected:
    // The tab menu of a right click on the tab, closed again.
    QStringList RightClick(int tab)
    {
        const QPoint at = Bar()->tabRect(tab).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Bar()->mapToGlobal(at));
        QApplication::sendEvent(Bar(), &event);
        QMenu* pMenu = openMenu("CTqMenu_CTqTabBar_Main");
        if (!pMenu)
            return {"no menu"};
        const QStringList texts = entries(pMenu);
        pMenu->close();
        return texts;
    }
};

TEST_F(TqSheetTabMenusTest, EntriesAndTheirStatesFollowWhatWasClicked)
{
    // The entry's text is fixed when the bar is made.
    CTqPlotSettingsBase::SetDefaultStorageType(0);
    m_pDocument = NewDrawing();
    m_pDb = DatabaseOf(m_pDocument);
    MakeSheets({"Layout1", "Layout2", "Layout3"});
    Rebuild();
    const QStringList head{"New", "From Template..."};
    // Model tab alone, current.
    EXPECT_EQ(RightClick(0), head + QStringList({"-Delete", "-Rename", "-Move or Copy...",
                                                 "Select All Sheets", "-Activate Previous Sheet",
                                                 "Page Layout Manager...", "Print...",
                                                 "Hide Sheet and Model Tabs"}));
    // Every sheet and the model tab selected, right click on the model tab.
    Bar()->OnSelectAll();
    Click(0, Qt::ControlModifier);
    EXPECT_EQ(RightClick(0), head + QStringList({"Delete", "-Rename", "Move or Copy...",
                                                 "Select All Sheets", "-Activate Previous Sheet",
                                                 "-Page Layout Manager...", "-Print...",
                                                 "Hide Sheet and Model Tabs"}));
    // A sheet that is not the current tab, with a sheet current.
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"Layout1"));
    Rebuild();
    EXPECT_EQ(RightClick(2), head + QStringList({"Delete", "Rename", "Move or Copy...",
                                                 "Select All Sheets", "-Activate Previous Sheet",
                                                 "Activate Model Tab", "-Page Layout Manager...",
                                                 "-Print...", "Hide Sheet and Model Tabs"}));
    // The current sheet: printing is on.
    EXPECT_EQ(RightClick(1).mid(8, 2), QStringList({"Page Layout Manager...", "Print..."}));

    SetReducedVariant();
    EXPECT_EQ(RightClick(0), QStringList({"New", "-Delete", "-Rename"}));
    EXPECT_EQ(RightClick(2), QStringList({"New", "Delete", "Rename"}));

    // The add button's menu.
    TabsOf(m_pDocument)->onCustomContextMenuRequested(QPoint());
    QMenu* pAdd = openMenu("CTqMenu_CTqTabBar_AddButton");
    ASSERT_NE(pAdd, nullptr);
    EXPECT_EQ(entries(pAdd), QStringList({"New", "From Template...", "Select All Sheets"}));
    pAdd->close();
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(TqSheetTabMenusTest, TheManagerEntryNamesPrintConfigurationsWithTheirStorage)
{
    CTqPlotSettingsBase::SetDefaultStorageType(CTqPlotSettingsBase::kFolderStorage);
    CTqSheetTabWidget tabs(m_pDocument, nullptr);
    EXPECT_EQ(tabs.GetTabBar()->GetAction(CTqTabBar::kPageSetupManager)->text(),
              "Print Configuration Manager...");
}

TEST_F(TqSheetTabMenusTest, ClosedMenusAreDeleted)
{
    Rebuild();
    for (int i = 0; i < 100; ++i)
        RightClick(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int alive = 0;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        alive += pWidget->objectName() == "CTqMenu_CTqTabBar_Main" ? 1 : 0;
    EXPECT_EQ(alive, 0);
}

TEST_F(TqSheetTabMenusTest, ActivatePreviousSheetGoesBackAndForth)
{
    Rebuild();
    EXPECT_FALSE(RightClick(1).contains("Activate Previous Sheet")) << "none after opening";
    Bar()->OnTabChanged(1);
    Bar()->OnTabChanged(2);
    EXPECT_TRUE(RightClick(2).contains("Activate Previous Sheet"));
    TakeWords();
    Bar()->OnActivatePrevious();
    Bar()->OnActivatePrevious();
    EXPECT_EQ(TakeWords(),
              QList<QStringList>({{"_ACTIVATE", "Layout1"}, {"_ACTIVATE", "Layout2"}}));
    Bar()->OnActivateModel();
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_ACTIVATE", "Model"}}));
    EXPECT_EQ(Current(), "Model");

    // The previous sheet deleted: nothing to go back to.
    SendWords(m_pDocument, {"_.SHEET_CONTROL", "_DELETE", "Layout2"});
    Rebuild();
    EXPECT_FALSE(RightClick(1).contains("Activate Previous Sheet"));
}

TEST_F(TqSheetTabMenusTest, NewSheetNamesFollowTheMoreCommonPrefix)
{
    const struct
    {
        QStringList sheets;
        QString name;
    } cases[] = {
        {{"Layout1", "Layout2"}, "Layout3"},
        {{"Layout1", "Layout3"}, "Layout2"},
        {{"Sheet1"}, "Sheet2"},
        {{"Layout1", "Sheet1"}, "Sheet2"},
        {{}, "Sheet1"},
        {{"MyLayout1", "Layout1", "Sheet1"}, "Sheet2"},
        {{"MyLayout1", "Layout1", "Sheet1", "Sheet"}, "Sheet2"},
    };
    for (const auto& c : cases) {
        CTqDocumentImpl* pDocument = NewDrawing();
        m_pDocument = pDocument;
        m_pDb = DatabaseOf(pDocument);
        MakeSheets(c.sheets);
        EXPECT_EQ(Bar()->getNewSheetName(), c.name) << c.sheets.join(',').toStdString();
    }
    Bar()->OnNewLayout();
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_NEW", "Sheet2"}}));
    Bar()->OnFromTemplate();
    EXPECT_EQ(TakeWords().value(0).mid(0, 1), QStringList({"_TEMPLATE"}));
}

TEST_F(TqSheetTabMenusTest, DeletingSelectedSheetsAsksOnceAndDeletesFromTheRight)
{
    MakeSheets({"Layout1", "Layout2", "S3", "S4", "S5"});
    m_pDb->setCurrentLayout(m_pDb->findLayoutNamed(L"S4"));
    Rebuild();
    Click(2, Qt::ControlModifier);
    Click(5, Qt::ControlModifier);
    ASSERT_EQ(Bar()->GetSelectedTabs(), QList<int>({4, 2, 5}));
    RightClick(4);
    TakeWords();
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok);
    Bar()->GetAction(CTqTabBar::kDelete)->trigger();
    ASSERT_FALSE(CTqTestModalAnswers::Shown().empty());
    EXPECT_EQ(CTqTestModalAnswers::Shown().back().text,
              "The selected layouts will be permanently deleted.\nThe Model tab cannot be "
              "deleted.\nDo you want to continue?");
    // S4 was active: its neighbour (S5's place taken, so S3) first.
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_ACTIVATE", "S3"},
                                               {"_DELETE", "S5"},
                                               {"_DELETE", "S4"},
                                               {"_DELETE", "Layout2"}}));
    EXPECT_EQ(DrawingTabs(), QStringList({"Layout1", "S3"}));
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1", "S3"}));
    EXPECT_EQ(Current(), "S3");
}

TEST_F(TqSheetTabMenusTest, DeletingOneSheetNamesItAndCancelSendsNothing)
{
    Rebuild();
    RightClick(2);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Cancel);
    Bar()->OnDelete();
    EXPECT_EQ(CTqTestModalAnswers::Shown().back().text,
              "This action will permanently delete sheet: Layout2. Do you want to continue?");
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1", "Layout2"}));

    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok);
    Bar()->OnDelete();
    EXPECT_EQ(TakeWords(), QList<QStringList>({{"_DELETE", "Layout2"}}))
        << "not active: no activation";
    EXPECT_EQ(Labels(), QStringList({"Model", "Layout1"}));
}

// The rename dialog from the bar of a drawing that is not the active one
// renames in that bar's drawing; it opens with an empty name.
TEST_F(TqSheetTabMenusTest, RenameFromAnInactiveDrawingsBarChangesThatDrawingOnly)
{
    Rebuild();
    CTqDocumentImpl* pOther = NewDrawing();
    ASSERT_EQ(ACTIVE_DOCUMENT(), pOther);
    RightClick(1);
    QString openedWith = "not opened";
    CTqTestModalAnswers::AnswerDialog(QDialog::Accepted, [&](CTqDialog& dialog) {
        auto& rename = dynamic_cast<CTqDlgLayoutRename&>(dialog);
        openedWith = rename.GetForm().layoutName->text();
        rename.SetLayoutName(L"Plan");
        rename.GetForm().buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    Bar()->GetAction(CTqTabBar::kRename)->trigger();
    CTqTestModalAnswers::ExpectAllAnswersUsed();
    EXPECT_EQ(openedWith, "");
    EXPECT_EQ(DrawingTabs(), QStringList({"Plan", "Layout2"}));
    EXPECT_FALSE(DatabaseOf(pOther)->findLayoutNamed(L"Layout1").isNull());
    EXPECT_EQ(Labels(), QStringList({"Model", "Plan", "Layout2"}));
    EXPECT_TRUE(m_sent.empty()) << "the dialog renames itself";
}

TEST_F(TqSheetTabMenusTest, MoveOrCopyActsOnTheSelectedSheetsAtTheChosenRow)
{
    MakeSheets({"Layout1", "Layout2", "C"});
    Rebuild();
    struct Case
    {
        bool bCopy;
        int row;
        QList<QStringList> words;
    };
    for (const Case& c :
         {Case{false, 3, {{"_TABORDER", "Layout1", "3"}, {"_TABORDER", "Layout2", "3"}}},
          Case{true, 0, {{"_COPY", "C", "C(1)", "1"}, {"_COPY", "Layout1", "Layout1(1)", "2"}}}}) {
        // The first two sheets selected, the menu opened on the second.
        Bar()->OnSelectAll();
        Click(3, Qt::ControlModifier);
        ASSERT_EQ(Bar()->GetSelectedTabs(), QList<int>({1, 2}));
        RightClick(2);
        QStringList rows;
        CTqTestModalAnswers::AnswerDialog(QDialog::Accepted, [&](CTqDialog& dialog) {
            auto& moveCopy = dynamic_cast<CTqDlgLayoutMoveCopy&>(dialog);
            for (int i = 0; i < moveCopy.GetForm().listWidget->count(); ++i)
                rows << moveCopy.GetForm().listWidget->item(i)->text();
            moveCopy.GetForm().checkBox->setChecked(c.bCopy);
            moveCopy.GetForm().listWidget->setCurrentRow(c.row);
        });
        Bar()->OnMoveCopy();
        EXPECT_EQ(TakeWords(), c.words) << c.bCopy;
        if (!c.bCopy) {
            EXPECT_EQ(rows, QStringList({"Layout1", "Layout2", "C", "(move to end)"}));
            EXPECT_EQ(DrawingTabs(), QStringList({"C", "Layout1", "Layout2"}));
        }
    }
    EXPECT_EQ(DrawingTabs(), QStringList({"C(1)", "Layout1(1)", "C", "Layout1", "Layout2"}));

    // Rejected: nothing.
    CTqTestModalAnswers::AnswerDialog(QDialog::Rejected);
    Bar()->OnMoveCopy();
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(TqSheetTabMenusTest, HideStoresThePreferenceAndHidesEveryWindowsTabs)
{
    RecordingTargets targets;
    CTqPreferenceTargets::Set(&targets);
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    ASSERT_NE(pPreferences, nullptr);
    pPreferences->Display()->SetDisplayLayoutTabs(true);
    targets.m_tabBars.clear();
    Bar()->GetAction(CTqTabBar::kHide)->trigger();
    EXPECT_FALSE(pPreferences->Display()->GetDisplayLayoutTabs());
    EXPECT_EQ(targets.m_tabBars, QStringList({"0:0", "1:0"}));
}
