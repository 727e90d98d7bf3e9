#include "TqSelectionInputFixture.h"

#include "support/TestFolder.h"

#include <input/TqMainSelectionSet.h>
#include <input/TqMainTracker.h>

#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbGroup.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QVariantList>
#include <QVector>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// What a drag carried, copied while it ran.
struct DragSeen
{
    int nRuns = 0;
    QString text;
    QList<QUrl> urls;
    QByteArray database;
    QList<quint64> entities;
    QVector<double> basePoint;
    QPoint hotSpot;
};

quint64 numberOf(const OdDbDatabase* pDb)
{
    return static_cast<quint64>(reinterpret_cast<std::uintptr_t>(pDb));
}

// The drawing of TqSelectionInputFixture dragged out of its view and into
// it. Temporary drawings go to the test's own folder (the system's, as the
// test hub has no profile), and drags run into a recorder instead of a drag
// loop that would wait for a user.
class DragOut : public TqSelectionInputFixture
{
protected:
    void SetUp() override
    {
        m_savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_folder.path().toLocal8Bit());
        m_savedRunner = CTqMainTracker::SetDragRunner([this](QDrag& drag) { Record(drag); });
        TqSelectionInputFixture::SetUp();
    }
    void TearDown() override
    {
        TqSelectionInputFixture::TearDown();
        CTqMainTracker::SetDragRunner(m_savedRunner);
        qputenv("TMPDIR", m_savedTmp);
    }

    void Record(QDrag& drag)
    {
        ++m_seen.nRuns;
        const QMimeData* pData = drag.mimeData();
        m_seen.text = pData->text();
        m_seen.urls = pData->urls();
        m_seen.database = pData->data(QStringLiteral("DATABASE"));
        QDataStream entities(pData->data(QStringLiteral("ENTITIES")));
        QVariantList list;
        entities >> list;
        m_seen.entities.clear();
        for (const QVariant& value : list)
            m_seen.entities << value.toULongLong();
        QDataStream base(pData->data(QStringLiteral("BASE_POINT")));
        base >> m_seen.basePoint;
        m_seen.hotSpot = drag.hotSpot();
    }

    CTqMainTracker* Tracker() const { return m_pDocument->GetMainTracker(); }
    OdGeMatrix3d WorldToDevice() const { return m_pView->GetView()->worldToDeviceMatrix(); }
    QPoint PixelOf(const OdGePoint3d& world) const
    {
        OdGePoint3d pixel = world;
        pixel.transformBy(WorldToDevice());
        return QPoint(qRound(pixel.x), qRound(pixel.y));
    }

    QImage Paint(const CTqHitTestInfoImpl& hitTest) const
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        Tracker()->DrawDragDropPreview(painter, WorldToDevice(), hitTest);
        return image;
    }
    // Whether anything was painted within two pixels of the drawing point.
    bool PaintedNear(const QImage& image, const OdGePoint3d& world) const
    {
        const QPoint at = PixelOf(world);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (image.rect().contains(p) && image.pixel(p) != QColor(Qt::black).rgb())
                    return true;
            }
        }
        return false;
    }
    static bool Blank(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != QColor(Qt::black).rgb())
                    return false;
            }
        }
        return true;
    }

    // A drag over the view of entities of the drawing numbered nDatabase,
    // with the cursor at the drawing point cursor.
    void DragOver(CTqHitTestInfoImpl& hitTest, quint64 nDatabase, const QStringList& names,
                  const OdGePoint3d& base, const OdGePoint3d& cursor, const QString& file = QString(),
                  int nAction = Qt::CopyAction) const
    {
        std::vector<quint64> entities;
        for (const QString& name : names)
            entities.push_back(static_cast<quint64>(Id(name).getHandle()));
        hitTest.SetDragOver(nDatabase, entities, base, file, nAction, PixelOf(cursor));
    }

    static CTqHostAppServices* Host() { return GetTqSystemServices()->GetHostAppServices(); }

    QStringList TempDrawings() const
    {
        return QDir(m_folder.path()).entryList({QStringLiteral("*.dxf")}, QDir::Files);
    }

    // A drawing file holding one line from (0,0) to (10,0), with INSBASE
    // at insBase.
    QString WriteLineDrawing(const QString& name, const OdGePoint3d& insBase) const
    {
        const OdDbDatabasePtr pDb = Host()->createDatabase();
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
        OdSmartPtr<OdDbLine> pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setStartPoint(OdGePoint3d(0.0, 0.0, 0.0));
        pLine->setEndPoint(OdGePoint3d(10.0, 0.0, 0.0));
        pModel->appendOdDbEntity(pLine.get());
        OdResBufPtr pBase = OdResBuf::newRb(OdResBuf::kRtPoint3d);
        pBase->setPoint3d(insBase);
        pDb->setHeaderValue(OdString(L"INSBASE"), pBase.get());
        const QString path = m_drawings.filePath(name);
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
        return path;
    }

    TestFolder m_folder;     // where temporary drawings go
    TestFolder m_drawings;   // drawing files a test drags in
    DragSeen m_seen;
    QByteArray m_savedTmp;
    CTqMainTracker::DragRunner m_savedRunner;
};

} // namespace

