#include "OdDbLayout.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbLayout, OdDbObject, L"AcDbLayout", L"LAYOUT");

void OdDbLayout::setLayoutName(const OdString& value)
{
    setField(m_layoutName, value);
}

void OdDbLayout::setCurrentStyleSheet(const OdString& value)
{
    setField(m_currentStyleSheet, value);
}

void OdDbLayout::setFlags(OdInt16 value)
{
    setField(m_flags, value);
}

OdDbObjectId OdDbLayout::activeViewportId() const
{
    return m_activeViewportId.isValid() ? m_activeViewportId : OdDbObjectId();
}

void OdDbLayout::setActiveViewportId(const OdDbObjectId& viewportId)
{
    setField(m_activeViewportId, viewportId);
}

void OdDbLayout::setPreviewImage(const OdGiRasterImage* pImage)
{
    // A picture of the layout is no change of the drawing: nothing to undo
    // and nothing to save for.
    assertWriteEnabled(false, false);
    m_pPreviewImage = const_cast<OdGiRasterImage*>(pImage);
}

void OdDbLayout::setTabOrder(OdInt16 value)
{
    setField(m_tabOrder, value);
}

void OdDbLayout::setEXTMIN(const OdGePoint3d& value)
{
    setField(m_extMin, value);
}

void OdDbLayout::setEXTMAX(const OdGePoint3d& value)
{
    setField(m_extMax, value);
}

void OdDbLayout::setBlockTableRecordId(const OdDbObjectId& value)
{
    setField(m_blockTableRecordId, value);
}

bool OdDbLayout::modelType() const
{
    OdDbDatabase* pDb = database();
    return pDb && !m_blockTableRecordId.isNull() && m_blockTableRecordId == pDb->getModelSpaceId();
}

void OdDbLayout::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrString(m_currentStyleSheet);
    m_plotSettingsGroups.dwgOut(pFiler);
    pFiler->wrString(m_layoutName);
    pFiler->wrInt16(m_flags);
    pFiler->wrInt16(m_tabOrder);
    pFiler->wrSoftPointerId(m_blockTableRecordId);
    pFiler->wrSoftPointerId(m_activeViewportId);
    pFiler->wrPoint3d(m_extMin);
    pFiler->wrPoint3d(m_extMax);
    m_kept.dwgOut(pFiler);
}

void OdDbLayout::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    m_currentStyleSheet = pFiler->rdString();
    m_plotSettingsGroups.dwgIn(pFiler);
    m_layoutName = pFiler->rdString();
    m_flags = pFiler->rdInt16();
    m_tabOrder = pFiler->rdInt16();
    m_blockTableRecordId = pFiler->rdSoftPointerId();
    m_activeViewportId = pFiler->rdSoftPointerId();
    m_extMin = pFiler->rdPoint3d();
    m_extMax = pFiler->rdPoint3d();
    m_kept.dwgIn(pFiler);
}

void OdDbLayout::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbObject::dxfOutFields(pFiler);
    // Print settings go out only when the layout has some.
    if (!m_currentStyleSheet.isEmpty() || !m_plotSettingsGroups.isEmpty()) {
        pFiler->wrSubclassMarker(L"AcDbPlotSettings");
        m_plotSettingsGroups.write(pFiler);
        if (!m_currentStyleSheet.isEmpty())
            pFiler->wrString(7, m_currentStyleSheet);
    }
    pFiler->wrSubclassMarker(L"AcDbLayout");
    pFiler->wrString(1, m_layoutName);
    pFiler->wrInt16(70, m_flags);
    pFiler->wrInt16(71, m_tabOrder);
    // Written also while never set up (minimum above maximum), so a reader
    // tells that state apart from a set-up layout.
    pFiler->wrPoint3d(14, m_extMin);
    pFiler->wrPoint3d(15, m_extMax);
    pFiler->wrObjectId(330, m_blockTableRecordId);
    const OdDbObjectId viewportId = activeViewportId();
    if (!viewportId.isNull())
        pFiler->wrObjectId(331, viewportId);
    m_kept.write(pFiler);
}

void OdDbLayout::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    m_currentStyleSheet.empty();
    m_plotSettingsGroups.clear();
    m_kept.clear();
    m_activeViewportId = OdDbObjectId();
    // A layout without extents in its groups was never set up.
    m_extMin = kNeverSetUpMin;
    m_extMax = kNeverSetUpMax;
    if (pFiler->atSubclassData(L"AcDbPlotSettings")) {
        odDxfReadGroups(pFiler, [this, pFiler](int code) {
            if (code == 7)
                m_currentStyleSheet = pFiler->rdString();
            else
                m_plotSettingsGroups.read(pFiler, code);
        });
    }
    odDxfExpectSubclass(pFiler, L"AcDbLayout");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 1:
            m_layoutName = pFiler->rdString();
            break;
        case 70:
            m_flags = pFiler->rdInt16();
            break;
        case 71:
            m_tabOrder = pFiler->rdInt16();
            break;
        case 14:
            m_extMin = pFiler->rdPoint3d();
            break;
        case 15:
            m_extMax = pFiler->rdPoint3d();
            break;
        case 330:
            m_blockTableRecordId = pFiler->rdObjectId();
            break;
        case 331:
            m_activeViewportId = pFiler->rdObjectId();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
