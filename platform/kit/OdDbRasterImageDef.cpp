#include "OdDbRasterImageDef.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbReferencedFile.h"

ODDB_DEFINE_MEMBERS(OdDbRasterImageDef, OdDbObject, L"AcDbRasterImageDef", L"IMAGEDEF");

void OdDbRasterImageDef::setSourceFileName(const OdString& fileName)
{
    setField(m_sourceFileName, fileName);
}

void OdDbRasterImageDef::setSize(const OdGePoint2d& size)
{
    setField(m_size, size);
}

OdString OdDbRasterImageDef::activeFileName() const
{
    const OdString found = odDbFindReferencedFile(m_sourceFileName, database(),
                                                  OdDbBaseHostAppServices::kDefault);
    return found.isEmpty() ? m_sourceFileName : found;
}

void OdDbRasterImageDef::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrInt32(m_nClassVersion);
    pFiler->wrString(m_sourceFileName);
    pFiler->wrPoint2d(m_size);
    pFiler->wrPoint2d(m_pixelSize);
    pFiler->wrInt16(m_nLoaded);
    pFiler->wrInt16(m_nResolutionUnits);
    m_kept.dwgOut(pFiler);
}

void OdDbRasterImageDef::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    m_nClassVersion = pFiler->rdInt32();
    m_sourceFileName = pFiler->rdString();
    m_size = pFiler->rdPoint2d();
    m_pixelSize = pFiler->rdPoint2d();
    m_nLoaded = pFiler->rdInt16();
    m_nResolutionUnits = pFiler->rdInt16();
    m_kept.dwgIn(pFiler);
}

void OdDbRasterImageDef::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbObject::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbRasterImageDef");
    pFiler->wrInt32(90, m_nClassVersion);
    pFiler->wrString(1, m_sourceFileName);
    pFiler->wrPoint2d(10, m_size);
    pFiler->wrPoint2d(11, m_pixelSize);
    pFiler->wrInt16(280, m_nLoaded);
    pFiler->wrInt16(281, m_nResolutionUnits);
    m_kept.write(pFiler);
}

void OdDbRasterImageDef::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbRasterImageDef");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 90:
            m_nClassVersion = pFiler->rdInt32();
            break;
        case 1:
            m_sourceFileName = pFiler->rdString();
            break;
        case 10:
            m_size = pFiler->rdPoint2d();
            break;
        case 11:
            m_pixelSize = pFiler->rdPoint2d();
            break;
        case 280:
            m_nLoaded = pFiler->rdInt16();
            break;
        case 281:
            m_nResolutionUnits = pFiler->rdInt16();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
