#include "TqUIControl.h"

CTqUIControl::CTqUIControl(OdDbDatabase* pDatabase, bool bDisabledOnCommand)
    : m_pDatabase(pDatabase), m_bDisabledOnCommand(bDisabledOnCommand)
{
}

CTqUIControl::~CTqUIControl() = default;

void CTqUIControl::release()
{
    if (--m_nRefs == 0)
        delete this;
}
