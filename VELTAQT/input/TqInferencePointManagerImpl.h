#pragma once

#include <kit/TqExport.h>

#include <kernel/TqInferencePointManager.h>

#include <kit/OdArray.h>
#include <kit/OdDbObjectId.h>

#include <map>

// The program's temporary inference points: per drawing, the ids of the
// point entities placed, in the order they were placed. A drawing has a
// list from AddDatabase to RemoveDatabase; operations on one without a
// list do nothing, and an id that no longer opens as a point is passed
// over. The entities belong to the drawing: dropping a list leaves them.
class TQ_EXPORT CTqInferencePointManagerImpl : public CTqInferencePointManager
{
public:
    CTqInferencePointManagerImpl() = default;
    ~CTqInferencePointManagerImpl() override;

    CTqInferencePointManagerImpl(const CTqInferencePointManagerImpl&) = delete;
    CTqInferencePointManagerImpl& operator=(const CTqInferencePointManagerImpl&) = delete;

    void Add(OdDbDatabase* pDb, const OdGePoint3d& point) override;
    // Each visible point is offered as a tracking base point to the
    // input-point manager of pHitTestInfo, unless the hit test keeps the
    // tracking aids out; nothing without a hit test, and the pass stops
    // when pView's coordinate system cannot be taken.
    void AddTempPoints(OdDbDatabase* pDb, OdGsView* pView,
                       CTqHitTestInfoImpl* pHitTestInfo) override;
    // Also clears away the dictionary older drawings kept points in.
    void Clear(OdDbDatabase* pDb) override;
    // The points are offered to the hit test of the document that holds
    // the drawing; to none when no document does.
    void Show(OdDbDatabase* pDb, OdGsView* pView) override;
    void Hide(OdDbDatabase* pDb) override;

    // An empty list for the drawing; one it has stays as it is.
    void AddDatabase(OdDbDatabase* pDb);
    // Forgets the drawing's list; its point entities stay in the drawing.
    void RemoveDatabase(OdDbDatabase* pDb);
    // The drawing's list; false, with ids untouched, when it has none.
    bool GetEntities(OdDbDatabase* pDb, OdArray<OdDbObjectId>& ids) const;
    // Erases the dictionary under TQ_INFERENCE_POINTS of the named-objects
    // dictionary and its entries, when the drawing holds one.
    void Erase(OdDbDatabase* pDb);

private:
    void SetVisibility(OdDbDatabase* pDb, bool bVisible);

    std::map<OdDbDatabase*, OdArray<OdDbObjectId>> m_points;   // drawings not owned
};
