#include "TqDDExtensionImpl.h"

#include "TqDbExtensionImpl.h"
#include "TqDbRootExtensionImpl.h"
#include "TqGeExtensionImpl.h"
#include "TqRootExtensionImpl.h"

CTqDbExtensionImpl* CTqDDExtensionImpl::s_pDbExtension = nullptr;
CTqGeExtensionImpl* CTqDDExtensionImpl::s_pGeExtension = nullptr;
CTqDbRootExtensionImpl* CTqDDExtensionImpl::s_pDbRootExtension = nullptr;
CTqRootExtensionImpl* CTqDDExtensionImpl::s_pRootExtension = nullptr;

namespace {

template <class THook, class TBase>
void Install(THook*& pHook, void (*setter)(TBase*))
{
    pHook = new THook;
    setter(pHook);
}

template <class THook, class TBase>
void Remove(THook*& pHook, void (*setter)(TBase*))
{
    setter(nullptr);
    delete pHook;
    pHook = nullptr;
}

} // namespace

void CTqDDExtensionImpl::OnDWGDirectInitialized()
{
    Install(s_pDbExtension, &SetTqDbExtension);
    Install(s_pGeExtension, &SetTqGeExtension);
    Install(s_pDbRootExtension, &SetTqDbRootExtension);
    Install(s_pRootExtension, &SetTqRootExtension);
}

void CTqDDExtensionImpl::OnDWGDirectUninitialized()
{
    Remove(s_pDbExtension, &SetTqDbExtension);
    Remove(s_pGeExtension, &SetTqGeExtension);
    Remove(s_pDbRootExtension, &SetTqDbRootExtension);
    Remove(s_pRootExtension, &SetTqRootExtension);
}
