#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqResBufVariant.h>
#include <kernel/TqString.h>

#include <kit/OdResBuf.h>
#include <kit/OdSysVarInfo.h>

#include <utility>

class CTqHostAppServices;
class OdRxDictionary;

template <int Id, typename T>
class CTqVariable;
template <int Id, typename T>
class CTqQuasiVariable;

// The system-variable framework's shared steps: what the generated variable
// classes, the drawing's typed accessors and the host services' accessors
// have in common. Only statics; the registration of the variables is
// CTqVariableImpl's.
class TQ_EXPORT CTqVariableFramework
{
    // Keeps a parameter out of template deduction (a null mirror has no
    // type of its own).
    template <typename T>
    struct NonDeduced
    {
        using Type = T;
    };

public:
    // Gives the per-drawing variables of pDb their starting values, by the
    // drawing's unit system (MEASUREMENT read by name: 0 imperial, 1
    // metric; any other value assigns nothing). Straight into the members:
    // no check, no event, no undo record. The database does the work: the
    // variables are its members.
    static void SetVariablesDefault(CTqDatabase* pDb);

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

    // --- The generic change ---------------------------------------------------
    //
    // The one road of a typed setter's change. A value equal to the stored
    // one is accepted at once, with nothing announced or recorded; a
    // different value the caller found invalid is refused (false). Otherwise
    // the change is announced, the value it replaces is recorded for undo,
    // the value is stored and the change is announced as done; true.

    // Application-wide form. The record goes to the active document's
    // drawing (none without one); pMirror, when given, is the kit's own copy
    // of the value, written before the changed notice.
    template <int Id, typename T>
    static bool set_impl(CTqVariable<Id, T>& variable, T value, const OdChar* name, bool bValid,
                         typename NonDeduced<T>::Type* pMirror)
    {
        return ChangeHostValue<T>(variable.m_value, std::move(value), Id, name, bValid, pMirror);
    }

    // Per-drawing form: the database's reactors hear of the change before the
    // editor's, both before and after it.
    template <int Id, typename T>
    static bool set_impl(CTqVariable<Id, T>& variable, T value, CTqDatabase* pDb,
                         const OdChar* name, bool bValid,
                         CTqDatabaseReactor::VariableNotification willChange,
                         CTqDatabaseReactor::VariableNotification changed)
    {
        return ChangeDrawingValue<T>(variable.m_value, std::move(value), Id, pDb, name, bValid,
                                     willChange, changed);
    }

    // The bodies of the two forms above, one per value type rather than one
    // per variable: the variable's id is a plain argument here, which keeps
    // the hundreds of generated setters small and quick to compile.
    template <typename T>
    static bool ChangeHostValue(T& stored, T value, int id, const OdChar* name, bool bValid,
                                T* pMirror)
    {
        if (IsEqual(stored, value))
            return true;
        const bool bRestoring = TakeReplayedChange(id);
        if (!bValid && !bRestoring)
            return false;
        const OdString variableName(name);
        OdDbDatabase* pDb =
            BeginHostChange(variableName, id, CTqResBufVariant(VariantValue(stored)));
        if (pMirror)
            *pMirror = value;
        stored = std::move(value);
        EndHostChange(pDb, variableName);
        return true;
    }
    template <typename T>
    static bool ChangeDrawingValue(T& stored, T value, int id, CTqDatabase* pDb,
                                   const OdChar* name, bool bValid,
                                   CTqDatabaseReactor::VariableNotification willChange,
                                   CTqDatabaseReactor::VariableNotification changed)
    {
        if (IsEqual(stored, value))
            return true;
        const bool bRestoring = TakeReplayedChange(id);
        if (!bValid && !bRestoring)
            return false;
        const OdString variableName(name);
        BeginDrawingChange(pDb, willChange, variableName, id,
                           CTqResBufVariant(VariantValue(stored)));
        stored = std::move(value);
        EndDrawingChange(pDb, changed, variableName);
        return true;
    }

