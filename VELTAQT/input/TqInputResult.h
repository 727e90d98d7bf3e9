#pragma once

// The result codes of input requests, and the answer types they use beside
// the kit's value types (OdResBuf::ValueType).
namespace TqInputResult
{
constexpr int kSuccess = 5100;   // the value is in the output
constexpr int kNone = 5000;      // no value; as an answer's type the wait goes on
constexpr int kError = -5001;
constexpr int kCancel = -5002;
constexpr int kText = -5005;     // a keyword or text instead of a value
constexpr int kNil = 5019;       // a nil answer, taken as a cancel
} // namespace TqInputResult
