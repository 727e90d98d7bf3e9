#include "support/TqBodyCommand.h"
#include "support/TqBuiltInCommandsFixture.h"

#include <commands/TqSendCommand.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqDocumentManagerImpl.h>
#include <docwindows/TqDocumentWindow.h>
#include <docwindows/TqDropSourceOverride.h>

#include <commandsbase/TqDropGeometryData.h>
#include <kernel/TqLispString.h>
#include <kernel/TqResources.h>
#include <kernel/TqResourcesImpl.h>
#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbRasterImage.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdEdLispEngineReactor.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <memory>
#include <vector>

namespace {

// The window's drag handlers, reached as Qt reaches them. Qt hands a drop
// only to the widget its drag manager chose at the enter of a real drag,
// which a headless run has none of.
struct DropHandlers : CTqDocumentWindow
{
    using CTqDocumentWindow::dragEnterEvent;
    using CTqDocumentWindow::dragMoveEvent;
    using CTqDocumentWindow::dropEvent;
};

// Hears the LISP expressions the document evaluates.
class LispListener : public OdEditorReactor, public OdEdLispEngineReactor
{
public:
    void lispWillStart(OdEdCommandContext*, const OdString& expression) override
    {
        m_expressions << expression.toQString();
    }
    QStringList m_expressions;
};

// Files dropped on a drawing's window and what reaches the drawing: the
// real commands run, so each drop is seen by what it did or by what the
// command said, and LISP by the expression the document evaluated.
class TqDocumentWindowDropsTest : public TqBuiltInCommandsFixture
{
protected:
    // The model's one entity as a block reference; null, with the test
    // failed, when the model holds anything else.
    static OdDbBlockReferencePtr TheOnlyReference(OdDbDatabase* pDb)
    {
        const std::vector<OdDbEntityPtr> entities = ModelEntities(pDb);
        if (entities.size() != 1u) {
            ADD_FAILURE() << "the model holds " << entities.size() << " entities, not one";
            return OdDbBlockReferencePtr();
        }
        return OdDbBlockReference::cast(entities.front().get());
    }

    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        odedEditor()->addReactor(&m_lisp);
        m_pSavedResources = GetTqResources();
    }

    void TearDown() override
    {
        SetTqResources(m_pSavedResources);
        odedEditor()->removeReactor(&m_lisp);
        odedRegCmds()->removeGroup(L"DropTests");
        TqBuiltInCommandsFixture::TearDown();
    }

    static CTqDocumentWindow* WindowOf(CTqDocumentImpl* pDocument)
    {
        return qobject_cast<CTqDocumentWindow*>(pDocument->GetDocumentWindow());
    }

    // Resources of this test's own, read from the ini text.
    void SetResources(const char* folderName, const QByteArray& ini)
    {
        const QString folder = Path(folderName);
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(CTqResourcesImpl::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(folder);
        SetTqResources(m_pResources.get());
    }

    void SetTiffDrops(bool bOn)
    {
        SetResources(bOn ? "resources-tiff" : "resources-plain",
                     bOn ? "[Switches]\nTiffDrop=true\n" : "[Switches]\nTiffDrop=false\n");
    }

    QString WriteText(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
        return path;
    }

    QString WriteImage(const char* name)
    {
        const QString path = Path(name);
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }

    // A drawing file with one line, in the kit's DXF.
    QString WriteDrawing(const char* name)
    {
        CTqDocumentImpl* pSource = NewDrawing();
        EXPECT_NE(pSource, nullptr);
        OdDbDatabase* pDb = DatabaseOf(pSource);
        const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setDatabaseDefaults(pDb);
        pLine->setStartPoint(OdGePoint3d(1.0, 2.0, 0.0));
        pLine->setEndPoint(OdGePoint3d(3.0, 4.0, 0.0));
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pLine.get());
        const QString path = Path(name);
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        return path;
    }

