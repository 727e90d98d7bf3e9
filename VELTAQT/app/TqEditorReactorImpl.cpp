#include "TqEditorReactorImpl.h"

#include "documents/TqDatabaseImpl.h"
#include "sysvars/TqVariableImpl.h"

void CTqEditorReactorImpl::dwgFileOpened(OdDbDatabase* pDb, const OdString& /*fileName*/)
{
    if (auto* pProgramDb = dynamic_cast<CTqDatabaseImpl*>(pDb))
        CTqVariableImpl::SetVariablesDefault(pProgramDb);
}
