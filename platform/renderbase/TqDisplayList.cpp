#include "TqDisplayList.h"

#include "TqAciColors.h"
#include "TqModelSpace.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLinetypeTableRecord.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbRay.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdDbXline.h>
#include <kit/OdRxObjectImpl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <unordered_set>

namespace {

// Extents measured from an outline: first coarse to learn the entity's
// size, then at this fraction of its size, so a huge circle costs no more
// chords than a small one.
constexpr double kCoarseChordError = 1e300;
constexpr double kRelativeChordError = 1e-4;

OdUInt64 Key(const OdDbObjectId& id)
{
    return static_cast<OdUInt64>(id.getHandle());
}

// Construction lines and rays reach without end: they never count for the
// extents and are never culled.
bool IsUnbounded(const OdDbEntity& entity)
{
    return entity.isKindOf(OdDbXline::desc()) || entity.isKindOf(OdDbRay::desc());
}

double Diagonal(const OdGeExtents2d& extents)
{
    return extents.minPoint().distanceTo(extents.maxPoint());
}

// How much a transform scales lengths in the plan on average: the square
// root of its 2D part's area scale.
double MeanPlanScale(const OdGeMatrix3d& transform)
{
    const double det = transform(0, 0) * transform(1, 1) - transform(0, 1) * transform(1, 0);
    const double scale = std::sqrt(std::abs(det));
    return scale > 0.0 && std::isfinite(scale) ? scale : 1.0;
}

} // namespace

// Told of every change of the watched database; it only marks what the
// next Sync() must do, since the objects it hears of may still be open.
class CTqDisplayList::CWatcher : public OdDbDatabaseReactor
{
public:
    CWatcher() { ++s_nAlive; }
    ~CWatcher() override { --s_nAlive; }

    static inline std::atomic<int> s_nAlive{0};

    OdDbObjectId modelSpaceId;
    OdDbObjectId layerTableId;
    OdDbObjectId linetypeTableId;
    OdDbObjectId viewportTableId;
    std::unordered_set<OdUInt64> changed;   // entities of model space
    std::set<OdDbObjectId> owners;          // of other changed entities
    bool bMembers = false;                  // entities were added or erased
    bool bRestyle = false;                  // layers, linetypes, LTSCALE
    bool bRemeasure = false;                // anything else: everything again
    std::function<void()> callback;
    std::function<void()> regenCallback;

    void Heard(const OdDbObject* pObject, bool bMembership)
    {
        // What a view shows is none of what is drawn: a zoom, or the view
        // written into its record, costs no measuring.
        if (OdDbViewportTableRecord::cast(pObject) || pObject->objectId() == viewportTableId)
            return;
        if (const OdDbEntity* pEntity = OdDbEntity::cast(pObject).get()) {
            const OdDbObjectId owner = pEntity->ownerId();
            if (owner.isNull() || owner == modelSpaceId) {
                if (bMembership)
                    bMembers = true;
                else
                    changed.insert(Key(pObject->objectId()));
            } else {
                // A vertex or attribute of an entity, an entity of a block
                // definition or of a sheet: Sync() tells them apart, since
                // the owner may be open now.
                owners.insert(owner);
            }
        } else if (pObject->objectId() == modelSpaceId) {
            bMembers = true;
        } else if (const OdDbBlockTableRecord* pBlock = OdDbBlockTableRecord::cast(pObject).get()) {
            // A sheet's entities are none of the view's; a block's may be.
            if (!pBlock->isLayout())
                bRemeasure = true;
        } else if (OdDbLayerTableRecord::cast(pObject) || OdDbLinetypeTableRecord::cast(pObject)
                   || pObject->objectId() == layerTableId
                   || pObject->objectId() == linetypeTableId) {
            bRestyle = true;
        } else {
            bRemeasure = true;
        }
        Tell();
    }

    void Tell()
    {
        if (callback)
            callback();
    }

    void objectAppended(const OdDbDatabase*, const OdDbObject* pObject) override
    {
        Heard(pObject, true);
    }
    void objectUnAppended(const OdDbDatabase*, const OdDbObject* pObject) override
    {
        Heard(pObject, true);
    }
    void objectReAppended(const OdDbDatabase*, const OdDbObject* pObject) override
    {
        Heard(pObject, true);
    }
    void objectOpenedForModify(const OdDbDatabase*, const OdDbObject* pObject) override
    {
        Heard(pObject, false);
    }
    void objectModified(const OdDbDatabase*, const OdDbObject* pObject) override
    {
        Heard(pObject, false);
    }
    void objectErased(const OdDbDatabase*, const OdDbObject* pObject, bool) override
    {
        Heard(pObject, true);
    }
    void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
    {
        if (name.iCompare(L"LTSCALE") == 0)
            bRestyle = true;
        Tell();   // GRIDMODE, LWDISPLAY and the like only change the painting
    }
    void regenRequested(const OdDbDatabase*) override
    {
        bRemeasure = true;
        Tell();
        if (regenCallback)
            regenCallback();
    }
};