    static std::unique_ptr<QMimeData> Files(const QStringList& paths, const QString& text = QString())
    {
        auto pData = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << (path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
        pData->setUrls(urls);
        if (!text.isEmpty())
            pData->setText(text);
        return pData;
    }

    // Whether the window takes the drag: the enter and a move both accept it.
    static bool Accepts(CTqDocumentWindow* pWindow, const QMimeData* pData)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, pData,
                              Qt::LeftButton, Qt::NoModifier);
        (pWindow->*(&DropHandlers::dragEnterEvent))(&enter);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction | Qt::MoveAction, pData, Qt::LeftButton,
                            Qt::NoModifier);
        (pWindow->*(&DropHandlers::dragMoveEvent))(&move);
        EXPECT_EQ(enter.isAccepted(), pWindow->checkForValidDDEvent(&enter));
        EXPECT_EQ(enter.isAccepted(), move.isAccepted());
        return enter.isAccepted();
    }

    // Drops the data on the window; whether the drop was accepted.
    static bool Drop(CTqDocumentWindow* pWindow, const QMimeData* pData,
                     Qt::DropActions actions = Qt::CopyAction)
    {
        QDropEvent drop(QPointF(5, 5), actions, pData, Qt::LeftButton, Qt::NoModifier);
        (pWindow->*(&DropHandlers::dropEvent))(&drop);
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    OdStaticRxObject<LispListener> m_lisp;
    CTqResources* m_pSavedResources = nullptr;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    std::vector<std::unique_ptr<OdStaticRxObject<CTqBodyCommand>>> m_commands;
};

} // namespace

// What the window takes: the first URL naming an existing file of a
// droppable kind decides; URLs that are no local file are passed over;
// TIFF only while the resources allow it; nothing while a command runs.
TEST_F(TqDocumentWindowDropsTest, TheCheckTakesFilesOfTheKindsADrawingTakes)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    CTqDocumentWindow* pWindow = WindowOf(pDocument);
    ASSERT_NE(pWindow, nullptr);
    const QString plan = WriteText("plan.DWG", "x");
    const QString notes = WriteText("notes.txt", "x");
    const QString tif = WriteText("scan.tif", "x");
    const QString noSuffix = WriteText("dwg", "x");
    SetTiffDrops(false);

    struct Row
    {
        const char* why;
        QStringList urls;
        bool bAccepted;
    };
    const Row rows[] = {
        {"a drawing, suffix in capitals", {plan}, true},
        {"two drawings: the first decides", {plan, WriteText("b.dxf", "x")}, true},
        {"a URL that is no local file is passed over", {"http://example.org/a.dwg", plan}, true},
        {"only URLs that are no local file", {"http://example.org/a.dwg"}, false},
        {"a missing file", {Path("gone.dwg")}, false},
        {"a folder", {m_dir.path()}, false},
        {"a kind no drawing takes", {notes}, false},
        {"a file named only like a suffix", {noSuffix}, false},
        {"TIFF while the resources refuse it", {tif}, false},
        {"no URL at all", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(Accepts(pWindow, Files(row.urls).get()), row.bAccepted);
    }

    // The kinds every build takes, each alone.
    for (const char* name : {"a.dxf", "a.dws", "a.lsp", "a.scr", "a.mcr", "a.dgn", "a.jpeg",
                             "a.jpg", "a.png", "a.bmp", "a.GIF"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Accepts(pWindow, Files({WriteText(name, "x")}).get()));
    }

    // The program's own format only while the resources enable it.
    const QString native = WriteText("site.vyr", "x");
    EXPECT_FALSE(Accepts(pWindow, Files({native}).get()));
    SetResources("resources-native",
                 "[Files]\nNativeDrawingExtension=.vyr\n[Switches]\nNativeFormat=true\n");
    EXPECT_TRUE(Accepts(pWindow, Files({native}).get()));

    SetTiffDrops(true);
    EXPECT_TRUE(Accepts(pWindow, Files({tif}).get()));
    EXPECT_TRUE(Accepts(pWindow, Files({WriteText("scan.TIFF", "x")}).get()));

    // A drag over the drawing while one of its commands runs is refused.
    bool bCheckedInside = false;
    bool bAcceptedInside = true;
    m_commands.push_back(std::make_unique<OdStaticRxObject<CTqBodyCommand>>());
    m_commands.back()->Init(L"DropTests", L"_DROPWHILERUNNING", [&] {
        bCheckedInside = true;
        bAcceptedInside = Accepts(pWindow, Files({plan}).get());
    });
    odedRegCmds()->addCommand(m_commands.back().get());
    Run(pDocument, L"_DROPWHILERUNNING");
    EXPECT_TRUE(bCheckedInside);
    EXPECT_FALSE(bAcceptedInside);
    EXPECT_TRUE(Accepts(pWindow, Files({plan}).get())) << "and taken again once it has ended";
}

