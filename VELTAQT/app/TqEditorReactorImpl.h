#pragma once

#include <kit/TqExport.h>

#include <kernel/TqModule.h>

#include <kit/OdEdLispEngineReactor.h>

class CTqDatabase;
class CTqDocumentImpl;
class OdDbDatabase;
class OdEdCommand;
class OdEdCommandContext;
class OdString;

// The application's own observer of the drawing kit's editor, its command
// stack and LISP evaluations. It ties a command's start and end to the
// drawing's undo record, the pickfirst set and the document's input engine,
// keeps the status bar and the input calculations in step with the drafting
// variables, passes saves and external-reference attaches on to add-ons,
// and loads the user-interface translations of a language. The services hub
// holds the one instance and adds it to the program's editor at kit start.
//
// Only the attach nesting is state; every other notification acts on the
// documents and variables as they are at that moment.
class TQ_EXPORT CTqEditorReactorImpl : public CTqEditorReactor, public OdEdLispEngineReactor
{
public:
    // The command flag that keeps a command out of the undo records.
    static constexpr OdInt32 kNoUndoMarker = 16777216;
    // The command flag of a command that takes the pickfirst set.
    static constexpr OdInt32 kUsesPickfirstSet = 2;

    // A drawing file was read into pDb: its per-drawing variables start
    // again from the defaults of the file's unit system, whatever the
    // database held before. Databases the program did not make have none.
    void dwgFileOpened(OdDbDatabase* pDb, const OdString& fileName) override;

    // Add-ons hear of a save starting and ending. A save under the active
    // drawing's own file (not a temporary one) re-titles its window.
    void beginSave(OdDbDatabase* pDb, const OdString& fileName) override;
    void saveComplete(OdDbDatabase* pDb, const OdString& fileName) override;

    // External-reference attaches nest; the outermost one names the root
    // drawing, which the file search uses to find the files a reference
    // refers to relative to the drawing that references them. Add-ons hear
    // of each begin and end.
    void beginAttach(OdDbDatabase* pToDb, const OdString& pathName,
                     OdDbDatabase* pFromDb) override;
    void abortAttach(OdDbDatabase* pFromDb) override;
    void endAttach(OdDbDatabase* pToDb) override;
    // The root while an attach is under way, else null (also when the root
    // is not a program drawing). Not owned.
    CTqDatabase* GetXrefRootDatabase() const override { return m_pXrefRoot; }

    // A modeless dialog works in the active drawing between these two; its
    // end is treated as the end of a command.
    void modelessOperationWillStart(const OdString& contextName) override;
    void modelessOperationEnded(const OdString& contextName) override;

    // Routes a changed variable to its handler, then to the status bar.
    void sysVarChanged(OdDbDatabase* pDb, const OdString& name) override;

    // Opens the command's undo record and drops a pickfirst set the
    // command cannot use.
    void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
    // Lets the display and the input engine finish the command.
    void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
    void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
    // Says on the command line that the command failed.
    void commandFailed(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;

    // The document's extension interface hears when a LISP evaluation
    // starts and ends.
    void lispWillStart(OdEdCommandContext* pCmdCtx, const OdString& expression) override;
    void lispEnded(OdEdCommandContext* pCmdCtx) override;
    void lispCancelled(OdEdCommandContext* pCmdCtx) override;

    // Builds and installs the user-interface translators of a language (0:
    // the system's) from the program's messages folder; a missing folder
    // changes nothing, a missing catalogue leaves its translator empty.
    static void LoadTranslators(int languageId);

    // Every view of the active document's display is drawn again in full;
    // nothing without an active document with a display and graphics.
    static void InvalidateAllViewports(OdDbDatabase* pDb);

    // The variable handlers. Each reads the variable's value now; none
    // fails when there is no document, window or status bar.
    static void On_OSMODE_Changed(OdDbDatabase* pDb);
    static void On_ORTHOMODE_Changed(OdDbDatabase* pDb);
    static void On_LANGUAGE_Changed(OdDbDatabase* pDb);
    static void On_DYNASNAP_Changed(OdDbDatabase* pDb);
    static void On_DYNMODE_Changed(OdDbDatabase* pDb);
    static void On_LOCKUI_Changed(OdDbDatabase* pDb);
    static void On_PICKADD_Changed(OdDbDatabase* pDb);
    static void On_FIELDDISPLAY_Changed(OdDbDatabase* pDb);
    static void On_TRANSPARENCYDISPLAY_Changed(OdDbDatabase* pDb);
    static void On_LAYLOCKFADECTL_Changed(OdDbDatabase* pDb);
    static void On_DGNFRAME_Changed(OdDbDatabase* pDb);
    static void On_OLEHIDE_Changed(OdDbDatabase* pDb);
    static void On_XFADECTL_Changed(OdDbDatabase* pDb);
    static void On_XDWGFADECTL_Changed(OdDbDatabase* pDb);

private:
    // The end of a command or modeless operation in pDocument: the
    // display's end-of-command work (unless bDisplayEnd is false), the
    // input engine's notice (not inside LISP or a script), an update.
    static void FinishCommand(CTqDocumentImpl* pDocument, bool bDisplayEnd);

    CTqDatabase* m_pXrefRoot = nullptr;
    int m_nAttachDepth = 0;
};
