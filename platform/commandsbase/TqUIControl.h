#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>

class OdDbDatabase;
class QObject;

// The base of the commands library's controls (the properties palette,
// the toolbar controls, the tool matrix): a counted object that follows one
// drawing, hears the document manager's news, and may be switched off while
// a command runs.
//
// TODO(tool matrix): a control registers itself with the document manager
// so that the news reaches it.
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

private:
    OdDbDatabase* m_pDatabase;
    bool m_bDisabledOnCommand;
    OdUInt32 m_nRefs = 1;
};