// Each kind of dropped file reaches the drawing through its command, with
// the file's absolute path.
TEST_F(TqDocumentWindowDropsTest, ADroppedFileGoesToItsCommand)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    CTqDocumentWindow* pWindow = WindowOf(pDocument);
    ASSERT_NE(pWindow, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    SetTiffDrops(true);
    const QString plan = WriteText("plan.DWG", "no drawing inside\n");
    const QString survey = WriteText("survey.dgn", "x");
    const QString scan = WriteText("scan.tif", "no picture inside\n");
    const QString script = WriteText("job.scr", "(setq fromScript 1)\n");
    const QString macro = WriteText("job.mcr", "(setq fromMacro 1)\n");
    TakeLines();

    struct Row
    {
        const char* why;
        QString path;
        QString saidStart;   // the command's own words about the file
    };
    const Row rows[] = {
        {"a drawing goes to -INSERTBLOCK", plan, "\"" + plan + "\" could not be read"},
        {"a DGN file goes to -ATTACHDGN", survey,
         "DGN underlays cannot be attached; \"" + survey + "\" was not attached."},
        {"TIFF, while allowed, goes to EDITIMAGE", scan,
         "\"" + scan + "\" is no image that can be read; no image was attached."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_TRUE(Drop(pWindow, Files({row.path}).get()));
        const QStringList said = TakeLines();
        EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                                [&row](const QString& line) { return line.startsWith(row.saidStart); }))
            << said.join('|').toStdString();
    }

    // A picture is attached; scripts and macros are run by LOADSCRIPT.
    EXPECT_TRUE(Drop(pWindow, Files({WriteImage("photo.png")}).get()));
    const std::vector<OdDbEntityPtr> entities = ModelEntities(pDb);
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_FALSE(OdDbRasterImage::cast(entities.front().get()).isNull());

    m_lisp.m_expressions.clear();
    EXPECT_TRUE(Drop(pWindow, Files({script}).get()));
    EXPECT_TRUE(Drop(pWindow, Files({macro}).get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_lisp.m_expressions, QStringList({"(setq fromScript 1)", "(setq fromMacro 1)"}));

    // A drawing file that reads becomes a block at the origin, found by its
    // absolute path even when the URL is relative to the working folder.
    const QString dxf = WriteDrawing("site.dxf");
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    auto pRelative = std::make_unique<QMimeData>();
    pRelative->setUrls({QUrl::fromLocalFile(QStringLiteral("site.dxf"))});
    EXPECT_TRUE(Drop(pWindow, pRelative.get()));
    QDir::setCurrent(saved);
    const OdDbObjectId blockId =
        OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject().get())->getAt(L"site");
    EXPECT_FALSE(blockId.isNull());
    EXPECT_EQ(ModelEntities(pDb).size(), 2u);
}

