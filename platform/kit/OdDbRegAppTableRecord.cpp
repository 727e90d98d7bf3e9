#include "OdDbRegAppTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbRegAppTableRecord, OdDbSymbolTableRecord, L"AcDbRegAppTableRecord", L"APPID");

void OdDbRegAppTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbRegAppTableRecord");
}

void OdDbRegAppTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbRegAppTableRecord");
    odDxfReadGroups(pFiler, [](int) {});
}
