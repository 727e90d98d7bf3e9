#include "TqEditorReactorImpl.h"

#include "sysvars/TqVariableImpl.h"

#include <kernel/TqDatabase.h>

void CTqEditorReactorImpl::dwgFileOpened(OdDbDatabase* pDb, const OdString& /*fileName*/)
{
    if (auto* pProgramDb = dynamic_cast<CTqDatabase*>(pDb))
        CTqVariableImpl::SetVariablesDefault(pProgramDb);
}

void CTqEditorReactorImpl::beginAttach(OdDbDatabase* pToDb, const OdString& /*pathName*/,
                                       OdDbDatabase* /*pFromDb*/)
{
    if (m_nAttachDepth == 0)
        m_pXrefRoot = dynamic_cast<CTqDatabase*>(pToDb);
    ++m_nAttachDepth;
}

void CTqEditorReactorImpl::abortAttach(OdDbDatabase* /*pFromDb*/)
{
    // An end without a begin leaves the depth where it is.
    if (m_nAttachDepth == 0)
        return;
    if (--m_nAttachDepth == 0)
        m_pXrefRoot = nullptr;
}

void CTqEditorReactorImpl::endAttach(OdDbDatabase* /*pToDb*/)
{
    abortAttach(nullptr);
}