// A dropped LISP file is loaded by one expression whose path is one LISP
// string, whatever the file is called: a quote in its name ends nothing.
TEST_F(TqDocumentWindowDropsTest, ALispFileIsLoadedByOneExpression)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    CTqDocumentWindow* pWindow = WindowOf(pDocument);
    ASSERT_NE(pWindow, nullptr);

    const QString names[] = {QStringLiteral("a.lsp"), QStringLiteral("a\".lsp"),
                             QStringLiteral("x\")(setq hacked 1)(\".lsp"),
                             QStringLiteral("back\\slash.lsp")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = WriteText(name, "(princ)\n");
        m_lisp.m_expressions.clear();
        EXPECT_TRUE(Drop(pWindow, Files({path}).get()));
        EXPECT_EQ(m_lisp.m_expressions,
                  QStringList{"(LOAD " + TqLispStringLiteral(CTqString(path)).toQString() + ")"});
    }
    // Plainly written for the plain name.
    EXPECT_EQ(TqLispStringLiteral(CTqString(Path("a.lsp"))).toQString(), "\"" + Path("a.lsp") + "\"");
}

// Drops that take nothing in: more than one file, a URL that is no local
// file, and a drop while a command runs.
TEST_F(TqDocumentWindowDropsTest, DropsThatAreNotHandledChangeNothing)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    CTqDocumentWindow* pWindow = WindowOf(pDocument);
    ASSERT_NE(pWindow, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    const QString first = WriteDrawing("first.dxf");
    const QString second = WriteDrawing("second.dxf");
    TakeLines();

    const auto pTwo = Files({first, second});
    EXPECT_TRUE(Accepts(pWindow, pTwo.get()));
    EXPECT_FALSE(Drop(pWindow, pTwo.get()));
    EXPECT_FALSE(Drop(pWindow, Files({"http://example.org/first.dxf"}).get()));
    EXPECT_FALSE(Drop(pWindow, Files({}).get()));

    m_commands.push_back(std::make_unique<OdStaticRxObject<CTqBodyCommand>>());
    m_commands.back()->Init(L"DropTests", L"_DROPWHILERUNNING",
                            [&] { Drop(pWindow, Files({first}).get()); });
    odedRegCmds()->addCommand(m_commands.back().get());
    Run(pDocument, L"_DROPWHILERUNNING");

    EXPECT_TRUE(ModelEntities(pDb).empty());
    EXPECT_EQ(TakeLines(), QStringList());
}

// The geometry marker counts only on a drag of this program's: from
// anywhere else the drop is one of its file.
TEST_F(TqDocumentWindowDropsTest, AMarkerFromOutsideIsAFileDrop)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    CTqDocumentWindow* pWindow = WindowOf(pDocument);
    ASSERT_NE(pWindow, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    const QString plan = WriteDrawing("plan.dxf");
    CTqInputPointManagerImpl* pPoints = pDocument->GetTqInputPointManager();
    const OdGePoint3d rubber(7.0, 8.0, 0.0);
    pPoints->SetRubberLinePoints(&rubber, nullptr);

    EXPECT_TRUE(Drop(pWindow, Files({plan}, "._dropgeometry").get(), Qt::MoveAction));
    const OdDbBlockReferencePtr pReference = TheOnlyReference(pDb);
    ASSERT_FALSE(pReference.isNull());
    EXPECT_TRUE(pReference->position().isEqualTo(OdGePoint3d(0.0, 0.0, 0.0)))
        << "inserted as a file, at the origin";
}

