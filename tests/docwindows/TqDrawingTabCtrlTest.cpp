#include "support/TqAreaFrame.h"
#include "support/TqDocumentManagerFixture.h"
#include "support/TqPrinters.h"
#include "support/TestFolder.h"

#include <docwindows/TqDocumentList.h>
#include <docwindows/TqDocumentListMenu.h>
#include <docwindows/TqDocumentTabBar.h>
#include <docwindows/TqDrawingPreview.h>
#include <docwindows/TqDrawingTabCtrl.h>
#include <docwindows/TqHalfSpinButton.h>
#include <docwindows/TqQNewButton.h>
#include <docwindows/TqScreenGeometry.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqFileData.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMenu.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqResult.h>
#include <kernel/TqUtils.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A tab bar whose tabs have the widths a test gives; its tabs never shrink
// or grow, so each tab's rectangle is as wide as its size hint.
class CTqSizedTabBar : public CTqDocumentTabBar
{
public:
    CTqSizedTabBar(QWidget* pParent, std::vector<int> widths, int current, int hintHeight)
        : CTqDocumentTabBar(pParent), m_nHintHeight(hintHeight)
    {
        const QSignalBlocker blocker(this);
        setExpanding(false);
        while (count() > 0)
            removeTab(0);
        for (int width : widths)
            AddSizedTab(width);
        if (current >= 0)
            setCurrentIndex(current);
    }

    void AddSizedTab(int width)
    {
        const QSignalBlocker blocker(this);
        m_widths.push_back(width);
        addTab(QString::number(m_widths.size()));
    }

    QSize minimumSizeHint() const override { return QSize(0, m_nHintHeight); }

protected:
    QSize tabSizeHint(int index) const override
    {
        const bool bKnown = index >= 0 && index < static_cast<int>(m_widths.size());
        return QSize(bKnown ? m_widths[index] : 0, std::max(m_nHintHeight, 1));
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    std::vector<int> m_widths;
    int m_nHintHeight;
};

// One send of the strip or its bar, the chain written as words: "cancel"
// for a cancel, the text of a text.
struct CTqSent
{
    bool bRaw = false;
    CTqDocument* pDocument = nullptr;
    bool bHiddenAllowed = false;
    QStringList chain;
    QList<int> types;
};

constexpr int kAreaWidth = 800;

} // namespace

