#pragma once

#include <kit/TqExport.h>

#include <kit/OdArray.h>
#include <kit/OdGePoint3d.h>

class OdDbPlotSettings;

// The sheet of a layout from its print settings, in the sheet's units
// (millimetres, or inches when the settings print in inches), turned as
// the print is turned. The sheet's origin is the printable area's lower
// left corner. printable gets the four corners of the printable area (the
// paper less its margins), paper the four corners of the whole paper, each
// from the lower left corner counterclockwise; both lists are emptied
// first. A paper without area gives neither; margins that leave nothing to
// print give the paper's corners only.
TQ_EXPORT void GetPaperProperties(const OdDbPlotSettings* pSettings, OdArray<OdGePoint3d>& printable,
                        OdArray<OdGePoint3d>& paper);
