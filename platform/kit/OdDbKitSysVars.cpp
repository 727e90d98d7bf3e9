#include "OdDbKitSysVars.h"

#include "OdDbDatabase.h"
#include "OdDbHeaderVariables.h"
#include "OdDbHostAppServices.h"
#include "OdDbHostAppVariables.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdRxDictionary.h"
#include "OdRxObjectImpl.h"
#include "OdSysVarInfo.h"
#include "OdTimeStamp.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <limits>
#include <mutex>
#include <type_traits>
#include <utility>

namespace {

using GetFn = OdSysVarInfo::GetFn;
using SetFn = OdSysVarInfo::SetFn;
using MapTypeFn = OdSysVarInfo::MapTypeFn;

// The entries read and write through the database they are given; a by-name
// access without one has nothing to reach.
template <typename Database>
Database* needDatabase(Database* pDb, const OdChar* name)
{
    if (!pDb)
        throw OdError(OdString(L"The variable ") + name + L" needs a database");
    return pDb;
}

// ---- Header variables: one entry per row of the kit's header list.

template <std::size_t I>
OdResBufPtr getHeader(const OdDbDatabase* pDb)
{
    constexpr const OdChar* kName = OdDbHeader::kVariables[I].name;
    return needDatabase(pDb, kName)->headerValue(kName);
}

template <std::size_t I>
void setHeader(OdDbDatabase* pDb, const OdResBuf* pValue)
{
    constexpr const OdChar* kName = OdDbHeader::kVariables[I].name;
    needDatabase(pDb, kName)->setHeaderValue(kName, pValue);
}

void putEntry(OdRxDictionary* pVariables, const OdChar* name, GetFn getFn, SetFn setFn,
              MapTypeFn mapTypeFn)
{
    const OdSysVarInfoPtr pEntry = OdRxObjectImpl<OdSysVarInfo, OdSysVarInfo>::createObject();
    pEntry->m_getFn = getFn;
    pEntry->m_setFn = setFn;
    pEntry->m_mapTypeFn = mapTypeFn;
    pVariables->putAt(name, pEntry);
}

template <std::size_t... I>
void putHeaderEntries(OdRxDictionary* pVariables, std::index_sequence<I...>)
{
    (putEntry(pVariables, OdDbHeader::kVariables[I].name, &getHeader<I>,
              OdDbHeader::kVariables[I].readOnly ? nullptr : &setHeader<I>, nullptr),
     ...);
}

// ---- Program-wide variables declared by the host services: the values live
// in the services' fields, reached through their (virtual) accessors, so a
// host that overrides an accessor is what a by-name access reaches.

enum HostIndex : std::size_t
{
#define ODDB_HOST_INDEX(type, NAME, kitDefault) kHost_##NAME,
    ODDB_HOST_VARIABLES(ODDB_HOST_INDEX)
#undef ODDB_HOST_INDEX
    kHost_MtMode,
    kHost_VerticalApplicationsMode,
    kHost_PersistentUndoMode,
    kHostCount
};

constexpr const OdChar* kHostNames[] = {
#define ODDB_HOST_NAME(type, NAME, kitDefault) L"" #NAME,
    ODDB_HOST_VARIABLES(ODDB_HOST_NAME)
#undef ODDB_HOST_NAME
    L"MtMode",
    L"VerticalApplicationsMode",
    L"PersistentUndoMode",
};
static_assert(std::size(kHostNames) == kHostCount, "one name per host variable");

// The result-buffer code a value of type T travels under; the host's value
// conversions read the same codes.
template <typename T>
constexpr int codeFor()
{
    if constexpr (std::is_same_v<T, OdString>)
        return OdResBuf::kRtString;
    else if constexpr (std::is_same_v<T, double>)
        return OdResBuf::kRtDouble;
    else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, short>
                       || std::is_same_v<T, signed char>)
        return OdResBuf::kRtInt16;
    else if constexpr (std::is_same_v<T, unsigned int>)
        return 160;
    else
        return OdResBuf::kRtInt32;     // int, unsigned short, the kit's enumerations
}

template <typename T>
OdResBufPtr toResBuf(const T& value)
{
    OdResBufPtr pValue = OdResBuf::newRb(codeFor<T>());
    if constexpr (std::is_same_v<T, OdString>)
        pValue->setString(value);
    else if constexpr (std::is_same_v<T, double>)
        pValue->setDouble(value);
    else
        pValue->setInt64(static_cast<OdInt64>(value));
    return pValue;
}

