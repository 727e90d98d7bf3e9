#include "TqMLeaderCmdSettingsHistory.h"

CTqMLeaderCmdSettingsHistory::CTqMLeaderCmdSettingsHistory(OdDbDatabase* pDatabase)
    : m_pDatabase(pDatabase)
{
}
