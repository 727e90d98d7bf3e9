#pragma once

#include "TqExport.h"

#include "OdBinaryData.h"
#include "OdDbObjectId.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdRxObject.h"
#include "OdString.h"
#include "OdTypes.h"

#include <variant>

class OdResBuf;
using OdResBufPtr = OdSmartPtr<OdResBuf>;

// One typed value with its code, linked into a chain: command text and
// answers, entity data lists, selection filters, settings values and undo
// records all travel as chains of these. The kind of value a node holds
// follows its code (OdDxfCode::_getType; 5007 holds a selection set, -5005,
// a keyword answer, its text), and a getter or setter of another kind
// throws OdError(eInvalidInput). Integer
// kinds read and write each other (a 16-bit code read as 32 bits is
// sign-extended; a value too wide for the asked or stored width throws).
// Handles and the object-id kinds hold the object's handle, and the
// database too when the node was given a whole object id.
class TQ_EXPORT OdResBuf : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdResBuf);

public:
    // The kit's own codes for values that are not groups of an object.
    enum ValueType
    {
        kRtNone = 5000,         // no value; also ends a chain
        kRtDouble = 5001,
        kRtPoint2d = 5002,
        kRtInt16 = 5003,
        kRtAngle = 5004,
        kRtString = 5005,
        kRtEntName = 5006,
        kRtPickSet = 5007,
        kRtPoint3d = 5009,
        kRtInt32 = 5010,
        kRtListBeg = 5016,
        kRtListEnd = 5017,
    };

    OdResBuf() = default;
    ~OdResBuf() override;
    OdResBuf(const OdResBuf&) = delete;
    OdResBuf& operator=(const OdResBuf&) = delete;

    // A new node holding the empty value of the code's kind; works before
    // the kit is started.
    static OdResBufPtr newRb(int restype = kRtNone);

    int restype() const { return m_nRestype; }
    // A code of another kind drops the value for that kind's empty one; an
    // integer code too narrow for the value held throws and changes nothing.
    void setRestype(int restype);

    OdString getString() const;             // text kinds; a handle as hex digits
    void setString(const OdString& value);  // a handle kind takes hex digits
    bool getBool() const;                   // any integer kind: not zero
    void setBool(bool value);
    OdInt8 getInt8() const;
    void setInt8(OdInt8 value);
    OdInt16 getInt16() const;
    void setInt16(OdInt16 value);
    OdInt32 getInt32() const;
    void setInt32(OdInt32 value);
    OdInt64 getInt64() const;
    void setInt64(OdInt64 value);
    double getDouble() const;               // reals and angles
    void setDouble(double value);
    OdGePoint2d getPoint2d() const;
    void setPoint2d(const OdGePoint2d& value);   // z becomes 0
    OdGePoint3d getPoint3d() const;
    void setPoint3d(const OdGePoint3d& value);
    const OdBinaryData& getBinaryChunk() const;
    void setBinaryChunk(const OdBinaryData& value);
    OdUInt64 getHandle() const;             // handle and object-id kinds
    void setHandle(OdUInt64 value);         // a bare handle: no database of its own
    // The handle and object-id kinds as an id. A node given an id with
    // setObjectId answers with that id's database; a bare handle (read from
    // a file or a list) belongs to pDatabase. The null handle is the null id.
    OdDbObjectId getObjectId(OdDbDatabase* pDatabase) const;
    void setObjectId(const OdDbObjectId& id);
    OdRxObjectPtr getPickSet() const;       // kRtPickSet only
    void setPickSet(OdRxObject* pSelectionSet);

    OdResBufPtr next() const { return m_pNext; }
    // Links pNext (and whatever follows it) after this node, dropping the old
    // rest of the chain; returns pNext. A link that would close a loop
    // throws OdError(eInvalidInput).
    OdResBufPtr setNext(OdResBuf* pNext);
    // The last node of the chain that starts here (this node when alone).
    OdResBufPtr last() const;
    // Puts pChain (and whatever follows it) between this node and the rest
    // of the chain; returns pChain.
    OdResBufPtr insert(OdResBuf* pChain);

    // Independent copies of this node and every node after it.
    OdResBufPtr cloneChain() const;
    OdRxObjectPtr clone() const override;
    // Code and value of one node; the chain is left as it is.
    void copyFrom(const OdRxObject* pSource) override;
    // Code and value of this node alone; points compare within the kit's
    // point tolerance, reals exactly.
    bool isEqualTo(const OdRxObject* pOther) const override;
    bool operator==(const OdResBuf& other) const;
    bool operator!=(const OdResBuf& other) const { return !(*this == other); }

private:
    using Value = std::variant<std::monostate, OdString, OdInt64, double, OdGePoint3d,
                               OdBinaryData, OdUInt64, OdRxObjectPtr>;
    static Value emptyValueFor(int restype);
    [[noreturn]] void refuse(const OdChar* asked) const;
    OdInt64 readInteger(const OdChar* asked, OdInt64 low, OdInt64 high) const;
    void writeInteger(const OdChar* asked, OdInt64 value);

    int m_nRestype = kRtNone;
    Value m_value;
    OdDbDatabase* m_pIdDatabase = nullptr;  // the database of an id set whole, else null
    OdResBufPtr m_pNext;
};
