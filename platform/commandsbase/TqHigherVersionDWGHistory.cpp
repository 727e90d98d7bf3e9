#include "TqHigherVersionDWGHistory.h"

CTqHigherVersionDWGHistory::CTqHigherVersionDWGHistory(OdDbDatabase* pDatabase)
    : m_pDatabase(pDatabase)
{
}