// The drag data names the main set's entities in its order, once the
// erased one is gone, and its file reopens with copies of them: same
// geometry, INSBASE at the base point, and the group PAIR holding the
// copies of L1 and C1 (not C2, which is in no group).
TEST_F(DragOut, DragDataCarriesTheMainSetAndAFileThatReopensWithIt)
{
    PreSelect({"C2", "L2", "L1", "C1"});
    OdDbObjectPtr pL2 = Id("L2").openObject(OdDb::kForWrite);
    pL2->erase();
    pL2.release();

    Tracker()->PrepareForDropGeom(OdGePoint3d(3.0, 4.0, 0.0));

    ASSERT_EQ(m_seen.nRuns, 1);
    EXPECT_EQ(m_seen.text, QStringLiteral("._DROPGEOMETRY"));
    EXPECT_EQ(m_seen.database, QByteArray::number(numberOf(m_pDb)));
    const QList<quint64> expected{static_cast<quint64>(Id("C2").getHandle()),
                                  static_cast<quint64>(Id("L1").getHandle()),
                                  static_cast<quint64>(Id("C1").getHandle())};
    EXPECT_EQ(m_seen.entities, expected);
    EXPECT_EQ(m_seen.basePoint, (QVector<double>{3.0, 4.0, 0.0}));
    EXPECT_EQ(m_seen.hotSpot, QPoint(-2, -16));

    ASSERT_EQ(m_seen.urls.size(), 1);
    ASSERT_TRUE(m_seen.urls[0].isLocalFile());
    const QString file = m_seen.urls[0].toLocalFile();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(m_folder.path()).absoluteFilePath());
    EXPECT_TRUE(file.endsWith(QStringLiteral(".dxf")));

    const CTqDatabasePtr pFileDb = CTqDatabase::LoadFile(OdString(file), nullptr, OdString());
    ASSERT_FALSE(pFileDb.isNull()) << file.toStdString();
    EXPECT_TRUE(pFileDb->headerValue(OdString(L"INSBASE"))->getPoint3d().isEqualTo(OdGePoint3d(3.0, 4.0, 0.0)));
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pFileDb->getModelSpaceId().openObject().get());
    std::vector<OdDbObjectId> copies;
    for (OdDbObjectIteratorPtr pIt = pModel->newIterator(); !pIt->done(); pIt->step())
        copies.push_back(pIt->objectId());
    ASSERT_EQ(copies.size(), 3u);
    const OdSmartPtr<OdDbCircle> pC2 = OdDbCircle::cast(copies[0].openObject().get());
    const OdSmartPtr<OdDbLine> pL1 = OdDbLine::cast(copies[1].openObject().get());
    const OdSmartPtr<OdDbCircle> pC1 = OdDbCircle::cast(copies[2].openObject().get());
    ASSERT_FALSE(pC2.isNull());
    ASSERT_FALSE(pL1.isNull());
    ASSERT_FALSE(pC1.isNull());
    EXPECT_TRUE(pC2->center().isEqualTo(OdGePoint3d(30.0, 10.0, 0.0)));
    EXPECT_TRUE(pL1->endPoint().isEqualTo(OdGePoint3d(10.0, 0.0, 0.0)));
    EXPECT_TRUE(pC1->center().isEqualTo(OdGePoint3d(30.0, 0.0, 0.0)));

    const OdDbDictionaryPtr pGroups =
        OdDbDictionary::cast(pFileDb->getGroupDictionaryId().openObject().get());
    const OdDbGroupPtr pPair = OdDbGroup::cast(pGroups->getAt(OdString(L"PAIR"), OdDb::kForRead).get());
    ASSERT_FALSE(pPair.isNull());
    OdDbObjectIdArray members;
    pPair->allEntityIds(members);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], copies[1]);
    EXPECT_EQ(members[1], copies[2]);
}

