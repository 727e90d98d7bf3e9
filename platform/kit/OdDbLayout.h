#pragma once

#include "TqExport.h"

#include "OdDbKeptGroups.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"
#include "OdGePoint3d.h"
#include "OdGiRasterImage.h"
#include "OdString.h"
#include "OdTypes.h"

// A layout: a named tab of the drawing, with its place among the tabs and the
// block that holds its entities (model space for "Model"), and its print
// settings: the style sheet it prints with (changed through the
// OdDbPlotSettingsValidator); its other print settings, and the groups of
// the layout it has no member for (limits, base point, UCS ...), are kept as
// read. The paper protocol (OdDbLayoutPaperPE) is attached to this class at
// kit start.
class TQ_EXPORT OdDbLayout : public OdDbObject
{
    ODRX_DECLARE_MEMBERS(OdDbLayout);

public:
    OdString getLayoutName() const { return m_layoutName; }
    void setLayoutName(const OdString& value);
    OdInt16 flags() const { return m_flags; }
    void setFlags(OdInt16 value);
    OdInt16 getTabOrder() const { return m_tabOrder; }
    void setTabOrder(OdInt16 value);
    OdDbObjectId getBlockTableRecordId() const { return m_blockTableRecordId; }
    void setBlockTableRecordId(const OdDbObjectId& value);
    // Whether this is the model-space layout.
    bool modelType() const;
    // The print style table's file name; empty: none.
    OdString getCurrentStyleSheet() const { return m_currentStyleSheet; }
    // The viewport that was last current in the layout (group 331); null
    // while none was, and while the id names nothing in the drawing, as a
    // file's handle of a viewport it lacks does.
    OdDbObjectId activeViewportId() const;
    void setActiveViewportId(const OdDbObjectId& viewportId);
    // The small picture of the layout the tabs and the file's preview show;
    // null until one is stored. Kept in memory only, not filed.
    // TODO(layout previews in files): write and read it with the layout.
    OdGiRasterImagePtr previewImage() const { return m_pPreviewImage; }
    OdGiRasterImagePtr getPreviewImage() const { return m_pPreviewImage; }
    void setPreviewImage(const OdGiRasterImage* pImage);
    // The extents of the layout, filed with it (DXF groups 14 and 15). A
    // layout that was never set up has EXTMIN above EXTMAX; the database
    // sets a layout up the first time it becomes current (and a new
    // drawing's model layout at once), giving it its limits.
    OdGePoint3d getEXTMIN() const { return m_extMin; }
    OdGePoint3d getEXTMAX() const { return m_extMax; }
    void setEXTMIN(const OdGePoint3d& value);
    void setEXTMAX(const OdGePoint3d& value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    friend class OdDbPlotSettingsValidator;
    void setCurrentStyleSheet(const OdString& value);

    OdString m_currentStyleSheet;
    OdDbKeptGroups m_plotSettingsGroups;    // the print settings not modelled
    OdString m_layoutName;
    OdInt16 m_flags = 1;
    OdInt16 m_tabOrder = 0;
    OdDbObjectId m_blockTableRecordId;
    OdDbObjectId m_activeViewportId;
    OdGiRasterImagePtr m_pPreviewImage;
    static constexpr double kNoExtents = 1e20;
    static constexpr OdGePoint3d kNeverSetUpMin{kNoExtents, kNoExtents, kNoExtents};
    static constexpr OdGePoint3d kNeverSetUpMax{-kNoExtents, -kNoExtents, -kNoExtents};
    OdGePoint3d m_extMin = kNeverSetUpMin;
    OdGePoint3d m_extMax = kNeverSetUpMax;
    OdDbKeptGroups m_kept;                  // the layout's own groups not modelled
};

using OdDbLayoutPtr = OdSmartPtr<OdDbLayout>;
