#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

#include <kit/OdDbEntity.h>
#include <kit/OdDbFullSubentPath.h>
#include <kit/OdGePoint3d.h>

#include <QPoint>

class CTqHitTestInfoImpl;
class CTqInputPointManagerImpl;
class CTqSelectionSetImplPrivate;
class CTqTrackerContext;

// The tracker of the intersection and apparent-intersection snap overrides
// (snap modes 6 and 12). It finds the one curve under each of two picks,
// intersects them (extended in 3D, or as they look along the view for the
// apparent kind), and hands the crossing nearest the cursor on screen to the
// input-point manager as the snap point, showing the snap's marker and name
// while the user aims at the first curve.
//
// It lives for one override: the first stage looks for the first curve; the
// override then switches to the second stage (SetSecondStage) and the next
// picks look for the second one. A pick over no curve or over several keeps
// no path, so the override can say nothing was found. The wrapped tracker
// (the command's, may be null, not owned) is updated and drawn first.
class TQ_EXPORT CTqUserIOExtendedIntersectionTracker : public CTqTracker
{
public:
    CTqUserIOExtendedIntersectionTracker(CTqTracker* pWrapped, int snapMode);
    ~CTqUserIOExtendedIntersectionTracker() override;

    // The cursor moved: the manager's primary point follows it, then the
    // tracker updates in its context.
    virtual void Update(const CTqTrackerContext& context, const CTqHitTestInfoImpl* pHitInfo);
    virtual void DrawTracker(const CTqTrackerContext& context, const CTqHitTestInfoImpl* pHitInfo) const;
    // TODO(dynamic dimensions): the base tracker draws no dynamic
    // dimensions, so there is nothing to forward yet.
    virtual void DrawDDTracker(const CTqTrackerContext& context, const CTqHitTestInfoImpl* pHitInfo) const;

    // The context SetValue and Paint work in, while the override runs; not
    // owned. Null: the base's hooks do nothing.
    void SetContext(CTqTrackerContext* pContext) { m_pContext = pContext; }

    CTqTracker* GetWrappedTracker() const { return m_pWrapped; }
    int GetSnapMode() const { return m_nSnapMode; }
    const OdDbFullSubentPath& GetFirstObject() const { return m_firstPath; }
    const OdDbFullSubentPath& GetSecondObject() const { return m_secondPath; }
    void SetSecondStage(bool bSecondStage);
    bool IsSecondStage() const { return m_bSecondStage; }
    bool IsIntersectionFound() const { return m_bFound; }
    const OdGePoint3d& GetIntersectionPoint() const { return m_intersection; }

    // One update of the search at the manager's primary point.
    void UpdateInternal(CTqInputPointManagerImpl* pManager, const CTqTrackerContext& view);

    // The path of the one curve in set; empty for none or several.
    // TODO(paper-space hit tests): a set has no results of the viewports of
    // a sheet yet, whose paths would begin with the viewport.
    static OdDbFullSubentPath GetEntityFromSSet(const CTqSelectionSetImplPrivate& set);
    // The entity at the end of path (not empty), or its subentity; inside
    // block references a copy placed as the references show it.
    static OdDbEntityPtr GetObject(const OdDbFullSubentPath& path);
    static bool _IsSelectionAvailable(const OdDbEntity* pEntity);

    // The base's hooks.
    void SetValue(const OdGePoint3d& point) override;
    void Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const override;

private:
    // Where the snap tooltip goes: below right of the cursor, in pixels.
    QPoint GetSnapToolTipPosition(const CTqTrackerContext& context) const;
    void HideToolTip() const;
    // The first nearest point of the first curve to the primary point.
    bool GetNearestOnFirst(const CTqTrackerContext& context, OdGePoint3d& nearest) const;
    // The path of the one curve within the snap aperture of the primary
    // point.
    // TODO(hit-test selection): the manager keeps the set under the cursor
    // (its selection of kind 1 is a request's); until then the tracker
    // hit-tests the drawing itself.
    static OdDbFullSubentPath HitTest(CTqInputPointManagerImpl* pManager, const CTqTrackerContext& view);

    CTqTracker* m_pWrapped;
    int m_nSnapMode;
    CTqTrackerContext* m_pContext = nullptr;
    OdDbFullSubentPath m_firstPath;
    OdDbFullSubentPath m_secondPath;
    OdGePoint3d m_firstPick;
    OdGePoint3d m_secondPick;
    bool m_bSecondStage = false;
    bool m_bFound = false;
    OdGePoint3d m_intersection;
};
