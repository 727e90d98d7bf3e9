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
void Install(THook*& pHook, void (*setter)(TBase*), void (*prepare)(THook&) = nullptr)
{
    pHook = new THook;
    if (prepare)
        prepare(*pHook);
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
    // The program's drawings show the frames of their images, and no clip
    // boundary starts inverted.
    Install(s_pDbExtension, &SetTqDbExtension, +[](CTqDbExtensionImpl& hook) {
        hook.EnableDrawImageFrame(true);
        hook.ClearBoundaryInverted();
    });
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
