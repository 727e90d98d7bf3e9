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

CTqDDExtensionImpl::KitSetters& CTqDDExtensionImpl::Setters()
{
    static KitSetters setters{&SetTqDbExtension, &SetTqGeExtension, &SetTqDbRootExtension, &SetTqRootExtension};
    return setters;
}

void CTqDDExtensionImpl::OnDWGDirectInitialized()
{
    const KitSetters& setters = Setters();
    Install(s_pDbExtension, setters.pDb);
    Install(s_pGeExtension, setters.pGe);
    Install(s_pDbRootExtension, setters.pDbRoot);
    Install(s_pRootExtension, setters.pRoot);
}

void CTqDDExtensionImpl::OnDWGDirectUninitialized()
{
    const KitSetters& setters = Setters();
    Remove(s_pDbExtension, setters.pDb);
    Remove(s_pGeExtension, setters.pGe);
    Remove(s_pDbRootExtension, setters.pDbRoot);
    Remove(s_pRootExtension, setters.pRoot);
}
