#pragma once

#include "TqExport.h"

#include "OdRx.h"
#include "OdSmartPtr.h"
#include "OdTypes.h"

class OdRxClass;
class OdRxObject;

using OdRxObjectPtr = OdSmartPtr<OdRxObject>;

// Declares the run-time class members of ClassName; the matching
// ODRX_..._DEFINE_MEMBERS macro (OdRxClassMacros.h) goes in the .cpp.
//   desc()          the registered class, null while it is not registered
//   cast(object)    the object as a ClassName, or null when it is not one
//   createObject()  a new instance through the class registered under the
//                   name (throws OdError eNotRegistered when there is none)
//   rxInit()        registers the class (its parent must be registered)
//   rxUninit()      unregisters it
#define ODRX_DECLARE_MEMBERS(ClassName)                                             \
public:                                                                             \
    static OdRxClass* s_pDesc; /* written only by the class registry */             \
    static OdRxClass* desc() { return s_pDesc; }                                    \
    static OdSmartPtr<ClassName> cast(const OdRxObject* pObject)                    \
    {                                                                               \
        if (!pObject)                                                               \
            return OdSmartPtr<ClassName>();                                         \
        return OdSmartPtr<ClassName>(                                               \
            static_cast<ClassName*>(pObject->queryX(ClassName::desc())), kOdRxObjAttach); \
    }                                                                               \
    static OdSmartPtr<ClassName> createObject();                                    \
    static OdRxObjectPtr pseudoConstructor();                                       \
    static void rxInit();                                                           \
    static void rxUninit();                                                         \
    OdRxClass* isA() const override;                                                \
    OdRxObject* queryX(const OdRxClass* pProtocolClass) const override

// The root of every run-time object: reference counting, run-time class and
// protocol extensions. The count itself lives in OdRxObjectImpl (deleted at
// zero) or OdStaticRxObject (never deleted), so a class states only what it
// is, not how it is owned.
//
// queryX and x return a pointer that carries a reference of its own: wrap it
// as OdSmartPtr<T>(pointer, kOdRxObjAttach) or release it.
class TQ_EXPORT OdRxObject
{
public:
    OdRxObject() = default;
    virtual ~OdRxObject() = default;

    static OdRxClass* s_pDesc;
    static OdRxClass* desc() { return s_pDesc; }
    static OdRxObjectPtr cast(const OdRxObject* pObject) { return OdRxObjectPtr(pObject); }
    static void rxInit();
    static void rxUninit();

    // This object when it is of the protocol class, else the protocol
    // extension registered for its class (or the nearest base class), else
    // null.
    virtual OdRxObject* queryX(const OdRxClass* pProtocolClass) const;
    // queryX that throws OdError_NotThatKindOfClass instead of returning null.
    virtual OdRxObject* x(const OdRxClass* pProtocolClass) const;
    virtual OdRxClass* isA() const;

    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual OdUInt32 numRefs() const;

    bool isKindOf(const OdRxClass* pClass) const;

    // A new object of the same class made by its class and filled by
    // copyFrom; throws when the class cannot create or copy.
    virtual OdRxObjectPtr clone() const;
    virtual void copyFrom(const OdRxObject* pSource);     // default: throws eNotImplementedYet
    virtual OdRx::Ordering comparedTo(const OdRxObject* pOther) const;  // default: kNotOrderable
    virtual bool isEqualTo(const OdRxObject* pOther) const;             // default: identity
};
