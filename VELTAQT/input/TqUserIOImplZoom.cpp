#include "TqUserIOImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqResult.h>

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

constexpr double kSmallestDivisor = 2.220446049250313e-16;

bool startsWithNoCase(const OdChar* text, const OdChar* start)
{
    for (; *start; ++text, ++start) {
        if (std::towupper(*text) != std::towupper(*start))
            return false;
    }
    return true;
}

} // namespace

int CTqUserIOImpl::GetZoomScale(double* pScale, const CTqString& text,
                                const CTqView* /*pView*/) const
{
    if (!pScale)
        return TqResult::kError;
    const OdChar* pBegin = text.c_str();
    OdChar* pEnd = nullptr;
    double number = std::wcstod(pBegin, &pEnd);
    if (pEnd == pBegin)
        return TqResult::kError;
    if (*pEnd == L'/') {
        const OdChar* pDivisor = pEnd + 1;
        const double divisor = std::wcstod(pDivisor, &pEnd);
        if (pEnd == pDivisor || std::fabs(divisor) < kSmallestDivisor)
            return TqResult::kError;
        number /= divisor;
    }
    const OdChar* pSuffix = pEnd;

    if (startsWithNoCase(pSuffix, L"XP")) {
        const CTqDatabase* pDb = GetTqDatabase();
        const OdResBufPtr pTileMode = pDb ? pDb->headerValue(L"TILEMODE") : OdResBufPtr();
        const bool bModelLayout = !pTileMode || pTileMode->getInt16() != 0;
        if (bModelLayout) {
            *pScale = number;
            return TqResult::kSuccess;
        }
        // TODO(rendering): in a layout, the view's viewport takes the scale
        // (its view height divided by the number, the scale then 1.0); views
        // have no viewport yet, so the request is refused.
        return TqResult::kError;
    }
    if (startsWithNoCase(pSuffix, L"X")) {
        *pScale = number;
        return TqResult::kSuccess;
    }
    if (*pSuffix != L'\0')
        return TqResult::kError;
    // TODO(rendering): a bare number scales relative to the drawing limits,
    // which needs the view's extents and field size; views have no camera
    // yet, so the request is refused.
    return TqResult::kError;
}
