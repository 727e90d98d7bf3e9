#include "OdRxClass.h"

#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxDictionary.h"
#include "OdRxKitState.h"

#include <algorithm>
#include <utility>

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxClass, OdRxObject)

OdRxClass::OdRxClass(const OdString& name, OdRxClass* pParent, const OdString& dxfName,
                     const OdString& appName)
    : m_name(name), m_pParent(pParent), m_dxfName(dxfName), m_appName(appName)
{
}

OdRxClass::~OdRxClass() = default;

int OdRxClass::getClassVersion(int* pMaintVersion) const
{
    if (pMaintVersion)
        *pMaintVersion = m_nMaintVersion;
    return m_nDwgVersion;
}

bool OdRxClass::isDerivedFrom(const OdRxClass* pOther) const
{
    if (!pOther)
        return false;
    for (const OdRxClass* pClass = this; pClass; pClass = pClass->m_pParent.get()) {
        if (pClass == pOther)
            return true;
    }
    return false;
}

OdRxObjectPtr OdRxClass::create() const
{
    if (!m_bRegistered)
        throw OdError(eNotRegistered, m_name);
    if (!m_pConstructor)
        throw OdError(eNotApplicable, m_name + L" has no constructor");
    return m_pConstructor();
}

void OdRxClass::setConstructor(OdPseudoConstructorType pConstructor)
{
    if (!m_replacements.empty() && m_replacements.back().pPrevious == pConstructor
        && m_replacements.back().pInstalled == m_pConstructor) {
        m_replacements.pop_back();
        m_pConstructor = pConstructor;
        return;
    }
    if (pConstructor == m_pConstructor)
        return;
    m_replacements.push_back(Replacement{m_pConstructor, pConstructor});
    m_pConstructor = pConstructor;
}

