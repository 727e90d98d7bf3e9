#pragma once

#include "TqExport.h"

#include "OdString.h"

// Where an application error (eTxError) came from: a kind number the source
// defines and the name of the source module. A host's warning filter reads
// both to decide whether the user needs to hear about it. A plain value, so
// an error carrying one stays copyable.
class TQ_EXPORT TxErrorContext
{
public:
    TxErrorContext(int kind, const OdString& sourceName);

    int kind() const { return m_nKind; }
    const OdString& sourceName() const { return m_sourceName; }

private:
    int m_nKind;
    OdString m_sourceName;
};
