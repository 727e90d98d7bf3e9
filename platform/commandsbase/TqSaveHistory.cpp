#include "TqSaveHistory.h"

#include <kernel/TqDocument.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isLogFileModeOn(OdDbDatabase* pDb)
{
    try {
        const OdResBufPtr pValue = pDb->getSysVar(OD_T("LOGFILEMODE"));
        return pValue && pValue->getInt16() != 0;
    } catch (const OdError&) {
        // No such variable registered: nothing asks for a log.
        return false;
    }
}

void setError(QString* pError, const QString& text)
{
    if (pError)
        *pError = text;
}

} // namespace

bool SaveHistory(CTqDocument* pDocument, const QString& path, QString* pError)
{
    setError(pError, QString());
    OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    if (!pDb || !isLogFileModeOn(pDb))
        return false;
    const QString text = pDocument->GetCommandWindowHistory().toQString();
    if (text.isEmpty())
        return false;
    // A name without its folder would be written wherever the program
    // happened to start.
    if (QFileInfo(path).isRelative()) {
        setError(pError, QStringLiteral("The log file \"%1\" names no folder.").arg(path));
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        setError(pError, QStringLiteral("Cannot make the folder of the log file \"%1\".").arg(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        setError(pError, QStringLiteral("Cannot write the log file \"%1\": %2")
                             .arg(path, file.errorString()));
        return false;
    }
    QByteArray bytes = text.toUtf8();
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    if (file.write(bytes) != bytes.size()) {
        setError(pError, QStringLiteral("Cannot write the log file \"%1\": %2")
                             .arg(path, file.errorString()));
        return false;
    }
    return true;
}
