#pragma once

#include <kit/TqExport.h>

#include <kit/OdRxObject.h>

class OdDbDatabase;
class QObject;

// The base of the commands library's controls (the properties palette,
// the toolbar controls): a counted object that follows one drawing and may
// be switched off while a command runs.
class TQ_EXPORT CTqUIControl
{
public:
    CTqUIControl(OdDbDatabase* pDatabase = nullptr, bool bDisabledOnCommand = true);
    virtual ~CTqUIControl();

    void addRef() { ++m_nRefs; }
    // Deletes the control at the last release.
    void release();
    int numRefs() const { return m_nRefs; }

    // Whether the control is disabled while a command runs.
    void SetDisabledOnCommand(bool bDisabled) { m_bDisabledOnCommand = bDisabled; }
    bool GetDisabledOnCommand() const { return m_bDisabledOnCommand; }

    OdDbDatabase* GetDatabase() const { return m_pDatabase; }
    void SetDatabase(OdDbDatabase* pDatabase) { m_pDatabase = pDatabase; }

    // Refreshes what the control shows.
    void Update() { UpdateInternal(); }
    virtual void UpdateInternal() {}
    virtual QObject* GetQObject() = 0;

private:
    OdDbDatabase* m_pDatabase;
    bool m_bDisabledOnCommand;
    int m_nRefs = 1;
};
