#include "ZPKWrapper.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqResult.h>
#include <kernel/TqUnitsFormatter.h>

#include <algorithm>

namespace {

// Formats through the units formatter of the document's drawing and copies
// the text into out, cut to leave room for the terminating zero. A failure
// leaves out untouched and passes the formatter's code back.
template <typename Format>
int formatInto(CTqDocument* pDocument, wchar_t* out, unsigned long size, Format format)
{
    CTqDatabasePtr pDb = pDocument ? CTqDatabase::cast(pDocument->baseDatabase()) : nullptr;
    if (!pDb)
        return TqResult::kError;
    pDb->setERRNO(0);
    const CTqUnitsFormatter* pFormatter = pDb->GetUnitsFormatter();
    // A buffer without room for the terminating zero cannot take any text.
    if (!pFormatter || !out || size == 0)
        return TqResult::kError;
    CTqString text;
    const int result = format(*pFormatter, text);
    if (result != TqResult::kSuccess)
        return result;
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(text.getLength()), size - 1);
    std::copy_n(text.c_str(), length, out);
    out[length] = L'\0';
    return TqResult::kSuccess;
}

} // namespace

int CZPKWrapper::zpk_rtosW(double value, int mode, int precision, wchar_t* out,
                           unsigned long size)
{
    return formatInto(m_pDocument, out, size,
                      [&](const CTqUnitsFormatter& formatter, CTqString& text) {
                          // A program's lengths follow the drawing's DIMZIN.
                          return formatter.FormatDistance(value, mode, precision, -1, text);
                      });
}

int CZPKWrapper::zpk_angtosW(double angle, int mode, int precision, wchar_t* out,
                             unsigned long size)
{
    return formatInto(m_pDocument, out, size,
                      [&](const CTqUnitsFormatter& formatter, CTqString& text) {
                          return formatter.FormatAngle(angle, mode, precision, 0, text);
                      });
}
