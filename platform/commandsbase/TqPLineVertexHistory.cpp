#include "TqPLineVertexHistory.h"

CTqPLineVertexHistory::CTqPLineVertexHistory(OdDbDatabase* pDatabase) : m_pDatabase(pDatabase) {}
