#pragma once

// The result codes a request answers with: an input request, a sent command,
// an extension-interface call, a conversion. Add-ons and LISP see these very
// numbers, so they never change. They share a range with the kit's value
// types (OdResBuf::ValueType); where a number is a value's type, use the
// kit's name instead.
namespace TqResult
{
constexpr int kSuccess = 5100;   // done; the value, if any, is in the output
constexpr int kNone = 5000;      // no value (an empty answer, or input only queued)
constexpr int kError = -5001;    // failed, or the answer fits nothing asked for
constexpr int kCancel = -5002;   // the user cancelled
constexpr int kRejected = -5003; // not taken here; the request asks again
constexpr int kText = -5005;     // a keyword or text instead of a value
constexpr int kNil = 5019;       // a nil answer: input takes it as a cancel, the
                                 // extension interface answers it for a refusal
} // namespace TqResult
