#include "OdDbAttributeDefinition.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbAttributeDefinition, OdDbText, L"AcDbAttributeDefinition", L"ATTDEF");

OdResult OdDbAttributeDefinition::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return measureShowing({textString(), m_section.tag}, extents);
}

void OdDbAttributeDefinition::setTag(const OdString& value)
{
    setField(m_section.tag, value);
}

void OdDbAttributeDefinition::setPrompt(const OdString& value)
{
    setField(m_section.prompt, value);
}

void OdDbAttributeDefinition::setFlags(OdInt16 value)
{
    setField(m_section.flags, value);
}

void OdDbAttributeDefinition::setFieldLength(OdInt16 value)
{
    setField(m_section.fieldLength, value);
}

void OdDbAttributeDefinition::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbText::dwgOutFields(pFiler);
    m_section.dwgOut(pFiler);
}

void OdDbAttributeDefinition::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbText::dwgInFields(pFiler);
    m_section.dwgIn(pFiler);
}

// A definition's vertical mode is 74 in its own section: 73 there is the
// field length.
void OdDbAttributeDefinition::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutTextFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbAttributeDefinition");
    m_section.write(pFiler, verticalMode(), true);
}

void OdDbAttributeDefinition::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInTextFields(pFiler, false);
    odDxfExpectSubclass(pFiler, L"AcDbAttributeDefinition");
    m_section.read(pFiler, &verticalModeField(), true);
}
