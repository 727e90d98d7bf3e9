#include "OdRxObject.h"

#include "OdError.h"
#include "OdRxClass.h"

OdRxClass* OdRxObject::s_pDesc = nullptr;

void odrxThrowNotThatKindOfClass(const OdRxObject* object, const OdRxClass* wanted)
{
    const OdRxClass* pFrom = object ? object->isA() : nullptr;
    throw OdError_NotThatKindOfClass(pFrom ? pFrom->name() : OdString(L"(unregistered class)"),
                                     wanted ? wanted->name()
                                            : OdString(L"(unregistered class)"));
}

void OdRxObject::rxInit()
{
    newOdRxClass(L"OdRxObject", nullptr, nullptr, 0, 0, 0, OdString::kEmpty, OdString::kEmpty,
                 &OdRxObject::s_pDesc);
}

void OdRxObject::rxUninit()
{
    deleteOdRxClass(OdRxObject::desc());
}

OdRxClass* OdRxObject::isA() const
{
    return OdRxObject::desc();
}

OdRxObject* OdRxObject::queryX(const OdRxClass* pProtocolClass) const
{
    if (!pProtocolClass)
        return nullptr;
    if (pProtocolClass == OdRxObject::desc()) {
        OdRxObject* pThis = const_cast<OdRxObject*>(this);
        pThis->addRef();
        return pThis;
    }
    const OdRxClass* pClass = isA();
    if (!pClass)
        return nullptr;
    return pClass->getX(pProtocolClass).detach();
}

OdRxObject* OdRxObject::x(const OdRxClass* pProtocolClass) const
{
    OdRxObject* pResult = queryX(pProtocolClass);
    if (!pResult)
        odrxThrowNotThatKindOfClass(this, pProtocolClass);
    return pResult;
}

OdUInt32 OdRxObject::numRefs() const
{
    return 1;
}

bool OdRxObject::isKindOf(const OdRxClass* pClass) const
{
    const OdRxClass* pMine = isA();
    return pMine && pMine->isDerivedFrom(pClass);
}

OdRxObjectPtr OdRxObject::clone() const
{
    const OdRxClass* pClass = isA();
    if (!pClass)
        throw OdError(eNotRegistered, OdString(L"clone of an object of an unregistered class"));
    OdRxObjectPtr pCopy = pClass->create();
    pCopy->copyFrom(this);
    return pCopy;
}

void OdRxObject::copyFrom(const OdRxObject* /*pSource*/)
{
    const OdRxClass* pClass = isA();
    throw OdError(eNotImplementedYet,
                  (pClass ? pClass->name() : OdString(L"this class")) + L" cannot copy");
}

OdRx::Ordering OdRxObject::comparedTo(const OdRxObject* /*pOther*/) const
{
    return OdRx::kNotOrderable;
}

bool OdRxObject::isEqualTo(const OdRxObject* pOther) const
{
    return pOther == this;
}
