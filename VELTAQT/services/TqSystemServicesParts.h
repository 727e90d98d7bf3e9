#pragma once

#include <kernel/TqApplications.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqDocumentStartup.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqInferencePointManager.h>
#include <kernel/TqIO.h>
#include <kernel/TqModule.h>
#include <kernel/TqProfileManager.h>

#include <kit/OdAssert.h>
#include <kit/OdSmartPtr.h>

#include <QString>

#include <functional>
#include <memory>

class CTqApplicationsImpl;
class CTqDocumentManagerImpl;
class CTqDocumentManagerReactor;
class CTqProfileManagerReactor;
class CTqLispHelperUtils;
class CTqProfileManagerImpl;
class CTqProfileSwitches;
class CTqUIImpl;
class OdEditorReactor;
class OdRxClass;

// What the program's assembly (app) hands the services hub when it builds
// it: the subsystems the hub holds, made by the folders that own them and
// reached through their kernel interfaces, and the hooks through which the
// hub reaches the application object and the start and stop steps of the
// folders it may not name. The hub owns what it is given for its whole life.
// A part left empty makes the hub skip the step that needs it, as a hub
// without that subsystem would; a hub built without parts (a test's own)
// has none of them.
struct CTqSystemServicesParts
{
    // One run-time class that kit start registers and kit stop unregisters,
    // at its fixed place among the hub's own.
    struct KitClass
    {
        void (*rxInit)() = nullptr;
        void (*rxUninit)() = nullptr;
        OdRxClass* (*desc)() = nullptr;
    };

    // Added to the program's editor while the kit runs: the application's
    // observer of the editor (which also names the root drawing of an
    // external-reference attach under way, for the file search) and the
    // reactor that tidies the pickfirst set after commands.
    OdSmartPtr<CTqEditorReactor> pEditorReactor;
    OdSmartPtr<OdEditorReactor> pGripUpdateReactor;
    // The program's one keeper of temporary inference points; the hub holds
    // it for its whole life.
    std::unique_ptr<CTqInferencePointManager> pInferencePointManager;

    // The program-wide subsystems. Each owner pointer comes with the same
    // object by its class, which only the hub's accessors of that class
    // hand on.
    std::unique_ptr<CTqDocumentManager> pDocumentManager;
    CTqDocumentManagerImpl* pDocumentManagerImpl = nullptr;
    std::unique_ptr<CTqProfileManager> pProfileManager;
    CTqProfileManagerImpl* pProfileManagerImpl = nullptr;
    std::unique_ptr<CTqIO> pIO;
    // The add-in list: the hub hands it out, adds it to the profile manager
    // (just before the profiles load) and to the document manager while the
    // kit runs, and marks it ready while the extension modules are up.
    std::unique_ptr<CTqApplications> pApplications;
    CTqApplicationsImpl* pApplicationsImpl = nullptr;
    CTqProfileManagerReactor* pApplicationsProfileReactor = nullptr;
    CTqDocumentManagerReactor* pApplicationsDocumentReactor = nullptr;
    std::function<void(bool bUp)> setApplicationsReady;

    // The drawing's and the document's classes, and the undo controllers',
    // registered with the program's own classes.
    KitClass databaseClass;
    KitClass documentClass;
    KitClass undoControllerClass;
    KitClass xeUndoControllerClass;

    // Kit start: the kit's assertion handler, installed with the program's
    // kit hooks; then, once the host services exist and before any drawing
    // does, every system variable joins the kit's variable dictionary.
    OdAssertFunc assertFunc = nullptr;
    std::function<void()> registerVariables;
    // The start-up switches the profiles obey at kit start.
    std::function<void(const CTqProfileSwitches*)> setProfileSwitches;
    // The application's start-up switches, while there is a program
    // application object; null otherwise.
    std::function<const CTqProfileSwitches*()> applicationSwitches;
    // Kit start tells the kernel's resources whether the program runs as an
    // embedded control.
    std::function<void()> admitActiveX;
    // The root of the user data, where the default scale list goes; empty
    // while it is not available.
    std::function<QString()> userDataRoot;
    // The current version's folder of the user data, where the proxy
    // settings live; empty while it is not available.
    std::function<QString()> userVersionFolder;
    // The command input of kit start to kit stop: its execution context (of
    // the application), the LISP flags' helper and the add-ins' start-up in
    // each new drawing; kit stop lets the program-wide command records go.
    std::function<std::unique_ptr<CTqExecutionContext>()> makeExecutionContext;
    CTqLispHelperUtils* pLispHelperUtils = nullptr;
    TqDocumentStartupFunction documentStartup = nullptr;
    std::function<void()> destroyCommandsHistory;

    // The application object's share: the start-up watchdog, and the main
    // window's docks, which DisableUI switches off and on (with the command
    // window or not).
    std::function<void()> stopStartupWatchdog;
    std::function<void(bool bEnable, bool bIncludeCommandWindow)> enableDocks;
    // The user-interface manager the program registered; null while none is.
    std::function<CTqUIImpl*()> userInterface;
};
