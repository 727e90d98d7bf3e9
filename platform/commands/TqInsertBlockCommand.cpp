#include "TqInsertBlockCommand.h"

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqInsertBlockCommand", text);
}

// A name the block table can take: none of the characters names may not
// hold ("*" marks the drawing's own anonymous blocks), no control
// characters.
bool isValidBlockName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("<>/\\\":;?*|,=`");
    if (name.isEmpty() || name.size() > 255)
        return false;
    for (const QChar c : name)
        if (kForbidden.contains(c) || c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace

CTqInsertBlockCommand::CTqInsertBlockCommand() : CTqDrawingCommand(L"-INSERTBLOCK") {}

void CTqInsertBlockCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    // Blanks belong to the name: a path may hold them.
    const QString path = pIO->getString(OdString(tr("Drawing file:")), 1).toQString();
    InsertDrawing(pIO, pDb, path, OdGePoint3d(0.0, 0.0, 0.0));
}

void CTqInsertBlockCommand::InsertDrawing(OdDbUserIO* pIO, OdDbDatabase* pDb, const QString& path,
                                          const OdGePoint3d& position)
{
    const QFileInfo file(path);
    const QString name = file.completeBaseName();
    if (!file.isFile()) {
        pIO->putString(OdString(tr("The file \"%1\" was not found; nothing was inserted.").arg(path)));
        throw OdError(eCantOpenFile);
    }
    if (!isValidBlockName(name)) {
        pIO->putString(OdString(
            tr("\"%1\" cannot name a block; nothing was inserted.").arg(name)));
        throw OdError(eInvalidInput);
    }

    OdDbObjectId blockId = OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject().get())
                               ->getAt(OdString(name));
    if (blockId.isNull()) {
        // The program's own reader, as opening the file would use it.
        OdDbHostAppServices* pServices = pDb->appServices();
        OdDbDatabasePtr pSource;
        try {
            if (!pServices)
                throw OdError(eNoDatabase, OdString(tr("no reader")));
            pSource = pServices->readFile(OdString(file.absoluteFilePath()));
        } catch (const OdError& error) {
            pIO->putString(OdString(tr("\"%1\" could not be read (%2); nothing was inserted.")
                                        .arg(path, error.description().toQString())));
            throw OdError(eCantOpenFile);
        }
        if (pSource.isNull()) {
            pIO->putString(OdString(tr("\"%1\" could not be read; nothing was inserted.").arg(path)));
            throw OdError(eCantOpenFile);
        }
        blockId = pDb->insert(OdString(name), pSource.get());
    } else {
        pIO->putString(OdString(
            tr("The drawing has a block \"%1\" already; that block was inserted.").arg(name)));
    }

    const OdDbBlockReferencePtr pReference = OdRxObjectImpl<OdDbBlockReference>::createObject();
    pReference->setBlockTableRecord(blockId);
    pReference->setPosition(position);
    AddEntity(pDb, pReference.get());
}