CTqDisplayList::CTqDisplayList(OdDbDatabase* pDatabase) : m_pDatabase(pDatabase)
{
    if (!pDatabase)
        return;
    m_pWatcher = OdRxObjectImpl<CWatcher>::createObject();
    m_pWatcher->modelSpaceId = pDatabase->getModelSpaceId();
    m_pWatcher->layerTableId = pDatabase->getLayerTableId();
    m_pWatcher->linetypeTableId = pDatabase->getLinetypeTableId();
    m_pWatcher->viewportTableId = pDatabase->getViewportTableId();
    pDatabase->addReactor(m_pWatcher.get());
}

CTqDisplayList::~CTqDisplayList()
{
    if (m_pWatcher)
        m_pDatabase->removeReactor(m_pWatcher.get());
}

int CTqDisplayList::GetWatcherCount()
{
    return CWatcher::s_nAlive;
}

void CTqDisplayList::SetChangedCallback(std::function<void()> callback)
{
    if (m_pWatcher)
        m_pWatcher->callback = std::move(callback);
}

void CTqDisplayList::SetRegenCallback(std::function<void()> callback)
{
    if (m_pWatcher)
        m_pWatcher->regenCallback = std::move(callback);
}

void CTqDisplayList::Sync()
{
    if (!m_pWatcher)
        return;
    CWatcher& watcher = *m_pWatcher;
    for (const OdDbObjectId& ownerId : watcher.owners) {
        if (m_indexOf.count(Key(ownerId)) != 0) {
            watcher.changed.insert(Key(ownerId));   // a part of a model-space entity
            continue;
        }
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(ownerId.openObject().get());
        if (pBlock && pBlock->isLayout())
            continue;   // a sheet's entity: not in the model
        // A block definition every reference may show, or a part of one.
        watcher.bRemeasure = true;
        break;
    }
    watcher.owners.clear();
    const bool bRestyle = watcher.bRestyle || watcher.bRemeasure || !m_bBuilt;
    if (bRestyle) {
        m_layers.clear();
        m_patterns.clear();
        m_ltscale = 1.0;
        try {
            m_ltscale = m_pDatabase->headerValue(OdString(L"LTSCALE"))->getDouble();
        } catch (...) {
        }
        if (!(m_ltscale > 0.0) || !std::isfinite(m_ltscale))
            m_ltscale = 1.0;
        const OdDbHostAppServices* pServices = m_pDatabase->appServices();
        m_defaultLineWeight = pServices ? static_cast<int>(pServices->getLWDEFAULT()) : 25;
        if (m_defaultLineWeight < 0)
            m_defaultLineWeight = 25;
        m_byLayerLinetypeId = m_pDatabase->getLinetypeByLayerId();
        m_byBlockLinetypeId = m_pDatabase->getLinetypeByBlockId();
    }
    const bool bChanged =
        !m_bBuilt || watcher.bMembers || watcher.bRemeasure || watcher.bRestyle || !watcher.changed.empty();
    if (!bChanged)
        return;
    if (!m_bBuilt || watcher.bMembers || watcher.bRemeasure) {
        // The members in drawing order; entries of unchanged entities are kept.
        std::vector<Entry> entries;
        std::unordered_map<OdUInt64, size_t> indexOf;
        const OdDbBlockTableRecordPtr pSpace = TqOpenModelSpace(m_pDatabase);
        if (pSpace) {
            for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step()) {
                const OdDbObjectId id = pIt->objectId();
                const OdUInt64 key = Key(id);
                const auto kept = m_indexOf.find(key);
                Entry entry;
                const bool bKeep = kept != m_indexOf.end() && !watcher.bRemeasure
                                   && watcher.changed.count(key) == 0;
                if (bKeep) {
                    entry = std::move(m_entries[kept->second]);
                } else {
                    entry.id = id;
                    Measure(entry);
                }
                if (bRestyle && bKeep)
                    ResolvePens(entry);
                indexOf[key] = entries.size();
                entries.push_back(std::move(entry));
            }
        }
        m_entries = std::move(entries);
        m_indexOf = std::move(indexOf);
    } else {
        for (const OdUInt64 key : watcher.changed) {
            const auto found = m_indexOf.find(key);
            if (found == m_indexOf.end())
                continue;
            Entry& entry = m_entries[found->second];
            Measure(entry);
        }
        if (watcher.bRestyle) {
            for (Entry& entry : m_entries)
                ResolvePens(entry);
        }
    }
    watcher.changed.clear();
    watcher.bMembers = watcher.bRestyle = watcher.bRemeasure = false;
    m_bBuilt = true;
    m_bExtentsKept = false;
}

