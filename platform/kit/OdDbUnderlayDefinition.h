#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbObject.h"
#include "OdString.h"

class OdRxClass;

// What an underlay of the drawing shows: a file of another format and the
// item of it (a page, a model). Kept in the named-objects dictionary under
// the key of its kind (dictionaryKey). Its file is looked for beside the
// drawing and through the host services each time it is asked for.
class TQ_EXPORT OdDbUnderlayDefinition : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbUnderlayDefinition);

public:
    OdString getSourceFileName() const { return m_sourceFileName; }
    void setSourceFileName(const OdString& fileName);
    // The full path of the file when it is found, else the source name.
    OdString getActiveFileName() const;
    OdString getItemName() const { return m_itemName; }
    void setItemName(const OdString& itemName);

    // The named-objects dictionary entry holding the definitions of a kind
    // ("ACAD_PDFDEFINITIONS" for OdDbPdfDefinition); empty for a class
    // that is no kind of underlay definition.
    static OdString dictionaryKey(const OdRxClass* pDefinitionClass);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdString m_sourceFileName;
    OdString m_itemName;
    OdDbKeptGroups m_kept;
};

using OdDbUnderlayDefinitionPtr = OdSmartPtr<OdDbUnderlayDefinition>;
