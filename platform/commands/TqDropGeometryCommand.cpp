#include "TqDropGeometryCommand.h"

#include "TqInsertBlockCommand.h"

#include <commandsbase/TqDropGeometryData.h>

#include <kit/OdDbUserIO.h>
#include <kit/OdError.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqDropGeometryCommand", text);
}

// The file the registered drag names: the local file of its first URL.
QString draggedFile(const QMimeData* pData)
{
    const QList<QUrl> urls = pData->urls();
    return urls.isEmpty() ? QString() : urls.front().toLocalFile();
}

bool sameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty()
           && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

CTqDropGeometryCommand::CTqDropGeometryCommand() : CTqDrawingCommand(L"DROPGEOMETRY") {}

void CTqDropGeometryCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    // Blanks belong to the name: a path may hold them.
    const QString path = pIO->getString(OdString(tr("Dropped file:")), 1).toQString();
    const OdGePoint3d point = pIO->getPoint(OdString(tr("Drop point:")));
    const QString action =
        pIO->getString(OdString(tr("Drop action [MOVE/COPY/LINK]:"))).toQString().trimmed();
    const QString token = pIO->getString(OdString(tr("Drop data:"))).toQString().trimmed();

    static const QStringList kActions = {QStringLiteral("MOVE"), QStringLiteral("COPY"),
                                         QStringLiteral("LINK")};
    if (!kActions.contains(action, Qt::CaseInsensitive)) {
        pIO->putString(OdString(
            tr("Unknown drop action \"%1\"; nothing was placed.").arg(action)));
        throw OdError(eInvalidInput);
    }
    const QMimeData* pData = CTqDropGeometryData::Find(token);
    if (!pData) {
        pIO->putString(OdString(
            tr("\"%1\" is no dragged data of this program, or its drag has ended; nothing "
               "was placed.")
                .arg(token)));
        throw OdError(eInvalidInput);
    }
    if (!sameFile(path, draggedFile(pData))) {
        pIO->putString(OdString(
            tr("The dragged data does not come from \"%1\"; nothing was placed.").arg(path)));
        throw OdError(eInvalidInput);
    }
    CTqInsertBlockCommand::InsertDrawing(pIO, pDb, path, point);
}