void CTqDisplayList::Measure(Entry& entry)
{
    ++m_nMeasures;
    entry.extents = OdGeExtents2d();
    entry.bUnbounded = false;
    entry.outline = CTqEntityOutline();
    entry.chordError = 0.0;
    entry.leafPens.clear();
    const OdDbEntityPtr pEntity = OdDbEntity::cast(entry.id.openObject().get());
    if (pEntity) {
        OdGeExtents3d extents;
        if (IsUnbounded(*pEntity)) {
            entry.bUnbounded = true;
        } else if (pEntity->getGeomExtents(extents) == eOk && extents.isValidExtents()) {
            entry.extents.set(OdGePoint2d(extents.minPoint().x, extents.minPoint().y),
                              OdGePoint2d(extents.maxPoint().x, extents.maxPoint().y));
        } else {
            // An entity that cannot measure itself (one kept as read) is
            // measured by its outline: a coarse one gives the size, a fine
            // one (relative to it) the extents.
            BuildOutline(entry, kCoarseChordError);
            const double size = Diagonal(entry.outline.Extents());
            if (size > 0.0 && std::isfinite(size))
                BuildOutline(entry, size * kRelativeChordError);
            entry.extents = entry.outline.Extents();
        }
    }
    ResolvePens(entry);
}

void CTqDisplayList::BuildOutline(Entry& entry, double chordError)
{
    const OdDbEntityPtr pEntity = OdDbEntity::cast(entry.id.openObject().get());
    entry.outline = CTqEntityOutline(pEntity.get(), chordError);
    entry.chordError = chordError;
    ++m_nOutlineBuilds;
}

void CTqDisplayList::EnsureOutline(Entry& entry, double chordError)
{
    if (entry.chordError > 0.0 && entry.chordError < 2.0 * chordError
        && entry.chordError > 0.5 * chordError)
        return;
    BuildOutline(entry, chordError);
    // The leaves are the same at any level of detail, and so their pens.
    if (entry.leafPens.size() != entry.outline.Leaves().size())
        ResolveLeafPens(entry);
}

const CTqDisplayList::LayerInfo& CTqDisplayList::Layer(const OdDbObjectId& id)
{
    const OdUInt64 key = Key(id);
    const auto found = m_layers.find(key);
    if (found != m_layers.end())
        return found->second;
    LayerInfo info;
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(id.openObject().get());
    if (pLayer) {
        info.bZero = pLayer->getName() == OdString(L"0");
        // A negative colour is how a file says the layer is off.
        info.bOff = pLayer->isOff() || pLayer->colorIndex() < 0;
        info.bFrozen = pLayer->isFrozen();
        info.colorIndex = std::abs(pLayer->colorIndex());
        info.lineWeight = pLayer->lineWeight();
        info.linetypeId = pLayer->linetypeObjectId();
    }
    return m_layers.emplace(key, info).first->second;
}

const CTqLinetypeDasher& CTqDisplayList::Pattern(const OdDbObjectId& id)
{
    const OdUInt64 key = Key(id);
    const auto found = m_patterns.find(key);
    if (found != m_patterns.end())
        return found->second;
    std::vector<double> elements;
    const OdDbLinetypeTableRecordPtr pLinetype =
        OdDbLinetypeTableRecord::cast(id.openObject().get());
    if (pLinetype) {
        for (int i = 0; i < pLinetype->numDashes(); ++i)
            elements.push_back(pLinetype->dashLengthAt(i));
    }
    return m_patterns.emplace(key, CTqLinetypeDasher(std::move(elements))).first->second;
}

// What a pen inherits from the reference that places an entity: its
// colour for "by block", its layer for entities on layer "0", and so on.
// The drawing itself passes foreground colour, continuous linetype and the
// default lineweight.
struct CTqDisplayList::Inherited
{
    Pen pen;
    OdDbObjectId layerId;
    bool bHidden = false;   // frozen or invisible: everything inside goes too
};