// A document area of 800 pixels (a window of the test's own) that the main
// frame hands out, one 1920 × 1080 screen, and every command the strip and
// its bar send written down instead of run.
class TqDrawingTabCtrlTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        CTqScreenGeometry::SetForTest({QRect(0, 0, 1920, 1080)});
        m_pArea = std::make_unique<QWidget>();
        m_pArea->setGeometry(0, 0, kAreaWidth, 600);
        m_frame.m_pWindow = m_pArea.get();
        m_frame.m_pArea = m_pArea.get();
        m_hub.m_pMainFrame = &m_frame;
        CTqDocumentTabBar::SetCommandSender(
            [this](bool bRaw, CTqDocument* pDocument,
                   const CTqSystemServices::CTqExpressionParserData* pData,
                   const OdResBufPtr& pChain) {
                CTqSent sent;
                sent.bRaw = bRaw;
                sent.pDocument = pDocument;
                using Data = CTqSystemServices::CTqExpressionParserData;
                sent.bHiddenAllowed = pData && pData->Get(Data::kHiddenCommandAllowed);
                for (OdResBufPtr p = pChain; !p.isNull(); p = p->next()) {
                    sent.types << p->restype();
                    sent.chain << (p->restype() == TqResult::kCancel ? QStringLiteral("cancel")
                                                                     : p->getString().toQString());
                }
                m_sent.push_back(sent);
                if (m_onSend)
                    return m_onSend(sent);
                return OdResBuf::newRb(TqResult::kNone);
            });
    }

    void TearDown() override
    {
        m_hub.m_pMainFrame = nullptr;
        m_pArea.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CTqDrawingTabCtrl::SetTabBarFactory({});
        CTqDocumentTabBar::SetCommandSender({});
        CTqScreenGeometry::SetForTest({});
        CTqUtils::SetDpiFactor(0);
        m_hub.SetRibbonTheme(0);
        SetTqResources(nullptr);
        TqDocumentManagerFixture::TearDown();
    }

    // A strip in the area whose bar has tabs of these widths.
    CTqDrawingTabCtrl* MakeStrip(std::vector<int> widths, int current, int hintHeight = 30)
    {
        CTqDrawingTabCtrl::SetTabBarFactory([=](QWidget* pParent) {
            return new CTqSizedTabBar(pParent, widths, current, hintHeight);
        });
        auto* pStrip = new CTqDrawingTabCtrl(m_pArea.get());
        pStrip->Show();
        return pStrip;
    }

    static CTqSizedTabBar* BarOf(CTqDrawingTabCtrl* pStrip)
    {
        return static_cast<CTqSizedTabBar*>(pStrip->GetTabBar());
    }

    static CTqDatabase* DatabaseOf(CTqDocument* pDocument)
    {
        return dynamic_cast<CTqDatabase*>(pDocument->baseDatabase());
    }

    // An open document with that file; modified and read-only as asked.
    CTqDocument* OpenFile(const QString& path, bool bModified, bool bReadOnly)
    {
        CTqDocument* pDocument = Open(false);
        CTqDatabase* pDb = DatabaseOf(pDocument);
        pDb->GetFileData()->SetFileName(CTqString(path));
        pDb->GetFileData()->SetReadOnly(bReadOnly);
        pDb->setDBMOD(bModified ? 1 : 0);
        return pDocument;
    }

    static QStringList Activation(CTqDocument* pDocument)
    {
        return {"cancel", "cancel", "_SETACTIVEDOCUMENT", "_NU",
                QString::number(pDocument->GetTqNumber())};
    }

    // The chains sent, each as its words, one after the other: "a b | c d".
    std::string SentChains() const
    {
        QStringList chains;
        for (const CTqSent& sent : m_sent)
            chains << sent.chain.join(QLatin1Char(' '));
        return chains.join(QStringLiteral(" | ")).toStdString();
    }
    static std::string Chains(const QList<QStringList>& chains)
    {
        QStringList joined;
        for (const QStringList& chain : chains)
            joined << chain.join(QLatin1Char(' '));
        return joined.join(QStringLiteral(" | ")).toStdString();
    }

    std::unique_ptr<QWidget> m_pArea;
    CTqAreaFrame m_frame;
    std::vector<CTqSent> m_sent;
    std::function<OdResBufPtr(const CTqSent&)> m_onSend;
};

