#include "TqMainTracker.h"

#include "TqMainSelectionSet.h"
#include "commands/TqCommandDocument.h"

#include <commandsbase/TqGroupsUpdater.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileBuf.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqModule.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUserIO.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGDIContext.h>
#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbIdMapping.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdRxEventReactor.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariantList>
#include <QVector>

#include <cstdint>

namespace {

// Program-wide: a drag started while one is being prepared (a nested event
// loop) does nothing.
int s_nPrepareDepth = 0;

struct CDepthScope
{
    CDepthScope() { ++s_nPrepareDepth; }
    ~CDepthScope() { --s_nPrepareDepth; }
    CDepthScope(const CDepthScope&) = delete;
    CDepthScope& operator=(const CDepthScope&) = delete;
};

CTqMainTracker::DragRunner& dragRunner()
{
    static CTqMainTracker::DragRunner s_runner = [](QDrag& drag) { drag.exec(Qt::CopyAction); };
    return s_runner;
}

// Keeps the group membership of the dragged entities in the drawing they
// are written to. It lives on the stack of the write-out, so counting
// references means nothing to it.
class CTqGroupCloneReactor : public OdRxEventReactor
{
public:
    explicit CTqGroupCloneReactor(std::vector<OdDbObjectId> ids) : m_ids(std::move(ids)) {}

    void addRef() override {}
    void release() override {}

    void endDeepClone(OdDbIdMapping& mapping) override
    {
        CTqGroupsUpdater updater;
        for (const OdDbObjectId& id : m_ids) {
            OdDbObjectId cloneId;
            if (!mapping.compute(id, cloneId))
                continue;
            const OdDbEntityPtr pSource = OdDbEntity::cast(id.openObject().get());
            const OdDbEntityPtr pClone = OdDbEntity::cast(cloneId.openObject().get());
            if (!pSource.isNull() && !pClone.isNull())
                updater.Add(pSource.get(), pClone.get());
        }
        updater.Update();
    }

private:
    std::vector<OdDbObjectId> m_ids;
};

// Registered with the kit's event object while it lives.
class CEventReactorScope
{
public:
    explicit CEventReactorScope(OdRxEventReactor* pReactor) : m_pEvents(odrxEvent()), m_pReactor(pReactor)
    {
        if (!m_pEvents.isNull())
            m_pEvents->addReactor(m_pReactor);
    }
    ~CEventReactorScope()
    {
        if (!m_pEvents.isNull())
            m_pEvents->removeReactor(m_pReactor);
    }
    CEventReactorScope(const CEventReactorScope&) = delete;
    CEventReactorScope& operator=(const CEventReactorScope&) = delete;

private:
    OdEditorImplPtr m_pEvents;
    OdRxEventReactor* m_pReactor;
};

CTqString profileTempFolder()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    const CTqString folder = pFiles ? pFiles->GetTempPath() : CTqString();
    return folder.isEmpty() ? CTqString(QDir::tempPath()) : folder;
}

void writeLine(const QString& text, CTqDocument* pDocument)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text), pDocument);
}

// The image shown under the cursor while the selection is dragged.
QPixmap defaultDragPixmap()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(2, 2, 11, 11);
    painter.drawLine(5, 8, 10, 8);
    painter.drawLine(8, 5, 8, 10);
    return pixmap;
}

quint64 databaseNumber(const OdDbDatabase* pDb)
{
    return static_cast<quint64>(reinterpret_cast<std::uintptr_t>(pDb));
}

// The open document whose drawing the number names; null when none does.
// The number is only compared, never used as an address.
CTqDocument* documentOfNumber(quint64 nDatabase)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (!pManager)
        return nullptr;
    for (unsigned short i = 0; i < pManager->GetDocumentCount(); ++i) {
        CTqDocument* pDocument = pManager->GetDocumentByIndex(i);
        if (pDocument && databaseNumber(pDocument->baseDatabase()) == nDatabase)
            return pDocument;
    }
    return nullptr;
}

} // namespace

CTqString tqGetTempFileName(const CTqString& folder)
{
    // A template in a folder that is not there would put the file wherever
    // the program runs.
    const QString path = folder.toQString();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return CTqString();
    QTemporaryFile file(QDir(path).filePath(QStringLiteral("XXXXXX.dxf")));
    if (!file.open())
        return CTqString();
    file.setAutoRemove(false);
    return CTqString(file.fileName());
}

