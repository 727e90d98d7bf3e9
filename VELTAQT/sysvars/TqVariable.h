#pragma once

#include <kit/TqExport.h>

#include "TqVariableFramework.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqResBufVariant.h>
#include <kernel/TqString.h>

#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdSysVarInfo.h>

// One per-drawing variable (and, as their base, the variables taken over
// from the kit and the program-wide ones): Id is its fixed number, T its
// value type.
//
// An object of the class holds the variable's value in the database (or the
// host services) that owns it; the value follows the three entry fields,
// which stay null because the dictionary keeps entries of its own. The
// statics tie the variable's name in the kit's variable dictionary to the
// typed accessors of the program's database: Add makes or takes the entry,
// Get and Set are what the entry calls, and s_getFn/s_setFn, bound right
// after Add, name the accessors.
template <int Id, typename T>
class CTqVariable : public OdSysVarInfo
{
public:
    using ValueType = T;
    using GetFn = T (CTqDatabase::*)() const;
    using SetFn = bool (CTqDatabase::*)(T);

    // Registers the variable under name: the entry found there (or a new
    // one) gets this class's Get and, unless read-only, its Set, and loses
    // any type mapper. pInfo holds the entry on return.
    static void Add(bool bReadOnly, OdRxDictionaryPtr pDictionary, OdSysVarInfoPtr& pInfo,
                    const CTqString& name)
    {
        CTqVariableFramework::AddEntry(bReadOnly, pDictionary.get(), pInfo, name, &Get, &Set);
        s_name = name;
    }

    // The value in pDb, which must be a program database.
    static TQ_EXPORT OdResBufPtr Get(const OdDbDatabase* pDb)
    {
        const CTqDatabase& database = CTqVariableFramework::ProgramDatabase(pDb);
        return CTqResBufVariant(CTqVariableFramework::VariantValue((database.*s_getFn)()))
            .GetResBuf();
    }

    // Converts pValue and hands it to the typed setter of pDb. The
    // database's setters answer a refusal with false; by name it is the
    // same error the application-wide variables raise, naming the variable,
    // so a script learns that its value was not taken.
    static TQ_EXPORT void Set(OdDbDatabase* pDb, const OdResBuf* pValue)
    {
        CTqDatabase& database = CTqVariableFramework::ProgramDatabase(pDb);
        const T value = CTqVariableFramework::Convert<T>(pValue, &database);
        if (!(database.*s_setFn)(value))
            throw OdError_InvalidSysvarValue(s_name);
    }

    static TQ_EXPORT GetFn s_getFn;
    static TQ_EXPORT SetFn s_setFn;
    // The name the variable is registered under.
    static TQ_EXPORT OdString s_name;

    // The stored value; value-initialised, so a scalar starts from zero
    // rather than from whatever the memory held.
    T m_value{};
};

template <int Id, typename T>
typename CTqVariable<Id, T>::GetFn CTqVariable<Id, T>::s_getFn = nullptr;
template <int Id, typename T>
typename CTqVariable<Id, T>::SetFn CTqVariable<Id, T>::s_setFn = nullptr;
template <int Id, typename T>
OdString CTqVariable<Id, T>::s_name;
