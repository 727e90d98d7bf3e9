#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqModule.h>

#include <kit/OdStaticRxObject.h>

class CTqDocument;
class OdEdCommand;
class OdEdCommandContext;

// Keeps the block editor's toolbars in step with the editor: shown while a
// block is open in it (BEDITNAME not empty), hidden when it closes or
// another drawing becomes active. Each document holds one, registered with
// the command stack and the document manager for the document's life;
// since every document's reactor hears every command and activation, the
// same switch may come several times, which changes nothing further. It
// keeps no state: BEDITNAME at the moment of the event decides.
class CTqBEditUIReactor : public OdStaticRxObject<CTqEditorReactor>,
                          public OdStaticRxObject<CTqDocumentManagerReactor>
{
public:
    TQ_EXPORT CTqBEditUIReactor();
    // Leaves the command stack and the document manager: a reactor left
    // behind would be called at the next command or activation.
    TQ_EXPORT ~CTqBEditUIReactor() override;
    CTqBEditUIReactor(const CTqBEditUIReactor&) = delete;
    CTqBEditUIReactor& operator=(const CTqBEditUIReactor&) = delete;

    // "_EDITCUSTOMBLOCK" or "_MAKEBLOCK" ending inside the editor shows the
    // toolbars, "_CBCLOSE" ending outside it hides them; the layout tabs
    // are refreshed after every command.
    TQ_EXPORT void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override;
    // Leaving or entering a drawing that is in the block editor.
    TQ_EXPORT void DocumentToBeDeactivated(CTqDocument* pDocument) override;
    TQ_EXPORT void DocumentActivated(CTqDocument* pDocument) override;

    // Whether the undo replay of the block editor's state switches the
    // toolbars: always.
    TQ_EXPORT static bool IsToolbarEnabled();
    // Shows or hides the block editor's toolbars of the base customisation
    // group through the main window's toolbar set; a toolbar the group
    // lacks is skipped, and the block editor's constraints toolbar is not
    // shown beside the general one. Hiding records the placement first.
    // Nothing without a user-interface manager, base group or toolbar set.
    TQ_EXPORT static void showToolbars(bool bShow);
    // Sets the current profile's layout-tabs preference to its own value,
    // so that every drawing window shows or hides its layout tabs again
    // (hidden while a block is edited). Only while the GUI is enabled.
    TQ_EXPORT static void UpdateTabBar();

    // The identifiers of the block editor's toolbars, in showing order.
    static const OdChar* const m_toolbars[7];
};
