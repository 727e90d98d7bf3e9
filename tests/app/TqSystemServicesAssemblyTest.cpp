#include <app/TqApplicationsImpl.h>
#include <app/TqSystemServicesAssembly.h>
#include <documents/TqDocumentManagerImpl.h>
#include <input/TqInferencePointManagerImpl.h>
#include <services/TqSystemServicesImpl.h>
#include <settings/TqProfileManagerImpl.h>

#include <gtest/gtest.h>

#include <utility>

// The hub skips whatever part it is not given, so a part the program's
// assembly forgets to fill in switches its step off without a word: every
// one is filled, and each class view is the owned object itself.
TEST(SystemServicesAssembly, FillsEveryPartOfTheProgramsHub)
{
    const CTqSystemServicesParts parts = TqMakeSystemServicesParts();
    const std::pair<const char*, bool> filled[] = {
        {"editor reactor", !parts.pEditorReactor.isNull()},
        {"grip update reactor", !parts.pGripUpdateReactor.isNull()},
        {"inference point manager", parts.pInferencePointManager != nullptr},
        {"document manager", parts.pDocumentManager != nullptr},
        {"profile manager", parts.pProfileManager != nullptr},
        {"import service", parts.pIO != nullptr},
        {"add-in list", parts.pApplications != nullptr},
        {"add-in list's profile reactor", parts.pApplicationsProfileReactor != nullptr},
        {"add-in list's document reactor", parts.pApplicationsDocumentReactor != nullptr},
        {"add-in list's readiness", static_cast<bool>(parts.setApplicationsReady)},
        {"database class", parts.databaseClass.rxInit && parts.databaseClass.desc},
        {"document class", parts.documentClass.rxInit && parts.documentClass.desc},
        {"undo controller class",
         parts.undoControllerClass.rxInit && parts.undoControllerClass.desc},
        {"second undo controller class",
         parts.xeUndoControllerClass.rxInit && parts.xeUndoControllerClass.desc},
        {"assertion handler", parts.assertFunc != nullptr},
        {"variable registration", static_cast<bool>(parts.registerVariables)},
        {"profile switches", static_cast<bool>(parts.setProfileSwitches)},
        {"application switches", static_cast<bool>(parts.applicationSwitches)},
        {"ActiveX admission", static_cast<bool>(parts.admitActiveX)},
        {"user data root", static_cast<bool>(parts.userDataRoot)},
        {"execution context", static_cast<bool>(parts.makeExecutionContext)},
        {"LISP helper", parts.pLispHelperUtils != nullptr},
        {"document start-up", parts.documentStartup != nullptr},
        {"command records", static_cast<bool>(parts.destroyCommandsHistory)},
        {"start-up watchdog", static_cast<bool>(parts.stopStartupWatchdog)},
        {"docks", static_cast<bool>(parts.enableDocks)},
        {"user-interface manager", static_cast<bool>(parts.userInterface)},
    };
    for (const auto& [what, bFilled] : filled)
        EXPECT_TRUE(bFilled) << what;

    EXPECT_EQ(static_cast<CTqDocumentManager*>(parts.pDocumentManagerImpl),
              parts.pDocumentManager.get());
    EXPECT_EQ(static_cast<CTqProfileManager*>(parts.pProfileManagerImpl),
              parts.pProfileManager.get());
    // The hub holds one list, however it is reached.
    EXPECT_EQ(static_cast<CTqApplications*>(parts.pApplicationsImpl), parts.pApplications.get());
    EXPECT_EQ(static_cast<CTqProfileManagerReactor*>(parts.pApplicationsImpl),
              parts.pApplicationsProfileReactor);
    EXPECT_EQ(static_cast<CTqDocumentManagerReactor*>(parts.pApplicationsImpl),
              parts.pApplicationsDocumentReactor);
}

// The hub hands out the list it was given and marks it ready while the
// extension modules are up.
TEST(SystemServicesAssembly, TheHubHoldsTheAddinList)
{
    CTqSystemServicesImpl hub(TqMakeSystemServicesParts());
    CTqApplicationsImpl* pList = hub.GetTqApplicationsImpl();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(hub.GetTqApplications(), static_cast<CTqApplications*>(pList));
    EXPECT_FALSE(pList->IsInitialized());
    hub.OnArxDllInitialized();
    EXPECT_TRUE(pList->IsInitialized());
    hub.OnArxDllUninitialized();
    EXPECT_FALSE(pList->IsInitialized());
}

// The program's hub keeps the one inference-point keeper the assembly made
// but hands it out to nobody in this build, so TT and the save clean-up
// skip their step.
TEST(SystemServicesAssembly, TheHubKeepsTheInferencePointsKeeperWithoutHandingItOut)
{
    CTqSystemServicesParts parts = TqMakeSystemServicesParts();
    EXPECT_NE(dynamic_cast<CTqInferencePointManagerImpl*>(parts.pInferencePointManager.get()),
              nullptr);
    CTqSystemServicesImpl hub(std::move(parts));
    EXPECT_EQ(hub.GetInferencePointManager(), nullptr);
}
