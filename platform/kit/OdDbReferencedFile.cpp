#include "OdDbReferencedFile.h"

#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"

#include <QDir>
#include <QFileInfo>

OdString odDbFindReferencedFile(const OdString& name, OdDbDatabase* pDb,
                                OdDbBaseHostAppServices::FindFileHint hint)
{
    if (name.isEmpty())
        return OdString();
    const QString text = QDir::fromNativeSeparators(name.toQString());
    if (QFileInfo(text).isAbsolute() && QFileInfo(text).isFile())
        return OdString(QDir::toNativeSeparators(QDir::cleanPath(text)));
    if (pDb && QFileInfo(text).isRelative()) {
        const QString host = pDb->getFilename().toQString();
        if (!host.isEmpty()) {
            const QFileInfo beside(QFileInfo(host).dir(), text);
            if (beside.isFile())
                return OdString(QDir::toNativeSeparators(QDir::cleanPath(beside.absoluteFilePath())));
        }
    }
    OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
    if (pServices)
        return pServices->findFile(name, pDb, hint);
    const QFileInfo asGiven(text);
    return asGiven.isFile() ? OdString(QDir::toNativeSeparators(asGiven.absoluteFilePath()))
                            : OdString();
}