void CTqMainTracker::CDragFile::Replace(const QString& path)
{
    if (!m_path.isEmpty() && m_path != path)
        QFile::remove(m_path);
    m_path = path;
}

CTqMainTracker::DragRunner CTqMainTracker::SetDragRunner(DragRunner runner)
{
    DragRunner previous = std::move(dragRunner());
    dragRunner() = std::move(runner);
    return previous;
}

void CTqMainTracker::PrepareForDropGeom(const OdGePoint3d& basePoint) const
{
    const CDepthScope depth;
    if (s_nPrepareDepth > 1 || !m_pDocument)
        return;
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(m_pDocument);
    CTqMainSelectionSet* pSet = pCommands ? pCommands->GetTqMainSelectionSet() : nullptr;
    OdDbDatabase* pDb = m_pDocument->baseDatabase();
    if (!pSet || !pDb)
        return;
    CTqUserIO* pUserIO = m_pDocument->GetTqUserIO();
    pSet->RemoveInvalid(121, pUserIO ? pUserIO->GetTqInputPointManager() : nullptr, false);
    const std::vector<OdDbObjectId> ids = pSet->GetIdArray();
    if (ids.empty())
        return;
    m_pDraggingPreview = CTqDraggingPreview::Create(ids, 1);

    OdDbDatabasePtr pOut;
    try {
        CTqGroupCloneReactor reactor(ids);
        const CEventReactorScope registered(&reactor);
        OdDbObjectIdArray array;
        for (const OdDbObjectId& id : ids)
            array.push_back(id);
        pOut = pDb->wblock(array, basePoint);
        OdResBufPtr pBase = OdResBuf::newRb(OdResBuf::kRtPoint3d);
        pBase->setPoint3d(basePoint);
        pOut->setHeaderValue(OdString(L"INSBASE"), pBase.get());
    } catch (const OdError& error) {
        m_pDraggingPreview.release();
        if (error.code() == eWriteBlockFailed)
            writeLine(QCoreApplication::translate("CTqMainTracker",
                                                  "Command rejected due to proxy entities."),
                      m_pDocument);
        return;
    }

    const QString path = tqGetTempFileName(profileTempFolder()).toQString();
    CTqFileBufPtr pFile;
    try {
        pFile = CTqFileBuf::createObject();
    } catch (const OdError&) {
        // The stream class is not registered: no stream, reported below as
        // a file that cannot be made.
    }
    if (path.isEmpty() || pFile.isNull()
        || !pFile->Open(OdString(path), Oda::kFileWrite, Oda::kCreateAlways, Oda::kShareDenyNo)) {
        if (!path.isEmpty())
            QFile::remove(path);
        writeLine(QCoreApplication::translate("CTqMainTracker", "Unable to create temporary file."),
                  m_pDocument);
        return;
    }
    try {
        pOut->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_1032, false, 16);
        pFile->close();
    } catch (const OdError&) {
        pFile->close();
        QFile::remove(path);
        writeLine(QCoreApplication::translate("CTqMainTracker", "Can't create temporary file"),
                  m_pDocument);
        return;
    }
    m_dragFile.Replace(path);

    auto pMime = std::make_unique<QMimeData>();
    pMime->setText(QStringLiteral("._DROPGEOMETRY"));
    pMime->setUrls({QUrl::fromLocalFile(path)});
    pMime->setData(QStringLiteral("DATABASE"), QVariant(databaseNumber(pDb)).toByteArray());
    {
        QVariantList entities;
        for (const OdDbObjectId& id : ids)
            entities << QVariant(static_cast<quint64>(id.getHandle()));
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << entities;
        pMime->setData(QStringLiteral("ENTITIES"), bytes);
    }
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << QVector<double>{basePoint.x, basePoint.y, basePoint.z};
        pMime->setData(QStringLiteral("BASE_POINT"), bytes);
    }
    CTqDisplayDeviceImpl* pDevice = m_pDocument->GetTqDisplayDevice();
    QObject* pSource = pDevice && pDevice->GetViewWidget()
                           ? static_cast<QObject*>(pDevice->GetViewWidget())
                           : const_cast<CTqMainTracker*>(this);
    QDrag* pDrag = new QDrag(pSource);
    pDrag->setMimeData(pMime.release());
    pDrag->setPixmap(defaultDragPixmap());
    pDrag->setHotSpot(QPoint(-2, -16));
    const DragRunner run = dragRunner();
    if (run)
        run(*pDrag);
    pDrag->deleteLater();
}

