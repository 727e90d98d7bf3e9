#include "OdEditorReactor.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdEditorReactor, OdRxObject)

void OdEditorReactor::sysVarWillChange(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::sysVarChanged(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::beginDwgOpen(const OdString&) {}
void OdEditorReactor::endDwgOpen(const OdString&, OdDbDatabase*) {}
void OdEditorReactor::cancelDwgOpen() {}
void OdEditorReactor::dwgFileOpened(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::beginSave(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::saveComplete(OdDbDatabase*, const OdString&) {}
void OdEditorReactor::abortSave(OdDbDatabase*) {}
void OdEditorReactor::beginClose(OdDbDatabase*) {}
void OdEditorReactor::beginAttach(OdDbDatabase*, const OdString&, OdDbDatabase*) {}
void OdEditorReactor::abortAttach(OdDbDatabase*) {}
void OdEditorReactor::endAttach(OdDbDatabase*) {}
void OdEditorReactor::commandWillStart(OdEdCommand*, OdEdCommandContext*) {}
void OdEditorReactor::commandEnded(OdEdCommand*, OdEdCommandContext*) {}
void OdEditorReactor::commandCancelled(OdEdCommand*, OdEdCommandContext*) {}
void OdEditorReactor::commandFailed(OdEdCommand*, OdEdCommandContext*) {}
void OdEditorReactor::unknownCommand(const OdString&, OdEdCommandContext*) {}
void OdEditorReactor::modelessOperationWillStart(const OdString&) {}
void OdEditorReactor::modelessOperationEnded(const OdString&) {}
void OdEditorReactor::pickfirstModified() {}
void OdEditorReactor::beginQuit() {}
void OdEditorReactor::quitAborted() {}
void OdEditorReactor::quitWillStart() {}
void OdEditorReactor::beginModalState() {}
void OdEditorReactor::endModalState() {}
void OdEditorReactor::windowStateChanged(int, int) {}
void OdEditorReactor::mainFrameMovedOrResized(OdUInt64, bool) {}
void OdEditorReactor::docFrameMovedOrResized(OdUInt64, bool) {}

bool OdEditorReactor::veto()
{
    if (!(m_nVeto & kVetoAllowed))
        return false;
    m_nVeto |= kVetoed;
    return true;
}
