#include "TqAutoSaveHistory.h"

CTqAutoSaveHistory::CTqAutoSaveHistory(OdDbDatabase* pDatabase) : m_pDatabase(pDatabase) {}
