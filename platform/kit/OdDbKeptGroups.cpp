#include "OdDbKeptGroups.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbDxfGroups.h"

namespace {

// The codes whose value the group filer hands out as one point item.
bool isPointCode(int code)
{
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210
           || (code >= 1010 && code <= 1013);
}

// Handles of other objects: kept as ids so they follow the objects when a
// file is written with new handles.
bool isIdCode(int code)
{
    return (code >= 320 && code <= 369) || (code >= 390 && code <= 399)
           || (code >= 480 && code <= 481);
}

// Angles: a DXF file holds them in degrees, the kit in radians, like the
// modelled ones, so an entity data list shows them as it shows those.
bool isAngleCode(int code)
{
    return code >= 50 && code <= 58;
}

} // namespace

OdDbKeptGroups::OdDbKeptGroups(const OdDbKeptGroups& other)
    : m_pState(other.m_pState ? std::make_unique<State>(*other.m_pState) : nullptr)
{
}

OdDbKeptGroups& OdDbKeptGroups::operator=(const OdDbKeptGroups& other)
{
    if (this != &other)
        m_pState = other.m_pState ? std::make_unique<State>(*other.m_pState) : nullptr;
    return *this;
}

OdDbKeptGroups::~OdDbKeptGroups() = default;

OdDbKeptGroups::State& OdDbKeptGroups::state()
{
    if (!m_pState)
        m_pState = std::make_unique<State>();
    return *m_pState;
}

void OdDbKeptGroups::read(OdDbDxfFiler* pFiler, int code)
{
    if (!pFiler->mayKeepUnknownGroups())
        return;
    Item item;
    item.code = code;
    if (isIdCode(code)) {
        item.kind = Kind::kId;
        item.id = pFiler->rdObjectId();
    } else if (isPointCode(code)) {
        item.kind = Kind::kPoint;
        item.point = pFiler->rdPoint3d();
    } else {
        switch (OdDbDxfGroups::kindOf(code)) {
        case OdDbDxfGroups::kDouble:
            item.kind = Kind::kDouble;
            item.point.x = isAngleCode(code) ? pFiler->rdAngle() : pFiler->rdDouble();
            break;
        case OdDbDxfGroups::kInt16:
        case OdDbDxfGroups::kInt32:
        case OdDbDxfGroups::kInt64:
            item.kind = Kind::kInteger;
            item.number = pFiler->rdInt64();
            break;
        case OdDbDxfGroups::kBool:
            item.kind = Kind::kBool;
            item.number = pFiler->rdBool() ? 1 : 0;
            break;
        case OdDbDxfGroups::kBinary:
            item.kind = Kind::kBinary;
            item.bytes = pFiler->rdBinaryChunk();
            break;
        case OdDbDxfGroups::kString:
            item.kind = Kind::kString;
            item.text = pFiler->rdString();
            break;
        }
    }
    state().items.push_back(std::move(item));
}

bool OdDbKeptGroups::keepsEmbedded(OdDbDxfFiler* pFiler, int code)
{
    const bool inEmbedded = code == 101 || (m_pState && m_pState->bInEmbedded);
    if (!inEmbedded)
        return false;
    state().bInEmbedded = true;
    read(pFiler, code);
    return true;
}

void OdDbKeptGroups::write(OdDbDxfFiler* pFiler) const
{
    if (!m_pState)
        return;
    for (const Item& item : m_pState->items) {
        switch (item.kind) {
        case Kind::kString:
            pFiler->wrString(item.code, item.text);
            break;
        case Kind::kDouble:
            if (isAngleCode(item.code))
                pFiler->wrAngle(item.code, item.point.x);
            else
                pFiler->wrDouble(item.code, item.point.x);
            break;
        case Kind::kPoint:
            pFiler->wrPoint3d(item.code, item.point);
            break;
        case Kind::kInteger:
            switch (OdDbDxfGroups::kindOf(item.code)) {
            case OdDbDxfGroups::kInt16:
                pFiler->wrInt16(item.code, static_cast<OdInt16>(item.number));
                break;
            case OdDbDxfGroups::kInt32:
                pFiler->wrInt32(item.code, static_cast<OdInt32>(item.number));
                break;
            default:
                pFiler->wrInt64(item.code, item.number);
                break;
            }
            break;
        case Kind::kBool:
            pFiler->wrBool(item.code, item.number != 0);
            break;
        case Kind::kBinary:
            pFiler->wrBinaryChunk(item.code, item.bytes);
            break;
        case Kind::kId:
            pFiler->wrObjectId(item.code, item.id);
            break;
        }
    }
}

void OdDbKeptGroups::dwgOut(OdDbDwgFiler* pFiler) const
{
    static const std::vector<Item> kNone;
    const std::vector<Item>& items = m_pState ? m_pState->items : kNone;
    pFiler->wrInt32(static_cast<OdInt32>(items.size()));
    for (const Item& item : items) {
        pFiler->wrInt32(item.code);
        pFiler->wrInt16(static_cast<OdInt16>(item.kind));
        pFiler->wrString(item.text);
        pFiler->wrPoint3d(item.point);
        pFiler->wrInt64(item.number);
        pFiler->wrInt32(static_cast<OdInt32>(item.bytes.size()));
        if (!item.bytes.isEmpty())
            pFiler->wrBytes(&item.bytes[0], static_cast<OdUInt32>(item.bytes.size()));
        pFiler->wrSoftPointerId(item.id);
    }
}

void OdDbKeptGroups::dwgIn(OdDbDwgFiler* pFiler)
{
    std::vector<Item> items(static_cast<std::size_t>(pFiler->rdInt32()));
    for (Item& item : items) {
        item.code = pFiler->rdInt32();
        item.kind = static_cast<Kind>(pFiler->rdInt16());
        item.text = pFiler->rdString();
        item.point = pFiler->rdPoint3d();
        item.number = pFiler->rdInt64();
        item.bytes.resize(static_cast<unsigned>(pFiler->rdInt32()));
        if (!item.bytes.isEmpty())
            pFiler->rdBytes(&item.bytes[0], static_cast<OdUInt32>(item.bytes.size()));
        item.id = pFiler->rdSoftPointerId();
    }
    if (items.empty() && !(m_pState && m_pState->bInEmbedded))
        m_pState.reset();
    else
        state().items.swap(items);
}

std::vector<OdInt64> OdDbKeptGroups::integers(int code) const
{
    std::vector<OdInt64> values;
    if (m_pState) {
        for (const Item& item : m_pState->items) {
            if (item.code == code && item.kind == Kind::kInteger)
                values.push_back(item.number);
        }
    }
    return values;
}

void OdDbKeptGroups::appendInteger(int code, OdInt64 value)
{
    Item item;
    item.code = code;
    item.kind = Kind::kInteger;
    item.number = value;
    state().items.push_back(std::move(item));
}

void OdDbKeptGroups::appendDouble(int code, double value)
{
    Item item;
    item.code = code;
    item.kind = Kind::kDouble;
    item.point.x = value;
    state().items.push_back(std::move(item));
}