template <typename T>
T fromResBuf(const OdResBuf* pValue, const OdChar* name)
{
    const OdResBufPtr pConverted = OdDbHeader::convertValue(codeFor<T>(), pValue);
    if (pConverted.isNull())
        throw OdError(eInvalidInput, OdString(name));
    if constexpr (std::is_same_v<T, OdString>) {
        return pConverted->getString();
    } else if constexpr (std::is_same_v<T, double>) {
        return pConverted->getDouble();
    } else if constexpr (std::is_same_v<T, bool>) {
        return pConverted->getInt64() != 0;
    } else {
        using Limits = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                          std::common_type<T>>;
        using Integer = typename Limits::type;
        const OdInt64 value = pConverted->getInt64();
        if (value < static_cast<OdInt64>(std::numeric_limits<Integer>::min())
            || value > static_cast<OdInt64>(std::numeric_limits<Integer>::max()))
            throw OdError(eInvalidInput, OdString(name));
        return static_cast<T>(value);
    }
}

template <typename Database>
auto* hostOf(Database* pDb, std::size_t index)
{
    const OdChar* name = kHostNames[index];
    OdDbHostAppServices* pHost = needDatabase(pDb, name)->appServices();
    if (!pHost)
        throw OdError(OdString(L"The variable ") + name
                      + L" needs a database made by host services");
    return pHost;
}

template <std::size_t I, typename T, T (OdDbHostAppServices::*Get)() const>
OdResBufPtr getHost(const OdDbDatabase* pDb)
{
    return toResBuf<T>((hostOf(pDb, I)->*Get)());
}

template <std::size_t I, typename T, void (OdDbHostAppServices::*Set)(T)>
void setHost(OdDbDatabase* pDb, const OdResBuf* pValue)
{
    OdDbHostAppServices* pHost = hostOf(pDb, I);
    (pHost->*Set)(fromResBuf<T>(pValue, kHostNames[I]));
}

struct HostEntry
{
    const OdChar* name;
    GetFn getFn;
    SetFn setFn;
};

#define ODDB_HOST_ENTRY(type, NAME)                                                    \
    {kHostNames[kHost_##NAME], &getHost<kHost_##NAME, type, &OdDbHostAppServices::get##NAME>, \
     &setHost<kHost_##NAME, type, &OdDbHostAppServices::set##NAME>},
#define ODDB_HOST_DECLARED_ENTRY(type, NAME, kitDefault) ODDB_HOST_ENTRY(type, NAME)

const HostEntry kHostEntries[] = {
    ODDB_HOST_VARIABLES(ODDB_HOST_DECLARED_ENTRY)
    // Declared apart; the last two have plain accessors of the field.
    ODDB_HOST_ENTRY(short, MtMode)
    ODDB_HOST_ENTRY(unsigned int, VerticalApplicationsMode)
    ODDB_HOST_ENTRY(bool, PersistentUndoMode)
};

#undef ODDB_HOST_DECLARED_ENTRY
#undef ODDB_HOST_ENTRY

static_assert(std::size(kHostEntries) == kHostCount, "one entry per host variable");

// ---- Variables the kit serves with functions of its own.

OdResBufPtr textValue(const OdString& text)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(text);
    return pValue;
}

OdResBufPtr int16Value(OdInt16 number)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(number);
    return pValue;
}

// The virtual accessor, so a host's database class answers with its own.
OdResBufPtr getMenuName(const OdDbDatabase* pDb)
{
    return textValue(needDatabase(pDb, L"MENUNAME")->getMENUNAME());
}

// The typed setter keeps MEASUREMENT to its two unit systems.
void setMeasurement(OdDbDatabase* pDb, const OdResBuf* pValue)
{
    const short measurement = fromResBuf<short>(pValue, L"MEASUREMENT");
    needDatabase(pDb, L"MEASUREMENT")
        ->setMEASUREMENT(static_cast<OdDb::MeasurementValue>(measurement));
}

// The user timer's switch goes through the database's virtual setter, so a
// host that keeps the timer's start and elapsed time hears of it; writing
// the header value alone would leave them behind. It is on or off.
void setUserTimer(OdDbDatabase* pDb, const OdResBuf* pValue)
{
    const short value = fromResBuf<short>(pValue, L"USRTIMER");
    if (value != 0 && value != 1)
        throw OdError_InvalidSysvarValue(L"USRTIMER");
    needDatabase(pDb, L"USRTIMER")->setUSRTIMER(value == 1);
}

// The editing times and the paper limits through the database's virtual
// getters, so a host that keeps the running clock or computes the limits
// from the sheet's paper answers by name too.
OdResBufPtr dateValue(const OdDbDate& date)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(date.julianDate());
    return pValue;
}