// The strip lays its children out from the bar's tab sizes in an 800-pixel
// area. The room for tabs counts the new-drawing button as the previous
// layout left it, so each row is read after the second layout.
TEST_F(TqDrawingTabCtrlTest, LayoutFollowsTheTabsAndTheRoom)
{
    const struct
    {
        const char* why;
        std::vector<int> widths;
        int current;
        int hintHeight;
        int height;
        QRect bar;
        QRect newButton;
        bool bScrolling;
        QRect spin1;
        QRect spin2;
        QRect listButton;
        int minimumWidth;
    } rows[] = {
        {"no drawing: the button first, the strip as narrow as it", {}, -1, 30, 30,
         QRect(0, 0, 0, 30), QRect(1, 0, 30, 30), false, {}, {}, {}, 30},
        {"one tab that fits: the button just after it", {120}, 0, 30, 30, QRect(0, 0, 120, 30),
         QRect(118, 0, 30, 30), false, {}, {}, {}, 150},
        {"every tab fits; the narrowest strip keeps the current tab", {100, 150, 120}, 1, 30, 30,
         QRect(0, 0, 370, 30), QRect(368, 0, 30, 30), false, {}, {}, {}, 180},
        {"the third tab reaches the room (705): scrolling", {300, 300, 300}, 0, 30, 30,
         QRect(0, 0, 630, 30), QRect(621, 0, 30, 30), true, QRect(593, 0, 15, 30),
         QRect(606, 0, 15, 30), QRect(769, 0, 30, 30), 390},
        {"a narrow tab after one that does not fit stays out; odd height", {300, 500, 50}, 0,
         31, 31, QRect(0, 0, 331, 31), QRect(322, 0, 31, 31), true, QRect(293, 0, 15, 31),
         QRect(307, 0, 15, 31), QRect(768, 0, 31, 31), 392},
        {"the current tab is counted first", {400, 100, 250}, 2, 30, 30, QRect(0, 0, 680, 30),
         QRect(671, 0, 30, 30), true, QRect(643, 0, 15, 30), QRect(656, 0, 15, 30),
         QRect(769, 0, 30, 30), 340},
        {"a bar without height gives 24", {120}, 0, 0, 24, QRect(0, 0, 120, 24),
         QRect(118, 0, 24, 24), false, {}, {}, {}, 144},
        {"a negative height too", {120}, 0, -5, 24, QRect(0, 0, 120, 24),
         QRect(118, 0, 24, 24), false, {}, {}, {}, 144},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip(row.widths, row.current,
                                                            row.hintHeight));
        pStrip->Update();
        EXPECT_EQ(pStrip->size(), QSize(kAreaWidth, row.height));
        EXPECT_EQ(pStrip->GetTabBar()->geometry(), row.bar);
        EXPECT_EQ(pStrip->GetNewButton()->geometry(), row.newButton);
        EXPECT_EQ(pStrip->GetTabBar()->usesScrollButtons(), row.bScrolling);
        EXPECT_EQ(pStrip->GetSpinButton(1)->isVisibleTo(pStrip.get()), row.bScrolling);
        EXPECT_EQ(pStrip->GetSpinButton(2)->isVisibleTo(pStrip.get()), row.bScrolling);
        EXPECT_EQ(pStrip->GetListButton()->isVisibleTo(pStrip.get()), row.bScrolling);
        if (row.bScrolling) {
            EXPECT_EQ(pStrip->GetSpinButton(1)->geometry(), row.spin1);
            EXPECT_EQ(pStrip->GetSpinButton(2)->geometry(), row.spin2);
            EXPECT_EQ(pStrip->GetListButton()->geometry(), row.listButton);
        }
        EXPECT_EQ(pStrip->minimumWidth(), row.minimumWidth);
    }
}

// Without a document area there is nothing to size the strip to: it stays
// as it was.
TEST_F(TqDrawingTabCtrlTest, LayoutWaitsForADocumentArea)
{
    std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({120}, 0));
    const QSize before = pStrip->size();
    const int minimum = pStrip->minimumWidth();
    m_frame.m_pArea = nullptr;
    m_pArea->resize(300, 600);
    pStrip->Update();
    EXPECT_EQ(pStrip->size(), before);
    EXPECT_EQ(pStrip->minimumWidth(), minimum);
}

