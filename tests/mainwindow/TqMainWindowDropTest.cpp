#include "support/TqCommandWindowFixture.h"
#include "support/TqBodyCommand.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqSendCommand.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqOpenDrawingSet.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqResourcesImpl.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace {

// Resources whose product drawing extension is ".tqd", switched on or off.
class CTqNativeExtensionResources : public CTqResourcesImpl
{
public:
    CTqNativeExtensionResources(const QString& folder, bool bEnabled)
        : CTqResourcesImpl(folder), m_bEnabled(bEnabled)
    {
    }
    CTqString GetNativeDrawingExtension() const override { return CTqString(L".tqd"); }
    bool IsNativeFormatEnabled() const override { return m_bEnabled; }

private:
    bool m_bEnabled;
};

std::unique_ptr<QMimeData> MimeOf(const QStringList& paths, const QString& text = QString())
{
    auto pMime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    pMime->setUrls(urls);
    if (!text.isEmpty())
        pMime->setText(text);
    return pMime;
}

} // namespace

// The main window over one open drawing, the program's own commands
// running (so drawings really open), and files in the test's folder.
class TqMainWindowDropTest : public TqCommandWindowFixture
{
protected:
    static constexpr const OdChar* kBodyGroup = L"TQ_MAIN_WINDOW_DROP";

    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_hub.m_pMainFrame = m_pMainWindow.get();
        // The window takes drops from the moment it is built.
        ASSERT_TRUE(m_pMainWindow->acceptDrops());
        TqRegisterBuiltInCommands();
        m_pResourcesBefore = GetTqResources();
    }

    void TearDown() override
    {
        SetTqResources(m_pResourcesBefore);
        odedRegCmds()->removeGroup(kBodyGroup);
        // Closes asked for by the commands are carried out first.
        QCoreApplication::processEvents();
        m_hub.m_pMainFrame = nullptr;
        m_pMainWindow.reset();
        m_pManager->Destroy();
        TqUnregisterBuiltInCommands();
        TqCommandWindowFixture::TearDown();
    }

    QString File(const QString& name)
    {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("some text\n");
        return file.fileName();
    }

    // A new drawing written by the kit as DXF.
    QString Drawing(const QString& name)
    {
        const QString path = m_folder.filePath(name);
        const CTqDatabasePtr pDb = NewDatabase();
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        return path;
    }

    bool IsOpen(const QString& path) const
    {
        return m_pManager->GetDocumentByFileName(CTqString(path)) != nullptr;
    }

    void Send(QEvent& event) { QCoreApplication::sendEvent(m_pMainWindow.get(), &event); }

    // Whether the window takes a drag entering and moving over it.
    bool TakesDrag(const QMimeData& mime)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        Send(enter);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        Send(move);
        EXPECT_EQ(enter.isAccepted(), move.isAccepted());
        return enter.isAccepted();
    }

    // A drop comes at the end of a drag that entered the window there; the
    // drop's acceptance.
    bool Drop(const QMimeData& mime, const QPoint& position)
    {
        QDragEnterEvent enter(position, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        Send(enter);
        QDropEvent drop(position, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        Send(drop);
        return drop.isAccepted();
    }

    CTqResources* m_pResourcesBefore = nullptr;
};

// A drag is taken when one of its files is of a kind the program opens,
// judged by the text after the file name's last dot, any case; never while
// a command runs in the active drawing.
TEST_F(TqMainWindowDropTest, DragsAreTakenByTheirFilesLastExtension)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("folder.dwg"));
    const CTqNativeExtensionResources nativeOn(m_folder.path(), true);
    const CTqNativeExtensionResources nativeOff(m_folder.path(), false);
    struct Row
    {
        const char* why;
        QStringList names;
        const CTqResources* pResources;
        bool bInsideCommand;
        bool bTaken;
    };
    const Row rows[] = {
        {"capitals", {"A.DWG"}, nullptr, false, true},
        {"a drawing backup", {"x.dwg.bak"}, nullptr, false, false},
        {"no dot: the whole name", {"dwg"}, nullptr, false, true},
        {"exchange file and script", {"plan.dxf", "setup.scr"}, nullptr, false, true},
        {"a text file", {"notes.txt"}, nullptr, false, false},
        {"one good file among others", {"notes.txt", "tool.lsp"}, nullptr, false, true},
        {"a folder named like a drawing", {"folder.dwg"}, nullptr, false, false},
        {"a file that is not there", {"gone.dwg"}, nullptr, false, false},
        {"inside a command", {"A.DWG"}, nullptr, true, false},
        {"the product's extension, enabled", {"plan.tqd"}, &nativeOn, false, true},
        {"the product's extension, disabled", {"plan.tqd"}, &nativeOff, false, false},
    };
    for (const char* name : {"A.DWG", "x.dwg.bak", "dwg", "plan.dxf", "setup.scr", "notes.txt",
                             "tool.lsp", "plan.tqd"})
        File(name);

    bool bTakenInside = true;
    std::unique_ptr<QMimeData> pInside;
    OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
    pCommand->Init(kBodyGroup, L"_DRAGOVER", [&] { bTakenInside = TakesDrag(*pInside); });
    odedRegCmds()->addCommand(pCommand);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        QStringList paths;
        for (const QString& name : row.names)
            paths << m_folder.filePath(name);
        SetTqResources(const_cast<CTqResources*>(row.pResources));
        std::unique_ptr<QMimeData> pMime = MimeOf(paths);
        if (row.bInsideCommand) {
            pInside = std::move(pMime);
            TqSendCommand(true, m_pDocument, nullptr, 5005, L"_DRAGOVER", 5000);
            EXPECT_EQ(bTakenInside, row.bTaken);
        } else {
            EXPECT_EQ(TakesDrag(*pMime), row.bTaken);
        }
    }
    QDragLeaveEvent leave;
    leave.ignore();
    Send(leave);
    EXPECT_TRUE(leave.isAccepted());
}

