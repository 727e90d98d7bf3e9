#include "OdDbLayoutManager.h"

#include "TqDbExtension.h"

#include <algorithm>

void OdDbLayoutManager::addReactor(OdDbLayoutManagerReactor* pReactor)
{
    if (pReactor && !hasReactor(pReactor))
        m_reactors.push_back(pReactor);
}

void OdDbLayoutManager::removeReactor(OdDbLayoutManagerReactor* pReactor)
{
    const auto it = std::find(m_reactors.begin(), m_reactors.end(), pReactor);
    if (it != m_reactors.end())
        m_reactors.erase(it);
}

bool OdDbLayoutManager::hasReactor(const OdDbLayoutManagerReactor* pReactor) const
{
    return std::find(m_reactors.begin(), m_reactors.end(), pReactor) != m_reactors.end();
}

template <typename Notify>
void OdDbLayoutManager::fire(Notify notify)
{
    // A copy: a reactor may add or remove reactors (itself too) while it is
    // told; one removed meanwhile may be gone and is passed over.
    const std::vector<OdDbLayoutManagerReactor*> reactors = m_reactors;
    for (OdDbLayoutManagerReactor* pReactor : reactors) {
        if (hasReactor(pReactor))
            notify(pReactor);
    }
}

void OdDbLayoutManager::fireLayoutCreated(const OdString& name, const OdDbObjectId& layoutId)
{
    fire([&](OdDbLayoutManagerReactor* p) { p->layoutCreated(name, layoutId); });
}

void OdDbLayoutManager::fireLayoutToBeRemoved(const OdString& name, const OdDbObjectId& layoutId)
{
    fire([&](OdDbLayoutManagerReactor* p) { p->layoutToBeRemoved(name, layoutId); });
}

void OdDbLayoutManager::fireLayoutRemoved(const OdString& name, const OdDbObjectId& layoutId)
{
    fire([&](OdDbLayoutManagerReactor* p) { p->layoutRemoved(name, layoutId); });
}

void OdDbLayoutManager::fireLayoutToBeRenamed(const OdString& oldName, const OdString& newName,
                                              const OdDbObjectId& layoutId)
{
    fire([&](OdDbLayoutManagerReactor* p) { p->layoutToBeRenamed(oldName, newName, layoutId); });
}

void OdDbLayoutManager::fireLayoutRenamed(const OdString& oldName, const OdString& newName,
                                          const OdDbObjectId& layoutId)
{
    fire([&](OdDbLayoutManagerReactor* p) { p->layoutRenamed(oldName, newName, layoutId); });
}

void OdDbLayoutManager::fireLayoutToBeActivated(const OdString& name,
                                                const OdDbObjectId& layoutId)
{
    CTqDbExtension* pHook = GetTqDbExtension();
    if (!pHook)
        return;
    fire([&](OdDbLayoutManagerReactor* p) { pHook->fire_layoutToBeActivated(p, name, layoutId); });
}

void OdDbLayoutManager::fireLayoutToBeDeactivated(const OdString& name,
                                                  const OdDbObjectId& layoutId)
{
    CTqDbExtension* pHook = GetTqDbExtension();
    fire([&](OdDbLayoutManagerReactor* p) {
        if (pHook)
            pHook->fire_layoutToBeDeactivated(p, name, layoutId);
        else
            p->layoutToBeDeactivated(name, layoutId);
    });
}

void OdDbLayoutManager::fireLayoutSwitched(const OdString& name, const OdDbObjectId& layoutId)
{
    fire([&](OdDbLayoutManagerReactor* p) { p->layoutSwitched(name, layoutId); });
}
