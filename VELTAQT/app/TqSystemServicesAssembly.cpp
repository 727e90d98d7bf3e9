#include "TqSystemServicesAssembly.h"

#include "TqApplication.h"
#include "TqApplicationsImpl.h"
#include "TqEditorReactorImpl.h"
#include "commands/TqCommandLine.h"
#include "commands/TqCommandWindow.h"
#include "commands/TqCommandsHistoryImpl.h"
#include "commands/TqExecutionContextImpl.h"
#include "commands/TqLispHelperUtilsImpl.h"
#include "customization/TqUIImpl.h"
#include "documents/TqDatabaseImpl.h"
#include "documents/TqDocumentImpl.h"
#include "documents/TqDocumentManagerImpl.h"
#include "documents/TqIOImpl.h"
#include "documents/TqUndoControllerImpl.h"
#include "documents/XeUndoControllerImpl.h"
#include "input/TqGripUpdateReactorImpl.h"
#include "input/TqInferencePointManagerFactory.h"
#include "mainwindow/TqDockWidgetImpl.h"
#include "mainwindow/TqMainWindowImpl.h"
#include "settings/TqProfileManagerImpl.h"
#include "settings/TqSystemFilesImpl.h"
#include "sysvars/TqVariableImpl.h"

#include <kernel/TqResources.h>

#include <kit/OdRxObjectImpl.h>

#include <QWidget>

namespace {

template <typename ClassName>
CTqSystemServicesParts::KitClass kitClass()
{
    return {&ClassName::rxInit, &ClassName::rxUninit, &ClassName::desc};
}

// Switches the main window's docks on or off; the command window's dock,
// with its floating copy of the command line, only with
// bIncludeCommandWindow.
void enableDocks(bool bEnable, bool bIncludeCommandWindow)
{
    CTqMainWindowImpl* pMainWindow = CTqApplication::GetMainFrameImpl();
    if (!pMainWindow)
        return;
    for (CTqDockWidgetImpl* pDock : pMainWindow->GetDockWidgetList()) {
        const bool bCommandWindow =
            pDock->GetObjectName().toQString().compare(QLatin1String("CommandWindow"),
                                                        Qt::CaseInsensitive)
            == 0;
        if (bCommandWindow && !bIncludeCommandWindow)
            continue;
        pDock->GetQWidget()->setEnabled(bEnable);
        // The floating copy of the command line follows its window.
        CTqCommandWindow* pWindow = pMainWindow->GetCommandWindow();
        CTqCommandWindow* pSecond = pWindow ? pWindow->GetSecondCommandWindow() : nullptr;
        if (bCommandWindow && pSecond)
            pSecond->GetCommandLine()->setEnabled(bEnable);
    }
}

} // namespace

CTqSystemServicesParts TqMakeSystemServicesParts()
{
    CTqSystemServicesParts parts;
    parts.pEditorReactor = OdRxObjectImpl<CTqEditorReactorImpl>::createObject();
    parts.pGripUpdateReactor = OdRxObjectImpl<CTqGripUpdateReactorImpl>::createObject();
    parts.pInferencePointManager = CreateTqInferencePointManager();

    auto pDocumentManager = std::make_unique<CTqDocumentManagerImpl>();
    parts.pDocumentManagerImpl = pDocumentManager.get();
    parts.pDocumentManager = std::move(pDocumentManager);
    auto pProfileManager = std::make_unique<CTqProfileManagerImpl>();
    CTqProfileManagerImpl* pProfiles = pProfileManager.get();
    parts.pProfileManagerImpl = pProfiles;
    parts.pProfileManager = std::move(pProfileManager);
    parts.pIO = std::make_unique<CTqIOImpl>();
    auto pApplications = std::make_unique<CTqApplicationsImpl>();
    CTqApplicationsImpl* pList = pApplications.get();
    parts.pApplicationsImpl = pList;
    parts.pApplicationsProfileReactor = pList;
    parts.pApplicationsDocumentReactor = pList;
    parts.pApplications = std::move(pApplications);
    // The list lives as long as the hub that owns it and this hook.
    parts.setApplicationsReady = [pList](bool bUp) {
        if (bUp)
            pList->Initialize();
        else
            pList->Uninitialize();
    };

    parts.databaseClass = kitClass<CTqDatabaseImpl>();
    parts.documentClass = kitClass<CTqDocumentImpl>();
    parts.undoControllerClass = kitClass<CTqUndoControllerImpl>();
    parts.xeUndoControllerClass = kitClass<CXeUndoControllerImpl>();

    parts.assertFunc = &AssertFunc;
    parts.registerVariables = &CTqVariableImpl::Initialize;
    // The manager lives as long as the hub that owns it and this hook.
    parts.setProfileSwitches = [pProfiles](const CTqProfileSwitches* pSwitches) {
        pProfiles->SetStartupSwitches(pSwitches);
    };
    parts.applicationSwitches = []() -> const CTqProfileSwitches* {
        const CTqApplication* pApplication = GetApp();
        return pApplication ? &pApplication->GetStartupSwitches() : nullptr;
    };
    parts.admitActiveX = [] {
        const CTqApplication* pApplication = GetApp();
        CTqResources* pResources = GetTqResources();
        if (pApplication && pResources)
            pResources->SetActiveXAdmitted(pApplication->IsActiveX());
    };
    parts.userDataRoot = [] {
        return CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                           CTqSystemFilesImpl::NoPathOptions)
            .toQString();
    };
    parts.userVersionFolder = [] {
        return CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                           CTqSystemFilesImpl::PathOptions(
                                               CTqSystemFilesImpl::WithVersion
                                               | CTqSystemFilesImpl::CreateMissing))
            .toQString();
    };

    parts.makeExecutionContext = []() -> std::unique_ptr<CTqExecutionContext> {
        return std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
    };
    parts.pLispHelperUtils = &CTqLispHelperUtilsImpl::Instance();
    parts.documentStartup = &CTqApplicationsImpl::ExecuteDocumentStartup;
    parts.destroyCommandsHistory = &CTqCommandsHistoryImpl::Destroy;

    parts.stopStartupWatchdog = [] {
        if (CTqApplication* pApplication = GetApp())
            pApplication->StopATFBomb();
    };
    parts.enableDocks = &enableDocks;
    parts.userInterface = &GetTqUIImpl;
    return parts;
}
