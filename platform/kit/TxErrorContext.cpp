#include "TxErrorContext.h"

TxErrorContext::TxErrorContext(int kind, const OdString& sourceName)
    : m_nKind(kind)
    , m_sourceName(sourceName)
{
}
