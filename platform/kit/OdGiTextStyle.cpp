#include "OdGiTextStyle.h"

#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdError.h"

namespace {

// The record's flag bits the display uses.
constexpr OdInt16 kShapeFileFlag = 1;
constexpr OdInt16 kVerticalFlag = 4;
constexpr OdInt16 kBackwardFlag = 2;
constexpr OdInt16 kUpsideDownFlag = 4;

bool isTrueTypeFile(const OdString& fileName)
{
    return fileName.getLength() > 4 && fileName.right(4).iCompare(L".ttf") == 0;
}

} // namespace

void OdGiTextStyle::setFileName(const OdString& fileName)
{
    m_fileName = fileName;
    unload();
}

void OdGiTextStyle::setBigFontFileName(const OdString& fileName)
{
    m_bigFontFileName = fileName;
    unload();
}

void OdGiTextStyle::unload()
{
    m_fontState = kNotLoaded;
    m_loadedFontFile.empty();
    m_loadedBigFontFile.empty();
}

void OdGiTextStyle::loadStyleRec(OdDbBaseDatabase* pDb) const
{
    const OdDbDatabase* pDatabase = OdDbDatabase::cast(pDb).get();
    OdDbHostAppServices* pServices = pDatabase ? pDatabase->appServices() : nullptr;
    if (!pServices)
        throw OdError(eNoDatabase, OdString(L"a text style loads with a drawing's host services"));

    m_loadedFontFile.empty();
    m_loadedBigFontFile.empty();
    if (isTrueTypeFile(m_fileName)) {
        m_fontState = kFontByFace;
    } else {
        const OdFontType type = m_bShape ? kFontTypeShape : kFontTypeShx;
        m_loadedFontFile = pServices->getPreferableFont(m_fileName, type);
        if (!m_loadedFontFile.isEmpty()) {
            m_fontState = kFontFound;
        } else {
            m_loadedFontFile = pServices->getSubstituteFont(m_fileName, type);
            m_fontState = m_loadedFontFile.isEmpty() ? kFontMissing : kFontSubstituted;
        }
    }
    if (!m_bigFontFileName.isEmpty())
        m_loadedBigFontFile = pServices->getPreferableFont(m_bigFontFileName, kFontTypeBig);
}

void giFromDbTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& giStyle)
{
    const OdDbTextStyleTableRecordPtr pRecord =
        OdDbTextStyleTableRecord::cast(styleId.safeOpenObject().get());
    if (pRecord.isNull())
        throw OdError(eNotThatKindOfClass, OdString(L"not a text style record"));

    giStyle = OdGiTextStyle();
    giStyle.setStyleName(pRecord->getName());
    giStyle.setFileName(pRecord->fileName());
    giStyle.setBigFontFileName(pRecord->bigFontFileName());
    giStyle.setTextSize(pRecord->textSize());
    giStyle.setXScale(pRecord->xScale());
    giStyle.setObliquingAngle(pRecord->obliquingAngle());
    giStyle.setShape((pRecord->flags() & kShapeFileFlag) != 0);
    giStyle.setVertical((pRecord->flags() & kVerticalFlag) != 0);
    giStyle.setBackward((pRecord->textGenerationFlags() & kBackwardFlag) != 0);
    giStyle.setUpsideDown((pRecord->textGenerationFlags() & kUpsideDownFlag) != 0);
}