// A proxy entity in the set refuses the whole drag: the message, no file,
// no drag.
TEST_F(DragOut, ProxyEntitiesRefuseTheDrag)
{
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    const OdSmartPtr<OdDbProxyEntity> pProxy = OdDbProxyEntity::createObject();
    m_ids["PROXY"] = pModel->appendOdDbEntity(pProxy.get());
    PreSelect({"L1", "PROXY"});
    m_hub.m_output.clear();

    Tracker()->PrepareForDropGeom(OdGePoint3d());

    EXPECT_EQ(m_seen.nRuns, 0);
    EXPECT_TRUE(TempDrawings().isEmpty()) << TempDrawings().join(' ').toStdString();
    EXPECT_TRUE(m_hub.Texts().contains(QStringLiteral("Command rejected due to proxy entities.")))
        << m_hub.Texts().join('|').toStdString();
}

// A temporary folder that cannot take the file (it is not there): the
// message, no drag, and no file put anywhere else.
TEST_F(DragOut, AnUnwritableTemporaryFolderIsReportedAndDragsNothing)
{
    qputenv("TMPDIR", m_folder.filePath(QStringLiteral("missing")).toLocal8Bit());
    PreSelect({"L1"});
    m_hub.m_output.clear();

    Tracker()->PrepareForDropGeom(OdGePoint3d());

    EXPECT_EQ(m_seen.nRuns, 0) << m_seen.urls.value(0).toLocalFile().toStdString();
    EXPECT_TRUE(m_hub.Texts().contains(QStringLiteral("Unable to create temporary file.")))
        << m_hub.Texts().join('|').toStdString();
    EXPECT_TRUE(QDir::current().entryList({QStringLiteral("*.dxf")}, QDir::Files).isEmpty());
}

// One temporary drawing at a time: the next drag replaces it, and it goes
// with the tracker that made it.
TEST_F(DragOut, TemporaryDrawingsDoNotPileUp)
{
    PreSelect({"L1"});
    auto pTracker = std::make_unique<CTqMainTracker>(m_pDocument);
    pTracker->PrepareForDropGeom(OdGePoint3d());
    ASSERT_EQ(m_seen.nRuns, 1);
    const QString first = m_seen.urls.value(0).toLocalFile();
    EXPECT_TRUE(QFileInfo::exists(first));

    pTracker->PrepareForDropGeom(OdGePoint3d());
    ASSERT_EQ(m_seen.nRuns, 2);
    const QString second = m_seen.urls.value(0).toLocalFile();
    EXPECT_NE(first, second);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));

    pTracker.reset();
    EXPECT_TRUE(TempDrawings().isEmpty()) << TempDrawings().join(' ').toStdString();
}

