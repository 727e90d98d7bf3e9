#include "TqGsDataSerializerImpl.h"

#include <kernel/TqDocument.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>

#include <renderbase/TqGsModelImpl.h>

#include <kit/OdGsView.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The current profile's temporary folder; empty while there is no profile
// or it names none.
QString temporaryFolder()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    return pFiles ? pFiles->GetTempPath().toQString() : QString();
}

qint64 addressOf(const void* pObject)
{
    return static_cast<qint64>(reinterpret_cast<quintptr>(pObject));
}

} // namespace

CTqGsDataSerializerImpl::CTqGsDataSerializerImpl() = default;

CTqGsDataSerializerImpl::~CTqGsDataSerializerImpl() = default;

void CTqGsDataSerializerImpl::init()
{
    // Without a folder of the profile's the swap stays off: the files would
    // land in the working folder, or the clean-up would sweep a folder that
    // is not the program's.
    const QString folder = temporaryFolder();
    if (folder.isEmpty())
        return;
    // The profile's folder ends with a separator already; one is enough.
    m_folder = QDir::toNativeSeparators(QDir::cleanPath(folder) + QLatin1Char('/'));
    m_prefix = QCoreApplication::applicationName().left(4) + QStringLiteral("filedump");

    // Files of earlier runs that ended without deleting them. A file of
    // another run still going is open there, which keeps its data readable.
    const QFileInfoList leftovers = QDir(m_folder).entryInfoList(
        {m_prefix + QStringLiteral("??????.tmp")},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive);
    for (const QFileInfo& leftover : leftovers)
        QFile::remove(leftover.absoluteFilePath());

    m_bEnabled = true;
}

void CTqGsDataSerializerImpl::Serialize(CTqDocument* pDocument)
{
    if (!m_bEnabled || !pDocument)
        return;
    OdDbDatabase* pDb = pDocument->baseDatabase();
    CTqGsModelImpl* pModel = CTqGsModelImpl::ModelOf(pDb);
    if (!pModel)
        return;

    auto pFile = std::make_shared<QTemporaryFile>(m_folder + m_prefix
                                                  + QStringLiteral("XXXXXX.tmp"));
    if (!pFile->open())
        return;   // the cache stays in memory

    QDataStream stream(pFile.get());
    stream << addressOf(pDocument) << addressOf(pDb) << addressOf(pModel);
    if (pModel->Serialize(stream))
        pModel->CleanUpSerializedData();
    else
        pModel->Clear(pDb);   // built again when the drawing is shown
    pFile->flush();
    // Replacing an earlier file deletes it.
    m_files[pDocument] = std::move(pFile);
}

void CTqGsDataSerializerImpl::Deserialize(CTqDocument* pDocument)
{
    if (!m_bEnabled || !pDocument)
        return;
    const auto found = m_files.find(pDocument);
    if (found == m_files.end())
        return;
    // The entry goes whatever follows, so that no entry outlives its
    // document; the file goes with the last reference.
    const std::shared_ptr<QTemporaryFile> pFile = found->second;
    m_files.erase(found);

    OdDbDatabase* pDb = pDocument->baseDatabase();
    CTqGsModelImpl* pModel = CTqGsModelImpl::ModelOf(pDb);
    if (!pModel || !pFile->open() || !pFile->seek(0))
        return;

    QDataStream stream(pFile.get());
    qint64 document = 0;
    qint64 database = 0;
    qint64 model = 0;
    stream >> document >> database >> model;
    // Data of other objects than these is not theirs to load.
    if (stream.status() != QDataStream::Ok || document != addressOf(pDocument)
        || database != addressOf(pDb) || model != addressOf(pModel))
        return;
    if (!pModel->Deserialize(stream) || !stream.atEnd())
        RecalculateGsData(pDocument);
}

bool CTqGsDataSerializerImpl::IsSerialized(CTqDocument* pDocument) const
{
    return m_files.count(pDocument) != 0;
}

QString CTqGsDataSerializerImpl::FileNameOf(CTqDocument* pDocument) const
{
    const auto found = m_files.find(pDocument);
    return found == m_files.end() ? QString() : found->second->fileName();
}

void CTqGsDataSerializerImpl::CleanUpSerializedData(CTqDocument* pDocument)
{
    OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    if (CTqGsModelImpl* pModel = CTqGsModelImpl::ModelOf(pDb))
        pModel->CleanUpSerializedData();
}

void CTqGsDataSerializerImpl::RecalculateGsData(CTqDocument* pDocument)
{
    if (!pDocument)
        return;
    OdDbDatabase* pDb = pDocument->baseDatabase();
    if (CTqGsModelImpl* pModel = CTqGsModelImpl::ModelOf(pDb))
        pModel->Clear(pDb);
    if (OdGsView* pView = pDocument->GetActiveTqView()) {
        pView->invalidate();
        pView->update();
    }
}
