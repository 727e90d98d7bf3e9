#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqModule.h>

#include <kit/OdStaticRxObject.h>

#include <vector>

// Keeps the block editor's interface in step with commands and documents.
// Each document holds one.
// TODO(block editor): its registration with the command stack and the
// document manager, and its reactions.
class CTqBEditUIReactor : public OdStaticRxObject<CTqEditorReactor>,
                          public OdStaticRxObject<CTqDocumentManagerReactor>
{
public:
    // Whether the block editor's toolbars follow its opening and closing.
    // TODO(toolbars): the block editor's toolbars; until they exist, never
    // (or what the seam says).
    TQ_EXPORT static bool IsToolbarEnabled();
    // Shows or hides the block editor's toolbars.
    // TODO(toolbars): nothing to show yet; the seam hears the call.
    TQ_EXPORT static void showToolbars(bool bShow);

    // For tests: the answer of IsToolbarEnabled and every showToolbars
    // argument, in order. Not owned; null takes it away.
    struct ToolbarSeam
    {
        bool bEnabled = false;
        std::vector<bool> shown;
    };
    TQ_EXPORT static void SetToolbarSeam(ToolbarSeam* pSeam);
};
