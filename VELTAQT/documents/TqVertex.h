#pragma once

#include <kit/OdAssert.h>
#include <kit/OdDbDwgFiler.h>
#include <kit/OdDbDxfFiler.h>
#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>

#include <string>

// The program's own class over one of the kit's vertex classes T. It adds
// no data and files exactly as T does; what it adds is the registration:
// put in place of T, every vertex of that kind the kit makes (reading a
// drawing too) is of the program's class.
template <class T>
class CTqVertex : public T
{
public:
    void dwgOutFields(OdDbDwgFiler* pFiler) const override { T::dwgOutFields(pFiler); }
    void dwgInFields(OdDbDwgFiler* pFiler) override { T::dwgInFields(pFiler); }
    void dxfOutFields(OdDbDxfFiler* pFiler) const override { T::dxfOutFields(pFiler); }
    void dxfInFields(OdDbDxfFiler* pFiler) override { T::dxfInFields(pFiler); }

protected:
    // The registration of Self (a class over T with the kit's run-time
    // members): its own class description under className, put under key
    // in the kit's class dictionary in place of T's, and its constructor
    // made T's. T's own constructor is kept in savedConstructor, so that
    // unregistering gives the kit back its own vertices. Registering twice
    // raises the kit's assertion and throws OdError(eAlreadyRegistered).
    template <class Self>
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
    template <class Self>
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
    template <class Self>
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
    static void RaiseAssertion(const OdChar* className, const char* what)
    {
        const std::string text = "(\"Class [\"\"" + OdString(className).toUtf8() + "\"\"] " + what
                                 + "\",0)";
        odAssert(text.c_str(), "TqPolylineVertex", __LINE__);
    }
};