// Every file dropped goes to the document manager, which opens the drawing
// and refuses the text file in its own words; geometry dragged inside the
// program is left to the drawing it is dropped on.
TEST_F(TqMainWindowDropTest, DroppedFilesReachTheDocumentManager)
{
    const QString plan = Drawing("plan.dxf");
    const QString notes = File("notes.txt");

    const std::unique_ptr<QMimeData> pGeometry = MimeOf({plan}, "._dropgeometry");
    EXPECT_FALSE(Drop(*pGeometry, QPoint(5, 5)));
    EXPECT_FALSE(IsOpen(plan));

    const std::unique_ptr<QMimeData> pBoth = MimeOf({plan, notes});
    EXPECT_TRUE(Drop(*pBoth, QPoint(5, 5)));
    EXPECT_TRUE(IsOpen(plan));
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_TRUE(m_hub.m_boxes[0].startsWith(
        "Unsupported file type|Cannot open selected file type:\n\"" + notes + "\""))
        << m_hub.m_boxes[0].toStdString();
}

// A list that comes while a modal window blocks the main window waits;
// once the window is free each name opens once, and a name open already is
// skipped.
TEST_F(TqMainWindowDropTest, DrawingListsWaitForTheModalWindow)
{
    const QString first = Drawing("first.dxf");
    const QString second = Drawing("second.dxf");
    const int before = m_pManager->GetDocumentCount();

    QEvent blocked(QEvent::WindowBlocked);
    Send(blocked);
    CTqCustomEvent list(1278, nullptr, new QStringList({first, second, first}));
    Send(list);
    EXPECT_EQ(m_pMainWindow->GetQueuedDocuments(), QStringList({first, second, first}));
    EXPECT_EQ(m_pManager->GetDocumentCount(), before);

    QEvent unblocked(QEvent::WindowUnblocked);
    Send(unblocked);
    QCoreApplication::sendPostedEvents(m_pMainWindow.get(), 1286);
    EXPECT_TRUE(m_pMainWindow->GetQueuedDocuments().isEmpty());
    EXPECT_TRUE(IsOpen(first));
    EXPECT_TRUE(IsOpen(second));
    EXPECT_EQ(m_pManager->GetDocumentCount(), before + 2);
}