    // Taken-over form: the kit's own setter, when the kit had one, takes the
    // value and decides about it alone; else the per-drawing form.
    template <int Id, typename T>
    static bool set_impl(CTqQuasiVariable<Id, T>& variable, T value, CTqDatabase* pDb,
                         const OdChar* name, bool bValid,
                         CTqDatabaseReactor::VariableNotification willChange,
                         CTqDatabaseReactor::VariableNotification changed)
    {
        if (const OdSysVarInfo::SetFn kitSetter = CTqQuasiVariable<Id, T>::s_oldSetFn) {
            // The kit decides alone; what its setter sets in turn is no
            // restore.
            TakeReplayedChange(Id);
            kitSetter(KitDatabase(pDb), CTqResBufVariant(VariantValue(value)).GetResBuf().get());
            return true;
        }
        return set_impl<Id, T>(static_cast<CTqVariable<Id, T>&>(variable), std::move(value), pDb,
                               name, bValid, willChange, changed);
    }

    // A variable taken over from the kit reads through the kit's getter
    // when the kit has one, else the stored value.
    template <int Id, typename T>
    static T get_impl(const CTqQuasiVariable<Id, T>& variable, const CTqDatabase* pDb)
    {
        if (const OdSysVarInfo::GetFn kitGetter = CTqQuasiVariable<Id, T>::s_oldGetFn)
            return Convert<T>(kitGetter(pDb).get(), pDb);
        return variable.m_value;
    }

    // Each CTqDatabaseReactor of the database, in the order they were added:
    // the kit's generic notice with the name, then the variable's own member.
    static void fireWillChange(CTqDatabase* pDb,
                               CTqDatabaseReactor::VariableNotification willChange,
                               const OdString& name);
    static void fireChanged(CTqDatabase* pDb, CTqDatabaseReactor::VariableNotification changed,
                            const OdString& name);

    // While one exists, the change of variable id that restores the record
    // being replayed takes its value as valid: an undo or redo puts back a
    // value the variable once held, even where today's rule would refuse
    // it. The change is announced and recorded as any other. Only that one
    // change is let through: whatever else is set meanwhile (by a reactor
    // told of the restore, say), that variable included, meets its rule.
    class ReplayScope
    {
    public:
        explicit ReplayScope(int id) : m_nOuterId(s_nReplayedId) { s_nReplayedId = id; }
        ~ReplayScope() { s_nReplayedId = m_nOuterId; }
        ReplayScope(const ReplayScope&) = delete;
        ReplayScope& operator=(const ReplayScope&) = delete;

    private:
        int m_nOuterId;
    };

    // Equality that decides whether a set changes anything: exact for
    // numbers (0 and -0 equal, a NaN equal to nothing), case-sensitive for
    // texts, within the kit's tolerance for points.
    template <typename T>
    static bool IsEqual(const T& stored, const T& value)
    {
        return stored == value;
    }

private:
    // The steps around the store of an application-wide change: the
    // editor's will-change notice, with the active document's drawing (null
    // without one), and that drawing's undo record; then the changed notice.
    static OdDbDatabase* BeginHostChange(const OdString& name, int id,
                                         const CTqResBufVariant& oldValue);
    static void EndHostChange(OdDbDatabase* pDb, const OdString& name);
    // The same for a change of a variable of pDb, with its own reactors
    // told first.
    static void BeginDrawingChange(CTqDatabase* pDb,
                                   CTqDatabaseReactor::VariableNotification willChange,
                                   const OdString& name, int id, const CTqResBufVariant& oldValue);
    static void EndDrawingChange(CTqDatabase* pDb,
                                 CTqDatabaseReactor::VariableNotification changed,
                                 const OdString& name);
    static OdDbDatabase* KitDatabase(CTqDatabase* pDb);
    // Marks pDb modified and, while it records undo, appends the record of
    // a variable change: the database's class, the id, the value replaced.
    static void WriteUndoRecord(OdDbDatabase* pDb, int id, const CTqResBufVariant& oldValue);

    // Whether this change of variable id is the restore a running replay
    // makes; true once per replayed record.
    static bool TakeReplayedChange(int id)
    {
        if (s_nReplayedId != id)
            return false;
        s_nReplayedId = kNoReplay;
        return true;
    }

    // No variable has this id (MENUNAME's -1 is never set by the program).
    static constexpr int kNoReplay = 0;
    static int s_nReplayedId;
};
