#pragma once

#include "TqExport.h"

#include "OdGeExtents3d.h"
#include "OdGePoint2dArray.h"
#include "OdGePoint3dArray.h"
#include "OdGeTol.h"
#include "OdResult.h"
#include "OdBinaryData.h"
#include "OdDbHatch.h"
#include "OdDbObjectIdArray.h"
#include "OdGeMatrix3d.h"
#include "OdGePoint2dArray.h"
#include "OdGePoint3d.h"
#include "OdGiRasterImage.h"
#include "OdResBuf.h"
#include "OdResult.h"
#include "OdSmartPtr.h"
#include "OdString.h"

class OdDbAuditInfo;
class OdDbBlockTableRecord;
class OdDbDatabase;
class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbArc;
class OdDbBlockReference;
class OdDbCircle;
class OdDbEllipse;
class OdDbEntity;
class OdDbLine;
class OdDbPolyline;
class OdDbRay;
class OdDbSpline;
class OdDbXline;
class OdGeCurve3d;
class OdDbFullSubentPath;
class OdDbObject;
class OdDbLayoutManagerReactor;
class OdDbPlotSettings;
class OdDbPlotSettingsValidator;
class OdDbUndoController;
class OdGsView;
class OdRxObject;

// The database hook of this kit build: questions the database code asks its
// host, and switches the host sets for it. Each operation's default is what
// the kit does when no hook is installed, so the host's class overrides only
// what it answers itself. The host owns the object and installs it with
// SetTqDbExtension for the time the kit runs. Not locked: the kit calls it
// on the thread that works on the drawing.
//
// TODO(kit): the kit's operations asking OnUndoGroupEnd, IsHighlighted (the
// kit draws no entity yet) and the constraint and undo-record forwards;
// until then only the program calls them.
class TQ_EXPORT CTqDbExtension
{
public:
    virtual ~CTqDbExtension() = 0;

    // The file name of a drawing as the host knows it; empty by default.
    virtual OdString getFilename(const OdDbDatabase* pDb) const;