// Entities of this drawing are drawn moved from the base point to the
// cursor and nowhere else, whether the drag's own preview is used (a move)
// or the entities are copied anew (a copy); a second paint draws the same,
// not moved twice. DRAGMODE below 2 draws nothing.
TEST_F(DragOut, OwnEntitiesAreDrawnAtTheCursorUnlessDragModeIsOff)
{
    PreSelect({"L1"});
    Tracker()->PrepareForDropGeom(OdGePoint3d(0.0, 0.0, 0.0));
    ASSERT_EQ(m_seen.nRuns, 1);

    struct Row
    {
        const char* why;
        int nAction;
        short nDragMode;
        bool bDrawn;
    };
    const Row rows[] = {
        {"copy: fresh copies", Qt::CopyAction, 2, true},
        {"move: the drag's preview", Qt::MoveAction, 2, true},
        {"DRAGMODE 1", Qt::MoveAction, 1, false},
        {"DRAGMODE 0", Qt::CopyAction, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Host()->setDRAGMODE(row.nDragMode);
        CTqHitTestInfoImpl hitTest(nullptr);
        DragOver(hitTest, numberOf(m_pDb), {"L1"}, OdGePoint3d(0.0, 0.0, 0.0),
                 OdGePoint3d(40.0, 20.0, 0.0), QString(), row.nAction);
        const QImage first = Paint(hitTest);
        if (!row.bDrawn) {
            EXPECT_TRUE(Blank(first));
            continue;
        }
        EXPECT_TRUE(PaintedNear(first, OdGePoint3d(41.0, 20.0, 0.0)));
        EXPECT_TRUE(PaintedNear(first, OdGePoint3d(49.0, 20.0, 0.0)));
        EXPECT_FALSE(PaintedNear(first, OdGePoint3d(5.0, 0.0, 0.0)));
        EXPECT_EQ(Paint(hitTest), first);
    }
}

// Entities dragged from another open drawing are not drawn here, though
// their numbers would name entities of this one.
TEST_F(DragOut, NothingIsDrawnFromAnotherOpenDrawing)
{
    CTqDocumentImpl* pOther = Open(false);
    ASSERT_NE(pOther, nullptr);
    CTqHitTestInfoImpl hitTest(nullptr);
    DragOver(hitTest, numberOf(static_cast<CTqDocument*>(pOther)->baseDatabase()), {"L1", "C1"}, OdGePoint3d(),
             OdGePoint3d(40.0, 20.0, 0.0));
    EXPECT_TRUE(Blank(Paint(hitTest)));
}

// A number that matches no open drawing is never taken for an address: the
// drag is a drawing file, drawn from its model space with its INSBASE under
// the cursor; without a file that reads, nothing is drawn.
TEST_F(DragOut, AnUnknownDrawingNumberIsReadAsADraggedFile)
{
    const quint64 nForged = numberOf(m_pDb) + 64;
    const QString file = WriteLineDrawing(QStringLiteral("line.dxf"), OdGePoint3d(5.0, 0.0, 0.0));
    const QString junk = m_drawings.WriteFile(QStringLiteral("junk.dxf"), "not a drawing");

    CTqHitTestInfoImpl hitTest(nullptr);
    DragOver(hitTest, nForged, {"L1"}, OdGePoint3d(), OdGePoint3d(60.0, 5.0, 0.0), QString());
    EXPECT_TRUE(Blank(Paint(hitTest))) << "no file";
    DragOver(hitTest, nForged, {"L1"}, OdGePoint3d(), OdGePoint3d(60.0, 5.0, 0.0), junk);
    EXPECT_TRUE(Blank(Paint(hitTest))) << "a file that does not read";

    DragOver(hitTest, nForged, {"L1"}, OdGePoint3d(), OdGePoint3d(60.0, 5.0, 0.0), file);
    const QImage image = Paint(hitTest);
    EXPECT_TRUE(PaintedNear(image, OdGePoint3d(56.0, 5.0, 0.0)));
    EXPECT_TRUE(PaintedNear(image, OdGePoint3d(64.0, 5.0, 0.0)));
    EXPECT_FALSE(PaintedNear(image, OdGePoint3d(52.0, 5.0, 0.0)));
    EXPECT_FALSE(PaintedNear(image, OdGePoint3d(5.0, 0.0, 0.0))) << "L1 of this drawing";
}

// The view hands the drag data to the hit-test state, where the cursor is,
// and forgets it when the drag leaves; data without a drawing number is
// not taken.
TEST_F(DragOut, TheViewTakesDragDataAndForgetsItOnLeave)
{
    CTqInputPointManagerImpl* pManager = m_pView->GetInputPointManager();
    ASSERT_NE(pManager, nullptr);
    const CTqHitTestInfoImpl* pHitTest = pManager->GetHitTestInfoImpl();

    QMimeData data;
    data.setText(QStringLiteral("._DROPGEOMETRY"));
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/nowhere/a.dxf"))});
    data.setData(QStringLiteral("DATABASE"), QVariant(quint64(12345)).toByteArray());
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << QVariantList{QVariant(quint64(7)), QVariant(quint64(9))};
        data.setData(QStringLiteral("ENTITIES"), bytes);
    }
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << QVector<double>{1.0, 2.0, 3.0};
        data.setData(QStringLiteral("BASE_POINT"), bytes);
    }
    QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pView, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(QPoint(30, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pView, &move);
    EXPECT_TRUE(move.isAccepted());

    EXPECT_EQ(pHitTest->GetDraggedDatabase(), 12345u);
    EXPECT_EQ(pHitTest->GetDraggedEntities(), (std::vector<quint64>{7, 9}));
    EXPECT_TRUE(pHitTest->GetDragBasePoint().isEqualTo(OdGePoint3d(1.0, 2.0, 3.0)));
    EXPECT_EQ(pHitTest->GetDraggedFile(), QStringLiteral("/nowhere/a.dxf"));
    EXPECT_EQ(pHitTest->GetDragDropAction(), int(Qt::CopyAction));
    EXPECT_EQ(pHitTest->GetDevicePoint(), QPoint(30, 40));

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(m_pView, &leave);
    EXPECT_EQ(pHitTest->GetDraggedDatabase(), 0u);
    EXPECT_TRUE(pHitTest->GetDraggedEntities().empty());

    QMimeData plain;
    plain.setText(QStringLiteral("just text"));
    QDragEnterEvent other(QPoint(10, 20), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pView, &other);
    EXPECT_FALSE(other.isAccepted());
    EXPECT_EQ(pHitTest->GetDraggedDatabase(), 0u);
}

