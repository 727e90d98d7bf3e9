#pragma once

#include "TqViewCommand.h"

// "_ZOOM": changes how much of model space the view shows. Its first
// request takes a corner of a window (the opposite one is asked for next),
// a scale typed as "n" (relative to the drawing limits), "nX" (relative to
// the view shown) or "nXP" (as "nX" in model space), read by the user
// input, or an option: All (the drawing limits and the entities' extents
// together), Extents (the entities' extents, measured now), Previous (the
// view before the last zoom or pan), Scale (asks for such a scale) and
// Window (asks for both corners). Typed text that is none of these is
// refused and asked for again; Enter ends with the view as it was. Measuring
// the extents keeps EXTMIN and EXTMAX up to date. Transparent.
class CTqZoomCommand : public CTqViewCommand
{
public:
    CTqZoomCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;

private:
    // The window from first to a corner asked for.
    void ZoomWindow(OdDbUserIO* pIO, OdDbViewportTableRecord* pRecord,
                    const OdGePoint3d& first) const;
    // The drawing limits, with the entities' extents when bWithLimits,
    // else the extents alone (the limits when there is nothing to measure).
    void ZoomExtents(OdDbDatabase* pDb, OdDbViewportTableRecord* pRecord, bool bWithLimits) const;
    // The scale the text gives, relative to the view shown; false, nothing
    // changed, for text that is no scale.
    bool ZoomScale(OdDbUserIO* pIO, OdDbViewportTableRecord* pRecord, const OdString& text) const;
    // Asks for a scale until one is given or Enter ends.
    void AskScale(OdDbUserIO* pIO, OdDbViewportTableRecord* pRecord) const;
};