// A click on the new-drawing button sends "^C^C_SMARTNEW" as a menu macro
// to the active drawing. When no tab came of it, the drawing that was
// active is made active again, by command, unless it still is.
TEST_F(TqDrawingTabCtrlTest, NewDrawingButtonSendsAndRestoresTheActiveDrawing)
{
    CTqDocument* pFirst = Open();
    CTqDocument* pSecond = Open(false);
    const QStringList smartNew{"^C^C_SMARTNEW"};
    const struct
    {
        const char* why;
        bool bAddsTab;
        bool bActivatesOther;
        QList<QStringList> sent;
    } rows[] = {
        {"a new tab: the new drawing stays", true, true, {smartNew}},
        {"cancelled after another drawing became active: the first comes back", false, true,
         {smartNew, Activation(pFirst)}},
        {"cancelled with the drawing still active: nothing more", false, false, {smartNew}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        m_pManager->SetActiveDocument(pFirst);
        std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({100, 100}, 0));
        m_sent.clear();
        m_onSend = [&](const CTqSent& sent) {
            if (sent.chain == smartNew) {
                if (row.bActivatesOther)
                    m_pManager->SetActiveDocument(pSecond);
                if (row.bAddsTab)
                    BarOf(pStrip.get())->AddSizedTab(100);
                else
                    return OdResBuf::newRb(TqResult::kCancel);
            }
            return OdResBuf::newRb(TqResult::kNone);
        };
        QTest::mouseClick(pStrip->GetNewButton(), Qt::LeftButton);
        ASSERT_FALSE(m_sent.empty());
        const CTqSent& first = m_sent.front();
        EXPECT_FALSE(first.bRaw) << "a menu macro, so ^C cancels";
        EXPECT_EQ(first.pDocument, pFirst);
        EXPECT_TRUE(first.bHiddenAllowed);
        EXPECT_EQ(first.types, QList<int>({1000}));
        EXPECT_EQ(SentChains(), Chains(row.sent));
        m_onSend = nullptr;
    }
}

// Rows of the drawing list: the file name with "*" while modified and
// " ( Read Only )" for a read-only file in a folder; a long name shortened
// in the middle to 150 scaled pixels (75 read-only), the tool tip whole;
// the drawing number kept in the row.
TEST_F(TqDrawingTabCtrlTest, ListRowsNameTheDrawings)
{
    CTqUtils::SetDpiFactor(2);
    const QString longName = QString(60, QLatin1Char('n')) + QStringLiteral("_end.dwg");
    const struct
    {
        const char* why;
        QString path;
        bool bModified;
        bool bReadOnly;
        QString suffix;
        int nameLimit;   // 0: the name shown whole
    } rows[] = {
        {"modified", "/a/b/c.dwg", true, false, "*", 0},
        {"read-only in a folder", "/a/b/r.dwg", false, true, " ( Read Only )", 0},
        {"read-only bare name: no file to be read-only", "bare.dwg", false, true, "", 0},
        {"long name", "/a/" + longName, true, false, "*", 300},
        {"long read-only name", "/b/" + longName, false, true, " ( Read Only )", 150},
    };
    std::vector<CTqDocument*> documents;
    for (const auto& row : rows)
        documents.push_back(OpenFile(row.path, row.bModified, row.bReadOnly));
    m_pManager->SetActiveDocument(documents[1]);

    std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({300, 300, 300}, 0));
    pStrip->ShowDocumentList();
    CTqDocumentList* pList = pStrip->GetDocumentList();
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->count(), static_cast<int>(std::size(rows)));
    for (int i = 0; i < pList->count(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.why);
        QListWidgetItem* pItem = pList->item(i);
        const QString name = row.path.mid(row.path.lastIndexOf('/') + 1);
        EXPECT_EQ(pItem->toolTip(), name + row.suffix);
        EXPECT_EQ(pItem->data(Qt::UserRole + 1).toInt(), documents[i]->GetTqNumber());
        if (row.nameLimit == 0) {
            EXPECT_EQ(pItem->text(), name + row.suffix);
            continue;
        }
        ASSERT_TRUE(pItem->text().endsWith(row.suffix));
        const QString shown = pItem->text().chopped(row.suffix.size());
        const int width = QFontMetrics(pItem->font()).horizontalAdvance(shown);
        EXPECT_LE(width, row.nameLimit);
        EXPECT_GT(width, row.nameLimit / 2) << "the limit is scaled";
        EXPECT_TRUE(shown.startsWith("nnn") && shown.endsWith(".dwg")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << "shortened in the middle";
    }
}

