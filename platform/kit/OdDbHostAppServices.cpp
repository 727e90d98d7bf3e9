#include "OdDbHostAppServices.h"

#include "OdRxClassMacros.h"

#include <QFileInfo>

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbHostAppServices, OdDbBaseHostAppServices)

namespace {

OdString bareFileName(const OdString& path)
{
    return OdString(QFileInfo(path.toQString()).fileName());
}

} // namespace

OdString OdDbHostAppServices::getAlternateFontName() const
{
    return getFONTALT();
}

OdString OdDbHostAppServices::getFontMapFileName() const
{
    return OdString();
}

OdString OdDbHostAppServices::getPreferableFont(const OdString& fontName, OdFontType fontType)
{
    if (fontName.isEmpty() || fontType == kFontTypeTrueType)
        return OdString();
    const FindFileHint hint = fontType == kFontTypeShape ? kCompiledShapeFile : kFontFile;
    const OdString found = findFile(bareFileName(fontName), nullptr, hint);
    return found.isEmpty() ? OdString() : bareFileName(found);
}

OdString OdDbHostAppServices::getSubstituteFont(const OdString& /*fontName*/,
                                                OdFontType fontType)
{
    if (fontType != kFontTypeShx && fontType != kFontTypeTrueType)
        return OdString();
    const OdString alternate = getAlternateFontName();
    if (alternate.isEmpty())
        return OdString();
    const OdString found = findFile(alternate, nullptr, kFontFile);
    return found.isEmpty() ? OdString() : bareFileName(found);
}

short OdDbHostAppServices::getMtMode() const
{
    return m_nMtMode;
}

void OdDbHostAppServices::setMtMode(short mode)
{
    m_nMtMode = mode;
}

OdString OdDbHostAppServices::getFONTALT() const
{
    return m_FONTALT;
}

void OdDbHostAppServices::setFONTALT(const OdString& fontName)
{
    m_FONTALT = fontName;
}
