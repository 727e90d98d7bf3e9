#include "TqVariablesConversion.h"

#include <QString>

namespace {

// QString::toInt in base 10: no hexadecimal, no fraction, nothing outside
// the signed 32-bit range.
OdInt32 toInt32(const CTqString& text)
{
    return text.toQString().toInt(nullptr, 10);
}

bool toBool(const CTqString& text)
{
    struct Word
    {
        const OdChar* text;
        bool value;
    };
    static const Word kWords[] = {
        {L"OFF", false}, {L"ON", true}, {L"1", true}, {L"0", false}, {L"true", true},
    };
    for (const Word& word : kWords)
        if (text.iCompare(word.text) == 0)
            return word.value;
    return false;
}

double toReal(const CTqString& text)
{
    return text.toQString().toDouble();
}

} // namespace

ODTBOOL CTqVariablesConversion::ConvertToODTBOOL(const CTqString& text)
{
    return toBool(text);
}

bool CTqVariablesConversion::ConvertTobool(const CTqString& text)
{
    return toBool(text);
}

OdInt8 CTqVariablesConversion::ConvertToOdInt8(const CTqString& text)
{
    return static_cast<OdInt8>(toInt32(text));
}

OdUInt8 CTqVariablesConversion::ConvertToOdUInt8(const CTqString& text)
{
    return static_cast<OdUInt8>(toInt32(text));
}

OdInt16 CTqVariablesConversion::ConvertToOdInt16(const CTqString& text)
{
    return static_cast<OdInt16>(toInt32(text));
}

OdUInt16 CTqVariablesConversion::ConvertToOdUInt16(const CTqString& text)
{
    return static_cast<OdUInt16>(toInt32(text));
}

OdInt32 CTqVariablesConversion::ConvertToOdInt32(const CTqString& text)
{
    return toInt32(text);
}

OdUInt32 CTqVariablesConversion::ConvertToOdUInt32(const CTqString& text)
{
    // Unsigned values are written in their unsigned form ("4294967295"),
    // which the signed parse would refuse.
    bool bParsed = false;
    const qlonglong value = text.toQString().toLongLong(&bParsed, 10);
    if (!bParsed || value < -2147483648LL || value > 4294967295LL)
        return 0;
    return static_cast<OdUInt32>(value);
}

OdDb::LineWeight CTqVariablesConversion::ConvertToODTDB_LINEWEIGHT(const CTqString& text)
{
    return static_cast<OdDb::LineWeight>(toInt32(text));
}

OdDb::ProxyImage CTqVariablesConversion::ConvertToODTDB_PROXYIMAGE(const CTqString& text)
{
    return static_cast<OdDb::ProxyImage>(toInt32(text));
}

double CTqVariablesConversion::ConvertTodouble(const CTqString& text)
{
    return toReal(text);
}

ODTDIST CTqVariablesConversion::ConvertToODTDIST(const CTqString& text)
{
    return toReal(text);
}

ODTUNITLESS4 CTqVariablesConversion::ConvertToODTUNITLESS4(const CTqString& text)
{
    return toReal(text);
}

OdString CTqVariablesConversion::ConvertToOdString(const CTqString& text)
{
    // The text crosses as 8-bit UTF-8, which carries every character: the
    // result is the same text.
    return OdString::fromUtf8(text.toUtf8());
}
