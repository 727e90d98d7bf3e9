#include "TqCloudReactor.h"

CTqCloudReactor::CTqCloudReactor(OdDbDatabase* pDatabase) : m_pDatabase(pDatabase) {}
