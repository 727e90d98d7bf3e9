#include "OdDbAttribute.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbAttribute, OdDbText, L"AcDbAttribute", L"ATTRIB");

void OdDbAttribute::setTag(const OdString& value)
{
    setField(m_section.tag, value);
}

void OdDbAttribute::setFlags(OdInt16 value)
{
    setField(m_section.flags, value);
}

void OdDbAttribute::setFieldLength(OdInt16 value)
{
    setField(m_section.fieldLength, value);
}

void OdDbAttribute::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbText::dwgOutFields(pFiler);
    m_section.dwgOut(pFiler);
}

void OdDbAttribute::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbText::dwgInFields(pFiler);
    m_section.dwgIn(pFiler);
}

// An attribute's vertical mode is 74 in its own section: 73 there is the
// field length.
void OdDbAttribute::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutTextFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbAttribute");
    m_section.write(pFiler, verticalMode(), false);
}

void OdDbAttribute::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInTextFields(pFiler, false);
    odDxfExpectSubclass(pFiler, L"AcDbAttribute");
    m_section.read(pFiler, &verticalModeField(), false);
}
