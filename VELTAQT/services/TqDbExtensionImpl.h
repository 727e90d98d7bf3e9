#pragma once

#include <kit/TqExport.h>

#include <kit/TqDbExtension.h>

// The program's database hook, installed while the kit runs. So far it
// answers the file name of the program's drawings; the switches saving sets
// (ActualWriteFileName, SuppressWriteFileEvents) are the base's.
class TQ_EXPORT CTqDbExtensionImpl : public CTqDbExtension
{
public:
    // The path of the drawing's file record for the program's drawings;
    // empty for any other drawing.
    OdString getFilename(const OdDbDatabase* pDb) const override;

    // Extents and curves. A spline meets a 3D line segment where the
    // kernel's intersection finds it within the kit's global tolerance;
    // any other curve is not intersected (false). count and tol are not
    // used.
    bool intersectWith(const OdDbSpline* pSpline, const OdGeCurve3d* pCurve, int count, OdGePoint3dArray& points,
                       const OdGeTol& tol) const override;
    // World boxes of entities by the program's rules. bFirst goes to the
    // kernel's box routines (a rough box is allowed) and picks the cache
    // slot; for construction lines and rays it asks for any box at all
    // (the base point and one unit along); for block references it takes
    // the kit's own box. bCache allows the kernel's kept boxes and the
    // graphics side's box; a modified object (ellipse, polylines, spline,
    // block reference, any entity) never uses them. Lines, arcs, circles
    // and the 2D polylines add their thickness along the normal. A request
    // that fails leaves no cache context behind.
    OdResult getGeomExtents(const OdDbLine* pLine, OdGeExtents3d& extents) override;
    OdResult getGeomExtents(const OdDbXline* pXline, OdGeExtents3d& extents, bool bFirst) override;
    OdResult getGeomExtents(const OdDbRay* pRay, OdGeExtents3d& extents, bool bFirst) override;
    OdResult getGeomExtents(const OdDbArc* pArc, OdGeExtents3d& extents, bool bFirst, bool bCache) override;
    OdResult getGeomExtents(const OdDbCircle* pCircle, OdGeExtents3d& extents, bool bCache) override;
    OdResult getGeomExtents(const OdDbEllipse* pEllipse, OdGeExtents3d& extents, bool bFirst, bool bCache) override;
    OdResult getGeomExtents(const OdDbPolyline* pPolyline, OdGeExtents3d& extents, bool bCache) override;
    OdResult getGeomExtents(const OdDb2dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache) override;
    OdResult getGeomExtents(const OdDb3dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache) override;
    OdResult getGeomExtents(const OdDbSpline* pSpline, OdGeExtents3d& extents, bool bFirst, bool bCache) override;
    OdResult getGeomExtents(const OdDbBlockReference* pReference, OdGeExtents3d& extents, bool bFirst,
                            bool bCache) override;
    // Sorts the entity by kind to the forms above; any other kind takes
    // the graphics side's box (with bCache) or is measured by drawing.
    OdResult getGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bFirst, bool bCache) override;
    // The graphics node's box: eNotApplicable without a node or when it
    // knows none, eNullExtents when it draws nothing (extents untouched).
    OdResult GetSimplifiedExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents) override;
    // A changed or dying object's kept boxes are stale: dropped.
    void OnObjectModified(const OdRxObject* pObject) override;
    void OnObjectAboutToDestroy(const OdRxObject* pObject) override;

protected:
    // The kernel's box routines, where tests count or fail them.
    virtual OdResult CurveExtents(const OdGeCurve3d& curve, OdGeExtents3d& box, bool bRough) const;
    virtual OdResult SplineExtents(const OdDbSpline* pSpline, OdGeExtents3d& box, bool bRough) const;