// Drag data comes from any process: lists announcing more elements than
// their bytes hold are refused before anything is reserved for them, and
// the drag is still taken, with no entities and the origin as base point.
TEST_F(DragOut, ForgedListCountsInTheDragDataAreRefused)
{
    CTqInputPointManagerImpl* pManager = m_pView->GetInputPointManager();
    ASSERT_NE(pManager, nullptr);
    const CTqHitTestInfoImpl* pHitTest = pManager->GetHitTestInfoImpl();
    const QByteArray hugeCount = QByteArray::fromHex("fffffff0") + QByteArray(16, '\0');
    const QByteArray cutShort = QByteArray::fromHex("00000003") + QByteArray(8, '\0');
    for (const QByteArray& bytes : {hugeCount, cutShort, QByteArray("x")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        QMimeData data;
        data.setData(QStringLiteral("DATABASE"), QVariant(quint64(12345)).toByteArray());
        data.setData(QStringLiteral("ENTITIES"), bytes);
        data.setData(QStringLiteral("BASE_POINT"), bytes);
        QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(m_pView, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(pHitTest->GetDraggedDatabase(), 12345u);
        EXPECT_TRUE(pHitTest->GetDraggedEntities().empty());
        EXPECT_TRUE(pHitTest->GetDragBasePoint().isEqualTo(OdGePoint3d()));
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_pView, &leave);
    }
}
