#include "OdDbHandle.h"

#include "OdError.h"

#include <cwchar>

OdDbHandle::OdDbHandle(const OdString& hexDigits)
{
    const bool allHex = !hexDigits.isEmpty() && hexDigits.getLength() <= 16
        && hexDigits.spanIncluding(L"0123456789abcdefABCDEF").getLength()
            == hexDigits.getLength();
    if (!allHex)
        throw OdError(OdString(L"Not a handle: \"") + hexDigits + L"\"");
    m_value = static_cast<OdUInt64>(std::wcstoull(hexDigits.c_str(), nullptr, 16));
}

OdString OdDbHandle::ascii() const
{
    OdString hex;
    hex.format(L"%llX", static_cast<unsigned long long>(m_value));
    return hex;
}
