#pragma once

#include <kit/TqExport.h>

#include "TqHistoryObject.h"

#include <kit/OdResBuf.h>

// One argument a command was given: a copy of the value item.
class TQ_EXPORT CTqHistoryArg : public CTqHistoryObject
{
public:
    // A new record holding a copy of the first item of pValue (null gives
    // an argument without value).
    static CTqHistoryArg* Create(const OdResBufPtr& pValue);

    const OdResBufPtr& GetValue() const { return m_pValue; }

    // The value as the command line shows it; "nil" for an argument
    // without one.
    CTqString ConvertToString(const CTqUnitsFormatter* pFormatter) const override;

private:
    explicit CTqHistoryArg(OdResBufPtr pValue);

    OdResBufPtr m_pValue;
};
