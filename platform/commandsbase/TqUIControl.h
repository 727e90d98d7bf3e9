#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>

class CTqDocumentManager;
class OdDbDatabase;
class QObject;

// The base of the commands library's controls (the properties palette,
// the toolbar controls, the tool matrix): a counted object that follows one
// drawing, hears the document manager's news, and may be switched off while
// a command runs. A control that wants the news registers itself with the
// document manager (ListenToDocuments); it stops listening at the latest
// when it dies.
class TQ_EXPORT CTqUIControl : public CTqDocumentManagerReactor
{
public:
    CTqUIControl(OdDbDatabase* pDatabase = nullptr, bool bDisabledOnCommand = true);
    ~CTqUIControl() override;

    void addRef() override { ++m_nRefs; }
    // Deletes the control at the last release.
    void release() override;
    OdUInt32 numRefs() const override { return m_nRefs; }

    // Whether the control is disabled while a command runs.
    void SetDisabledOnCommand(bool bDisabled) { m_bDisabledOnCommand = bDisabled; }
    bool GetDisabledOnCommand() const { return m_bDisabledOnCommand; }

    OdDbDatabase* GetDatabase() const { return m_pDatabase; }
    void SetDatabase(OdDbDatabase* pDatabase) { m_pDatabase = pDatabase; }

    // Refreshes what the control shows.
    virtual void Update() { UpdateInternal(); }
    virtual void UpdateInternal() {}
    virtual QObject* GetQObject() = 0;

    // Registers the control with the services hub's document manager, so
    // that its DocumentCreated and the other notifications reach it; nothing
    // without a hub or a document manager, or when it listens already.
    void ListenToDocuments();
    // Unregisters it from the manager it registered with, while that one is
    // still the hub's (a manager that was replaced may be gone already).
    void StopListeningToDocuments();
    bool IsListeningToDocuments() const { return m_pListenedManager != nullptr; }

private:
    CTqDocumentManager* m_pListenedManager = nullptr;
    OdDbDatabase* m_pDatabase;
    bool m_bDisabledOnCommand;
    OdUInt32 m_nRefs = 1;
};
