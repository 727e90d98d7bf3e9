#include "TqUserIOImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqResult.h>

#include <kit/OdGePoint2d.h>
#include <kit/OdGsView.h>

#include <algorithm>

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
    // A view shown at no size, or turned inside out, is no zoom.
    if (!(number > 0.0) || !std::isfinite(number))
        return TqResult::kError;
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
    // A bare number is relative to the drawing limits: the view that shows
    // the limits whole, magnified by the number, as a factor of the view
    // shown now. The kernel's view (pView) carries no camera, so the view
    // is the document's active one, whose shape decides how the limits fit.
    const OdGsView* pShown = m_pDocument ? m_pDocument->GetActiveTqView() : nullptr;
    const CTqDatabase* pDb = GetTqDatabase();
    if (!pShown || !pDb)
        return TqResult::kError;
    const OdGePoint2d low = pDb->headerValue(L"LIMMIN")->getPoint2d();
    const OdGePoint2d high = pDb->headerValue(L"LIMMAX")->getPoint2d();
    const double aspect =
        static_cast<double>(pShown->deviceWidth()) / std::max(pShown->deviceHeight(), 1);
    const double limitsHeight =
        std::max(std::fabs(high.y - low.y), std::fabs(high.x - low.x) / aspect);
    const double scale = number * pShown->fieldHeight() / limitsHeight;
    if (!(limitsHeight > 0.0) || !(scale > 0.0) || !std::isfinite(scale))
        return TqResult::kError;
    *pScale = scale;
    return TqResult::kSuccess;
}
