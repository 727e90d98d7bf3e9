#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqHistoryStack.h>

#include <commandsbase/TqRefEditSettings.h>

#include <kit/OdStaticRxObject.h>
#include <kit/OdString.h>

#include <vector>

class OdDbDatabase;
class OdDbObject;

// The state of the in-place reference edits (or block edits) of a drawing,
// newest on top. While a reference is being edited (REFEDITNAME set), the
// drawing's changes go to the top settings, which keep the edit's working
// set; while only a block is being edited (BEDITNAME set), a change of an
// object of the edited block's space marks the block as changed. With
// neither name set, changes are not watched.
class TQ_EXPORT CTqRefEditHistory : public CTqHistoryStack, public OdStaticRxObject<CTqDatabaseReactor>
{
public:
    // Watches pDatabase (may be null: then nothing is watched).
    explicit CTqRefEditHistory(OdDbDatabase* pDatabase);
    ~CTqRefEditHistory() override;

    CTqRefEditHistory(const CTqRefEditHistory&) = delete;
    CTqRefEditHistory& operator=(const CTqRefEditHistory&) = delete;

    bool IsEmpty() override;
    CTqHistoryItem& Top() override;
    void Pop() override;
    // Refuses anything but a CTqRefEditSettings.
    void Push(CTqHistoryItem& item) override;
    OdUInt32 GetStackDepth() override;

    // The reference being edited; setting a name locks the top settings'
    // reference, clearing it unlocks it.
    void SetREFEDITNAME(OdString name);
    OdString GetREFEDITNAME() const { return m_refEditName; }
    // The block being edited, with the same locking.
    void SetBEDITNAME(OdString name);
    OdString GetBEDITNAME() const { return m_bEditName; }

    // The drawing's changes.
    void objectAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) override;
    void objectReAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) override;
    void objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject) override;
    void objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject, bool bErased) override;
    void objectUnAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) override;

private:
    // The top settings when changes are watched now; null otherwise.
    CTqRefEditSettings* WatchingRefEdit();
    CTqRefEditSettings* WatchingBEdit();
    void MarkBlockChange(const OdDbObject* pObject);

    std::vector<CTqRefEditSettings> m_settings;   // oldest first
    OdString m_refEditName;
    OdString m_bEditName;
    OdDbDatabase* m_pDatabase;                    // not owned; the history dies with it
};