void OdRxClass::restoreConstructorOf(OdPseudoConstructorType pRemoved)
{
    for (std::size_t i = m_replacements.size(); i-- > 0;) {
        if (m_replacements[i].pInstalled != pRemoved)
            continue;
        if (i + 1 == m_replacements.size()) {
            if (m_pConstructor == pRemoved)
                m_pConstructor = m_replacements[i].pPrevious;
        } else {
            // A later replacement stays in force; when it goes, it must
            // restore what was there before the removed one.
            m_replacements[i + 1].pPrevious = m_replacements[i].pPrevious;
        }
        m_replacements.erase(m_replacements.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

OdRxObjectPtr OdRxClass::addX(OdRxClass* pProtocolClass, OdRxObject* pExtension)
{
    if (!pProtocolClass)
        throw OdError(eInvalidInput, m_name + L": protocol extension without a protocol class");
    if (!pExtension)
        return delX(pProtocolClass);
    Extension& slot = m_extensions[pProtocolClass];
    OdRxObjectPtr pReplaced = std::move(slot.pObject);
    slot.pProtocol = pProtocolClass;
    slot.pObject = pExtension;
    return pReplaced;
}

OdRxObjectPtr OdRxClass::getX(const OdRxClass* pProtocolClass) const
{
    for (const OdRxClass* pClass = this; pClass; pClass = pClass->m_pParent.get()) {
        const auto found = pClass->m_extensions.find(pProtocolClass);
        if (found != pClass->m_extensions.end())
            return found->second.pObject;
    }
    return OdRxObjectPtr();
}

OdRxObjectPtr OdRxClass::delX(OdRxClass* pProtocolClass)
{
    const auto found = m_extensions.find(pProtocolClass);
    if (found == m_extensions.end())
        return OdRxObjectPtr();
    OdRxObjectPtr pRemoved = std::move(found->second.pObject);
    m_extensions.erase(found);
    return pRemoved;
}

OdRx::Ordering OdRxClass::comparedTo(const OdRxObject* pOther) const
{
    const OdRxClassPtr pClass = OdRxClass::cast(pOther);
    if (pClass.isNull())
        return OdRx::kNotOrderable;
    const int order = m_name.compare(pClass->name());
    return order < 0 ? OdRx::kLessThan : order > 0 ? OdRx::kGreaterThan : OdRx::kEqual;
}

OdRxClass* newOdRxClass(const OdString& name, OdRxClass* pParent,
                        OdPseudoConstructorType pConstructor, int dwgVersion, int maintVersion,
                        int proxyFlags, const OdString& dxfName, const OdString& appName,
                        OdRxClass** ppDescSlot)
{
    OdRxKitState& state = OdRxKitState::instance();
    if (!state.isStarted())
        throw OdError(OdString(L"class ") + name
                      + L" cannot be registered: the kit is not started (odInitialize)");
    if (state.classDictionary()->has(name))
        throw OdError(eAlreadyRegistered, name);
    if (!pParent && name != OdString(L"OdRxObject"))
        throw OdError(eNotRegistered, OdString(L"parent class of ") + name);

    OdSmartPtr<OdRxClass> pClass = OdRxObjectImpl<OdRxClass>::createObject();
    pClass->m_name = name;
    pClass->m_pParent = pParent;
    pClass->m_dxfName = dxfName;
    pClass->m_appName = appName;
    pClass->m_nDwgVersion = dwgVersion;
    pClass->m_nMaintVersion = maintVersion;
    pClass->m_nProxyFlags = proxyFlags;
    pClass->m_pOwnConstructor = pConstructor;
    pClass->m_pConstructor = pConstructor;
    pClass->m_ppDescSlot = ppDescSlot;
    pClass->m_bRegistered = true;

    state.classDictionary()->putAt(name, pClass);
    state.m_registeredClasses.push_back(pClass);
    if (ppDescSlot)
        *ppDescSlot = pClass.get();
    return pClass.get();
}

void deleteOdRxClass(OdRxClass* pClass)
{
    if (!pClass || !pClass->m_bRegistered)
        throw OdError(eNotRegistered, pClass ? pClass->name() : OdString(L"(null class)"));
    const OdRxClassPtr pKeep(pClass);     // alive until every trace is gone
    OdRxKitState& state = OdRxKitState::instance();
    auto& registered = state.m_registeredClasses;
    registered.erase(std::remove(registered.begin(), registered.end(), pKeep),
                     registered.end());
    pClass->m_bRegistered = false;
    if (pClass->m_ppDescSlot && *pClass->m_ppDescSlot == pClass)
        *pClass->m_ppDescSlot = nullptr;

    // Its dictionary entries: its own name, and any class's name it was put
    // over, which goes back to the class registered under that name.
    if (OdRxDictionary* pDictionary = state.classDictionary()) {
        for (const OdString& key : pDictionary->keysOf(pClass)) {
            const auto owner = std::find_if(registered.begin(), registered.end(),
                                            [&key](const OdRxClassPtr& pOther) {
                                                return pOther->name() == key;
                                            });
            if (owner != registered.end())
                pDictionary->putAt(key, owner->get());
            else
                pDictionary->remove(key);
        }
    }

    if (pClass->m_pOwnConstructor) {
        for (const OdRxClassPtr& pOther : registered)
            pOther->restoreConstructorOf(pClass->m_pOwnConstructor);
    }
    pClass->m_replacements.clear();
    // Released last: an extension's destructor may look at the registry.
    std::map<const OdRxClass*, OdRxClass::Extension> extensions;
    extensions.swap(pClass->m_extensions);
}

OdRxObjectPtr odrxCreateObject(const OdString& className)
{
    OdRxDictionary* pDictionary = odrxClassDictionary();
    if (!pDictionary)
        return OdRxObjectPtr();
    const OdRxClassPtr pClass = OdRxClass::cast(pDictionary->getAt(className));
    return pClass.isNull() ? OdRxObjectPtr() : pClass->create();
}

OdRxObjectPtr odrxCreateByClass(const OdRxClass* pClass, const OdChar* className)
{
    if (!pClass)
        throw OdError(eNotRegistered, OdString(className));
    if (OdRxDictionary* pDictionary = odrxClassDictionary()) {
        const OdRxClassPtr pOver = OdRxClass::cast(pDictionary->getAt(pClass->name()));
        if (!pOver.isNull() && pOver.get() != pClass && pOver->isDerivedFrom(pClass))
            return pOver->create();
    }
    return pClass->create();
}
