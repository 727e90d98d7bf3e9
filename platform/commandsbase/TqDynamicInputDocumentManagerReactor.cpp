#include "TqDynamicInputDocumentManagerReactor.h"

#include <memory>

namespace {

std::unique_ptr<CTqDynamicInputDocumentManagerReactor>& instance()
{
    static std::unique_ptr<CTqDynamicInputDocumentManagerReactor> s_pReactor;
    return s_pReactor;
}

} // namespace

void CTqDynamicInputDocumentManagerReactor::Create()
{
    if (!instance())
        instance().reset(new CTqDynamicInputDocumentManagerReactor);
}

void CTqDynamicInputDocumentManagerReactor::Destroy()
{
    instance().reset();
}

CTqDynamicInputDocumentManagerReactor* CTqDynamicInputDocumentManagerReactor::Instance()
{
    return instance().get();
}
