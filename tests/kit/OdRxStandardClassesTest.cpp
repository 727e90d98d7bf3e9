#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdAbstractViewPE.h>
#include <kit/OdDbAbstractViewportData.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutPaperPE.h>
#include <kit/OdDbViewTableRecord.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdDgnUnderlayModule.h>
#include <kit/OdGsInit.h>
#include <kit/OdGsView.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxStandardModules.h>
#include <kit/OdRxThreadPoolService.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ExtensionPair
{
    OdRxClass* (*objectClass)();
    OdRxClass* (*protocol)();
};

// The pairs a host swaps at its start, in its order, and the paper protocol.
const ExtensionPair kSwappedPairs[] = {
    {&OdGsView::desc, &OdAbstractViewPE::desc},
    {&OdDbViewport::desc, &OdAbstractViewPE::desc},
    {&OdDbViewportTableRecord::desc, &OdAbstractViewPE::desc},
    {&OdDbViewTableRecord::desc, &OdAbstractViewPE::desc},
    {&OdDbViewport::desc, &OdDbAbstractViewportData::desc},
    {&OdDbViewportTableRecord::desc, &OdDbAbstractViewportData::desc},
    {&OdDbViewTableRecord::desc, &OdDbAbstractViewportData::desc},
    {&OdDbLayout::desc, &OdDbLayoutPaperPE::desc},
};

std::string nameOf(const ExtensionPair& pair)
{
    return pair.objectClass()->name().toUtf8() + " / " + pair.protocol()->name().toUtf8();
}

// What an object of the pair's class answers for the protocol.
OdRxObjectPtr extensionOf(const ExtensionPair& pair)
{
    const OdRxObjectPtr pObject = pair.objectClass()->create();
    return OdRxObjectPtr(pObject->queryX(pair.protocol()), kOdRxObjAttach);
}

// A host's extension object, serving every protocol of the table.
class HostViewportPE : public OdDbAbstractViewportData
{
};

class HostPaperPE : public OdDbLayoutPaperPE
{
};

} // namespace

TEST_F(KitStarted, TheKitsViewExtensionsCanBeSwappedAndAStopRestoresThem)
{
    for (const ExtensionPair& pair : kSwappedPairs) {
        SCOPED_TRACE(nameOf(pair));
        const OdRxObjectPtr pDefault = extensionOf(pair);
        ASSERT_FALSE(pDefault.isNull()) << "the kit attaches a default at start";
        EXPECT_TRUE(pDefault->isKindOf(pair.protocol()));
    }
    EXPECT_EQ(extensionOf(kSwappedPairs[1]), extensionOf(kSwappedPairs[4]))
        << "a viewport's two protocols are one object";

    // The host's start: remove all, then add its own.
    OdStaticRxObject<HostViewportPE> hostView;
    OdStaticRxObject<HostPaperPE> hostPaper;
    for (const ExtensionPair& pair : kSwappedPairs)
        EXPECT_FALSE(pair.objectClass()->delX(pair.protocol()).isNull()) << nameOf(pair);
    for (const ExtensionPair& pair : kSwappedPairs) {
        OdRxObject* pHost = pair.protocol() == OdDbLayoutPaperPE::desc()
                                ? static_cast<OdRxObject*>(&hostPaper)
                                : static_cast<OdRxObject*>(&hostView);
        pair.objectClass()->addX(pair.protocol(), pHost);
        EXPECT_EQ(extensionOf(pair).get(), pHost) << nameOf(pair);
    }

    // The host's stop takes its own away; the kit's stop and next start put
    // the kit's back.
    for (const ExtensionPair& pair : kSwappedPairs) {
        pair.objectClass()->delX(pair.protocol());
        EXPECT_TRUE(extensionOf(pair).isNull()) << nameOf(pair);
    }
    unregisterTestClasses();
    odUninitialize();
    odInitialize(&m_services);
    registerTestClasses();
    for (const ExtensionPair& pair : kSwappedPairs) {
        SCOPED_TRACE(nameOf(pair));
        const OdRxObjectPtr pRestored = extensionOf(pair);
        ASSERT_FALSE(pRestored.isNull());
        EXPECT_NE(pRestored.get(), static_cast<OdRxObject*>(&hostView));
        EXPECT_NE(pRestored.get(), static_cast<OdRxObject*>(&hostPaper));
    }
}

TEST_F(KitStarted, TheStandardModulesArePresentAndAnUnregisteredOneIsAbsentToTheLinker)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    std::vector<OdString> names = odrxStandardModuleNames();
    // As the host's stop spells two of them.
    names.push_back(L"TQCIP");
    names.push_back(L"TqEvalWatcher");
    for (const OdString& name : names) {
        SCOPED_TRACE(name.toUtf8());
        EXPECT_FALSE(pLinker->loadModule(name).isNull());
        EXPECT_TRUE(pLinker->unloadModule(name));
    }

    odrxUnregisterBuiltInModule(L"TQCurves");
    EXPECT_TRUE(pLinker->loadModule(L"TQCurves", true).isNull());
    EXPECT_THROW(pLinker->loadModule(L"TQCurves", false), OdError);
    odrxRegisterStandardModules();
    EXPECT_FALSE(pLinker->loadModule(L"TQCurves").isNull()) << "registering again brings it back";
    pLinker->unloadModule(L"TQCurves");
}

TEST_F(KitStarted, TheDgnUnderlayModuleKeepsTheHostServicesItWasGivenWhileLoaded)
{
    OdStaticRxObject<OdDbHostAppServices> hostServices;
    const OdDgnUnderlayModulePtr pModule = odrxDynamicLinker()->loadModule(L"TD_DgnUnderlay");
    ASSERT_FALSE(pModule.isNull());
    EXPECT_EQ(pModule->hostAppServices(), nullptr);
    pModule->setHostAppServices(&hostServices);
    EXPECT_EQ(pModule->hostAppServices(), &hostServices);
    odrxDynamicLinker()->unloadModule(L"TD_DgnUnderlay");
    EXPECT_EQ(pModule->hostAppServices(), nullptr) << "forgotten when unloaded";
}

TEST_F(KitStarted, TheThreadPoolModuleTakesItsConfigurationCall)
{
    const OdRxThreadPoolServicePtr pPool = odrxDynamicLinker()->loadModule(L"ThreadPool");
    ASSERT_FALSE(pPool.isNull());
    EXPECT_GE(pPool->configure(), 1);
    EXPECT_EQ(pPool->configureCount(), 1);
    odrxDynamicLinker()->unloadModule(L"ThreadPool");
}

TEST(OdGsInit, StartsAndStopsNestAndAStopWithoutAStartDoesNothing)
{
    ASSERT_FALSE(odgsIsInitialized());
    odgsInitialize();
    odgsInitialize();
    odgsUninitialize();
    EXPECT_TRUE(odgsIsInitialized()) << "the inner stop only counts";
    odgsUninitialize();
    EXPECT_FALSE(odgsIsInitialized());
    odgsUninitialize();
    odgsInitialize();
    EXPECT_TRUE(odgsIsInitialized()) << "the extra stop did not push the count below zero";
    odgsUninitialize();
}