void CTqMainTracker::DrawDragDropPreview(QPainter& painter, const OdGeMatrix3d& worldToDevice,
                                         const CTqHitTestInfoImpl& hitTest) const
{
    const quint64 nDatabase = hitTest.GetDraggedDatabase();
    CTqSystemServices* pServices = GetTqSystemServices();
    const CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    OdDbDatabase* pOwnDb = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
    if (nDatabase == 0 || !pOwnDb || (pHost && pHost->getDRAGMODE() < 2))
        return;

    // A paint draws what it can: a drawing that fails to give its entities
    // leaves the preview empty, never the paint broken.
    try {
        OdGePoint3d basePoint;
        std::vector<OdDbObjectId> ids;
        CTqDraggingPreview* pPreview = nullptr;
        OdDbDatabase* pColorsDb = pOwnDb;
        if (nDatabase == databaseNumber(pOwnDb)) {
            // The numbers name entities only through the drawing they match.
            for (const quint64 nHandle : hitTest.GetDraggedEntities())
                ids.emplace_back(OdDbHandle(nHandle), pOwnDb);
            basePoint = hitTest.GetDragBasePoint();
            if (hitTest.GetDragDropAction() != Qt::CopyAction)
                pPreview = m_pDraggingPreview.get();
        } else if (!documentOfNumber(nDatabase)) {
            // A drawing no open document holds, maybe of another process: only
            // its file can be read.
            const QString path = hitTest.GetDraggedFile();
            if (path != m_loadedPath) {
                m_loadedPath = path;
                m_pLoadedDatabase = path.isEmpty()
                                        ? OdRxObjectPtr()
                                        : OdRxObjectPtr(CTqDatabase::LoadFile(OdString(path), nullptr,
                                                                             OdString()).get());
            }
            OdDbDatabase* pFileDb = OdDbDatabase::cast(m_pLoadedDatabase.get()).get();
            if (!pFileDb)
                return;
            const OdDbBlockTableRecordPtr pModel =
                OdDbBlockTableRecord::cast(pFileDb->getModelSpaceId().openObject().get());
            if (pModel.isNull())
                return;
            for (OdDbObjectIteratorPtr pIt = pModel->newIterator(); !pIt->done(); pIt->step())
                ids.push_back(pIt->objectId());
            basePoint = pFileDb->headerValue(OdString(L"INSBASE"))->getPoint3d();
            pColorsDb = pFileDb;
        }
        if (ids.empty())
            return;

        OdGePoint3d cursor(hitTest.GetDevicePoint().x(), hitTest.GetDevicePoint().y(), 0.0);
        cursor.transformBy(worldToDevice.inverse());
        cursor.z = basePoint.z;
        const OdGeMatrix3d displacement = OdGeMatrix3d::translation(cursor - basePoint);

        CTqViewDrawInfo setup;
        setup.InitializeDatabase(pColorsDb);
        CTqGDIContext context;
        context.Bind(&painter);
        context.BeginDraw(setup, worldToDevice);
        if (pPreview) {
            for (const OdDbObjectId& id : ids)
                pPreview->Place(id, displacement);
            for (std::size_t i = 0; i < pPreview->GetCount(); ++i)
                context.Draw(pPreview->GetEntityAt(i));
        } else {
            for (const OdDbObjectId& id : ids) {
                if (!id.isValid() || id.isErased())
                    continue;
                const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
                if (pEntity.isNull())
                    continue;
                const OdDbEntityPtr pClone = OdDbEntity::cast(pEntity->clone().get());
                if (pClone->transformBy(displacement) == eOk)
                    context.Draw(pClone.get());
            }
        }
        context.EndDraw();
    } catch (const OdError&) {
    }
}

void CTqMainTracker::ReleaseDraggingPreview() const
{
    m_pDraggingPreview.release();
}
