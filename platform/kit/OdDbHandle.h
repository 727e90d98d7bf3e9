#pragma once

#include "TqExport.h"

#include "OdString.h"
#include "OdTypes.h"

// The 64-bit handle that names an object inside its drawing; 0 is no object.
// Drawings and entity data lists write it as hexadecimal digits.
class TQ_EXPORT OdDbHandle
{
public:
    OdDbHandle() = default;
    OdDbHandle(OdUInt64 value) : m_value(value) {}
    // One to sixteen hexadecimal digits; anything else throws OdError(eInvalidInput).
    explicit OdDbHandle(const OdString& hexDigits);

    operator OdUInt64() const { return m_value; }
    bool isNull() const { return m_value == 0; }
    OdString ascii() const;             // upper-case hex digits, "0" for the null handle

private:
    OdUInt64 m_value = 0;
};
