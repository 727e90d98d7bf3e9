#include "OdError.h"

#include "OdRxSystemServices.h"
#include "TxErrorContext.h"

OdError::OdError(OdResult code)
    : m_code(code)
{
}

OdError::OdError(OdResult code, const OdString& context)
    : m_code(code)
    , m_context(context)
{
}

OdError::OdError(OdResult code, const TxErrorContext& context)
    : m_code(code)
    , m_context(context.sourceName())
    , m_pErrorContext(std::make_shared<const TxErrorContext>(context))
{
}

OdError::OdError(const OdString& message)
    : m_code(eInvalidInput)
    , m_message(message)
{
}

OdString OdError::description() const
{
    if (!m_message.isEmpty())
        return m_message;
    return odrxFormatResult(m_code);
}

OdError_InvalidSysvarValue::OdError_InvalidSysvarValue(const OdString& name)
    : OdError(eInvalidSysvarValue, name)
    , m_name(name)
{
}

OdString OdError_InvalidSysvarValue::description() const
{
    return OdError::description() + L": " + m_name;
}

OdError_NotThatKindOfClass::OdError_NotThatKindOfClass(const OdString& fromClass,
                                                       const OdString& toClass)
    : OdError(eNotThatKindOfClass)
    , m_fromClass(fromClass)
    , m_toClass(toClass)
{
}

OdString OdError_NotThatKindOfClass::description() const
{
    return OdError::description() + L": " + m_fromClass + L" is not a " + m_toClass;
}
