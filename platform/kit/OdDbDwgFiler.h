#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdStreamBuf.h"
#include "OdString.h"
#include "OdTypes.h"

class OdRxClass;

// A binary stream of typed values: objects and the undo recorder write their
// state through it and read it back in the same order. The byte form is the
// implementation's; a reader only relies on getting back, value for value,
// what was written. A read that finds no more data throws OdError(eEndOfFile)
// and leaves the position where it was.
class TQ_EXPORT OdDbDwgFiler
{
public:
    virtual ~OdDbDwgFiler();

    // Position in bytes from the start of the stream.
    virtual OdUInt64 tell() const = 0;
    // Moves to offset counted from seekType's origin (OdDb::FilerSeekType); a position before the
    // start or past the end throws and leaves the position as it was.
    virtual void seek(OdInt64 offset, OdDb::FilerSeekType seekType) = 0;

    virtual void wrBool(bool value) = 0;
    virtual void wrInt8(OdInt8 value) = 0;
    virtual void wrInt16(OdInt16 value) = 0;
    virtual void wrInt32(OdInt32 value) = 0;
    virtual void wrInt64(OdInt64 value) = 0;
    virtual void wrDouble(double value) = 0;      // every bit kept: NaN and -0.0 too
    virtual void wrString(const OdString& value) = 0;
    virtual void wrPoint2d(const OdGePoint2d& value) = 0;
    virtual void wrPoint3d(const OdGePoint3d& value) = 0;
    virtual void wrVector3d(const OdGeVector3d& value) = 0;
    virtual void wrBytes(const void* pData, OdUInt32 count) = 0;
    // The four reference kinds differ in what they mean to the drawing
    // (ownership keeps an object alive, pointers only refer to it); a
    // reader must ask for the kind that was written.
    virtual void wrSoftPointerId(const OdDbObjectId& id) = 0;
    virtual void wrHardPointerId(const OdDbObjectId& id) = 0;
    virtual void wrSoftOwnershipId(const OdDbObjectId& id) = 0;
    virtual void wrHardOwnershipId(const OdDbObjectId& id) = 0;
    // A pointer into this process, for records that never leave it (undo).
    virtual void wrAddress(const void* pAddress) = 0;
    // The class of the record that follows; null is allowed.
    virtual void wrClass(const OdRxClass* pClass) = 0;

    virtual bool rdBool() = 0;
    virtual OdInt8 rdInt8() = 0;
    virtual OdInt16 rdInt16() = 0;
    virtual OdInt32 rdInt32() = 0;
    virtual OdInt64 rdInt64() = 0;
    virtual double rdDouble() = 0;
    virtual OdString rdString() = 0;
    virtual OdGePoint2d rdPoint2d() = 0;
    virtual OdGePoint3d rdPoint3d() = 0;
    virtual OdGeVector3d rdVector3d() = 0;
    virtual void rdBytes(void* pData, OdUInt32 count) = 0;
    virtual OdDbObjectId rdSoftPointerId() = 0;
    virtual OdDbObjectId rdHardPointerId() = 0;
    virtual OdDbObjectId rdSoftOwnershipId() = 0;
    virtual OdDbObjectId rdHardOwnershipId() = 0;
    virtual const void* rdAddress() = 0;
    // The class written by wrClass, found by name among the registered
    // classes; a class no longer registered throws OdError(eNotRegistered).
    virtual OdRxClass* rdClass() = 0;
};
