#include "OdDxfCode.h"

#include <algorithm>
#include <iterator>

namespace {

struct CodeRange
{
    int first;
    int last;
    OdDxfCode::Type type;
};

// Codes 20-39, 120-139, 220-239 and 1020-1059 other than the reals below
// are the y and z parts of the points at 10, 110, 210 and 1010: a text file
// writes them apart, a result buffer carries the whole point at the x code.
constexpr CodeRange kRanges[] = {
    {-5005, -5005, OdDxfCode::String},     // text given in place of a value (a keyword)
    {-5, -5, OdDxfCode::ObjectId},         // persistent reactor
    {-4, -4, OdDxfCode::String},           // filter operator
    {-2, -1, OdDxfCode::ObjectId},         // entity name, and its reference
    {0, 0, OdDxfCode::String},             // entity type
    {1, 1, OdDxfCode::String},
    {2, 2, OdDxfCode::Name},
    {3, 4, OdDxfCode::String},
    {5, 5, OdDxfCode::Handle},
    {6, 7, OdDxfCode::Name},               // line style, text style
    {8, 8, OdDxfCode::LayerName},
    {9, 9, OdDxfCode::String},             // header variable name
    {10, 18, OdDxfCode::Point},
    {20, 39, OdDxfCode::Double},
    {40, 49, OdDxfCode::Double},
    {50, 58, OdDxfCode::Angle},
    {59, 59, OdDxfCode::Double},
    {60, 79, OdDxfCode::Integer16},
    {90, 99, OdDxfCode::Integer32},
    {100, 102, OdDxfCode::String},         // subclass, embedded object, group brackets
    {105, 105, OdDxfCode::Handle},
    {110, 112, OdDxfCode::Point},
    {120, 149, OdDxfCode::Double},
    {160, 169, OdDxfCode::Integer64},
    {170, 179, OdDxfCode::Integer16},
    {210, 210, OdDxfCode::Point},          // extrusion direction
    {220, 239, OdDxfCode::Double},
    {270, 279, OdDxfCode::Integer16},
    {280, 289, OdDxfCode::Integer8},
    {290, 299, OdDxfCode::Bool},
    {300, 309, OdDxfCode::String},
    {310, 319, OdDxfCode::BinaryChunk},
    {320, 329, OdDxfCode::Handle},
    {330, 339, OdDxfCode::SoftPointerId},
    {340, 349, OdDxfCode::HardPointerId},
    {350, 359, OdDxfCode::SoftOwnershipId},
    {360, 369, OdDxfCode::HardOwnershipId},
    {370, 389, OdDxfCode::Integer16},      // line weight, plot style type
    {390, 399, OdDxfCode::HardPointerId},  // plot style name object
    {400, 409, OdDxfCode::Integer16},
    {410, 419, OdDxfCode::String},
    {420, 429, OdDxfCode::Integer32},      // true colour
    {430, 439, OdDxfCode::String},         // colour name
    {440, 459, OdDxfCode::Integer32},
    {460, 469, OdDxfCode::Double},
    {470, 479, OdDxfCode::String},
    {480, 481, OdDxfCode::HardPointerId},
    {999, 999, OdDxfCode::String},         // comment
    // Extended data; 1000 is also the typed command text of the command line.
    {1000, 1000, OdDxfCode::String},
    {1001, 1001, OdDxfCode::Name},         // registered application
    {1002, 1002, OdDxfCode::String},       // control bracket
    {1003, 1003, OdDxfCode::LayerName},
    {1004, 1004, OdDxfCode::BinaryChunk},
    {1005, 1005, OdDxfCode::Handle},
    {1006, 1009, OdDxfCode::String},
    {1010, 1013, OdDxfCode::Point},
    {1020, 1042, OdDxfCode::Double},
    {1070, 1070, OdDxfCode::Integer16},
    {1071, 1071, OdDxfCode::Integer32},
    // The kit's own codes for values that are not groups of an object.
    {5001, 5001, OdDxfCode::Double},
    {5002, 5002, OdDxfCode::Point},        // a 2D point
    {5003, 5003, OdDxfCode::Integer16},
    {5004, 5004, OdDxfCode::Angle},
    {5005, 5005, OdDxfCode::String},
    {5006, 5006, OdDxfCode::ObjectId},     // entity name
    {5009, 5009, OdDxfCode::Point},
    {5010, 5010, OdDxfCode::Integer32},
};

} // namespace

OdDxfCode::Type OdDxfCode::_getType(int code)
{
    // The ranges stand in ascending order: the last one starting at or below
    // the code is the only one that can hold it.
    const auto after = std::upper_bound(std::begin(kRanges), std::end(kRanges), code,
                                        [](int value, const CodeRange& range) {
                                            return value < range.first;
                                        });
    if (after == std::begin(kRanges))
        return Unknown;
    const CodeRange& range = *(after - 1);
    return code <= range.last ? range.type : Unknown;
}

bool OdDxfCode::isIdKind(Type type)
{
    switch (type) {
    case Handle:
    case ObjectId:
    case SoftPointerId:
    case HardPointerId:
    case SoftOwnershipId:
    case HardOwnershipId:
        return true;
    default:
        return false;
    }
}
