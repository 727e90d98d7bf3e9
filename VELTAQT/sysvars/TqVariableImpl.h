#pragma once

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqResBufVariant.h>
#include <kernel/TqString.h>

#include <kit/OdResBuf.h>
#include <kit/OdSysVarInfo.h>

#include <utility>

class CTqDatabaseImpl;
class CTqHostAppServices;
class OdRxDictionary;

template <int Id, typename T>
class CTqVariable;
template <int Id, typename T>
class CTqQuasiVariable;

// The system-variable framework: registration of every variable by name in
// the kit's variable dictionary, the per-drawing defaults, and the steps
// that the generated variable classes and accessors share.
class CTqVariableImpl
{
public:
    // Registers every variable of the variable table, in its order, in the
    // kit's variable dictionary: MENUNAME, the program's application-wide
    // variables, the per-drawing ones, the ones taken over from the kit and
    // the kit-declared application-wide ones. Then RE_INIT moves to
    // "RE-INIT" and CTAB gets its type mapper. Once per kit start, after
    // the host services exist and before any drawing does.
    static void Initialize();

    // The type mapper of CTAB: the current layout's id as stored, its name
    // by name.
    static void MapTypeFn_LayoutId(OdDbDatabase* pDb, OdResBuf* pValue, int direction);

    // Gives the per-drawing variables of pDb their starting values, by the
    // drawing's unit system (MEASUREMENT read by name: 0 imperial, 1
    // metric; any other value assigns nothing). Straight into the members:
    // no check, no event, no undo record.
    static void SetVariablesDefault(CTqDatabaseImpl* pDb);

    // --- Shared by the generated variable classes ---------------------------

    // Looks name up in pDictionary and makes pInfo hold the entry found, or a
    // new one put under name; then sets its type mapper to null, its getter
    // to getFn and, unless read-only, its setter to setFn.
    static void AddEntry(bool bReadOnly, OdRxDictionary* pDictionary, OdSysVarInfoPtr& pInfo,
                         const OdString& name, OdSysVarInfo::GetFn getFn,
                         OdSysVarInfo::SetFn setFn);
    // Takes the entry under name out of pDictionary, keeping its getter and
    // setter (both null when there is none); pInfo holds it meanwhile.
    static void TakeOverEntry(OdRxDictionary* pDictionary, OdSysVarInfoPtr& pInfo,
                              const OdString& name, OdSysVarInfo::GetFn& oldGetFn,
                              OdSysVarInfo::SetFn& oldSetFn);

    // pDb as the program's database. A missing database, or one of another
    // class (a drawing the program did not make), throws: the per-drawing
    // variables have no value there.
    static const CTqDatabase& ProgramDatabase(const OdDbDatabase* pDb);
    static CTqDatabase& ProgramDatabase(OdDbDatabase* pDb);
    static const CTqDatabase* ProgramDatabaseOrNull(const OdDbDatabase* pDb);

    // The one host services object; throws while there is none (the kit is
    // stopped).
    static CTqHostAppServices& HostAppServices();

    // A value as the result-buffer variant takes it: unsigned short travels
    // as int.
    template <typename T>
    static const T& VariantValue(const T& value) { return value; }
    static int VariantValue(unsigned short value) { return value; }

    // The value of type T that a result buffer holds; throws when it holds
    // another kind of value.
    template <typename T>
    static T Convert(const OdResBuf* pValue, const CTqDatabase* pDb)
    {
        const CTqResBufVariant variant(OdResBufPtr(const_cast<OdResBuf*>(pValue)), pDb);
        return variant.operator T();
    }

    // The generic setters: the one road of every typed setter's change into
    // its variable's member. For now they only store; a false result would
    // mean refused.
    template <int Id, typename T>
    static bool set_impl(CTqVariable<Id, T>& variable, T value, const wchar_t* /*name*/)
    {
        variable.m_value = std::move(value);
        return true;
    }
    template <int Id, typename T>
    static bool set_impl(CTqDatabase* /*pDb*/, CTqVariable<Id, T>& variable, T value,
                         const wchar_t* /*name*/,
                         CTqDatabaseReactor::VariableNotification /*willChange*/,
                         CTqDatabaseReactor::VariableNotification /*changed*/)
    {
        variable.m_value = std::move(value);
        return true;
    }
    // A variable taken over from the kit changes through the kit's setter
    // when the kit has one, else in the stored value.
    template <int Id, typename T>
    static bool set_impl(CTqDatabase* pDb, CTqQuasiVariable<Id, T>& variable, T value,
                         const wchar_t* /*name*/,
                         CTqDatabaseReactor::VariableNotification /*willChange*/,
                         CTqDatabaseReactor::VariableNotification /*changed*/)
    {
        if (const OdSysVarInfo::SetFn kitSetter = CTqQuasiVariable<Id, T>::s_oldSetFn) {
            kitSetter(pDb, CTqResBufVariant(VariantValue(value)).GetResBuf().get());
            return true;
        }
        variable.m_value = std::move(value);
        return true;
    }

    // A variable taken over from the kit reads through the kit's getter
    // when the kit has one, else the stored value.
    template <int Id, typename T>
    static T get_impl(const CTqDatabase* pDb, const CTqQuasiVariable<Id, T>& variable)
    {
        if (const OdSysVarInfo::GetFn kitGetter = CTqQuasiVariable<Id, T>::s_oldGetFn)
            return Convert<T>(kitGetter(pDb).get(), pDb);
        return variable.m_value;
    }

private:
    // Asks the dictionary for every name the kit is expected to have
    // registered itself. Nothing depends on the answers: a missing entry is
    // no error, and registration works the same without it.
    static void Check(OdRxDictionary* pDictionary);
    static void CheckVariable(OdRxDictionary* pDictionary, const OdChar* name);
};