// A list's names are searched for: what the search finds is opened, a name
// it cannot find is reported and skipped, an empty name is passed over.
TEST_F(TqMainWindowDropTest, DrawingListOpensWhatTheSearchFinds)
{
    const QString plan = Drawing("plan.dxf");
    m_hub.m_files["plan"] = plan;
    CTqCustomEvent list(1278, nullptr, new QStringList({"missing.dwg", "", "plan"}));
    Send(list);

    EXPECT_EQ(m_hub.m_boxes, std::vector<QString>({"Error|Cannot find drawing missing.dwg.|0"}));
    EXPECT_TRUE(IsOpen(plan));
}

// A set of drawings from the maker's libraries opens by name: no search
// stands between (the hub's table knows neither), no modal state.
TEST_F(TqMainWindowDropTest, DrawingSetOpensEveryName)
{
    auto* pSet = new CTqOpenDrawingSet;
    pSet->names = {CTqString(Drawing("a.dxf")), CTqString(Drawing("b.dxf"))};
    CTqCustomEvent set(CTqOpenDrawingSet::kEventType, nullptr, pSet);
    Send(set);

    EXPECT_TRUE(IsOpen(m_folder.filePath("a.dxf")));
    EXPECT_TRUE(IsOpen(m_folder.filePath("b.dxf")));
}

// A second start hands its arguments over as a message; the drawings it
// names open before the handler returns, and the window comes forward even
// with its signals blocked. A second start without a drawing does nothing.
TEST_F(TqMainWindowDropTest, SecondStartOpensTheDrawingsItNames)
{
    const QString plan = Drawing("plan.dxf");
    m_hub.m_files[plan] = plan;
    int shown = 0;
    QObject::connect(m_pMainWindow.get(), &CTqMainWindowImpl::needToShow, m_pMainWindow.get(),
                     [&shown] { ++shown; });
    m_pMainWindow->blockSignals(true);

    for (const QString& message : {QString(), QStringLiteral("\"/opt/plandrel/Plandrel\" ")}) {
        SCOPED_TRACE(message.toStdString());
        bool result = true;
        m_pMainWindow->handleMessage(message, result);
        EXPECT_FALSE(result);
    }
    EXPECT_EQ(shown, 0);

    bool result = false;
    const QString message = QStringLiteral("\"/opt/plandrel/Plandrel\" \"%1\" ").arg(plan);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pMainWindow.get(), "handleMessage",
                                          Q_ARG(QString, message), Q_ARG(bool&, result)));
    EXPECT_TRUE(result);
    EXPECT_TRUE(IsOpen(plan));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(m_pMainWindow->signalsBlocked()) << "the former blocking is restored";
    m_pMainWindow->blockSignals(false);
}

// What is dropped on a drawing's window is that drawing's: the main window
// opens nothing, and still takes the drop.
TEST_F(TqMainWindowDropTest, DropOnADrawingOpensNothing)
{
    const QString plan = Drawing("plan.dxf");
    QWidget* pDrawingWindow = m_pDocument->GetDocumentWindow();
    ASSERT_NE(pDrawingWindow, nullptr);
    pDrawingWindow->setParent(m_pMainWindow.get());
    pDrawingWindow->setGeometry(100, 100, 50, 50);
    pDrawingWindow->show();
    pDrawingWindow->raise();

    const std::unique_ptr<QMimeData> pMime = MimeOf({plan});
    const bool bAccepted = Drop(*pMime, QPoint(120, 120));
    // The document gives its window back to Qt when it goes.
    pDrawingWindow->hide();
    pDrawingWindow->setParent(nullptr);

    EXPECT_TRUE(bAccepted);
    EXPECT_FALSE(IsOpen(plan));
}
