#include "TqDWGTransHelper.h"

#include "TqSystemServicesImpl.h"

#include <kernel/TqFileData.h>
#include <kernel/TqFileFormat.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbDxfGroups.h>
#include <kit/OdError.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxSystemServices.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <string_view>

const char CTqDWGTransHelper::kConverterName[] = "DWGTranscoder";
const char CTqDWGTransHelper::kProtocolName[] = "DWGTrans";

namespace {

// Significant digits of reals in a DXF copy: as many as a double holds.
constexpr int kCopyDxfPrecision = 16;
constexpr char kReleaseMark[] = "AC1032";
constexpr int kReleaseMarkSize = sizeof(kReleaseMark) - 1;
// How far into a DXF file the release mark is looked for.
constexpr int kDxfHeadSize = 100;
// Where a binary DXF file holds its release, after the sentinel and the
// header groups before it.
constexpr int kBinaryReleaseOffset = 54;

// Up to count bytes from the current position; fewer at the end.
QByteArray ReadHead(OdStreamBuf* pStream, int count)
{
    if (!pStream)
        return QByteArray();
    const OdUInt64 position = pStream->tell();
    const OdUInt64 length = pStream->length();
    const OdUInt64 left = length > position ? length - position : 0;
    QByteArray bytes(static_cast<int>(std::min<OdUInt64>(left, count)), '\0');
    if (!bytes.isEmpty())
        pStream->getBytes(bytes.data(), static_cast<OdUInt32>(bytes.size()));
    return bytes;
}

// Field index of a converter message line; a field the line lacks is empty.
QString FieldOf(const QStringList& fields, int index)
{
    return index < fields.size() ? fields[index] : QString();
}

} // namespace

CTqDWGTransHelper::CTqDWGTransHelper() = default;

CTqDWGTransHelper::~CTqDWGTransHelper() = default;

