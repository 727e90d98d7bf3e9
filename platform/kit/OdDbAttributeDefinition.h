#pragma once

#include "TqExport.h"

#include "OdDbAttributeSection.h"
#include "OdDbText.h"
#include "OdString.h"
#include "OdTypes.h"

// The definition of a block attribute, in the block: its tag, the prompt
// asked when the block is inserted, the default value (the text string),
// flags (1 invisible, 2 constant, 4 verify, 8 preset) and field length.
// Inserting the block makes an OdDbAttribute from it.
class TQ_EXPORT OdDbAttributeDefinition : public OdDbText
{
    ODRX_DECLARE_MEMBERS(OdDbAttributeDefinition);

public:
    OdString tag() const { return m_section.tag; }
    void setTag(const OdString& value);
    OdString prompt() const { return m_section.prompt; }
    void setPrompt(const OdString& value);
    OdInt16 flags() const { return m_section.flags; }
    void setFlags(OdInt16 value);
    bool isInvisible() const { return (m_section.flags & 1) != 0; }
    bool isConstant() const { return (m_section.flags & 2) != 0; }
    bool isVerifiable() const { return (m_section.flags & 4) != 0; }
    bool isPreset() const { return (m_section.flags & 8) != 0; }
    OdInt16 fieldLength() const { return m_section.fieldLength; }
    void setFieldLength(OdInt16 value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdDbAttributeSection m_section;

protected:
    // Seen on its own it shows its tag, inserted its value: the box holds
    // either.
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbAttributeDefinitionPtr = OdSmartPtr<OdDbAttributeDefinition>;
