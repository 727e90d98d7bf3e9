#pragma once

#include "TqExport.h"

#include "OdDbAttributeSection.h"
#include "OdDbText.h"
#include "OdString.h"
#include "OdTypes.h"

// The value of a block attribute, owned by a block reference: a text with
// its tag, flags (1 invisible, 2 constant, 4 verify, 8 preset) and field
// length.
class TQ_EXPORT OdDbAttribute : public OdDbText
{
    ODRX_DECLARE_MEMBERS(OdDbAttribute);

public:
    OdString tag() const { return m_section.tag; }
    void setTag(const OdString& value);
    OdInt16 flags() const { return m_section.flags; }
    void setFlags(OdInt16 value);
    bool isInvisible() const { return (m_section.flags & 1) != 0; }
    bool isConstant() const { return (m_section.flags & 2) != 0; }
    OdInt16 fieldLength() const { return m_section.fieldLength; }
    void setFieldLength(OdInt16 value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdDbAttributeSection m_section;
};

using OdDbAttributePtr = OdSmartPtr<OdDbAttribute>;