QString CTqDWGTransHelper::ArgumentFilePath()
{
    const QString folder = CTqSystemServicesImpl::ProfileTempPath().toQString();
    if (folder.isEmpty())
        return QString();
    const QString name = QStringLiteral("DWGTrans_%1.txt").arg(QCoreApplication::applicationPid());
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

bool CTqDWGTransHelper::WriteArguments(const QString& path, const OdString& source,
                                       const OdString& target, OdDb::SaveType saveType,
                                       OdDb::DwgVersion release, bool bSaveThumbnail,
                                       int dxfPrecision) const
{
    const QStringList lines = {
        QStringLiteral("DWGTRANS ARGUMENTS"),
        source.toQString(),
        target.toQString(),
        QString::number(static_cast<int>(saveType)),
        QString::number(static_cast<int>(release)),
        QString::number(bSaveThumbnail ? 1 : 0),
        QString::number(dxfPrecision),
        QString::number(m_bRecover ? 1 : 0),
    };
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    // Written whole or not at all: a converter must never read half of the
    // previous conversion's arguments.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

int CTqDWGTransHelper::convert(const OdString& source, const OdString& target,
                               OdDb::SaveType saveType, OdDb::DwgVersion release,
                               bool bSaveThumbnail, int dxfPrecision)
{
    const QString argumentPath = ArgumentFilePath();
    if (argumentPath.isEmpty()
        || !WriteArguments(argumentPath, source, target, saveType, release, bSaveThumbnail,
                           dxfPrecision))
        return kArgumentsNotWritten;
    // Only the program's own folder: a general file search looks beside the
    // drawing and in the working folder first, and would run whatever came
    // with a drawing under the converter's name.
    const QString folder = CTqUtils::applicationDirPath();
    const QFileInfo converter(QDir(folder).filePath(QLatin1String(kConverterName)));
    if (folder.isEmpty() || !converter.isFile())
        return kConverterMissing;
    return RunConverter(converter.absoluteFilePath(), argumentPath);
}

int CTqDWGTransHelper::RunConverter(const QString& converter, const QString& argumentPath)
{
    m_pProcess = std::make_unique<QProcess>();
    QProcess& process = *m_pProcess;
    CTqIPCLineFeed feed(*this, &process);
    process.start(converter, {argumentPath}, QIODevice::ReadWrite);
    if (!process.waitForStarted(-1))
        return kConverterFailed;
    // No overall limit: a large drawing takes as long as it takes. A
    // process that is gone without finishing normally ends the wait too.
    while (!process.waitForFinished(100) && process.state() != QProcess::NotRunning) {
        feed.Feed(process.readAllStandardOutput());
        QThread::usleep(100);
    }
    feed.Feed(process.readAllStandardOutput());
    feed.Finish();
    if (process.exitStatus() != QProcess::NormalExit || process.error() == QProcess::Crashed)
        return kConverterFailed;
    return process.exitCode();
}

OdStreamBufPtr CTqDWGTransHelper::getCurrentVersionStream(OdStreamBuf* pStream)
{
    const QString source = pStream ? pStream->fileName().toQString() : QString();
    const QString folder = CTqSystemServicesImpl::ProfileTempPath().toQString();
    const QFileInfo sourceInfo(source);
    const QString target =
        folder.isEmpty() ? QString()
                         : QDir::toNativeSeparators(QDir(folder).filePath(sourceInfo.fileName()));
    // A copy left by an earlier run must not pass for this run's when the
    // converter reports success without writing one.
    const QFileInfo targetInfo(target);
    if (!target.isEmpty() && targetInfo.exists()
        && targetInfo.absoluteFilePath() != sourceInfo.absoluteFilePath())
        QFile::remove(target);

    const CTqFileFormat* pFormat = TqFileFormatForSuffix(sourceInfo.suffix());
    const OdDb::SaveType saveType =
        pFormat && pFormat->saveType == CTqFileData::kDxf ? OdDb::kDxf : OdDb::kDwg;
    const int result = convert(CTqString(source), CTqString(target), saveType, kReadableRelease,
                               false, kCopyDxfPrecision);
    OdRxSystemServices* pServices = odSystemServices();
    if (result == 0 && !target.isEmpty() && QFileInfo(target).isFile() && pServices)
        return pServices->createFile(CTqString(target), Oda::kFileRead, Oda::kShareDenyNo,
                                     Oda::kOpenExisting);
    throw OdError(static_cast<OdResult>(result));
}

OdStreamBufPtr CTqDWGTransHelper::recoverFile(OdStreamBuf* pStream, OdDbAuditInfo* pAuditInfo)
{
    m_bRecover = true;
    m_pAuditInfo = pAuditInfo;
    OdStreamBufPtr pCopy = getCurrentVersionStream(pStream);
    if (m_bCollectMessages)
        ShowRecoveryMessages();
    return pCopy;
}

void CTqDWGTransHelper::ShowRecoveryMessages()
{
    for (const QString& line : m_messages)
        Report(line.split(QLatin1Char(':')));
}

void CTqDWGTransHelper::Report(const QStringList& fields) const
{
    if (!m_pAuditInfo)
        return;
    const QString keyword = FieldOf(fields, 0);
    if (keyword == QLatin1String("PRINTINFO")) {
        m_pAuditInfo->printInfo(CTqString(FieldOf(fields, 1)));
    } else if (keyword == QLatin1String("PRINTERROR")) {
        m_pAuditInfo->printError(CTqString(FieldOf(fields, 1)), CTqString(FieldOf(fields, 2)),
                                 CTqString(FieldOf(fields, 3)), CTqString(FieldOf(fields, 4)));
    }
}

CTqString CTqDWGTransHelper::ProcessMessage(const CTqString& message)
{
    const QString line = message.toQString();
    const QStringList fields = line.split(QLatin1Char(':'));
    const QString keyword = fields.first();
    if (keyword == QLatin1String("PROGRESS")) {
        bool bNumber = false;
        const float progress = FieldOf(fields, 1).toFloat(&bNumber);
        if (bNumber)
            m_progress = progress;
    } else if (keyword == QLatin1String("PRINTINFO") || keyword == QLatin1String("PRINTERROR")) {
        if (m_bCollectMessages)
            m_messages.append(line);
        else
            Report(fields);
    }
    return CTqString();
}

bool CTqDWGTransHelper::SendMessage(CTqString& /*text*/)
{
    return false;
}

CTqString CTqDWGTransHelper::ProtocolName() const
{
    return CTqString(QLatin1String(kProtocolName));
}

bool CTqDWGTransHelper::IsDWG2018(OdStreamBuf* pStream)
{
    const QByteArray head = ReadHead(pStream, kReleaseMarkSize);
    return QString::fromLatin1(head).compare(QLatin1String(kReleaseMark), Qt::CaseInsensitive) == 0;
}

bool CTqDWGTransHelper::IsDXF2018(OdStreamBuf* pStream)
{
    const QByteArray head = ReadHead(pStream, kDxfHeadSize);
    const int zero = head.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? head : head.left(zero));
    const QString variable = QStringLiteral("$ACADVER\r\n  1\r\n") + QLatin1String(kReleaseMark);
    if (text.indexOf(variable) > 0)
        return true;
    if (!OdDbDxfGroups::isBinary(std::string_view(head.constData(), head.size())))
        return false;
    const QByteArray release = head.mid(kBinaryReleaseOffset);
    const int end = release.indexOf('\0');
    return (end < 0 ? release : release.left(end)) == kReleaseMark;
}
