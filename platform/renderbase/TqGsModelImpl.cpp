#include "TqGsModelImpl.h"

#include <QDataStream>

#include <algorithm>

namespace {

// The living models, oldest first, so that a drawing's graphics can be
// found from the drawing alone.
std::vector<CTqGsModelImpl*>& livingModels()
{
    static std::vector<CTqGsModelImpl*> s_models;
    return s_models;
}

// Written first, so that data of another kind or of an older layout is
// refused rather than misread.
constexpr quint32 kStreamTag = 0x54514753;   // "TQGS"
constexpr quint32 kStreamVersion = 1;

enum StrokeFlag : quint8 {
    kClosed = 1,
    kFilled = 2,
    kTextBox = 4,
    kOwnDashes = 8,
};

// The least a stroke and a point take in the stream: a count read from
// damaged data that the rest of the stream cannot hold is refused before
// anything is allocated for it.
constexpr qint64 kStrokeBytes = 1 + 4;
constexpr qint64 kPointBytes = 2 * 8;
constexpr qint64 kEntityBytes = 8 + 4;

// Whether the stream's device still holds count items of itemBytes; a
// stream without a device (or a sequential one) cannot tell, so it is
// believed and the reading stops at the end instead.
bool mayHold(QDataStream& stream, quint32 count, qint64 itemBytes)
{
    const QIODevice* pDevice = stream.device();
    if (!pDevice || pDevice->isSequential())
        return true;
    return static_cast<qint64>(count) * itemBytes <= pDevice->bytesAvailable();
}

} // namespace

std::unique_ptr<CTqGsModelImpl> CTqGsModelImpl::CreateModel(OdDbDatabase* pDb)
{
    return std::unique_ptr<CTqGsModelImpl>(new CTqGsModelImpl(pDb));
}

CTqGsModelImpl::CTqGsModelImpl(OdDbDatabase* pDb) : m_pDb(pDb)
{
    livingModels().push_back(this);
}

CTqGsModelImpl::~CTqGsModelImpl()
{
    std::vector<CTqGsModelImpl*>& models = livingModels();
    models.erase(std::remove(models.begin(), models.end(), this), models.end());
}

CTqGsModelImpl* CTqGsModelImpl::ModelOf(const OdDbDatabase* pDb)
{
    if (!pDb)
        return nullptr;
    for (CTqGsModelImpl* pModel : livingModels()) {
        if (pModel->m_pDb == pDb)
            return pModel;
    }
    return nullptr;
}

void CTqGsModelImpl::Clear(OdDbDatabase* pDb)
{
    if (pDb != m_pDb)
        return;
    ++m_nClears;
    m_strokes.clear();
}

void CTqGsModelImpl::CacheStrokes(const OdDbObjectId& id, Strokes strokes)
{
    if (id.isNull() || id.database() != m_pDb)
        return;
    m_strokes[static_cast<OdUInt64>(id.getHandle())] = std::move(strokes);
}

const CTqGsModelImpl::Strokes* CTqGsModelImpl::GetCachedStrokes(const OdDbObjectId& id) const
{
    if (id.database() != m_pDb)
        return nullptr;
    const auto found = m_strokes.find(static_cast<OdUInt64>(id.getHandle()));
    return found == m_strokes.end() ? nullptr : &found->second;
}

bool CTqGsModelImpl::Serialize(QDataStream& stream) const
{
    stream << kStreamTag << kStreamVersion << static_cast<quint32>(m_strokes.size());
    for (const auto& [handle, strokes] : m_strokes) {
        stream << static_cast<quint64>(handle) << static_cast<quint32>(strokes.size());
        for (const CTqEntityOutline::Polyline& stroke : strokes) {
            const quint8 flags = (stroke.bClosed ? kClosed : 0) | (stroke.bFilled ? kFilled : 0)
                                 | (stroke.bTextBox ? kTextBox : 0)
                                 | (stroke.bOwnDashes ? kOwnDashes : 0);
            stream << flags << static_cast<quint32>(stroke.points.size());
            for (const OdGePoint2d& point : stroke.points)
                stream << point.x << point.y;
        }
        if (stream.status() != QDataStream::Ok)
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

bool CTqGsModelImpl::Deserialize(QDataStream& stream)
{
    quint32 tag = 0;
    quint32 version = 0;
    quint32 entityCount = 0;
    stream >> tag >> version >> entityCount;
    if (stream.status() != QDataStream::Ok || tag != kStreamTag || version != kStreamVersion
        || !mayHold(stream, entityCount, kEntityBytes))
        return false;

    std::map<OdUInt64, Strokes> incoming;
    for (quint32 entity = 0; entity < entityCount; ++entity) {
        quint64 handle = 0;
        quint32 strokeCount = 0;
        stream >> handle >> strokeCount;
        if (stream.status() != QDataStream::Ok || !mayHold(stream, strokeCount, kStrokeBytes))
            return false;
        Strokes strokes(strokeCount);
        for (CTqEntityOutline::Polyline& stroke : strokes) {
            quint8 flags = 0;
            quint32 pointCount = 0;
            stream >> flags >> pointCount;
            if (stream.status() != QDataStream::Ok || !mayHold(stream, pointCount, kPointBytes))
                return false;
            stroke.bClosed = flags & kClosed;
            stroke.bFilled = flags & kFilled;
            stroke.bTextBox = flags & kTextBox;
            stroke.bOwnDashes = flags & kOwnDashes;
            stroke.points.resize(pointCount);
            for (OdGePoint2d& point : stroke.points)
                stream >> point.x >> point.y;
        }
        if (stream.status() != QDataStream::Ok)
            return false;
        incoming[handle] = std::move(strokes);
    }
    // Strokes cached while these were on disk are newer: they stay.
    for (auto& [handle, strokes] : incoming)
        m_strokes.emplace(handle, std::move(strokes));
    return true;
}

void CTqGsModelImpl::CleanUpSerializedData()
{
    m_strokes.clear();
}

void CTqGsModelImpl::ApplyFIELDDISPLAYChanges(OdGsView* pView)
{
    ++m_nFieldDisplayChanges;
    m_pLastFieldDisplayView = pView;
}

void CTqGsModelImpl::LayoutSwitched(int, int)
{
    ++m_nLayoutSwitches;
}

void CTqGsModelImpl::ViewAdded(OdGsView*)
{
    ++m_nViews;
}

void CTqGsModelImpl::ViewRemoved(OdGsView*)
{
    if (m_nViews > 0)
        --m_nViews;
}

void CTqGsModelImpl::SetEntitiesFlags(const std::vector<OdDbObjectId>& ids, OdUInt32 setFlags,
                                      OdUInt32 clearFlags)
{
    for (const OdDbObjectId& id : ids) {
        const auto found = m_entityFlags.find(id);
        const OdUInt32 word = found == m_entityFlags.end() ? 0u : found->second;
        const OdUInt32 changed = (word & ~clearFlags) | setFlags;
        if (changed != 0)
            m_entityFlags[id] = changed;
        else if (found != m_entityFlags.end())
            m_entityFlags.erase(found);
    }
}

OdUInt32 CTqGsModelImpl::GetEntityFlags(const OdDbObjectId& id) const
{
    const auto found = m_entityFlags.find(id);
    return found == m_entityFlags.end() ? 0u : found->second;
}
