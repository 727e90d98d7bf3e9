#include "support/TqProgramContext.h"

#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>

TqProgramContext::TqProgramContext()
    : m_pContext(std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication))
{
}

TqProgramContext::~TqProgramContext()
{
    CTqCommandsHistoryImpl::Destroy();
}

CTqExecutionContext* TqProgramContext::get() const
{
    return m_pContext.get();
}

std::size_t TqProgramContext::StackDepth() const
{
    return m_pContext->GetStackDepth();
}

std::vector<const CTqHistoryObject*> TqProgramContext::CommandRecords()
{
    const std::vector<CTqHistoryObject*>& records = CTqCommandsHistoryImpl::GetHistoryImpl();
    return std::vector<const CTqHistoryObject*>(records.begin(), records.end());
}

std::unique_ptr<CTqExecutionContext> TqProgramContext::NewApplicationContext()
{
    return std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
}
