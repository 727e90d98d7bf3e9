#pragma once

#include "TqExport.h"

#include "OdDbSymbolTableRecord.h"
#include "OdDbObjectId.h"
#include "OdTypes.h"

// A layer: whether it is frozen, locked or off, its colour index, linetype
// (by id; the groups name it, 6) and line weight. Off travels as a negative
// colour (62), frozen and locked as bits 1 and 4 of the flags (70); the
// flags' other bits are kept as read and written back with them.
class TQ_EXPORT OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbLayerTableRecord);

public:
    bool isFrozen() const { return m_frozen; }
    void setIsFrozen(bool value);
    bool isLocked() const { return m_locked; }
    void setIsLocked(bool value);
    bool isOff() const { return m_off; }
    void setIsOff(bool value);
    // 1 to 255
    OdInt16 colorIndex() const { return m_colorIndex; }
    void setColorIndex(OdInt16 value);
    OdDbObjectId linetypeObjectId() const { return m_linetypeObjectId; }
    void setLinetypeObjectId(const OdDbObjectId& value);
    // hundredths of a millimetre; -3 the default
    OdInt16 lineWeight() const { return m_lineWeight; }
    void setLineWeight(OdInt16 value);
    bool isPlottable() const { return m_plottable; }
    void setIsPlottable(bool value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    bool m_frozen = false;
    bool m_locked = false;
    bool m_off = false;
    OdInt16 m_colorIndex = 7;
    OdDbObjectId m_linetypeObjectId;
    OdInt16 m_lineWeight = -3;
    bool m_plottable = true;
    OdInt16 m_otherFlags = 0;       // of group 70, but frozen and locked
};

using OdDbLayerTableRecordPtr = OdSmartPtr<OdDbLayerTableRecord>;
