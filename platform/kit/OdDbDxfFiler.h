#pragma once

#include "TqExport.h"

#include "OdBinaryData.h"
#include "OdDbObjectId.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdString.h"
#include "OdTypes.h"

class OdDbDatabase;

namespace OdDb {

// What a filer is for; objects rarely care, but a few groups are written
// only to one kind (handles only to files, say).
enum FilerType : int
{
    kFileFiler = 0,
    kCopyFiler = 1,
    kUndoFiler = 2,
    kBagFiler = 3,      // a result-buffer list: entity data lists, objects built from lists
};

} // namespace OdDb

// Groups of a drawing object, each a code and a value, written and read in
// the order of the DXF reference. Every object writes itself through
// OdDbObject::dxfOutFields and reads itself back through dxfInFields, a
// subclass calling its base first and marking its own part with its subclass
// name (group 100); the same code serves the DXF file, result-buffer lists
// and anything else that speaks in groups.
//
// Reading: nextItem() moves to the next group and gives its code (kEndOfData
// past the end); the rd functions give the value of the group moved to, in
// the kind asked for (a kind the group does not hold throws OdError
// eInvalidInput). pushBackItem() steps back one group, so a reader can look
// at a code and leave the group to the next reader.
class TQ_EXPORT OdDbDxfFiler
{
public:
    static constexpr int kEndOfData = -9999;

    virtual ~OdDbDxfFiler();

    virtual OdDb::FilerType filerType() const = 0;
    // The drawing the groups belong to: ids read resolve there, names of
    // layers and styles are looked up there. May be null.
    virtual OdDbDatabase* database() const = 0;

    virtual int nextItem() = 0;
    virtual void pushBackItem() = 0;
    virtual bool atEOF() const = 0;
    // Whether the next group is the subclass marker name (case-sensitive);
    // takes it when it is, leaves it otherwise.
    virtual bool atSubclassData(const OdString& name);
    // Whether the subclass being read may keep a group it has no member
    // for (OdDbKeptGroups); when not, the group is left to the subclasses
    // after it.
    virtual bool mayKeepUnknownGroups() const { return true; }

    virtual OdString rdString() const = 0;
    virtual bool rdBool() const = 0;
    virtual OdInt8 rdInt8() const = 0;
    virtual OdInt16 rdInt16() const = 0;
    virtual OdInt32 rdInt32() const = 0;
    virtual OdInt64 rdInt64() const = 0;
    virtual double rdDouble() const = 0;
    virtual OdGePoint2d rdPoint2d() const = 0;
    virtual OdGePoint3d rdPoint3d() const = 0;
    virtual OdGeVector3d rdVector3d() const = 0;
    virtual OdDbObjectId rdObjectId() const = 0;
    virtual OdBinaryData rdBinaryChunk() const = 0;
    // A real that is an angle, in radians. DXF files hold most angles in
    // degrees, and their filers convert; a result-buffer list holds them in
    // radians, as everything else of the kit does.
    virtual double rdAngle() const { return rdDouble(); }

    virtual void wrString(int code, const OdString& value) = 0;
    virtual void wrBool(int code, bool value) = 0;
    virtual void wrInt8(int code, OdInt8 value) = 0;
    virtual void wrInt16(int code, OdInt16 value) = 0;
    virtual void wrInt32(int code, OdInt32 value) = 0;
    virtual void wrInt64(int code, OdInt64 value) = 0;
    virtual void wrDouble(int code, double value) = 0;
    virtual void wrPoint2d(int code, const OdGePoint2d& value) = 0;
    virtual void wrPoint3d(int code, const OdGePoint3d& value) = 0;
    virtual void wrVector3d(int code, const OdGeVector3d& value) = 0;
    // Every id kind (handle, pointer, ownership) is one group of its code.
    virtual void wrObjectId(int code, const OdDbObjectId& id) = 0;
    virtual void wrBinaryChunk(int code, const OdBinaryData& value) = 0;

    // Group 100 with the subclass name.
    virtual void wrSubclassMarker(const OdChar* name) { wrString(100, OdString(name)); }
    // The name of the symbol table record recordId as one group (an
    // entity's layer, its linetype); empty when there is no such record.
    // Writers meet the same few records for every entity, so a writer may
    // keep their names.
    virtual void wrRecordName(int code, const OdDbObjectId& recordId);
    // A real that is an angle, given in radians; written in degrees to a
    // DXF file (see rdAngle).
    virtual void wrAngle(int code, double radians) { wrDouble(code, radians); }

    // The conversions of the DXF file filers. Reading multiplies by one
    // constant; writing gives, of the degrees that read back as radians,
    // the one with the shortest decimal text, so that the degrees of a file
    // ("45", "37.5") come back as they were.
    static double radiansFromFileDegrees(double degrees);
    static double fileDegreesFromRadians(double radians);
};

// Reads the groups of one subclass: hands each code to readGroup until the
// next subclass marker, the start of extended data (-3 in a list, the first
// 1001 in a file) or of another object (0), or the end, and leaves that
// group to the next reader. readGroup
// passes over codes it does not know.
template <typename ReadGroup>
void odDxfReadGroups(OdDbDxfFiler* pFiler, ReadGroup readGroup)
{
    for (;;) {
        const int code = pFiler->nextItem();
        if (code == OdDbDxfFiler::kEndOfData)
            return;
        if (code == 100 || code == 0 || code == -3 || code == 1001) {
            pFiler->pushBackItem();
            return;
        }
        readGroup(code);
    }
}

// Takes the subclass marker name; a list without it is refused with
// OdError(eInvalidInput) naming the subclass, as its groups cannot be told
// from those of the other subclasses.
void odDxfExpectSubclass(OdDbDxfFiler* pFiler, const OdString& name);

// Whether code is one of the groups every entity has in its AcDbEntity
// part (layer, linetype, colour, lineweight, visibility ...).
bool odDxfIsCommonEntityCode(int code);
