#pragma once

#include <cstdint>

// The kit's fixed-size value types. Characters of kit strings are wchar_t,
// four bytes on this platform, so one character holds any code point.
using OdChar = wchar_t;
using OdInt8 = std::int8_t;
using OdUInt8 = std::uint8_t;
using OdInt16 = std::int16_t;
using OdUInt16 = std::uint16_t;
using OdInt32 = std::int32_t;
using OdUInt32 = std::uint32_t;
using OdInt64 = std::int64_t;
using OdUInt64 = std::uint64_t;
using OdIntPtr = std::intptr_t;     // an integer as wide as a pointer
using ODTBOOL = bool;
using ODTDIST = double;        // a distance in drawing units
using ODTUNITLESS4 = double;   // a plain real value

static_assert(sizeof(OdChar) == 4, "kit strings need 4-byte characters");

#define OD_T(text) L##text
