#pragma once

#include "OdDbDatabase.h"
#include "OdResBuf.h"
#include "OdString.h"

#include <cstddef>
#include <iterator>

// The header variables the kit keeps in every database, one row each: name,
// the result-buffer code its value travels under, its default in an imperial
// and in a metric drawing, and whether it is read-only by name (the typed
// setters and setHeaderValue still change it). The codes are those the
// host's value conversions read: 5003 16-bit integer, 5010 32-bit integer,
// 5001 real (dates too, as Julian dates), 5005 text, 5002 2D point, 5009 3D
// point, 210 direction. A row's group is the DXF group code of its value in
// a file where that is not the kind's usual one (70, 90, 40, 1 and 10).
//
// A database keeps one value per row, by position (OdDbDatabase); the
// variable dictionary gets one entry per row (OdDbKitSysVars).
namespace OdDbHeader {

enum Code : int
{
    kInt16 = OdResBuf::kRtInt16,
    kInt32 = OdResBuf::kRtInt32,
    kReal = OdResBuf::kRtDouble,
    kText = OdResBuf::kRtString,
    kPoint2d = OdResBuf::kRtPoint2d,
    kPoint3d = OdResBuf::kRtPoint3d,
    kVector = 210,
};

// A default: a number, a point or vector (x, y, z) or a text, read as the
// row's code says.
struct Value
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    const OdChar* text = nullptr;
};

constexpr Value num(double value) { return Value{value, 0.0, 0.0, nullptr}; }
constexpr Value pt(double x, double y, double z = 0.0) { return Value{x, y, z, nullptr}; }
constexpr Value text(const OdChar* value) { return Value{0.0, 0.0, 0.0, value}; }

struct Variable
{
    const OdChar* name;     // upper case
    Code code;
    Value imperial;
    Value metric;
    bool readOnly;          // by name only
    int group = 0;          // DXF group code; 0: the kind's usual one
};

constexpr bool kRO = true;
constexpr bool kRW = false;

// Extents start inverted: nothing drawn yet.
constexpr double kNoExtents = 1.0e20;

