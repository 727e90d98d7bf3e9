#include "TqDocumentTabBarFixture.h"

#include "support/TestFolder.h"

#include <kernel/TqMenu.h>
#include <kernel/TqResourcesImpl.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <vector>

namespace {

// Catches the URLs handed to the desktop.
class CTqUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> m_urls;
public slots:
    void Open(const QUrl& url) { m_urls << url; }
};

} // namespace

// Four drawings in tabs 0 to 3, the first one active; the tab menu opened
// by a right click on a tab.
class TqDocumentTabBarMenuTest : public TqDocumentTabBarFixture
{
protected:
    void SetUp() override
    {
        TqDocumentTabBarFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
    }

    void TearDown() override
    {
        SetTqResources(nullptr);
        TqDocumentTabBarFixture::TearDown();
    }

    std::vector<CTqDocument*> Drawings(int count)
    {
        std::vector<CTqDocument*> documents;
        for (int i = 0; i < count; ++i)
            documents.push_back(OpenAt(QStringLiteral("/d/%1.dwg").arg(i)));
        m_pManager->SetActiveDocument(documents.front());
        m_pBar = MakeBar();
        return documents;
    }

    void RightClick(QPoint pos)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_pBar->mapToGlobal(pos));
        QCoreApplication::sendEvent(m_pBar, &event);
    }
    void RightClickTab(int index) { RightClick(m_pBar->tabRect(index).center()); }

    // The menu's entries by text, "-" for a separator.
    QStringList Entries() const
    {
        QStringList texts;
        for (QAction* pAction : m_pBar->GetContextMenu()->actions())
            texts << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
        return texts;
    }

    void Choose(const QString& text)
    {
        for (QAction* pAction : m_pBar->GetContextMenu()->actions())
            if (pAction->text() == text) {
                pAction->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    void OfferDrawingFrames(bool bOffered)
    {
        QFile file(m_folder.filePath(QString::fromLatin1(CTqResourcesImpl::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bOffered ? "[Switches]\nDrawingFrames=yes\n"
                            : "[Switches]\nDrawingFrames=no\n");
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(m_folder.path());
        SetTqResources(m_pResources.get());
    }

    QString Cancels() const
    {
        return QStringLiteral("typed %1 H: ^C ^C").arg(Tag(ACTIVE_DOCUMENT()));
    }
    static QString Macro(const CTqDocument* pTarget, const char* text)
    {
        return QStringLiteral("macro %1 H: %2").arg(Tag(pTarget), QString::fromUtf8(text));
    }

    TestFolder m_folder;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    CTqDocumentTabBar* m_pBar = nullptr;
};

// Which entries a tab's menu holds depends on the tabs, the drawing and
// the product.
TEST_F(TqDocumentTabBarMenuTest, EntriesFollowTabsDrawingAndProduct)
{
    struct Case
    {
        const char* name;
        int tabs;
        int context;
        bool bReadOnly;
        bool bBareName;
        bool bFrames;
        QStringList entries;
    };
    const QStringList head{"New...", "Open...", "-"};
    const QStringList save{"Save", "Save All", "Save As...", "-"};
    const QStringList reveal{"-", "Open Containing Folder"};
    const Case cases[] = {
        {"one tab", 1, 0, false, false, false,
         head + save + QStringList{"Close", "Close All", "-"} + reveal},
        {"middle of three", 3, 1, false, false, false,
         head + save
             + QStringList{"Close", "Close All", "Close Other Drawings", "-", "Make First Tab",
                           "Make Last Tab"}
             + reveal},
        {"first of three", 3, 0, false, false, false,
         head + save
             + QStringList{"Close", "Close All", "Close Other Drawings", "-", "Make Last Tab"}
             + reveal},
        {"last of three", 3, 2, false, false, false,
         head + save
             + QStringList{"Close", "Close All", "Close Other Drawings", "-", "Make First Tab"}
             + reveal},
        {"read-only", 1, 0, true, false, false,
         head + QStringList{"Save All", "Save As...", "-", "Close", "Close All", "-"} + reveal},
        {"bare name", 1, 0, false, true, false,
         head + save + QStringList{"Close", "Close All", "-"}},
        {"drawing frames", 1, 0, false, false, true,
         QStringList{"New...", "New with Drawing Frame...", "Open...", "-"} + save
             + QStringList{"Close", "Close All", "-"} + reveal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferDrawingFrames(c.bFrames);
        std::vector<CTqDocument*> documents = Drawings(c.tabs);
        SetPath(documents[c.context], c.bBareName ? QStringLiteral("plain.dwg")
                                                  : QStringLiteral("/d/context.dwg"),
                c.bReadOnly);
        RightClickTab(c.context);
        EXPECT_EQ(m_pBar->GetContextIndex(), c.context);
        EXPECT_EQ(Entries(), c.entries);
        m_pBar->GetContextMenu()->hide();
        m_pHolder.reset();
        for (CTqDocument* pDocument : documents)
            m_pManager->CloseDocument(pDocument);
    }
}

// Each entry sends its command; save, save as and close go to the drawing
// of the clicked tab even while another one is active, after cancelling
// what runs in the active one.
TEST_F(TqDocumentTabBarMenuTest, EntriesSendTheirCommands)
{
    OfferDrawingFrames(true);
    std::vector<CTqDocument*> documents = Drawings(2);
    CTqDocument* pActive = documents[0];
    CTqDocument* pClicked = documents[1];
    struct Case
    {
        const char* entry;
        QStringList sent;
    };
    const Case cases[] = {
        {"New...", {Macro(pActive, "^C^C_NEW")}},
        {"New with Drawing Frame...", {Macro(pActive, "^C^CTB_NEW")}},
        {"Open...", {Macro(pActive, "^C^C_OPEN")}},
        {"Save", {Cancels(), Macro(pClicked, "^C^C_SAVE")}},
        {"Save All", {Cancels(), Macro(pActive, "^C^C_SAVEALL")}},
        {"Save As...", {Cancels(), Macro(pClicked, "^C^C_SAVEAS")}},
        {"Close", {Cancels(), Macro(pClicked, "^C^C_CLOSE")}},
        {"Close All", {Macro(pActive, "^C^C_CLOSEALL")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        RightClickTab(1);
        m_sent.clear();
        Choose(QString::fromUtf8(c.entry));
        EXPECT_EQ(m_sent, c.sent);
    }

    // The close box closes its own tab's drawing the same way.
    m_sent.clear();
    emit m_pBar->tabCloseRequested(1);
    EXPECT_EQ(m_sent, (QStringList{Cancels(), Macro(pClicked, "^C^C_CLOSE")}));
}

// Close Other Drawings closes the others in tab order, and stops at the
// first close the user cancels; the ones closed before stay closed.
TEST_F(TqDocumentTabBarMenuTest, CloseOthersGoesInTabOrderAndStopsAtCancel)
{
    std::vector<CTqDocument*> documents = Drawings(4);
    const QStringList closes{Macro(documents[0], "^C^C_CLOSE"),
                             Macro(documents[2], "^C^C_CLOSE"),
                             Macro(documents[3], "^C^C_CLOSE")};

    RightClickTab(1);
    m_sent.clear();
    Choose(QStringLiteral("Close Other Drawings"));
    EXPECT_EQ(m_sent.filter(QStringLiteral("_CLOSE")), closes);

    m_answer = [&closes](const QString& sent) {
        return sent == closes[1] ? TqResult::kCancel : TqResult::kNone;
    };
    RightClickTab(1);
    m_sent.clear();
    Choose(QStringLiteral("Close Other Drawings"));
    EXPECT_EQ(m_sent.filter(QStringLiteral("_CLOSE")), closes.mid(0, 2));
    EXPECT_EQ(m_pBar->CloseDocument(documents[2]->GetTqNumber()), TqResult::kCancel);
}

// Moving a tab to either end activates its drawing, even one that was not
// active.
TEST_F(TqDocumentTabBarMenuTest, MovingATabActivatesItsDrawing)
{
    std::vector<CTqDocument*> documents = Drawings(3);

    RightClickTab(2);
    m_sent.clear();
    Choose(QStringLiteral("Make First Tab"));
    EXPECT_EQ(m_pBar->GetDocumentNumberByTabIndex(0), documents[2]->GetTqNumber());
    EXPECT_EQ(m_pBar->tabText(0), QStringLiteral("2.dwg"));
    EXPECT_EQ(m_sent, QStringList{Activation(documents[2], documents[0])});

    RightClickTab(1);   // drawing 0
    m_sent.clear();
    Choose(QStringLiteral("Make Last Tab"));
    EXPECT_EQ(m_pBar->GetDocumentNumberByTabIndex(2), documents[0]->GetTqNumber());
    EXPECT_TRUE(m_sent.isEmpty()) << "the active drawing needs no activation";
}

// A right click beside the tabs opens no menu, but still hides the popup.
TEST_F(TqDocumentTabBarMenuTest, RightClickBesideTheTabsOpensNoMenu)
{
    Drawings(2);
    RightClick(QPoint(m_pBar->tabRect(1).right() + 40, m_pBar->tabRect(1).center().y()));
    EXPECT_EQ(m_pBar->GetContextIndex(), -1);
    EXPECT_TRUE(m_pBar->GetContextMenu()->actions().isEmpty());
    EXPECT_FALSE(m_pBar->GetContextMenu()->isVisible());
    ASSERT_NE(CTqDrawingPreview::m_Instance, nullptr);
    EXPECT_FALSE(CTqDrawingPreview::m_Instance->isVisible());
}

// Every opening makes its actions anew; the ones of an opening closed or
// replaced go, so that use leaves nothing behind.
TEST_F(TqDocumentTabBarMenuTest, OpeningsLeaveNoActionsBehind)
{
    Drawings(3);
    auto liveActions = [this] {
        return m_pBar->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    const int before = liveActions();
    RightClickTab(1);
    const int oneOpening = liveActions();
    EXPECT_GT(oneOpening, before);
    for (int i = 0; i < 100; ++i)
        RightClickTab(i % 3);   // replaced while open
    RightClickTab(1);
    EXPECT_EQ(liveActions(), oneOpening);

    m_pBar->GetContextMenu()->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(liveActions(), before) << "closed";
}

// The chosen entry still runs after its menu hid, though the menu's
// closing lets its actions go.
TEST_F(TqDocumentTabBarMenuTest, EntryRunsAfterItsMenuHid)
{
    std::vector<CTqDocument*> documents = Drawings(2);
    RightClickTab(0);
    QAction* pNew = m_pBar->GetContextMenu()->actions().value(0);
    ASSERT_NE(pNew, nullptr);
    m_sent.clear();
    m_pBar->GetContextMenu()->hide();
    pNew->trigger();
    EXPECT_EQ(m_sent, QStringList{Macro(documents[0], "^C^C_NEW")});
}

// The drawing's folder opens in the desktop's file manager, as a file URL:
// a quote in the name is just a character of the path.
TEST_F(TqDocumentTabBarMenuTest, OpenContainingFolderHandsTheFolderToTheDesktop)
{
    std::vector<CTqDocument*> documents = Drawings(2);
    const QString folder = QStringLiteral("/d/it's \"here\"");
    SetPath(documents[1], folder + QStringLiteral("/plan\".dwg"));
    CTqUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");

    RightClickTab(1);
    Choose(QStringLiteral("Open Containing Folder"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    ASSERT_EQ(catcher.m_urls.size(), 1);
    EXPECT_EQ(catcher.m_urls.front().toLocalFile(), folder);
    EXPECT_TRUE(m_sent.isEmpty()) << "no command, no script";
}

#include "TqDocumentTabBarMenuTest.moc"