public:
    // Database services of the program's drawings: purge blocks, views and
    // undo records; layout switches for its documents; the kernel's
    // constraint and modification-filter services. A drawing that is not
    // the program's gets the neutral answer.

    // Image frames drawn, no inverted boundary.
    CTqDbExtensionImpl();

    // The program's drawings keep purge-blocked objects: purge takes the
    // first occurrence of each out of the candidates, and of each object
    // directly under the named-objects dictionary in any drawing;
    // countHardReferences adds 1 for each blocked one (at its first
    // occurrence). Other drawings keep their candidates but for the
    // dictionary's, and get no counts.
    OdResult purge(OdDbDatabase* pDb, OdDbObjectIdArray& ids) override;
    OdResult countHardReferences(OdDbDatabase* pDb, const OdDbObjectIdArray& ids,
                                 OdUInt32* pCounts) override;

    // Layout switches reach the program's reactors (the documents) only.
    using CTqDbExtension::fire_layoutToBeActivated;
    using CTqDbExtension::fire_layoutToBeDeactivated;
    void fire_layoutToBeActivated(OdDbLayoutManagerReactor* pReactor, const OdString& name,
                                  const OdDbObjectId& layoutId) override;
    void fire_layoutToBeDeactivated(OdDbLayoutManagerReactor* pReactor, const OdString& name,
                                    const OdDbObjectId& layoutId) override;

    // Forwarded to the extended validator; eNotImplementedYet, nothing
    // changed, for any other.
    OdResult setPlotViewId(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                           const OdDbObjectId& viewId) override;
    OdResult setPlotPaperSize(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                              double width, double height) override;
    OdResult setMargins(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                        double left, double bottom, double right, double top) override;
    OdResult setStyleSheet(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                           const OdString& styleSheetName) override;
    void GetPaperProperties(const OdDbPlotSettings* pSettings, OdArray<OdGePoint3d>& printable,
                            OdArray<OdGePoint3d>& paper) override;

    // The view of the drawing's document that shows the model's active
    // viewport, or the paper layout's; none for a drawing shown nowhere and
    // for drawings that are not the program's.
    OdSmartPtr<OdGsView> GetGsView(OdDbDatabase* pDb, bool bModel) override;

    // The drawing's preview, 8-bit indexed: an open drawing's view as it
    // is painted, else the rendered picture on the background of the
    // active space, scaled to the width asked for (cut to a multiple of
    // 4). Empty for a width or height below 1.
    OdGiRasterImagePtr GetThumbnailImage(OdDbDatabase* pDb, int width, int height) override;
    // The picture of an open drawing as its display device shows it (the
    // size asked for is not applied); else the drawing's active space
    // rendered for that size on transparent grey (205, 205, 205), the
    // active viewport's view fitted to the picture's proportions.
    OdGiRasterImagePtr GetThumbnailImage2(OdDbDatabase* pDb, int width, int height) override;

    // The undo group's end shows on the command line.
    void OnUndoGroupEnd(OdDbDatabase* pDb) override;

    // Through the graphics model of the object's node; 0 without one.
    int HighlightEntity(const OdDbObject* pObject, bool bHighlight,
                        const OdDbFullSubentPath* pPath) override;
    // Whether the drawable a view gate draws carries a highlight style.
    bool IsHighlighted(const OdRxObject* pDrawContext) const override;

    // The program's undo controllers answer for their own records.
    const OdBinaryData& GetRecordData(OdDbUndoController* pController, OdUInt32 index) override;
    OdUInt32 GetRecordCount(OdDbUndoController* pController) override;

    using CTqDbExtension::SetBoundaryInverted;
    void SetBoundaryInverted(int nCount, const OdGePoint2d* pPoints) override;

    // Constraints through the kernel's constraint utilities, when the
    // constraints module installed them.
    bool IsConstraintsEnabled() const override;
    bool DrawDimensionalConstraintIcon(const OdRxObject* pDimension,
                                       OdRxObject* pDrawContext) override;
    bool IsConstrainedDimension(const OdRxObject* pDimension) override;
    bool DrawDynamicConstraint(const OdRxObject* pDimension, OdRxObject* pDrawContext) override;
    void ConstraintAuditDatabase(OdDbDatabase* pDb, OdDbAuditInfo* pAuditInfo) override;
    OdResBufPtr GetConstraintBlockParameter(const OdString& blockName,
                                            const OdString& parameterName,
                                            const OdGeMatrix3d& xform) override;
    bool SetConstraintBlockParameter(const OdString& blockName, const OdString& parameterName,
                                     const OdResBuf* pValue, const OdGeMatrix3d& xform) override;
    bool EvaluateConstraintBlockParameterFromGripPoint(const OdString& name,
                                                       const OdGePoint3d& gripPoint) override;
    bool IsDynamicDimensionVisibleOnLoading(const OdRxObject* pDimension) override;

    // Through the kernel's modification-filter manager, when installed.
    void AddModificationFilter(OdRxObject* pFilter) override;
    void RemoveModificationFilter(OdRxObject* pFilter) override;
    bool ApplyModificationFilters(OdDbObjectIdArray& ids) override;

    // The render library's check, for the PDF export's hatches.
    bool CheckPattern(const std::vector<OdDbHatch::PatternLine>& lines, double scale) override;

    // The folder "Fonts" beside the program's folder, cleaned.
    OdString GetPDFFontsPath() const override;
    // Files are compared as the hub's FindFile resolves them (as drawings,
    // for the host drawing) and as Qt's file information compares them; a
    // name FindFile cannot resolve is no file. True when a reference
    // nested in pBlock's, at any depth, resolves to pBlock's own file; the
    // command line then says so. A reference the graph of pDb does not
    // know, or a node with neither drawing nor block, is reported to the
    // kit's assertion handler and counts as no cycle. A node already on
    // the path being searched is not entered again, so the search ends on
    // any graph.
    bool XrefHasCircularReference(OdDbDatabase* pDb, const OdDbBlockTableRecord* pBlock) override;
    // By the block's name (ignoring case), else by its entities not erased
    // in order: an insertion of the block itself, or of a block that has
    // such references in turn. A block already on the path being searched
    // is not walked again. False for an id that is no block.
    bool BlockHasSelfReferences(const OdDbObjectId& blockId, const OdString& name) override;
};
