#include "OdDbAttribute.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbAttribute, OdDbText, L"AcDbAttribute", L"ATTRIB");

void OdDbAttribute::setTag(const OdString& value)
{
    setField(m_tag, value);
}

void OdDbAttribute::setFlags(OdInt16 value)
{
    setField(m_flags, value);
}

void OdDbAttribute::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbText::dwgOutFields(pFiler);
    pFiler->wrString(m_tag);
    pFiler->wrInt16(m_flags);
}

void OdDbAttribute::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbText::dwgInFields(pFiler);
    m_tag = pFiler->rdString();
    m_flags = pFiler->rdInt16();
}

// An attribute's vertical mode is 74 in its own section: 73 there is the
// field length.
void OdDbAttribute::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    dxfOutTextFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbAttribute");
    pFiler->wrString(2, m_tag);
    pFiler->wrInt16(70, m_flags);
    pFiler->wrInt16(74, verticalMode());
}

void OdDbAttribute::dxfInFields(OdDbDxfFiler* pFiler)
{
    dxfInTextFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbAttribute");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 2:
            m_tag = pFiler->rdString();
            break;
        case 70:
            m_flags = pFiler->rdInt16();
            break;
        case 74:
            verticalModeField() = pFiler->rdInt16();
            break;
        default:
            break;
        }
    });
}
