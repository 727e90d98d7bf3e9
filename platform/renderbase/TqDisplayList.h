#pragma once

#include <kit/TqExport.h>

#include "TqEntityOutline.h"
#include "TqLinetypeDasher.h"

#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdGeExtents2d.h>

#include <QRgb>

#include <functional>
#include <unordered_map>
#include <vector>

class OdDbDatabase;

// What the view paints of a drawing's model space, one entry per entity in
// drawing order: its extents, the pens it is drawn with and its outline.
// Made once and then kept in step with the drawing: a reactor on the
// database marks what changed, and the next Sync() measures again only the
// entities that changed (a change to a layer or linetype resolves every
// pen again; a change to any other object but model space, such as a block
// definition, measures everything again; the viewport records, which say
// what a view shows and not what is drawn, change nothing). A regeneration
// the drawing asks for (OdDbDatabase::requestRegen) drops every entry and
// measures everything again too. Outlines are built lazily, at the
// level of detail the painter asks for, and kept while it stays within a
// factor of two, so a pan never builds one.
class TQ_EXPORT CTqDisplayList
{
public:
    // How an entity, or one leaf of a block reference, is drawn.
    struct Pen
    {
        QRgb rgb = qRgb(255, 255, 255);
        // Colour 7: black or white, whichever stands out from the background.
        bool bForeground = true;
        // In hundredths of a millimetre, resolved: never by layer, by block
        // or the default.
        int lineWeight = 0;
        // The linetype's pattern in drawing units, scaled by LTSCALE, the
        // entity's linetype scale and its block references' scale.
        CTqLinetypeDasher dasher;
        // False on a layer that is off or frozen, or inside a reference on
        // a frozen layer, or invisible.
        bool bShown = true;
    };

    struct Entry
    {
        OdDbObjectId id;
        // The box the entity is drawn in; invalid when it draws nothing or
        // reaches without end.
        OdGeExtents2d extents;
        // A construction line or ray: never culled, never fitted.
        bool bUnbounded = false;
        // The entity itself, for drawing it as a dot when it is tiny on
        // screen: its own pen (a block reference's colour and layer).
        Pen pen;
        // Built at chordError; none while chordError is 0.
        CTqEntityOutline outline;
        double chordError = 0.0;
        // One per leaf of the outline.
        std::vector<Pen> leafPens;
    };

    // Watches pDatabase (null: an empty list) for the list's life, and
    // holds it: a drawing the list shows is never freed under it, so its
    // address names it until the list goes.
    explicit CTqDisplayList(OdDbDatabase* pDatabase);
    // Stops watching: the database no longer tells the list of anything.
    ~CTqDisplayList();

    CTqDisplayList(const CTqDisplayList&) = delete;
    CTqDisplayList& operator=(const CTqDisplayList&) = delete;

    OdDbDatabase* GetDatabase() const { return m_pDatabase.get(); }
    // Called after every change the list hears of, while it happens.
    void SetChangedCallback(std::function<void()> callback);
    // Called when the drawing asks for a regeneration, after the list has
    // marked everything to be measured again: Extents() then measures.
    void SetRegenCallback(std::function<void()> callback);

    // Brings the entries up to date with the drawing.
    void Sync();
    // The entries as the last Sync() left them.
    std::vector<Entry>& Entries() { return m_entries; }
    // The entry's outline at a chord error (drawing units) within a factor
    // of two of chordError, built when the kept one is not.
    void EnsureOutline(Entry& entry, double chordError);

    // Frees every outline; each is built again when it is next painted.
    void DropOutlines();

    // The box around every bounded entity of model space (after a Sync());
    // invalid when there is none.
    OdGeExtents2d Extents();

    // How many outlines were built: a seam for tests.
    int GetOutlineBuildCount() const { return m_nOutlineBuilds; }
    // How many times an entity was measured: a seam for tests.
    int GetMeasureCount() const { return m_nMeasures; }
    // How many lists' watchers are alive, of every list and database: one
    // a database kept after its list went would stay counted. A seam for
    // tests.
    static int GetWatcherCount();

private:
    class CWatcher;
    // What a pen needs of a layer.
    struct LayerInfo
    {
        bool bZero = false;       // layer "0": inside a block, the reference's layer counts
        bool bOff = false;
        bool bFrozen = false;
        int colorIndex = 7;
        int lineWeight = -3;
        OdDbObjectId linetypeId;
    };

    struct Inherited;

    void Measure(Entry& entry);
    // The entry's own pen, then its leaves'.
    void ResolvePens(Entry& entry);
    void ResolveLeafPens(Entry& entry);
    // The pen of the entity id inside what places it (pOuter; null at the
    // top), its linetype scaled by patternScale besides.
    void Resolve(const OdDbObjectId& id, const Inherited* pOuter, double patternScale,
                 Inherited& inner);
    void BuildOutline(Entry& entry, double chordError);
    const LayerInfo& Layer(const OdDbObjectId& id);
    const CTqLinetypeDasher& Pattern(const OdDbObjectId& id);

    OdSmartPtr<OdDbDatabase> m_pDatabase;
    OdSmartPtr<CWatcher> m_pWatcher;            // a reactor of m_pDatabase
    std::vector<Entry> m_entries;
    std::unordered_map<OdUInt64, size_t> m_indexOf;   // by handle
    bool m_bBuilt = false;
    OdGeExtents2d m_extents;
    bool m_bExtentsKept = false;
    int m_nOutlineBuilds = 0;
    int m_nMeasures = 0;
    // Resolved records, kept until a layer or linetype changes.
    std::unordered_map<OdUInt64, LayerInfo> m_layers;
    std::unordered_map<OdUInt64, CTqLinetypeDasher> m_patterns;
    double m_ltscale = 1.0;
    int m_defaultLineWeight = 25;
    OdDbObjectId m_byLayerLinetypeId;
    OdDbObjectId m_byBlockLinetypeId;
};
