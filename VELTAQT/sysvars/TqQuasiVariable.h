#pragma once

#include <kit/TqExport.h>

#include "TqVariable.h"

// One variable taken over from the kit: the program replaces the kit's
// dictionary entry with its own, so every by-name access reaches the
// program's database accessors, and keeps the kit's getter and setter for
// those accessors to use. Each database holds the value as well, for the
// variables the kit serves no getter or setter for.
template <int Id, typename T>
class CTqQuasiVariable : public CTqVariable<Id, T>
{
public:
    // Takes the kit's entry under name over: its getter and setter go to
    // s_oldGetFn and s_oldSetFn (null where it had none, or where there was
    // no entry), the entry leaves the dictionary, and the base's Add makes a
    // new one, which therefore never keeps a kit function or type mapper.
    static void Add(bool bReadOnly, OdRxDictionaryPtr pDictionary, OdSysVarInfoPtr& pInfo,
                    const CTqString& name)
    {
        CTqVariableFramework::TakeOverEntry(pDictionary.get(), pInfo, name, s_oldGetFn,
                                            s_oldSetFn);
        CTqVariable<Id, T>::Add(bReadOnly, pDictionary, pInfo, name);
    }

    static TQ_EXPORT OdSysVarInfo::GetFn s_oldGetFn;
    static TQ_EXPORT OdSysVarInfo::SetFn s_oldSetFn;
};

template <int Id, typename T>
OdSysVarInfo::GetFn CTqQuasiVariable<Id, T>::s_oldGetFn = nullptr;
template <int Id, typename T>
OdSysVarInfo::SetFn CTqQuasiVariable<Id, T>::s_oldSetFn = nullptr;
