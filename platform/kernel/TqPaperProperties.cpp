#include "TqPaperProperties.h"

#include <kit/OdDbPlotSettings.h>

#include <utility>

namespace {

constexpr double kMillimetresPerInch = 25.4;

void appendCorners(OdArray<OdGePoint3d>& corners, double left, double bottom, double right,
                   double top)
{
    corners.append(OdGePoint3d(left, bottom, 0.0));
    corners.append(OdGePoint3d(right, bottom, 0.0));
    corners.append(OdGePoint3d(right, top, 0.0));
    corners.append(OdGePoint3d(left, top, 0.0));
}

} // namespace

void GetPaperProperties(const OdDbPlotSettings* pSettings, OdArray<OdGePoint3d>& printable,
                        OdArray<OdGePoint3d>& paper)
{
    printable.clear();
    paper.clear();
    if (!pSettings)
        return;
    double width = 0.0;
    double height = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
    pSettings->getPlotPaperSize(width, height);
    pSettings->getPlotPaperMargins(left, bottom, right, top);
    if (!(width > 0.0) || !(height > 0.0))
        return;
    const OdDbPlotSettings::PlotRotation rotation = pSettings->plotRotation();
    if (rotation == OdDbPlotSettings::k90degrees || rotation == OdDbPlotSettings::k270degrees) {
        std::swap(width, height);
        std::swap(left, bottom);
        std::swap(right, top);
    }
    if (pSettings->plotPaperUnits() == OdDbPlotSettings::kInches) {
        for (double* pValue : {&width, &height, &left, &bottom, &right, &top})
            *pValue /= kMillimetresPerInch;
    }
    appendCorners(paper, -left, -bottom, width - left, height - bottom);
    const double printableWidth = width - left - right;
    const double printableHeight = height - bottom - top;
    if (printableWidth > 0.0 && printableHeight > 0.0)
        appendCorners(printable, 0.0, 0.0, printableWidth, printableHeight);
}