inline constexpr Variable kVariables[] = {
    {L"MENUNAME", kText, text(L"plandrel"), text(L"plandrel"), kRO},
    {L"MEASUREMENT", kInt16, num(0), num(1), kRW},
    {L"DWGCODEPAGE", kInt16, num(CP_ANSI_1252), num(CP_ANSI_1252), kRO},
    {L"CVPORT", kInt16, num(2), num(2), kRW},
    {L"GRIDMODE", kInt16, num(0), num(0), kRW},
    {L"SNAPMODE", kInt16, num(0), num(0), kRW},
    {L"ORTHOMODE", kInt16, num(0), num(0), kRW},
    {L"LIMCHECK", kInt16, num(0), num(0), kRW},
    {L"TILEMODE", kInt16, num(1), num(1), kRW},
    {L"REGENMODE", kInt16, num(1), num(1), kRW},
    {L"LWDISPLAY", kInt16, num(0), num(0), kRW},
    {L"PSTYLEMODE", kInt16, num(1), num(1), kRW},
    {L"GRIDUNIT", kPoint2d, pt(0.5, 0.5), pt(10.0, 10.0), kRW},
    {L"SNAPUNIT", kPoint2d, pt(0.5, 0.5), pt(10.0, 10.0), kRW},
    {L"SNAPBASE", kPoint2d, pt(0.0, 0.0), pt(0.0, 0.0), kRW},
    {L"SNAPANG", kReal, num(0), num(0), kRW},
    {L"SNAPISOPAIR", kInt16, num(0), num(0), kRW},
    {L"SNAPSTYL", kInt16, num(0), num(0), kRW},
    {L"UCSFOLLOW", kInt16, num(0), num(0), kRW},
    {L"UCSICON", kInt16, num(3), num(3), kRW},
    {L"UCSVP", kInt16, num(1), num(1), kRW},
    {L"LIMMIN", kPoint2d, pt(0.0, 0.0), pt(0.0, 0.0), kRW},
    {L"LIMMAX", kPoint2d, pt(12.0, 9.0), pt(420.0, 297.0), kRW},
    {L"PLIMMIN", kPoint2d, pt(0.0, 0.0), pt(0.0, 0.0), kRW},
    {L"PLIMMAX", kPoint2d, pt(12.0, 9.0), pt(420.0, 297.0), kRW},
    {L"EXTMIN", kPoint3d, pt(kNoExtents, kNoExtents, kNoExtents),
     pt(kNoExtents, kNoExtents, kNoExtents), kRO},
    {L"EXTMAX", kPoint3d, pt(-kNoExtents, -kNoExtents, -kNoExtents),
     pt(-kNoExtents, -kNoExtents, -kNoExtents), kRO},
    {L"PEXTMIN", kPoint3d, pt(kNoExtents, kNoExtents, kNoExtents),
     pt(kNoExtents, kNoExtents, kNoExtents), kRO},
    {L"PEXTMAX", kPoint3d, pt(-kNoExtents, -kNoExtents, -kNoExtents),
     pt(-kNoExtents, -kNoExtents, -kNoExtents), kRO},
    {L"INSBASE", kPoint3d, pt(0.0, 0.0, 0.0), pt(0.0, 0.0, 0.0), kRW},
    {L"ELEVATION", kReal, num(0), num(0), kRW},
    {L"LTSCALE", kReal, num(1.0), num(1.0), kRW},
    {L"TEXTSIZE", kReal, num(0.2), num(2.5), kRW},
    {L"PLINEWID", kReal, num(0.0), num(0.0), kRW},
    // Where new hatch patterns start.
    {L"HPORIGIN", kPoint2d, pt(0.0, 0.0), pt(0.0, 0.0), kRW},
    {L"AUNITS", kInt16, num(0), num(0), kRW},
    {L"AUPREC", kInt16, num(0), num(0), kRW},
    {L"ANGBASE", kReal, num(0), num(0), kRW},
    {L"ANGDIR", kInt16, num(0), num(0), kRW},
    {L"LUNITS", kInt16, num(2), num(2), kRW},
    {L"LUPREC", kInt16, num(4), num(4), kRW},
    {L"USERI1", kInt16, num(0), num(0), kRW},
    {L"USERI2", kInt16, num(0), num(0), kRW},
    {L"USERI3", kInt16, num(0), num(0), kRW},
    {L"USERI4", kInt16, num(0), num(0), kRW},
    {L"USERI5", kInt16, num(0), num(0), kRW},
    {L"USERR1", kReal, num(0), num(0), kRW},
    {L"USERR2", kReal, num(0), num(0), kRW},
    {L"USERR3", kReal, num(0), num(0), kRW},
    {L"USERR4", kReal, num(0), num(0), kRW},
    {L"USERR5", kReal, num(0), num(0), kRW},
    {L"USERS1", kText, text(L""), text(L""), kRW},
    {L"USERS2", kText, text(L""), text(L""), kRW},
    {L"USERS3", kText, text(L""), text(L""), kRW},
    {L"USERS4", kText, text(L""), text(L""), kRW},
    {L"USERS5", kText, text(L""), text(L""), kRW},
    {L"BINDTYPE", kInt16, num(0), num(0), kRW},
    // Julian dates and day fractions; a new drawing's dates are set when it
    // is initialised.
    {L"TDUCREATE", kReal, num(0), num(0), kRO},
    {L"TDUUPDATE", kReal, num(0), num(0), kRO},
    {L"TDINDWG", kReal, num(0), num(0), kRO},
    {L"TDUSRTIMER", kReal, num(0), num(0), kRO},
    {L"USRTIMER", kInt16, num(1), num(1), kRW},
    {L"UCSORG", kPoint3d, pt(0.0, 0.0, 0.0), pt(0.0, 0.0, 0.0), kRO},
    {L"UCSXDIR", kPoint3d, pt(1.0, 0.0, 0.0), pt(1.0, 0.0, 0.0), kRO},
    {L"UCSYDIR", kPoint3d, pt(0.0, 1.0, 0.0), pt(0.0, 1.0, 0.0), kRO},
    {L"PUCSORG", kPoint3d, pt(0.0, 0.0, 0.0), pt(0.0, 0.0, 0.0), kRO},
    {L"PUCSXDIR", kPoint3d, pt(1.0, 0.0, 0.0), pt(1.0, 0.0, 0.0), kRO},
    {L"PUCSYDIR", kPoint3d, pt(0.0, 1.0, 0.0), pt(0.0, 1.0, 0.0), kRO},
    {L"UCSNAME", kText, text(L""), text(L""), kRO},
    // The line weight new entities take (-1: that of their layer).
    {L"CELWEIGHT", kInt16, num(-1), num(-1), kRW, 370},
    // Names of table records, kept as text.
    {L"CELTYPE", kText, text(L"ByLayer"), text(L"ByLayer"), kRW, 6},
    {L"CLAYER", kText, text(L"0"), text(L"0"), kRW, 8},
    {L"TEXTSTYLE", kText, text(L"Standard"), text(L"Standard"), kRW, 7},
    {L"CTABLESTYLE", kText, text(L"Standard"), text(L"Standard"), kRW},
    {L"CANNOSCALE", kText, text(L"1:1"), text(L"1:1"), kRW},
    {L"CPLOTSTYLE", kText, text(L"ByLayer"), text(L"ByLayer"), kRW},
    {L"CMLSTYLE", kText, text(L"Standard"), text(L"Standard"), kRW, 2},
    // The current view; the view of the drawing limits.
    {L"PERSPECTIVE", kInt16, num(0), num(0), kRW},
    {L"VIEWCTR", kPoint3d, pt(6.0, 4.5, 0.0), pt(210.0, 148.5, 0.0), kRW},
    {L"VIEWDIR", kVector, pt(0.0, 0.0, 1.0), pt(0.0, 0.0, 1.0), kRW},
    {L"VIEWSIZE", kReal, num(9.0), num(297.0), kRW},
    {L"VIEWTWIST", kReal, num(0), num(0), kRW},
    {L"TARGET", kPoint3d, pt(0.0, 0.0, 0.0), pt(0.0, 0.0, 0.0), kRW},
    {L"BACKZ", kReal, num(0), num(0), kRW},
    {L"FRONTZ", kReal, num(0), num(0), kRW},
    {L"VIEWMODE", kInt16, num(0), num(0), kRO},
    {L"WORLDUCS", kInt16, num(1), num(1), kRO},
    {L"CANNOSCALEVALUE", kReal, num(1.0), num(1.0), kRW},
    {L"DIMANNO", kInt16, num(0), num(0), kRW},
    // The dimension variables, in the order files have them; a metric
    // drawing starts with those of its standard style.
    {L"DIMSCALE", kReal, num(1.0), num(1.0), kRW},
    {L"DIMASZ", kReal, num(0.18), num(2.5), kRW},
    {L"DIMEXO", kReal, num(0.0625), num(0.625), kRW},
    {L"DIMDLI", kReal, num(0.38), num(3.75), kRW},
    {L"DIMRND", kReal, num(0.0), num(0.0), kRW},
    {L"DIMDLE", kReal, num(0.0), num(0.0), kRW},
    {L"DIMEXE", kReal, num(0.18), num(1.25), kRW},
    {L"DIMTP", kReal, num(0.0), num(0.0), kRW},
    {L"DIMTM", kReal, num(0.0), num(0.0), kRW},
    {L"DIMTXT", kReal, num(0.18), num(2.5), kRW},
    {L"DIMCEN", kReal, num(0.09), num(2.5), kRW},
    {L"DIMTSZ", kReal, num(0.0), num(0.0), kRW},
    {L"DIMTOL", kInt16, num(0), num(0), kRW},
    {L"DIMLIM", kInt16, num(0), num(0), kRW},
    {L"DIMTIH", kInt16, num(1), num(0), kRW},
    {L"DIMTOH", kInt16, num(1), num(0), kRW},
    {L"DIMSE1", kInt16, num(0), num(0), kRW},
    {L"DIMSE2", kInt16, num(0), num(0), kRW},
    {L"DIMTAD", kInt16, num(0), num(1), kRW},
    {L"DIMZIN", kInt16, num(0), num(8), kRW},
    {L"DIMBLK", kText, text(L""), text(L""), kRW},
    {L"DIMASO", kInt16, num(1), num(1), kRW},
    {L"DIMSHO", kInt16, num(1), num(1), kRW},
    {L"DIMPOST", kText, text(L""), text(L""), kRW},
    {L"DIMAPOST", kText, text(L""), text(L""), kRW},
    {L"DIMALT", kInt16, num(0), num(0), kRW},
    {L"DIMALTD", kInt16, num(2), num(3), kRW},
    {L"DIMALTF", kReal, num(25.4), num(1.0 / 25.4), kRW},
    {L"DIMLFAC", kReal, num(1.0), num(1.0), kRW},
    {L"DIMTOFL", kInt16, num(0), num(1), kRW},
    {L"DIMTVP", kReal, num(0.0), num(0.0), kRW},
    {L"DIMTIX", kInt16, num(0), num(0), kRW},
    {L"DIMSOXD", kInt16, num(0), num(0), kRW},
    {L"DIMSAH", kInt16, num(0), num(0), kRW},
    {L"DIMBLK1", kText, text(L""), text(L""), kRW},
    {L"DIMBLK2", kText, text(L""), text(L""), kRW},
    {L"DIMSTYLE", kText, text(L"Standard"), text(L"Standard"), kRW, 2},
    {L"DIMCLRD", kInt16, num(0), num(0), kRW},
    {L"DIMCLRE", kInt16, num(0), num(0), kRW},
    {L"DIMCLRT", kInt16, num(0), num(0), kRW},
    {L"DIMTFAC", kReal, num(1.0), num(1.0), kRW},
    {L"DIMGAP", kReal, num(0.09), num(0.625), kRW},
    {L"DIMJUST", kInt16, num(0), num(0), kRW},
    {L"DIMSD1", kInt16, num(0), num(0), kRW},
    {L"DIMSD2", kInt16, num(0), num(0), kRW},
    {L"DIMTOLJ", kInt16, num(1), num(0), kRW},
    {L"DIMTZIN", kInt16, num(0), num(8), kRW},
    {L"DIMALTZ", kInt16, num(0), num(0), kRW},
    {L"DIMALTTZ", kInt16, num(0), num(0), kRW},
    {L"DIMUPT", kInt16, num(0), num(0), kRW},
    {L"DIMDEC", kInt16, num(4), num(2), kRW},
    {L"DIMTDEC", kInt16, num(4), num(2), kRW},
    {L"DIMALTU", kInt16, num(2), num(2), kRW},
    {L"DIMALTTD", kInt16, num(2), num(3), kRW},
    {L"DIMTXSTY", kText, text(L"Standard"), text(L"Standard"), kRW, 7},
    {L"DIMAUNIT", kInt16, num(0), num(0), kRW},
    {L"DIMADEC", kInt16, num(0), num(0), kRW},
    {L"DIMALTRND", kReal, num(0.0), num(0.0), kRW},
    {L"DIMAZIN", kInt16, num(0), num(0), kRW},
    {L"DIMDSEP", kInt16, num('.'), num(','), kRW},
    {L"DIMATFIT", kInt16, num(3), num(3), kRW},
    {L"DIMFRAC", kInt16, num(0), num(0), kRW},
    {L"DIMLDRBLK", kText, text(L""), text(L""), kRW},
    {L"DIMLUNIT", kInt16, num(2), num(2), kRW},
    {L"DIMLWD", kInt16, num(-2), num(-2), kRW},
    {L"DIMLWE", kInt16, num(-2), num(-2), kRW},
    {L"DIMTMOVE", kInt16, num(0), num(0), kRW},
    {L"DIMFXL", kReal, num(1.0), num(1.0), kRW},
    {L"DIMFXLON", kInt16, num(0), num(0), kRW},
    {L"DIMJOGANG", kReal, num(0.785398163397448), num(0.785398163397448), kRW},
    {L"DIMTFILL", kInt16, num(0), num(0), kRW},
    {L"DIMTFILLCLR", kInt16, num(0), num(0), kRW},
    {L"DIMARCSYM", kInt16, num(0), num(0), kRW},
    {L"DIMLTYPE", kText, text(L""), text(L""), kRW, 6},
    {L"DIMLTEX1", kText, text(L""), text(L""), kRW, 6},
    {L"DIMLTEX2", kText, text(L""), text(L""), kRW, 6},
    {L"DIMTXTDIRECTION", kInt16, num(0), num(0), kRW},
    {L"DIMMZF", kReal, num(100.0), num(100.0), kRW},
    {L"DIMMZS", kText, text(L""), text(L""), kRW},
    {L"DIMALTMZF", kReal, num(100.0), num(100.0), kRW},
    {L"DIMALTMZS", kText, text(L""), text(L""), kRW},
    {L"DIMASSOC", kInt16, num(2), num(2), kRW, 280},
    {L"UPDATETHUMBNAIL", kInt16, num(15), num(15), kRW},
    {L"IMAGEFRAME", kInt16, num(1), num(1), kRW},
    {L"OLEFRAME", kInt16, num(2), num(2), kRW},
};