void CTqDisplayList::Resolve(const OdDbObjectId& id, const Inherited* pOuter,
                             double patternScale, Inherited& inner)
{
    inner = Inherited();
    const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
    if (!pEntity) {
        inner.bHidden = true;
        inner.pen.bShown = false;
        return;
    }
    inner.layerId = pEntity->layerId();
    const LayerInfo* pLayer = &Layer(inner.layerId);
    if (pLayer->bZero && pOuter && !pOuter->layerId.isNull()) {
        inner.layerId = pOuter->layerId;
        pLayer = &Layer(inner.layerId);
    }
    inner.bHidden = (pOuter && pOuter->bHidden) || pLayer->bFrozen || !pEntity->isVisible();
    Pen& pen = inner.pen;
    pen.bShown = !inner.bHidden && !pLayer->bOff;

    const int index = pEntity->colorIndex();
    if (pEntity->hasTrueColor()) {
        pen.rgb = 0xff000000u | pEntity->trueColor();
        pen.bForeground = false;
    } else if (index == OdDbEntity::kColorByBlock) {
        pen.rgb = pOuter ? pOuter->pen.rgb : qRgb(255, 255, 255);
        pen.bForeground = pOuter ? pOuter->pen.bForeground : true;
    } else {
        const int own = index == OdDbEntity::kColorByLayer ? pLayer->colorIndex : index;
        pen.bForeground = own == CTqAciColors::kForeground || own < 1 || own > 255;
        pen.rgb = CTqAciColors::Rgb(own);
    }

    int weight = pEntity->lineWeight();
    if (weight == OdDb::kLnWtByLayer)
        weight = pLayer->lineWeight;
    if (weight == OdDb::kLnWtByBlock)
        weight = pOuter ? pOuter->pen.lineWeight : OdDb::kLnWtByLwDefault;
    if (weight < 0)
        weight = m_defaultLineWeight;
    pen.lineWeight = weight;

    OdDbObjectId linetypeId = pEntity->linetypeId();
    if (linetypeId.isNull() || linetypeId == m_byLayerLinetypeId)
        linetypeId = pLayer->linetypeId;
    if (linetypeId == m_byBlockLinetypeId) {
        if (pOuter)
            pen.dasher = pOuter->pen.dasher;
    } else if (!linetypeId.isNull()) {
        const CTqLinetypeDasher& pattern = Pattern(linetypeId);
        if (!pattern.IsContinuous())
            pen.dasher = pattern.Scaled(m_ltscale * pEntity->linetypeScale() * patternScale);
    }
}

void CTqDisplayList::ResolvePens(Entry& entry)
{
    Inherited top;
    Resolve(entry.id, nullptr, 1.0, top);
    entry.pen = top.pen;
    ResolveLeafPens(entry);
}

void CTqDisplayList::ResolveLeafPens(Entry& entry)
{
    const std::vector<CTqEntityOutline::Leaf>& leaves = entry.outline.Leaves();
    entry.leafPens.clear();
    entry.leafPens.reserve(leaves.size());
    // The last leaf's path resolved, from the outermost reference in, each
    // inside the one before: the leaves of a block share the references
    // that place them, which are resolved once.
    std::vector<Inherited> chain;
    const std::vector<OdDbObjectId>* pChainPath = nullptr;
    double chainScale = 0.0;
    for (const CTqEntityOutline::Leaf& leaf : leaves) {
        if (leaf.path.empty()) {
            entry.leafPens.emplace_back();
            continue;
        }
        if (leaf.path.size() == 1 && leaf.path.front() == entry.id) {
            entry.leafPens.push_back(entry.pen);
            continue;
        }
        // The pattern scales with the leaf's block scale, all the way out.
        const double scale = MeanPlanScale(leaf.transform);
        std::size_t kept = 0;
        if (pChainPath && scale == chainScale) {
            while (kept < chain.size() && kept < leaf.path.size()
                   && (*pChainPath)[kept] == leaf.path[kept])
                ++kept;
        }
        chain.resize(kept);
        chain.reserve(leaf.path.size());
        for (std::size_t i = kept; i < leaf.path.size(); ++i) {
            chain.emplace_back();
            Resolve(leaf.path[i], i > 0 ? &chain[i - 1] : nullptr, scale, chain.back());
        }
        entry.leafPens.push_back(chain.back().pen);
        pChainPath = &leaf.path;
        chainScale = scale;
    }
}

void CTqDisplayList::DropOutlines()
{
    for (Entry& entry : m_entries) {
        entry.outline = CTqEntityOutline();
        entry.chordError = 0.0;
        entry.leafPens.clear();
    }
}

OdGeExtents2d CTqDisplayList::Extents()
{
    Sync();
    if (!m_bExtentsKept) {
        m_extents = OdGeExtents2d();
        for (const Entry& entry : m_entries) {
            if (!entry.bUnbounded)
                m_extents.addExt(entry.extents);
        }
        m_bExtentsKept = true;
    }
    return m_extents;
}
