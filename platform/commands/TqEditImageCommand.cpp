#include "TqEditImageCommand.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbRasterImage.h>
#include <kit/OdDbRasterImageDef.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The named-objects entry the drawing keeps its image definitions under,
// as drawing files name it.
const OdChar kImageDictionary[] = L"ACAD_IMAGE_DICT";

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqEditImageCommand", text);
}

// "Attach" as typed or sent: with or without the "_" of the global form,
// abbreviated to at least "A".
bool isAttachOption(QString answer)
{
    if (answer.startsWith(QLatin1Char('_')))
        answer.remove(0, 1);
    return !answer.isEmpty() && QStringLiteral("ATTACH").startsWith(answer, Qt::CaseInsensitive);
}

// The drawing's dictionary of image definitions, made when it has none.
OdDbDictionaryPtr imageDictionary(OdDbDatabase* pDb)
{
    const OdDbDictionaryPtr pRoot = OdDbDictionary::cast(
        pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite).get());
    OdDbDictionaryPtr pImages =
        OdDbDictionary::cast(pRoot->getAt(kImageDictionary, OdDb::kForWrite).get());
    if (pImages.isNull()) {
        pImages = OdRxObjectImpl<OdDbDictionary>::createObject();
        pRoot->setAt(kImageDictionary, pImages.get());
    }
    return pImages;
}

// name, or name followed by the first free number: a second image of the
// same name keeps the first one's definition.
OdString freeName(const OdDbDictionary* pDictionary, const QString& name)
{
    QString candidate = name;
    for (int n = 2; pDictionary->has(OdString(candidate)); ++n)
        candidate = QStringLiteral("%1%2").arg(name).arg(n);
    return OdString(candidate);
}

} // namespace

CTqEditImageCommand::CTqEditImageCommand() : CTqDrawingCommand(L"EDITIMAGE") {}

void CTqEditImageCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const QString option = pIO->getString(OdString(tr("Enter an option [Attach]:"))).toQString();
    if (!isAttachOption(option)) {
        pIO->putString(OdString(tr("Unknown option \"%1\"; no image was attached.").arg(option)));
        throw OdError(eInvalidInput);
    }
    // Blanks belong to the name: a path may hold them.
    const QString path = pIO->getString(OdString(tr("Image file:")), 1).toQString();
    const QFileInfo file(path);
    QImageReader reader(path);
    const QSize size = file.isFile() ? reader.size() : QSize();
    if (!file.isFile() || !reader.canRead() || !size.isValid() || size.isEmpty()) {
        pIO->putString(OdString(
            file.isFile()
                ? tr("\"%1\" is no image that can be read; no image was attached.").arg(path)
                : tr("The image file \"%1\" was not found; no image was attached.").arg(path)));
        throw OdError(eCantOpenFile);
    }

    const OdDbDictionaryPtr pImages = imageDictionary(pDb);
    const OdDbRasterImageDefPtr pDefinition = OdRxObjectImpl<OdDbRasterImageDef>::createObject();
    pDefinition->setSourceFileName(OdString(file.absoluteFilePath()));
    pDefinition->setSize(OdGePoint2d(size.width(), size.height()));
    const OdDbObjectId definitionId =
        pImages->setAt(freeName(pImages.get(), file.completeBaseName()), pDefinition.get());

    // At the origin, one unit per pixel.
    const OdDbRasterImagePtr pImage = OdRxObjectImpl<OdDbRasterImage>::createObject();
    pImage->setOrientation(OdGePoint3d::kOrigin, OdGeVector3d(size.width(), 0.0, 0.0),
                           OdGeVector3d(0.0, size.height(), 0.0));
    pImage->setImageDefId(definitionId);
    AddEntity(pDb, pImage.get());
}
