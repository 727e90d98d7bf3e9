#pragma once

#include <kit/TqExport.h>

#include "TqEntityOutline.h"
#include "TqGsGroupedDataManager.h"

#include <kernel/TqDeviceReactor.h>

#include <kit/OdDbObjectId.h>

#include <map>
#include <memory>
#include <vector>

class OdDbDatabase;
class QDataStream;

// The cached graphics of one drawing: per entity, the outline strokes
// built for it (CTqEntityOutline's polylines, in drawing coordinates),
// which may be put on disk (Serialize, then CleanUpSerializedData) and read
// back. Whatever is cached can be built again, so drawing works with the
// cache full, empty or on disk. Beside it the model keeps what its callers
// set and count on: its drawing, its option switch, how often it was told
// to drop the cache, and the last layout switch it heard of. It watches the
// display devices that show its drawing.
// TODO(rendering): the display list takes the strokes it draws from here.
class TQ_EXPORT CTqGsModelImpl : public CTqDeviceReactor
{
public:
    // The model of pDb. The drawing owns the model and outlives it.
    static std::unique_ptr<CTqGsModelImpl> CreateModel(OdDbDatabase* pDb);

    ~CTqGsModelImpl() override;

    // The model made for pDb that lives longest (the first made); null when
    // none lives. GUI thread only.
    static CTqGsModelImpl* ModelOf(const OdDbDatabase* pDb);

    OdDbDatabase* GetDatabase() const { return m_pDb; }

    using Strokes = std::vector<CTqEntityOutline::Polyline>;
    // Keeps the strokes built for the entity, replacing earlier ones. An
    // id of another drawing is not kept: the cache names entities by
    // handle within its own drawing.
    void CacheStrokes(const OdDbObjectId& id, Strokes strokes);
    // The entity's cached strokes; null when none are cached.
    const Strokes* GetCachedStrokes(const OdDbObjectId& id) const;
    size_t GetCachedEntityCount() const { return m_strokes.size(); }

    // Writes the cache to the stream; false when the stream failed.
    bool Serialize(QDataStream& stream) const;
    // Reads what Serialize wrote back into the cache; an entity cached
    // meanwhile keeps its newer strokes. False, with the cache as it was,
    // when the data is not whole or not of this format.
    bool Deserialize(QDataStream& stream);
    // The cache is on disk now: frees it from memory.
    void CleanUpSerializedData();

    // The option the document switches on while a device shows the drawing.
    void SetOption(int value) { m_option = value; }
    int GetOption() const { return m_option; }

    // Drops the cached graphics of pDb (its strokes); a drawing that is not
    // this model's leaves the cache alone and is not counted.
    void Clear(OdDbDatabase* pDb);
    int GetClearCount() const { return m_nClears; }

    // FIELDDISPLAY changed: the fields shown in pView are drawn again with
    // or without their background. No primitives are cached, so the call
    // is counted and the view kept for the caller to see.
    void ApplyFIELDDISPLAYChanges(OdGsView* pView);
    int GetFieldDisplayChangeCount() const { return m_nFieldDisplayChanges; }
    OdGsView* GetLastFieldDisplayView() const { return m_pLastFieldDisplayView; }

    // The device switched to another layout.
    void LayoutSwitched(int from, int to);
    int GetLayoutSwitchCount() const { return m_nLayoutSwitches; }

    // The flag words the views keep for the drawing's objects (how an object
    // is drawn apart from its own properties: 8 while a reference edit
    // fades it, 0x20 while it is hidden from display). Each id's word has
    // the bits of clearFlags cleared and then those of setFlags set; a
    // word that comes to 0 is forgotten. A null id has a word as any other.
    void SetEntitiesFlags(const std::vector<OdDbObjectId>& ids, OdUInt32 setFlags,
                          OdUInt32 clearFlags);
    // The object's word; 0 for one never flagged.
    OdUInt32 GetEntityFlags(const OdDbObjectId& id) const;

    CTqGsGroupedDataManager* GetGroupedDataManager() { return &m_groupedData; }

    // How many devices show the drawing now (views put on and taken off
    // any device this model watches).
    int GetViewCount() const { return m_nViews; }
    void ViewAdded(OdGsView* pView) override;
    void ViewRemoved(OdGsView* pView) override;

private:
    explicit CTqGsModelImpl(OdDbDatabase* pDb);

    OdDbDatabase* m_pDb;
    int m_option = 0;
    int m_nClears = 0;
    int m_nLayoutSwitches = 0;
    int m_nViews = 0;
    int m_nFieldDisplayChanges = 0;
    OdGsView* m_pLastFieldDisplayView = nullptr;   // not owned; may be gone
    CTqGsGroupedDataManager m_groupedData;
    std::map<OdDbObjectId, OdUInt32> m_entityFlags;   // no zero words
    std::map<OdUInt64, Strokes> m_strokes;             // by entity handle
};