OdResBufPtr point2dValue(const OdGePoint2d& point)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint2d);
    pValue->setPoint2d(point);
    return pValue;
}

OdResBufPtr getTdindwg(const OdDbDatabase* pDb)
{
    return dateValue(needDatabase(pDb, L"TDINDWG")->getTDINDWG());
}

OdResBufPtr getTdusrtimer(const OdDbDatabase* pDb)
{
    return dateValue(needDatabase(pDb, L"TDUSRTIMER")->getTDUSRTIMER());
}

OdResBufPtr getPlimmin(const OdDbDatabase* pDb)
{
    return point2dValue(needDatabase(pDb, L"PLIMMIN")->getPLIMMIN());
}

OdResBufPtr getPlimmax(const OdDbDatabase* pDb)
{
    return point2dValue(needDatabase(pDb, L"PLIMMAX")->getPLIMMAX());
}

// CTAB holds the id of the current layout; by name it reads and writes as
// the layout's name through its type mapper.
OdResBufPtr getCtab(const OdDbDatabase* pDb)
{
    OdResBufPtr pValue = OdResBuf::newRb(330);
    pValue->setObjectId(needDatabase(pDb, L"CTAB")->currentLayoutId());
    return pValue;
}

void setCtab(OdDbDatabase* pDb, const OdResBuf* pValue)
{
    needDatabase(pDb, L"CTAB");
    if (!pValue || OdDxfCode::_getType(pValue->restype()) != OdDxfCode::SoftPointerId)
        throw OdError(eInvalidInput, OdString(L"CTAB"));
    pDb->setCurrentLayout(pValue->getObjectId(pDb));
}

void mapCtab(OdDbDatabase* pDb, OdResBuf* pValue, int direction)
{
    map_type_DICT_ITEM_ID(needDatabase(pDb, L"CTAB")->getLayoutDictionaryId(true), pValue,
                          direction, nullptr);
}

// The name and folder of the file a drawing was read from or last saved
// to; a drawing that has no file of its own has neither.
OdResBufPtr getDwgName(const OdDbDatabase* pDb)
{
    const QFileInfo file(needDatabase(pDb, L"DWGNAME")->getFilename().toQString());
    return textValue(OdString(file.isAbsolute() ? file.fileName() : QString()));
}

