#pragma once

#include "TqDrawingCommand.h"

#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdGePoint2d.h>

class OdDbUserIO;

// A command that changes what the user sees of model space (ZOOM, PAN).
// What the user sees is the drawing's active viewport record ("*Active"):
// the view keeps it in step with its camera, so the record is read as the
// view shown now, and a change of it is what the view shows next. A change
// is an ordinary change of the drawing, undone by U; the view it replaces
// goes on the drawing's view history (CTqViewHistory) for ZOOM Previous.
// Transparent: it may run inside another command's request.
class CTqViewCommand : public CTqDrawingCommand
{
public:
    // The flag of a command that may run inside another's request.
    static constexpr OdInt32 kTransparent = 0x1;

    explicit CTqViewCommand(const OdChar* name);

protected:
    // The view shown now: its centre, the height it shows and its width
    // to height.
    struct View
    {
        OdGePoint2d center;
        double height = 1.0;
        double aspect = 1.0;
    };

    // The active viewport record, open for writing. A drawing whose current
    // space is a sheet, or that has no active record, is refused: the user
    // is told why and the command fails with OdError(eNotApplicable).
    OdDbViewportTableRecordPtr ActiveRecord(OdDbUserIO* pIO, OdDbDatabase* pDb) const;
    static View ViewOf(const OdDbViewportTableRecord* pRecord);

    // Shows centre and height; the view shown before goes on the history.
    // A height not above zero or not finite is refused with
    // OdError(eInvalidInput), nothing changed.
    static void Show(OdDbViewportTableRecord* pRecord, const OdGePoint2d& center, double height);
    // Shows the box whole, its long side filling the view but for the
    // margin a view fitted to extents leaves; the history as for Show.
    static void ShowBox(OdDbViewportTableRecord* pRecord, const OdGeExtents3d& box);
    // Shows the newest view of the history, taken off it; false when there
    // is none, nothing changed.
    static bool ShowPrevious(OdDbViewportTableRecord* pRecord);
};
