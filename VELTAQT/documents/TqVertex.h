#pragma once

#include <kit/OdAssert.h>
#include <kit/OdDbDwgFiler.h>
#include <kit/OdDbDxfFiler.h>
#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>

#include <string>

// The program's own class Self over one of the kit's vertex classes T. It
// adds no data and files exactly as T does; what it adds is the
// registration: put in place of T, every vertex of that kind the kit makes
// (reading a drawing too) is of the program's class. Self names itself in
// kClassName and the kit's key it takes over in kKitKey.
template <class T, class Self>
class CTqVertex : public T
{
public:
    static OdRxClass* s_pDesc;      // null while not registered
    static OdRxClass* desc() { return s_pDesc; }
    OdRxClass* isA() const override { return s_pDesc; }
    OdRxObject* queryX(const OdRxClass* pClass) const override
    {
        return QueryX(static_cast<const Self*>(this), pClass);
    }
    static OdRxObjectPtr pseudoConstructor() { return OdRxObjectImpl<Self>::createObject(); }

    // Registers the class under kClassName and in place of the kit's class
    // under kKitKey; a second call throws OdError 313.
    static void rxInit() { RegisterOver(Self::kClassName, Self::kKitKey, s_pKitConstructor); }
    // Gives the kit its class and constructor back; without rxInit throws
    // OdError 255.
    static void rxUninit() { UnregisterFrom(Self::kClassName, s_pKitConstructor); }

    void dwgOutFields(OdDbDwgFiler* pFiler) const override { T::dwgOutFields(pFiler); }
    void dwgInFields(OdDbDwgFiler* pFiler) override { T::dwgInFields(pFiler); }
    void dxfOutFields(OdDbDxfFiler* pFiler) const override { T::dxfOutFields(pFiler); }
    void dxfInFields(OdDbDxfFiler* pFiler) override { T::dxfInFields(pFiler); }

protected:
    // The registration of Self: its own class description under className, put under key
    // in the kit's class dictionary in place of T's, and its constructor
    // made T's. T's own constructor is kept in savedConstructor, so that
    // unregistering gives the kit back its own vertices. Registering twice
    // raises the kit's assertion and throws OdError(eAlreadyRegistered).
    static void RegisterOver(const OdChar* className, const OdChar* key,
                             OdPseudoConstructorType& savedConstructor)
    {
        if (Self::s_pDesc) {
            RaiseAssertion(className, "is already initialized.");
            throw OdError(eAlreadyRegistered, OdString(className));
        }
        OdRxClass* pBase = T::desc();
        if (!pBase)
            throw OdError(eNotRegistered, OdString(L"the kit's vertex class for ") + className);
        newOdRxClass(className, pBase, &Self::pseudoConstructor, 0, 0, 0, OdString::kEmpty,
                     OdString::kEmpty, &Self::s_pDesc);
        odrxClassDictionary()->putAt(key, Self::s_pDesc);
        savedConstructor = pBase->constructor();
        pBase->setConstructor(&Self::pseudoConstructor);
    }

    // Undoes RegisterOver: T back under its own name and with its own
    // constructor, Self's description deleted. Without a registration
    // raises the kit's assertion and throws OdError(eNotRegistered).
    static void UnregisterFrom(const OdChar* className, OdPseudoConstructorType& savedConstructor)
    {
        if (!Self::s_pDesc) {
            RaiseAssertion(className, "is not initialized yet.");
            throw OdError(eNotRegistered, OdString(className));
        }
        if (OdRxClass* pBase = T::desc()) {
            odrxClassDictionary()->putAt(pBase->name(), pBase);
            if (pBase->constructor() == &Self::pseudoConstructor)
                pBase->setConstructor(savedConstructor);
        }
        savedConstructor = nullptr;
        deleteOdRxClass(Self::s_pDesc);
        Self::s_pDesc = nullptr;
    }

    // Self's queryX: the object itself for Self's own description, else
    // what the description offers for the protocol, else T's answer.
    static OdRxObject* QueryX(const Self* pThis, const OdRxClass* pClass)
    {
        if (!pClass) {
            odAssert("pClass!=0", "TqPolylineVertex", __LINE__);
            return nullptr;
        }
        if (pClass == Self::s_pDesc) {
            OdRxObject* pObject = const_cast<Self*>(pThis);
            pObject->addRef();
            return pObject;
        }
        if (Self::s_pDesc) {
            if (OdRxObjectPtr pExtension = Self::s_pDesc->getX(pClass); !pExtension.isNull()) {
                pExtension->addRef();
                return pExtension.get();
            }
        }
        return pThis->T::queryX(pClass);
    }

private:
    static OdPseudoConstructorType s_pKitConstructor;

    static void RaiseAssertion(const OdChar* className, const char* what)
    {
        const std::string text = "(\"Class [\"\"" + OdString(className).toUtf8() + "\"\"] " + what
                                 + "\",0)";
        odAssert(text.c_str(), "TqPolylineVertex", __LINE__);
    }
};

template <class T, class Self>
OdRxClass* CTqVertex<T, Self>::s_pDesc = nullptr;
template <class T, class Self>
OdPseudoConstructorType CTqVertex<T, Self>::s_pKitConstructor = nullptr;
