#pragma once

#include "TqExport.h"

#include "OdResult.h"
#include "OdString.h"

#include <memory>

class TxErrorContext;

// The kit's exception: a result code with its text, an optional context
// text and an optional context object. Thrown by value and passed through
// the kit to the caller unchanged.
class TQ_EXPORT OdError
{
public:
    explicit OdError(OdResult code);
    OdError(OdResult code, const OdString& context);
    // An error with a context object; context() is then its source name.
    OdError(OdResult code, const TxErrorContext& context);
    explicit OdError(const OdString& message);     // eInvalidInput with a text of its own
    virtual ~OdError() = default;

    OdResult code() const { return m_code; }
    // The host's text for the code (its message table), else the kit's
    // own; a text given at construction wins. Subclasses add what they know.
    virtual OdString description() const;
    const OdString& context() const { return m_context; }
    // The context object given at construction; null when none. Copies of
    // the error share it.
    const TxErrorContext* errorContext() const { return m_pErrorContext.get(); }

private:
    OdResult m_code;
    OdString m_context;
    OdString m_message;
    std::shared_ptr<const TxErrorContext> m_pErrorContext;
};

// A system-variable value that was refused; the name as registered.
class TQ_EXPORT OdError_InvalidSysvarValue : public OdError
{
public:
    explicit OdError_InvalidSysvarValue(const OdString& name);
    const OdString& name() const { return m_name; }
    OdString description() const override;     // the code's text and the name
private:
    OdString m_name;
};

// A smart-pointer cast to a class the object is not of.
class TQ_EXPORT OdError_NotThatKindOfClass : public OdError
{
public:
    OdError_NotThatKindOfClass(const OdString& fromClass, const OdString& toClass);
    const OdString& fromClass() const { return m_fromClass; }
    const OdString& toClass() const { return m_toClass; }
    OdString description() const override;     // the code's text and both class names
private:
    OdString m_fromClass;
    OdString m_toClass;
};

class TQ_EXPORT OdError_InvalidIndex : public OdError
{
public:
    OdError_InvalidIndex() : OdError(eInvalidIndex) {}
};

// The user cancelled; carries no code and propagates through command
// execution to the command boundary.
class TQ_EXPORT OdEdCancel
{
public:
    virtual ~OdEdCancel() = default;
};
