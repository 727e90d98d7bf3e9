#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdString.h"

class OdDbDatabase;
class OdEdCommand;
class OdEdCommandContext;

// Told by the editor (odedEditor()) what happens to drawings, commands,
// system variables and the program itself. Every notification does nothing
// by default, so a reactor overrides only what it watches.
//
// Vetoes go through the reactor's veto byte: whoever asks (the editor in
// fire_beginQuit, a host's command veto) sets kVetoAllowed, the reactor
// calls veto() from the notification, and the asker reads kVetoed and
// clears the byte. From beginQuit a reactor may also throw OdEdCancel.
class TQ_EXPORT OdEditorReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdEditorReactor);

public:
    // System variables; pDb is null for a program-wide variable.
    virtual void sysVarWillChange(OdDbDatabase* pDb, const OdString& name);
    virtual void sysVarChanged(OdDbDatabase* pDb, const OdString& name);

    // Opening, saving and closing drawings.
    virtual void beginDwgOpen(const OdString& fileName);
    virtual void endDwgOpen(const OdString& fileName, OdDbDatabase* pDb);
    virtual void cancelDwgOpen();
    virtual void dwgFileOpened(OdDbDatabase* pDb, const OdString& fileName);
    virtual void beginSave(OdDbDatabase* pDb, const OdString& intendedName);
    virtual void saveComplete(OdDbDatabase* pDb, const OdString& actualName);
    virtual void abortSave(OdDbDatabase* pDb);
    virtual void beginClose(OdDbDatabase* pDb);

    // External references being attached to pToDb.
    virtual void beginAttach(OdDbDatabase* pToDb, const OdString& pathName, OdDbDatabase* pFromDb);
    virtual void abortAttach(OdDbDatabase* pFromDb);
    virtual void endAttach(OdDbDatabase* pToDb);

    // Commands run through the command stack.
    virtual void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
    virtual void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
    virtual void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
    virtual void commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx);
    // No command has the name: a reactor may register one now (load the
    // module that has it); the command stack looks the name up again.
    virtual void unknownCommand(const OdString& commandName, OdEdCommandContext* pCmdCtx);
    virtual void modelessOperationWillStart(const OdString& contextName);
    virtual void modelessOperationEnded(const OdString& contextName);
    virtual void pickfirstModified();

    // Quitting the program.
    virtual void beginQuit();
    virtual void quitAborted();
    virtual void quitWillStart();

    // Modal state and windows. A handle is the window's system id.
    virtual void beginModalState();
    virtual void endModalState();
    virtual void windowStateChanged(int windowType, int states);
    virtual void mainFrameMovedOrResized(OdUInt64 mainFrameHandle, bool bMoved);
    virtual void docFrameMovedOrResized(OdUInt64 docFrameHandle, bool bMoved);

    enum VetoBits : OdUInt8
    {
        kVetoed = 1,          // this reactor vetoes
        kVetoAllowed = 2,     // a veto is being asked for now
    };
    // Vetoes what is being asked; false (and no effect) when nobody asks.
    bool veto();
    OdUInt8 vetoByte() const { return m_nVeto; }
    void setVetoByte(OdUInt8 bits) { m_nVeto = bits; }

private:
    OdUInt8 m_nVeto = 0;
};

using OdEditorReactorPtr = OdSmartPtr<OdEditorReactor>;
