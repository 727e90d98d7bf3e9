#pragma once

#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxObjectImpl.h"

// Definitions that go with ODRX_DECLARE_MEMBERS, one per class in its .cpp:
//
//   ODRX_DEFINE_MEMBERS(CMyThing, OdRxObject)             created as OdRxObjectImpl<CMyThing>
//   ODRX_NO_CONS_DEFINE_MEMBERS(CMyBase, OdRxObject)      abstract: create() refuses
//   ODRX_CONS_DEFINE_MEMBERS(CMyThing, OdRxObject, fn)    created by OdRxObjectPtr fn()
//   ODRX_DEFINE_MEMBERS_EX(CMyEntity, OdDbEntity, fn, dwgVersion, maintVersion,
//                          proxyFlags, L"DXFNAME", L"AppName")   fn may be nullptr
//
// A class needing its own rxInit (one that replaces another class's
// constructor, say) uses ODRX_DEFINE_RTTI_MEMBERS and writes rxInit itself,
// passing &s_pDesc to newOdRxClass.

// The class registers its own pseudoConstructor (so a replacement made with it
// can be traced back to the class), or none when it has no constructor.
inline OdPseudoConstructorType odrxConstructorIfAny(OdPseudoConstructorType pConstructor,
                                                    OdPseudoConstructorType pPseudoConstructor)
{
    return pConstructor ? pPseudoConstructor : nullptr;
}

// Everything but rxInit and pseudoConstructor.
#define ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                            \
    OdRxClass* ClassName::s_pDesc = nullptr;                                        \
    OdRxClass* ClassName::isA() const { return ClassName::desc(); }                 \
    OdRxObject* ClassName::queryX(const OdRxClass* pProtocolClass) const            \
    {                                                                               \
        if (pProtocolClass && pProtocolClass == ClassName::desc()) {                \
            OdRxObject* pThis = const_cast<ClassName*>(this);                       \
            pThis->addRef();                                                        \
            return pThis;                                                           \
        }                                                                           \
        return ParentClass::queryX(pProtocolClass);                                 \
    }                                                                               \
    OdSmartPtr<ClassName> ClassName::createObject()                                 \
    {                                                                               \
        return OdSmartPtr<ClassName>(odrxCreateByClass(ClassName::desc(), OD_T(#ClassName))); \
    }                                                                               \
    void ClassName::rxUninit() { deleteOdRxClass(ClassName::desc()); }

#define ODRX_DEFINE_INIT_MEMBERS(ClassName, ParentClass, Constructor, DwgVersion,   \
                                 MaintVersion, ProxyFlags, DxfName, AppName)        \
    void ClassName::rxInit()                                                        \
    {                                                                               \
        newOdRxClass(OD_T(#ClassName), ParentClass::desc(), Constructor, DwgVersion, \
                     MaintVersion, ProxyFlags, DxfName, AppName, &ClassName::s_pDesc); \
    }

#define ODRX_DEFINE_MEMBERS_EX(ClassName, ParentClass, Constructor, DwgVersion,     \
                               MaintVersion, ProxyFlags, DxfName, AppName)          \
    ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                                \
    OdRxObjectPtr ClassName::pseudoConstructor()                                    \
    {                                                                               \
        OdPseudoConstructorType pConstructor = Constructor;                         \
        if (!pConstructor)                                                          \
            throw OdError(eNotApplicable, OD_T(#ClassName));                        \
        return pConstructor();                                                      \
    }                                                                               \
    ODRX_DEFINE_INIT_MEMBERS(ClassName, ParentClass,                                \
                             odrxConstructorIfAny(Constructor, &ClassName::pseudoConstructor), \
                             DwgVersion, MaintVersion, ProxyFlags, DxfName, AppName)

#define ODRX_CONS_DEFINE_MEMBERS(ClassName, ParentClass, Constructor)               \
    ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                                \
    OdRxObjectPtr ClassName::pseudoConstructor() { return Constructor(); }          \
    ODRX_DEFINE_INIT_MEMBERS(ClassName, ParentClass, &ClassName::pseudoConstructor, \
                             0, 0, 0, OdString::kEmpty, OdString::kEmpty)

#define ODRX_DEFINE_MEMBERS(ClassName, ParentClass)                                 \
    ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                                \
    OdRxObjectPtr ClassName::pseudoConstructor()                                    \
    {                                                                               \
        return OdRxObjectImpl<ClassName>::createObject();                           \
    }                                                                               \
    ODRX_DEFINE_INIT_MEMBERS(ClassName, ParentClass, &ClassName::pseudoConstructor, \
                             0, 0, 0, OdString::kEmpty, OdString::kEmpty)

#define ODRX_NO_CONS_DEFINE_MEMBERS(ClassName, ParentClass)                         \
    ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentClass)                                \
    OdRxObjectPtr ClassName::pseudoConstructor()                                    \
    {                                                                               \
        throw OdError(eNotApplicable, OD_T(#ClassName));                            \
    }                                                                               \
    ODRX_DEFINE_INIT_MEMBERS(ClassName, ParentClass, nullptr, 0, 0, 0,             \
                             OdString::kEmpty, OdString::kEmpty)
