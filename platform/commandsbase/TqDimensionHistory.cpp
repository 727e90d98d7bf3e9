#include "TqDimensionHistory.h"

CTqDimensionHistory::CTqDimensionHistory(OdDbDatabase* pDatabase) : m_pDatabase(pDatabase) {}
