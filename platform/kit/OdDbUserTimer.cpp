#include "OdDbUserTimer.h"

#include "OdDbDatabase.h"
#include "OdResBuf.h"

namespace {

enum class Kind
{
    kClock,     // leaves the modified flag as it was
    kEdit,
};

void store(OdDbDatabase& db, const OdChar* name, const OdResBufPtr& pValue, Kind kind)
{
    // Disabling (rather than blocking) undo keeps a caller's own disabling:
    // it has a state to put back.
    const bool bWasDisabled = db.isUndoRecordingDisabled();
    const bool bWasModified = db.isModified();
    const auto restore = [&] {
        db.disableUndoRecording(bWasDisabled);
        if (kind == Kind::kClock)
            db.setModified(bWasModified);
    };
    db.disableUndoRecording(true);
    try {
        db.setHeaderValue(name, pValue.get());
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void storeDate(OdDbDatabase& db, const OdChar* name, const OdDbDate& value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(value.julianDate());
    store(db, name, pValue, Kind::kClock);
}

void storePoint(OdDbDatabase& db, const OdChar* name, const OdGePoint3d& value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pValue->setPoint3d(value);
    store(db, name, pValue, Kind::kEdit);
}

// The header keeps directions as points.
void storeVector(OdDbDatabase& db, const OdChar* name, const OdGeVector3d& value)
{
    storePoint(db, name, OdGePoint3d(value.x, value.y, value.z));
}

void storeInt16(OdDbDatabase& db, const OdChar* name, OdInt16 value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(value);
    store(db, name, pValue, Kind::kEdit);
}

} // namespace

void odDbSetTDUSRTIMER(OdDbDatabase& db, const OdDbDate& value)
{
    storeDate(db, L"TDUSRTIMER", value);
}

void odDbSetTDUCREATE(OdDbDatabase& db, const OdDbDate& value)
{
    storeDate(db, L"TDUCREATE", value);
}

void odDbSetTDUUPDATE(OdDbDatabase& db, const OdDbDate& value)
{
    storeDate(db, L"TDUUPDATE", value);
}

void odDbSetTDINDWG(OdDbDatabase& db, const OdDbDate& value)
{
    storeDate(db, L"TDINDWG", value);
}

void odDbSetDWGCODEPAGE(OdDbDatabase& db, OdCodePageId value)
{
    storeInt16(db, L"DWGCODEPAGE", static_cast<OdInt16>(value));
}

void odDbSetPSTYLEMODE(OdDbDatabase& db, bool value)
{
    storeInt16(db, L"PSTYLEMODE", value ? 1 : 0);
}

void odDbSetPUCSORG(OdDbDatabase& db, const OdGePoint3d& value)
{
    storePoint(db, L"PUCSORG", value);
}

void odDbSetPUCSXDIR(OdDbDatabase& db, const OdGeVector3d& value)
{
    storeVector(db, L"PUCSXDIR", value);
}

void odDbSetPUCSYDIR(OdDbDatabase& db, const OdGeVector3d& value)
{
    storeVector(db, L"PUCSYDIR", value);
}

void odDbSetUCSORG(OdDbDatabase& db, const OdGePoint3d& value)
{
    storePoint(db, L"UCSORG", value);
}

void odDbSetUCSXDIR(OdDbDatabase& db, const OdGeVector3d& value)
{
    storeVector(db, L"UCSXDIR", value);
}

void odDbSetUCSYDIR(OdDbDatabase& db, const OdGeVector3d& value)
{
    storeVector(db, L"UCSYDIR", value);
}
