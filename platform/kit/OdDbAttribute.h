#pragma once

#include "OdDbText.h"
#include "OdString.h"
#include "OdTypes.h"

// The value of a block attribute, owned by a block reference: a text with
// its tag and flags (1 invisible, 2 constant, 4 verify, 8 preset).
class OdDbAttribute : public OdDbText
{
    ODRX_DECLARE_MEMBERS(OdDbAttribute);

public:
    OdString tag() const { return m_tag; }
    void setTag(const OdString& value);
    OdInt16 flags() const { return m_flags; }
    void setFlags(OdInt16 value);
    bool isInvisible() const { return (m_flags & 1) != 0; }
    bool isConstant() const { return (m_flags & 2) != 0; }

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdString m_tag;
    OdInt16 m_flags = 0;
};

using OdDbAttributePtr = OdSmartPtr<OdDbAttribute>;