OdResBufPtr getDwgPrefix(const OdDbDatabase* pDb)
{
    const QFileInfo file(needDatabase(pDb, L"DWGPREFIX")->getFilename().toQString());
    QString folder = file.isAbsolute() ? QDir::toNativeSeparators(file.canonicalPath()) : QString();
    if (!folder.isEmpty() && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return textValue(OdString(folder));
}

OdResBufPtr getDwgTitled(const OdDbDatabase* pDb)
{
    needDatabase(pDb, L"DWGTITLED");
    return int16Value(0);
}

OdResBufPtr getSysCodePage(const OdDbDatabase* pDb)
{
    return needDatabase(pDb, L"SYSCODEPAGE")->headerValue(L"DWGCODEPAGE");
}

std::mutex s_loginNameMutex;
OdString s_loginName;

OdResBufPtr getLoginName(const OdDbDatabase*)
{
    {
        std::lock_guard<std::mutex> lock(s_loginNameMutex);
        if (!s_loginName.isEmpty())
            return textValue(s_loginName);
    }
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return textValue(OdString(name));
}

// Now as a Julian date, local time, read from the kit clock.
OdResBufPtr getDate(const OdDbDatabase*)
{
    const OdTimeStamp now(OdTimeStamp::kInitLocalTime);
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(now.julianDate());
    return pValue;
}

// Now as the real YYYYMMDD.HHMMSSmmm, local time.
OdResBufPtr getCDate(const OdDbDatabase*)
{
    const OdTimeStamp now(OdTimeStamp::kInitLocalTime);
    const double date = now.year() * 10000.0 + now.month() * 100.0 + now.day();
    const double time =
        ((now.hour() * 100.0 + now.minute()) * 100.0 + now.second()) * 1000.0
        + now.millisecond();
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(date + time / 1.0e9);
    return pValue;
}

struct KitEntry
{
    const OdChar* name;
    GetFn getFn;
    SetFn setFn;
    MapTypeFn mapTypeFn;
};

// Put over the header entries of the same name.
constexpr KitEntry kServedByKit[] = {
    {L"MENUNAME", &getMenuName, nullptr, nullptr},
    {L"MEASUREMENT", &getHeader<OdDbHeader::indexOf(L"MEASUREMENT")>, &setMeasurement, nullptr},
    {L"USRTIMER", &getHeader<OdDbHeader::indexOf(L"USRTIMER")>, &setUserTimer, nullptr},
    {L"CTAB", &getCtab, &setCtab, &mapCtab},
    {L"TDINDWG", &getTdindwg, nullptr, nullptr},
    {L"TDUSRTIMER", &getTdusrtimer, nullptr, nullptr},
    {L"PLIMMIN", &getPlimmin, &setHeader<OdDbHeader::indexOf(L"PLIMMIN")>, nullptr},
    {L"PLIMMAX", &getPlimmax, &setHeader<OdDbHeader::indexOf(L"PLIMMAX")>, nullptr},
    {L"DWGNAME", &getDwgName, nullptr, nullptr},
    {L"DWGPREFIX", &getDwgPrefix, nullptr, nullptr},
    {L"DWGTITLED", &getDwgTitled, nullptr, nullptr},
    {L"SYSCODEPAGE", &getSysCodePage, nullptr, nullptr},
    {L"LOGINNAME", &getLoginName, nullptr, nullptr},
    {L"DATE", &getDate, nullptr, nullptr},
    {L"CDATE", &getCDate, nullptr, nullptr},
};

// ---- The 68 names a host takes over from the kit, and the shape of the
// kit's entry for each: a getter and a setter, a getter only, or an entry
// with no functions at all (a name the kit reserves but serves no value
// for). The entries themselves come from the header list and the table
// above; the checks below keep the three in step at compile time.
//
//   getter and setter  CTAB CPLOTSTYLE CVPORT GRIDMODE GRIDUNIT SNAPANG SNAPBASE
//                      SNAPISOPAIR SNAPMODE SNAPSTYL SNAPUNIT UCSFOLLOW UCSICON
//                      UCSVP PERSPECTIVE VIEWCTR VIEWSIZE VIEWTWIST TARGET BACKZ
//                      FRONTZ VIEWDIR IMAGEFRAME OLEFRAME CANNOSCALEVALUE DIMANNO
//   getter only        DWGNAME DWGPREFIX DWGTITLED SYSCODEPAGE LOGINNAME DATE
//                      CDATE VIEWMODE WORLDUCS
//   none               GRIDDISPLAY GRIDMAJOR NAVVCUBEDISPLAY DEFAULTLIGHTING
//                      DEFAULTLIGHTINGTYPE and the VS* names

enum class Shape
{
    kGetSet,
    kGetOnly,
    kNone,
};

struct TakenOver
{
    const OdChar* name;
    Shape shape;
};

constexpr TakenOver kTakenOver[] = {
    {L"BACKZ", Shape::kGetSet},
    {L"CTAB", Shape::kGetSet},
    {L"CPLOTSTYLE", Shape::kGetSet},
    {L"CVPORT", Shape::kGetSet},
    {L"DWGNAME", Shape::kGetOnly},
    {L"DWGPREFIX", Shape::kGetOnly},
    {L"DWGTITLED", Shape::kGetOnly},
    {L"FRONTZ", Shape::kGetSet},
    {L"GRIDMODE", Shape::kGetSet},
    {L"GRIDUNIT", Shape::kGetSet},
    {L"SNAPANG", Shape::kGetSet},
    {L"SNAPBASE", Shape::kGetSet},
    {L"SNAPISOPAIR", Shape::kGetSet},
    {L"SNAPMODE", Shape::kGetSet},
    {L"SNAPSTYL", Shape::kGetSet},
    {L"SNAPUNIT", Shape::kGetSet},
    {L"SYSCODEPAGE", Shape::kGetOnly},
    {L"TARGET", Shape::kGetSet},
    {L"UCSFOLLOW", Shape::kGetSet},
    {L"UCSICON", Shape::kGetSet},
    {L"UCSVP", Shape::kGetSet},
    {L"VIEWCTR", Shape::kGetSet},
    {L"VIEWDIR", Shape::kGetSet},
    {L"VIEWMODE", Shape::kGetOnly},
    {L"VIEWSIZE", Shape::kGetSet},
    {L"VIEWTWIST", Shape::kGetSet},
    {L"WORLDUCS", Shape::kGetOnly},
    {L"LOGINNAME", Shape::kGetOnly},
    {L"DATE", Shape::kGetOnly},
    {L"CDATE", Shape::kGetOnly},
    {L"CANNOSCALEVALUE", Shape::kGetSet},
    {L"DIMANNO", Shape::kGetSet},
    {L"PERSPECTIVE", Shape::kGetSet},
    {L"IMAGEFRAME", Shape::kGetSet},
    {L"OLEFRAME", Shape::kGetSet},
    {L"GRIDDISPLAY", Shape::kNone},
    {L"GRIDMAJOR", Shape::kNone},
    {L"VSBACKGROUNDS", Shape::kNone},
    {L"VSEDGECOLOR", Shape::kNone},
    {L"VSEDGEJITTER", Shape::kNone},
    {L"VSEDGELEX", Shape::kNone},
    {L"VSEDGEOVERHANG", Shape::kNone},
    {L"VSEDGES", Shape::kNone},
    {L"VSEDGESMOOTH", Shape::kNone},
    {L"VSFACECOLORMODE", Shape::kNone},
    {L"VSFACEHIGHLIGHT", Shape::kNone},
    {L"VSFACEOPACITY", Shape::kNone},
    {L"VSFACESTYLE", Shape::kNone},
    {L"VSHALOGAP", Shape::kNone},
    {L"VSINTERSECTIONCOLOR", Shape::kNone},
    {L"VSINTERSECTIONEDGES", Shape::kNone},
    {L"VSINTERSECTIONLTYPE", Shape::kNone},
    {L"VSISOONTOP", Shape::kNone},
    {L"VSLIGHTINGQUALITY", Shape::kNone},
    {L"VSMATERIALMODE", Shape::kNone},
    {L"VSMONOCOLOR", Shape::kNone},
    {L"VSOBSCUREDCOLOR", Shape::kNone},
    {L"VSOBSCUREDEDGES", Shape::kNone},
    {L"VSOBSCUREDLTYPE", Shape::kNone},
    {L"VSOCCLUDEDCOLOR", Shape::kNone},
    {L"VSOCCLUDEDEDGES", Shape::kNone},
    {L"VSOCCLUDEDLTYPE", Shape::kNone},
    {L"VSSHADOWS", Shape::kNone},
    {L"VSSILHEDGES", Shape::kNone},
    {L"VSSILHWIDTH", Shape::kNone},
    {L"NAVVCUBEDISPLAY", Shape::kNone},
    {L"DEFAULTLIGHTING", Shape::kNone},
    {L"DEFAULTLIGHTINGTYPE", Shape::kNone},
};
static_assert(std::size(kTakenOver) == 68, "a host takes over 68 names");

constexpr const KitEntry* servedByKit(const OdChar* name)
{
    for (const KitEntry& entry : kServedByKit) {
        if (OdDbHeader::sameName(entry.name, name))
            return &entry;
    }
    return nullptr;
}

// Whether the entry the kit makes for the name has the row's shape.
constexpr bool hasShape(const TakenOver& row)
{
    const KitEntry* pOwn = servedByKit(row.name);
    const std::size_t header = OdDbHeader::indexOf(row.name);
    const bool isHeader = header < OdDbHeader::kCount;
    const bool hasGetter = pOwn ? pOwn->getFn != nullptr : isHeader;
    const bool hasSetter =
        pOwn ? pOwn->setFn != nullptr : isHeader && !OdDbHeader::kVariables[header].readOnly;
    switch (row.shape) {
    case Shape::kGetSet:
        return hasGetter && hasSetter;
    case Shape::kGetOnly:
        return hasGetter && !hasSetter;
    case Shape::kNone:
        return !pOwn && !isHeader;
    }
    return false;
}

constexpr bool everyTakenOverNameHasItsShape()
{
    for (const TakenOver& row : kTakenOver) {
        if (!hasShape(row))
            return false;
    }
    return true;
}
static_assert(everyTakenOverNameHasItsShape(),
              "the header list or the kit's own entries disagree with the taken-over table");

} // namespace

void odDbAddKitSysVars(OdRxDictionary* pVariables)
{
    if (!pVariables)
        throw OdError(eInvalidInput, OdString(L"no variable dictionary"));
    putHeaderEntries(pVariables, std::make_index_sequence<OdDbHeader::kCount>());
    for (const HostEntry& row : kHostEntries)
        putEntry(pVariables, row.name, row.getFn, row.setFn, nullptr);
    for (const KitEntry& row : kServedByKit)
        putEntry(pVariables, row.name, row.getFn, row.setFn, row.mapTypeFn);
    for (const TakenOver& row : kTakenOver) {
        if (row.shape == Shape::kNone)
            putEntry(pVariables, row.name, nullptr, nullptr, nullptr);
    }
}

void odSetLoginName(const OdString& name)
{
    std::lock_guard<std::mutex> lock(s_loginNameMutex);
    s_loginName = name;
}
