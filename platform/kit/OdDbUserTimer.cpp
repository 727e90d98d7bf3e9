#include "OdDbUserTimer.h"

#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdResBuf.h"

void odDbSetTDUSRTIMER(OdDbDatabase* pDb, const OdDbDate& value)
{
    if (!pDb)
        throw OdError(eNoDatabase, OdString(L"TDUSRTIMER"));
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(value.julianDate());
    // Disabling (rather than blocking) undo keeps a caller's own disabling:
    // it has a state to put back. Neither does the clock count as a change
    // of the drawing.
    const bool bWasDisabled = pDb->isUndoRecordingDisabled();
    const bool bWasModified = pDb->isModified();
    const auto restore = [&] {
        pDb->disableUndoRecording(bWasDisabled);
        pDb->setModified(bWasModified);
    };
    pDb->disableUndoRecording(true);
    try {
        pDb->setHeaderValue(L"TDUSRTIMER", pValue.get());
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