// The list is as high as its rows while three quarters of the way to the
// bottom of the screen leave room for them; otherwise it takes that room,
// scrolls and shows the active drawing's row. A screen below another gives
// room as well.
TEST_F(TqDrawingTabCtrlTest, ListHeightComesFromTheRoomBelowIt)
{
    std::vector<CTqDocument*> documents;
    for (int i = 0; i < 8; ++i)
        documents.push_back(OpenFile(QStringLiteral("/d/drawing%1.dwg").arg(i), false, false));
    m_pManager->SetActiveDocument(documents.back());

    const struct
    {
        const char* why;
        QVector<QRect> screens;
        int popupScreen;
        int areaTop;
        bool bRoomEnough;
        int roomBelowListTop;   // when the room is short: screen bottom + 1 - list top
    } rows[] = {
        {"a tall screen", {QRect(0, 0, 1920, 1080)}, 0, 0, true, 0},
        {"a short screen", {QRect(0, 0, 1920, 1080)}, 0, 0, false, 80},
        {"on a screen below another", {QRect(0, 0, 1920, 1080), QRect(0, 1080, 1920, 1080)}, 1,
         1100, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        m_pArea->move(0, row.areaTop);
        m_pArea->show();
        std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({300, 300, 300}, 0));
        QToolButton* pButton = pStrip->GetListButton();
        const int listTop = pButton->mapToGlobal(QPoint(0, pButton->height())).y();
        QVector<QRect> screens = row.screens;
        if (!row.bRoomEnough)
            screens[0].setBottom(listTop + row.roomBelowListTop - 1);
        CTqScreenGeometry::SetForTest(screens);
        CTqDrawingPreview::m_Instance =
            new CTqDrawingPreview(pStrip->GetTabBar(), pStrip->GetTabBar(), 10, 160, 180);
        CTqDrawingPreview::m_Instance->m_nScreen = row.popupScreen;

        pStrip->ShowDocumentList();
        CTqDocumentList* pList = pStrip->GetDocumentList();
        ASSERT_NE(pList, nullptr);
        const int total = pList->count() * pList->item(0)->sizeHint().height();
        if (row.bRoomEnough) {
            EXPECT_EQ(pList->height(), total);
            EXPECT_EQ(pList->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        } else {
            EXPECT_EQ(pList->height(), 3 * row.roomBelowListTop / 4);
            EXPECT_EQ(pList->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            QListWidgetItem* pActive = pList->item(pList->count() - 1);
            EXPECT_TRUE(pList->viewport()->rect().contains(pList->visualItemRect(pActive)))
                << "the active row is in view";
        }
        EXPECT_EQ(pList->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        pStrip->GetListMenu()->hide();
    }
}

// The list button opens the list, a second click closes it (the press
// reaches the open menu first, which closes on it) and a third opens it
// again.
TEST_F(TqDrawingTabCtrlTest, ListButtonTogglesTheList)
{
    Open();
    m_pArea->show();
    std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({300, 300, 300}, 0));
    QToolButton* pButton = pStrip->GetListButton();
    ASSERT_TRUE(pButton->isVisible());
    CTqDocumentListMenu* pMenu = pStrip->GetListMenu();
    QCursor::setPos(pButton->mapToGlobal(pButton->rect().center()));

    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_TRUE(pMenu->isVisible()) << "first click opens";

    QMouseEvent press(QEvent::MouseButtonPress, pMenu->mapFromGlobal(QCursor::pos()),
                      QCursor::pos(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pMenu, &press);
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_FALSE(pMenu->isVisible()) << "second click closes";
    EXPECT_FALSE(pStrip->IsListShown());

    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_TRUE(pMenu->isVisible()) << "third click opens again";
    EXPECT_TRUE(pStrip->IsListShown());
    pMenu->hide();
}

// Resting on a row points the thumbnail popup at that drawing, to the left
// of the list. A row whose drawing was closed meanwhile never hands the
// popup that drawing. A click closes the list and activates the drawing.
TEST_F(TqDrawingTabCtrlTest, ListRowsShowThumbnailsAndActivate)
{
    Open();
    CTqDocument* pSecond = OpenFile("/d/second.dwg", false, false);
    CTqDocument* pThird = OpenFile("/d/third.dwg", false, false);
    m_pArea->show();
    std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({300, 300, 300}, 0));
    pStrip->ShowDocumentList();
    CTqDocumentList* pList = pStrip->GetDocumentList();
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->count(), 3);
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    ASSERT_NE(pPopup, nullptr) << "the list makes the popup";

    pStrip->OnExpansionMenuHovered(pList->item(1));
    EXPECT_EQ(pPopup->m_pDocument, pSecond);
    EXPECT_TRUE(pPopup->m_nAnchorMode == CTqDrawingPreview::kLeft
                || pPopup->m_nAnchorMode == CTqDrawingPreview::kRight)
        << "beside the list, left unless the right has more room";
    EXPECT_FALSE(pPopup->m_bShowListPreview);

    m_pManager->CloseDocument(pThird);
    pStrip->OnExpansionMenuHovered(pList->item(2));
    EXPECT_NE(pPopup->m_pDocument, pThird);
    EXPECT_FALSE(pPopup->isVisible());

    m_sent.clear();
    pStrip->OnExpansionMenuTriggered(pList->item(1));
    EXPECT_FALSE(pStrip->GetListMenu()->isVisible());
    EXPECT_FALSE(pStrip->IsListShown());
    EXPECT_EQ(SentChains(), Chains({Activation(pSecond)}));
}

// Each opening replaces the list and its action: many openings leave the
// strip with one of each.
TEST_F(TqDrawingTabCtrlTest, ListOpeningsDoNotPileUp)
{
    Open();
    std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({300, 300, 300}, 0));
    const auto open = [&pStrip] {
        pStrip->ShowDocumentList();
        pStrip->GetListMenu()->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    open();
    const int menuChildren = pStrip->GetListMenu()->findChildren<QObject*>().size();
    for (int i = 0; i < 20; ++i)
        open();
    EXPECT_EQ(pStrip->findChildren<QWidgetAction*>().size(), 1);
    EXPECT_EQ(pStrip->GetListMenu()->findChildren<CTqDocumentList*>().size(), 1);
    EXPECT_EQ(pStrip->GetListMenu()->findChildren<QObject*>().size(), menuChildren);

    QPointer<CTqDocumentListMenu> pMenu = pStrip->GetListMenu();
    pStrip.reset();
    EXPECT_TRUE(pMenu.isNull()) << "the list menu goes with the strip";
}

// A right click beside the tabs opens the small menu; "Save All" and
// "Close All" wait for a tab and the drawing-frame entry for the product's
// switch. A right click on the tabs is the bar's. The menu goes once closed.
TEST_F(TqDrawingTabCtrlTest, SmallMenuBesideTheTabs)
{
    TestFolder folder;
    QFile file(folder.filePath(CTqResourcesImpl::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Switches]\nDrawingFrames=yes\n");
    file.close();
    CTqResourcesImpl framesOn(folder.path());

    const struct
    {
        const char* why;
        std::vector<int> widths;
        CTqResources* pResources;
        QStringList texts;
        QList<bool> enabled;
    } rows[] = {
        {"no drawing", {}, nullptr, {"New...", "Open...", "Save All", "Close All"},
         {true, true, false, false}},
        {"tabs, drawing frames offered", {100}, &framesOn,
         {"New...", "New with Drawing Frame...", "Open...", "Save All", "Close All"},
         {true, true, true, true, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        SetTqResources(row.pResources);
        const int current = row.widths.empty() ? -1 : 0;
        std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip(row.widths, current));
        const QPoint beside(kAreaWidth - 100, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, beside, pStrip->mapToGlobal(beside));
        QCoreApplication::sendEvent(pStrip.get(), &event);
        QPointer<CTqMenu> pMenu = pStrip->GetSmallMenu();
        ASSERT_NE(pMenu, nullptr);
        QStringList texts;
        QList<bool> enabled;
        for (QAction* pAction : pMenu->actions()) {
            EXPECT_FALSE(pAction->isSeparator());
            texts << pAction->text();
            enabled << pAction->isEnabled();
            EXPECT_EQ(pAction->toolTip(), pAction->text());
        }
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(enabled, row.enabled);
        // Each entry ends in the bar's command of the same name.
        const QStringList sends{"^C^C_NEW", "^C^CTB_NEW", "^C^C_OPEN", "^C^C_SAVEALL",
                                "^C^C_CLOSEALL"};
        const QStringList allTexts{"New...", "New with Drawing Frame...", "Open...", "Save All",
                                   "Close All"};
        for (QAction* pAction : pMenu->actions()) {
            if (!pAction->isEnabled())
                continue;
            m_sent.clear();
            pAction->trigger();
            ASSERT_FALSE(m_sent.empty()) << pAction->text().toStdString();
            const QString expected = sends.at(allTexts.indexOf(pAction->text()));
            EXPECT_EQ(m_sent.back().chain, QStringList{expected}) << expected.toStdString();
        }

        pMenu->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pMenu.isNull()) << "a closed menu goes";
    }

    std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({100}, 0));
    const QPoint onTab(10, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, onTab, pStrip->mapToGlobal(onTab));
    QCoreApplication::sendEvent(pStrip.get(), &event);
    EXPECT_EQ(pStrip->GetSmallMenu(), nullptr) << "the tabs' menu is the bar's";
}

// From theme 2 on the strip is outlined in the scheme's colour of role 0;
// below it nothing is drawn.
TEST_F(TqDrawingTabCtrlTest, DarkThemesOutlineTheStrip)
{
    for (int theme : {0, 1, 2, 3}) {
        SCOPED_TRACE(theme);
        m_hub.SetRibbonTheme(theme);
        std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({}, -1));
        const QImage image = pStrip->grab().toImage();
        const QColor outline = CTqUtils::GetMosvaneColor(0);
        // The top edge and the bottom edge half way along, where no child
        // sits, against the strip's inside.
        const int x = kAreaWidth / 2;
        const QColor top = image.pixelColor(x, 0);
        const QColor bottom = image.pixelColor(x, image.height() - 1);
        const QColor inside = image.pixelColor(x, image.height() / 2);
        if (theme >= 2) {
            EXPECT_EQ(top, outline);
            EXPECT_EQ(bottom, outline);
            EXPECT_NE(inside, outline);
        } else {
            EXPECT_EQ(top, inside);
            EXPECT_EQ(bottom, inside);
        }
    }
}

// The strip's scroll buttons step the bar's tabs through the bar's own,
// hidden scroll buttons: right moves the tabs left, left brings them back.
TEST_F(TqDrawingTabCtrlTest, ScrollButtonsStepTheTabs)
{
    m_pArea->show();
    std::unique_ptr<CTqDrawingTabCtrl> pStrip(MakeStrip({300, 300, 300, 300}, 0));
    pStrip->Update();
    CTqDocumentTabBar* pBar = pStrip->GetTabBar();
    ASSERT_TRUE(pBar->usesScrollButtons());
    const int start = pBar->tabRect(0).left();

    QTest::mouseClick(pStrip->GetSpinButton(2), Qt::LeftButton);
    const int stepped = pBar->tabRect(0).left();
    EXPECT_LT(stepped, start);
    QTest::mouseClick(pStrip->GetSpinButton(1), Qt::LeftButton);
    EXPECT_EQ(pBar->tabRect(0).left(), start);
}
