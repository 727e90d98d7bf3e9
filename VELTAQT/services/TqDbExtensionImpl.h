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
};