    // Extents and curves: where a spline meets a curve. True when the
    // points where they meet were added to points; the kit answers false
    // (it does not intersect splines). count and tol are the caller's
    // hints.
    virtual bool intersectWith(const OdDbSpline* pSpline, const OdGeCurve3d* pCurve, int count,
                               OdGePoint3dArray& points, const OdGeTol& tol) const;
    // The box of an entity in world coordinates, as a result code: eOk,
    // eNotApplicable (no answer this way), eInvalidExtents, eNullExtents.
    // bFirst and bCache are the host's to interpret (how exact, whether
    // kept answers may be used). An entity's getGeomExtents asks the form
    // for any entity with the first flag clear and the second set. The kit
    // answers with the entity's ownGeomExtents and ignores the flags.
    virtual OdResult getGeomExtents(const OdDbLine* pLine, OdGeExtents3d& extents);
    virtual OdResult getGeomExtents(const OdDbXline* pXline, OdGeExtents3d& extents, bool bFirst);
    virtual OdResult getGeomExtents(const OdDbRay* pRay, OdGeExtents3d& extents, bool bFirst);
    virtual OdResult getGeomExtents(const OdDbArc* pArc, OdGeExtents3d& extents, bool bFirst, bool bCache);
    virtual OdResult getGeomExtents(const OdDbCircle* pCircle, OdGeExtents3d& extents, bool bCache);
    virtual OdResult getGeomExtents(const OdDbEllipse* pEllipse, OdGeExtents3d& extents, bool bFirst, bool bCache);
    virtual OdResult getGeomExtents(const OdDbPolyline* pPolyline, OdGeExtents3d& extents, bool bCache);
    virtual OdResult getGeomExtents(const OdDb2dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache);
    virtual OdResult getGeomExtents(const OdDb3dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache);
    virtual OdResult getGeomExtents(const OdDbSpline* pSpline, OdGeExtents3d& extents, bool bFirst, bool bCache);
    virtual OdResult getGeomExtents(const OdDbBlockReference* pReference, OdGeExtents3d& extents, bool bFirst,
                                    bool bCache);
    virtual OdResult getGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bFirst, bool bCache);
    // The box the graphics side already holds for the entity; the kit
    // keeps none: eNotApplicable.
    virtual OdResult GetSimplifiedExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents);

    // Object lifecycle notices; the kit needs no answer.
    virtual void OnObjectAboutToDestroy(const OdRxObject* pObject);
    virtual void OnObjectModified(const OdRxObject* pObject);
    virtual void OnObjectAppended(const OdRxObject* pObject);
    virtual void OnObjectUnappended(const OdRxObject* pObject);
    virtual void OnObjectReappended(const OdRxObject* pObject);
    virtual void OnObjectErased(const OdRxObject* pObject, bool bErasing);
    virtual void fire_layoutToBeActivated(OdDbDatabase* pDb, const OdString& layoutName);
    virtual void fire_layoutToBeDeactivated(OdDbDatabase* pDb, const OdString& layoutName);
    virtual void OnUndoGroupBegin(OdDbDatabase* pDb);
    virtual void OnUndoGroupEnd(OdDbDatabase* pDb);

    // Saving: the host can silence the kit's write notifications and tell
    // it the name the file is really written under.
    virtual bool& SuppressWriteFileEvents();
    virtual OdString& ActualWriteFileName();

    virtual void SetIsInsideXrefReload(bool bInside);
    virtual bool IsInsideXrefReload() const;

    // Counts embedded frames created since the last InitOle2FrameCount.
    virtual void OnOle2FrameCreate();
    virtual void InitOle2FrameCount();
    virtual int Ole2FrameCount() const;

    // Where PDF underlays look for fonts (empty: nowhere special), and
    // whether they may be attached at all (yes by default).
    virtual OdString GetPDFFontsPath() const;
    virtual bool IsPDFUnderlayEnabled() const;

    // A preview picture of the drawing for that size in pixels; the
    // second form renders it from the drawing's data. The kit keeps no
    // pictures: null by default.
    virtual OdGiRasterImagePtr GetThumbnailImage(OdDbDatabase* pDb, int width, int height);
    virtual OdGiRasterImagePtr GetThumbnailImage2(OdDbDatabase* pDb, int width, int height);

    // Drawing switches, all off by default.
    virtual void SetExtArcOn(bool bOn);
    virtual bool IsExtArcOn() const;
    virtual void EnableDrawAttDefs(bool bEnable);
    virtual bool IsDrawAttDefsEnabled() const;
    virtual void EnableDrawImageFrame(bool bEnable);
    virtual bool IsDrawImageFrameEnabled() const;

    // The boundary of an inverted clip: setting a non-empty point list
    // switches inversion on; GetBoundaryInverted answers whether it is on.
    virtual void SetBoundaryInverted(const OdGePoint2dArray& points);
    virtual bool GetBoundaryInverted(OdGePoint2dArray& points) const;
    void ClearBoundaryInverted();

    // Undo: whether undo is kept in a file (permanent) and whether a block
    // of undo records is being replayed (never, by default).
    virtual void EnablePermanentUndo(bool bEnable);
    virtual bool IsPermanentUndoEnabled() const;
    virtual bool IsUndoingBlock(const OdDbDatabase* pDb) const;

    // Queries the kit cannot answer itself: no by default.
    virtual bool IsConstraintsEnabled() const;
    virtual bool IsHighlighted(const OdRxObject* pObject) const;

    // Purging: the kit's candidates, which the host may narrow (the default
    // keeps them all), and the references the host holds on each: the host
    // adds its count to counts[i] for ids[i]; counts may be null. eOk.
    virtual OdResult purge(OdDbDatabase* pDb, OdDbObjectIdArray& ids);
    virtual OdResult countHardReferences(OdDbDatabase* pDb, const OdDbObjectIdArray& ids,
                                         OdUInt32* pCounts);

    // A layout switch for one reactor of the layout manager. Without the
    // hook, or by default, the kit tells the reactor itself; the kit's
    // reactor has no activation notice, so activation reaches no one.
    virtual void fire_layoutToBeActivated(OdDbLayoutManagerReactor* pReactor,
                                          const OdString& name, const OdDbObjectId& layoutId);
    virtual void fire_layoutToBeDeactivated(OdDbLayoutManagerReactor* pReactor,
                                            const OdString& name, const OdDbObjectId& layoutId);

    // Print settings the kit sets through a validator; eNotImplementedYet,
    // nothing changed, by default.
    virtual OdResult setPlotViewId(OdDbPlotSettingsValidator* pValidator,
                                   OdDbPlotSettings* pSettings, const OdDbObjectId& viewId);
    virtual OdResult setPlotPaperSize(OdDbPlotSettingsValidator* pValidator,
                                      OdDbPlotSettings* pSettings, double width, double height);
    virtual OdResult setMargins(OdDbPlotSettingsValidator* pValidator,
                                OdDbPlotSettings* pSettings, double left, double bottom,
                                double right, double top);
    virtual OdResult setStyleSheet(OdDbPlotSettingsValidator* pValidator,
                                   OdDbPlotSettings* pSettings, const OdString& styleSheetName);
    // The printable area and the paper of print settings; both empty by
    // default.
    virtual void GetPaperProperties(const OdDbPlotSettings* pSettings,
                                    OdArray<OdGePoint3d>& printable, OdArray<OdGePoint3d>& paper);

    // The graphics view that shows a drawing's model space (bModel) or
    // paper space; none by default.
    virtual OdSmartPtr<OdGsView> GetGsView(OdDbDatabase* pDb, bool bModel);

    // A record of a host undo controller, newest first, and how many it
    // holds; an empty record and 0 by default.
    virtual const OdBinaryData& GetRecordData(OdDbUndoController* pController, OdUInt32 index);
    virtual OdUInt32 GetRecordCount(OdDbUndoController* pController);

    // The inverted boundary as a point count and points; a count of 0
    // clears it.
    virtual void SetBoundaryInverted(int nCount, const OdGePoint2d* pPoints);

    // Highlights (bHighlight) or unhighlights an object, or the sub-entity
    // pPath names (null: the whole object); the graphics model's answer, 0
    // by default.
    virtual int HighlightEntity(const OdDbObject* pObject, bool bHighlight,
                                const OdDbFullSubentPath* pPath);

    // Constraints: none by default, so nothing is drawn, audited or found.
    virtual bool DrawDimensionalConstraintIcon(const OdRxObject* pDimension,
                                               OdRxObject* pDrawContext);
    virtual bool IsConstrainedDimension(const OdRxObject* pDimension);
    virtual bool DrawDynamicConstraint(const OdRxObject* pDimension, OdRxObject* pDrawContext);
    virtual void ConstraintAuditDatabase(OdDbDatabase* pDb, OdDbAuditInfo* pAuditInfo);
    virtual OdResBufPtr GetConstraintBlockParameter(const OdString& blockName,
                                                    const OdString& parameterName,
                                                    const OdGeMatrix3d& xform);
    virtual bool SetConstraintBlockParameter(const OdString& blockName,
                                             const OdString& parameterName,
                                             const OdResBuf* pValue, const OdGeMatrix3d& xform);
    virtual bool EvaluateConstraintBlockParameterFromGripPoint(const OdString& name,
                                                               const OdGePoint3d& gripPoint);
    virtual bool IsDynamicDimensionVisibleOnLoading(const OdRxObject* pDimension);

    // Filters that keep objects from change: none by default, so adding
    // and removing do nothing and nothing is filtered out (false).
    virtual void AddModificationFilter(OdRxObject* pFilter);
    virtual void RemoveModificationFilter(OdRxObject* pFilter);
    virtual bool ApplyModificationFilters(OdDbObjectIdArray& ids);

    // Whether a hatch pattern, as its lines stand, can be drawn line by line
    // at scale (drawing units to output units); yes by default.
    virtual bool CheckPattern(const std::vector<OdDbHatch::PatternLine>& lines, double scale);

    // Whether the external reference pBlock of the host drawing pDb reaches
    // its own file again through the references nested in it. Asked before
    // the reference's drawing is read: a cyclic reference stays unresolved.
    // No by default (the kit's own guard stops a file read twice).
    virtual bool XrefHasCircularReference(OdDbDatabase* pDb, const OdDbBlockTableRecord* pBlock);
    // Whether the block blockId is named name (ignoring case) or holds, at
    // any depth, an insertion of itself or of a block named name. Asked
    // before an insertion of blockId goes into the block named name: a yes
    // refuses it. No by default.
    virtual bool BlockHasSelfReferences(const OdDbObjectId& blockId, const OdString& name);

private:
    OdGePoint2dArray m_invertedBoundary;
    OdString m_actualWriteFileName;
    int m_nOle2Frames = 0;
    bool m_bSuppressWriteFileEvents = false;
    bool m_bInsideXrefReload = false;
    bool m_bExtArc = false;
    bool m_bDrawAttDefs = false;
    bool m_bDrawImageFrame = false;
    bool m_bBoundaryInverted = false;
    bool m_bPermanentUndo = false;
};

// The installed hook, not owned by the kit; null removes it. The getter is
// null while none is installed.
TQ_EXPORT void SetTqDbExtension(CTqDbExtension* pExtension);
TQ_EXPORT CTqDbExtension* GetTqDbExtension();