inline constexpr std::size_t kCount = std::size(kVariables);

// Exact comparison at compile time (row names are upper case).
constexpr bool sameName(const OdChar* a, const OdChar* b)
{
    for (; *a && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// The row of an upper-case name; kCount when there is none. For names
// written in code, so a misspelt one fails to compile where it is checked.
constexpr std::size_t indexOf(const OdChar* name)
{
    for (std::size_t i = 0; i < kCount; ++i) {
        if (sameName(kVariables[i].name, name))
            return i;
    }
    return kCount;
}

// The DXF group code of the row's value in a file (the first of a point's).
constexpr int groupCode(const Variable& row)
{
    if (row.group != 0)
        return row.group;
    switch (row.code) {
    case kInt16:
        return 70;
    case kInt32:
        return 90;
    case kReal:
        return 40;
    case kText:
        return 1;
    default:
        return 10;
    }
}

// The row of a name, letter case ignored; -1 when there is none.
int find(const OdString& name);

// A new buffer holding the row's default for the unit system.
OdResBufPtr defaultValue(std::size_t index, OdDb::MeasurementValue measurement);

// A copy of pValue in the kind of code: integer kinds take any integer that
// fits, a real any number, a 2D point a 3D one whose z is 0 and the other
// way round, a direction any point, text only text. Null when the value
// cannot be taken (a null pValue included).
OdResBufPtr convertValue(int code, const OdResBuf* pValue);

} // namespace OdDbHeader
