#include "OdDbUnderlayDefinition.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbReferencedFile.h"
#include "OdError.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbUnderlayDefinition, OdDbObject, L"AcDbUnderlayDefinition");

void OdDbUnderlayDefinition::setSourceFileName(const OdString& fileName)
{
    setField(m_sourceFileName, fileName);
}

OdString OdDbUnderlayDefinition::getActiveFileName() const
{
    const OdString found = odDbFindReferencedFile(m_sourceFileName, database(),
                                                  OdDbBaseHostAppServices::kUnderlayFile);
    return found.isEmpty() ? m_sourceFileName : found;
}

void OdDbUnderlayDefinition::setItemName(const OdString& itemName)
{
    setField(m_itemName, itemName);
}

OdString OdDbUnderlayDefinition::dictionaryKey(const OdRxClass* pDefinitionClass)
{
    if (!pDefinitionClass || pDefinitionClass == desc() || !pDefinitionClass->isDerivedFrom(desc())
        || pDefinitionClass->dxfName().isEmpty())
        return OdString();
    return OdString(L"ACAD_") + pDefinitionClass->dxfName() + L"S";
}

void OdDbUnderlayDefinition::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrString(m_sourceFileName);
    pFiler->wrString(m_itemName);
    m_kept.dwgOut(pFiler);
}

void OdDbUnderlayDefinition::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    m_sourceFileName = pFiler->rdString();
    m_itemName = pFiler->rdString();
    m_kept.dwgIn(pFiler);
}

void OdDbUnderlayDefinition::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbObject::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbUnderlayDefinition");
    pFiler->wrString(1, m_sourceFileName);
    pFiler->wrString(2, m_itemName);
    m_kept.write(pFiler);
}

void OdDbUnderlayDefinition::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbUnderlayDefinition");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 1:
            m_sourceFileName = pFiler->rdString();
            break;
        case 2:
            m_itemName = pFiler->rdString();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
