#pragma once

#include <kit/TqExport.h>

#include <kit/OdCodePageId.h>
#include <kit/OdDbDate.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdDbTypes.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>
#include <kit/OdResBuf.h>
#include <kit/OdString.h>
#include <kit/OdTimeStamp.h>

#include <variant>

class CTqDatabase;
class OdDbDwgFiler;

// One variable value of any type a variable can have, carried between the
// kit's result buffers, the undo filer and the typed accessors.
//
// Result buffers hold the value under these codes:
//   short, bool (0 or 1), signed char            5003  16-bit integer
//   int (and unsigned short), OdCodePageId,
//   OdDb::LineWeight, OdDb::ProxyImage           5010  32-bit integer
//   unsigned int                                  160  64-bit integer
//   double                                       5001  real
//   OdTimeStamp / OdDbDate                       5001  real: the Julian date
//   OdString                                     5005  text
//   OdGePoint2d                                  5002  2D point
//   OdGePoint3d                                  5009  3D point
//   OdGeVector3d                                  210  direction (x, y, z)
//   OdDbObjectId                                  330  soft pointer id
// A buffer's code alone cannot tell bool from short or a date from a real,
// so the conversions accept what the buffer constructor makes of each:
// integers convert to any integer type whose range holds the value (bool:
// not zero), integers to double, a real to a date (read as a Julian date,
// to the millisecond), a 2D point to a 3D one and back when z is 0. Anything
// else, a value out of the asked type's range or a variant holding no value,
// throws OdError(eInvalidInput) and the variant keeps its value.
class TQ_EXPORT CTqResBufVariant
{
public:
    CTqResBufVariant(short value);
    CTqResBufVariant(int value);                // unsigned short values come here
    CTqResBufVariant(unsigned int value);
    CTqResBufVariant(bool value);
    CTqResBufVariant(signed char value);
    CTqResBufVariant(double value);
    CTqResBufVariant(OdCodePageId value);
    CTqResBufVariant(OdDb::LineWeight value);
    CTqResBufVariant(OdDb::ProxyImage value);
    CTqResBufVariant(const OdString& value);
    CTqResBufVariant(const OdGePoint2d& value);
    CTqResBufVariant(const OdGePoint3d& value);
    CTqResBufVariant(const OdGeVector3d& value);
    CTqResBufVariant(const OdDbObjectId& value);
    CTqResBufVariant(const OdTimeStamp& value);  // OdDbDate values come here
    // Copies the value out of pResBuf, so the caller may drop the buffer
    // right away. A null buffer, or one of code 5000, gives a variant that
    // holds no value; a code of no kind above throws OdError(eInvalidInput).
    // An id set whole keeps its database; a bare handle becomes an id of
    // pDatabase (of none when pDatabase is null).
    CTqResBufVariant(OdSmartPtr<OdResBuf> pResBuf, const CTqDatabase* pDatabase);
    ~CTqResBufVariant();

    // A new buffer of its own holding the value (code 5000 when none).
    OdSmartPtr<OdResBuf> GetResBuf() const;

    operator short() const;
    operator int() const;
    operator unsigned int() const;
    operator unsigned short() const;
    operator bool() const;
    operator signed char() const;
    operator double() const;
    operator OdCodePageId() const;
    operator OdDb::LineWeight() const;
    operator OdDb::ProxyImage() const;
    operator OdString() const;
    operator OdGePoint2d() const;
    operator OdGePoint3d() const;
    operator OdGeVector3d() const;
    operator OdDbObjectId() const;
    operator OdDbDate() const;

    // A type tag (16-bit), then the value; Read takes back the value and its
    // type, whatever the variant held before. An unknown tag throws
    // OdError(eFilerError) and a short stream OdError(eEndOfFile); either
    // way the variant keeps its value.
    void Write(OdDbDwgFiler* pFiler) const;
    void Read(OdDbDwgFiler* pFiler);

private:
    // The alternatives' order is the filer's type tag: append only.
    using Value = std::variant<std::monostate, short, int, unsigned int, bool, signed char,
                               double, OdCodePageId, OdDb::LineWeight, OdDb::ProxyImage,
                               OdString, OdGePoint2d, OdGePoint3d, OdGeVector3d, OdDbObjectId,
                               OdTimeStamp>;

    // The value as a 64-bit integer, for the integer alternatives only.
    bool IntegerValue(long long& value) const;
    long long IntegerIn(long long low, long long high, const wchar_t* asked) const;
    [[noreturn]] void Refuse(const wchar_t* asked) const;

    Value m_value;
};