// A drag out of the program's own view is taken by the view under the
// pointer, which previews it; its drop goes on to the drawing's window,
// which places the geometry.
TEST_F(TqDocumentWindowDropsTest, AGeometryDropOnTheViewGoesOnToItsWindow)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
    CTqViewWidget* pView = pDevice ? pDevice->GetViewWidget() : nullptr;
    ASSERT_NE(pView, nullptr);
    const QString plan = WriteDrawing("plan.dxf");
    const OdGePoint3d rubber(3.0, 4.0, 0.0);
    pDocument->GetTqInputPointManager()->SetRubberLinePoints(&rubber, nullptr);

    QObject dragSource;
    const CTqDropSourceOverride source(&dragSource);
    const auto pData = Files({plan}, "._DROPGEOMETRY");
    pData->setData(QStringLiteral("DATABASE"), QByteArray("1"));
    // As Qt delivers it: to the view, which took the drag.
    struct ViewDrops : CTqViewWidget
    {
        using CTqViewWidget::dropEvent;
    };
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, pData.get(), Qt::LeftButton, Qt::NoModifier);
    (pView->*(&ViewDrops::dropEvent))(&drop);
    QCoreApplication::processEvents();

    const OdDbBlockReferencePtr pReference = TheOnlyReference(DatabaseOf(pDocument));
    ASSERT_FALSE(pReference.isNull());
    EXPECT_TRUE(pReference->position().isEqualTo(rubber));
}

// A drag of the program's own places its drawing at the rubber-line point
// through "._DROPGEOMETRY", whose token is live while it runs and gone
// after; the same command typed with a token of the user's is refused.
TEST_F(TqDocumentWindowDropsTest, GeometryDropsReachTheCommandOnlyWithALiveToken)
{
    CTqDocumentImpl* pDocument = NewDrawing();
    ASSERT_NE(pDocument, nullptr);
    CTqDocumentWindow* pWindow = WindowOf(pDocument);
    ASSERT_NE(pWindow, nullptr);
    OdDbDatabase* pDb = DatabaseOf(pDocument);
    const QString plan = WriteDrawing("plan.dxf");
    CTqInputPointManagerImpl* pPoints = pDocument->GetTqInputPointManager();
    const OdGePoint3d rubber(7.0, 8.0, 0.0);
    pPoints->SetRubberLinePoints(&rubber, nullptr);
    const int liveBefore = CTqDropGeometryData::Count();
    TakeLines();

    QObject dragSource;
    {
        const CTqDropSourceOverride source(&dragSource);
        const auto pData = Files({plan}, "._DROPGEOMETRY");
        EXPECT_FALSE(Drop(pWindow, pData.get(), Qt::MoveAction | Qt::CopyAction))
            << "placed by the command, not taken by the window";
    }
    EXPECT_EQ(TakeLines(), QStringList());
    const OdDbBlockReferencePtr pReference = TheOnlyReference(pDb);
    ASSERT_FALSE(pReference.isNull());
    EXPECT_TRUE(pReference->position().isEqualTo(rubber));
    EXPECT_EQ(CTqDropGeometryData::Count(), liveBefore) << "the drag's data went with the drop";

    // Typed or sent by anyone else: a made-up token, one whose drag has
    // ended, and a live one with another file are all refused.
    QString ended;
    {
        QMimeData dragged;
        dragged.setUrls({QUrl::fromLocalFile(plan)});
        ended = CTqDropGeometryData::Scope(&dragged).Token();
    }
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(Path("other.dxf"))});
    const CTqDropGeometryData::Scope live(&other);
    struct Row
    {
        const char* why;
        QString token;
        QString saidStart;
    };
    const Row rows[] = {
        {"a made-up token", "0x7ffd1234", "\"0x7ffd1234\" is no dragged data of this program"},
        {"a drag that has ended", ended, "\"" + ended + "\" is no dragged data of this program"},
        {"data of another file", live.Token(), "The dragged data does not come from \"" + plan},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        TqSendCommand(true, pDocument, nullptr, OdResBuf::kRtString, L"._DROPGEOMETRY",
                      OdResBuf::kRtString, CTqString(plan).c_str(), OdResBuf::kRtString, L"1,1",
                      OdResBuf::kRtString, L"COPY", OdResBuf::kRtString,
                      CTqString(row.token).c_str(), 5000);
        QCoreApplication::processEvents();
        const QStringList said = TakeLines();
        EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                                [&row](const QString& line) { return line.startsWith(row.saidStart); }))
            << said.join('|').toStdString();
        EXPECT_EQ(ModelEntities(pDb).size(), 1u);
    }
}
