#include "TqCommandsHistoryImpl.h"

CTqCommandsHistoryImpl::CTqCommandsHistoryImpl() = default;

CTqCommandsHistoryImpl::~CTqCommandsHistoryImpl() = default;

void CTqCommandsHistoryImpl::Clear()
{
    m_commandNames.clear();
}

CTqString CTqCommandsHistoryImpl::GetLastCommandName(bool bFromList) const
{
    if (!bFromList)
        return m_lastCommandName;
    return m_commandNames.empty() ? CTqString() : m_commandNames.back();
}
