#pragma once

#include <kit/TqExport.h>

#include "TqVariable.h"

#include <kernel/TqHostAppServices.h>

// One application-wide variable: its value is a member of the one host
// services object, and its by-name getter and setter reach the host
// services' typed accessors, whatever database the kit passes.
template <int Id, typename T>
class CTqSysVariable : public CTqVariable<Id, T>
{
public:
    using GetFn = T (CTqHostAppServices::*)() const;
    using SetFn = void (CTqHostAppServices::*)(T);

    static void Add(bool bReadOnly, OdRxDictionaryPtr pDictionary, OdSysVarInfoPtr& pInfo,
                    const CTqString& name)
    {
        CTqVariableFramework::AddEntry(bReadOnly, pDictionary.get(), pInfo, name, &Get, &Set);
    }

    static TQ_EXPORT OdResBufPtr Get(const OdDbDatabase* /*pDb*/)
    {
        const CTqHostAppServices& services = CTqVariableFramework::HostAppServices();
        return CTqResBufVariant(CTqVariableFramework::VariantValue((services.*s_getFn)()))
            .GetResBuf();
    }

    // A setter that refuses the value throws OdError_InvalidSysvarValue
    // with the variable's name; it reaches the by-name caller unchanged.
    static TQ_EXPORT void Set(OdDbDatabase* pDb, const OdResBuf* pValue)
    {
        CTqHostAppServices& services = CTqVariableFramework::HostAppServices();
        const T value = CTqVariableFramework::Convert<T>(
            pValue, CTqVariableFramework::ProgramDatabaseOrNull(pDb));
        (services.*s_setFn)(value);
    }

    static TQ_EXPORT GetFn s_getFn;
    static TQ_EXPORT SetFn s_setFn;
};

template <int Id, typename T>
typename CTqSysVariable<Id, T>::GetFn CTqSysVariable<Id, T>::s_getFn = nullptr;
template <int Id, typename T>
typename CTqSysVariable<Id, T>::SetFn CTqSysVariable<Id, T>::s_setFn = nullptr;
