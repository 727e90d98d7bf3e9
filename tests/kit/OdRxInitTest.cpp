#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A module that registers TestShape while loaded.
class ShapeModule : public OdRxModule
{
public:
    ShapeModule() { ++s_nLive; }
    ~ShapeModule() override { --s_nLive; }
    void initApp() override { TestShape::rxInit(); }
    void uninitApp() override { TestShape::rxUninit(); }
    static int s_nLive;
};
int ShapeModule::s_nLive = 0;

// What a fresh start puts into the system registry: the class dictionary, the
// linker, the variable dictionary with the kit's entries, the kit's own
// editor (under both its keys) and command stack.
const std::vector<OdString> kStartedRegistryKeys = {
    OdRx::kClassDictionaryKey, OdRx::kDynamicLinkerKey, L"ODDB_SYSVARDICT",
    L"OdEdCommandStack", L"OdEditor", L"OdRxEvent"};

std::vector<OdString> sortedKeys(const OdRxDictionary* pDictionary)
{
    std::vector<OdString> keys;
    for (OdRxDictionaryIteratorPtr pIt = pDictionary->newIterator(OdRx::kDictSorted);
         !pIt->done(); pIt->next())
        keys.push_back(pIt->getKey());
    return keys;
}

// Kit tests outside KitStarted run on a stopped kit; this one restores that
// state and the module registry whatever the test did.
class KitLifecycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(odSystemServices(), nullptr) << "a test left the kit started";
        odrxRegisterBuiltInModule(L"ShapeModule", [] {
            return OdRxModulePtr(OdRxObjectImpl<ShapeModule>::createObject());
        });
        odrxModuleRegistry().clearLog();
    }

    void TearDown() override
    {
        while (odSystemServices())
            odUninitialize();
        odrxUnregisterBuiltInModule(L"ShapeModule");
        EXPECT_EQ(ShapeModule::s_nLive, 0);
        EXPECT_EQ(TestShape::s_nLive, 0);
    }

    OdStaticRxObject<RecordingServices> m_services;
};

} // namespace

TEST_F(KitLifecycle, StopUndoesEverythingSoASecondStartBeginsClean)
{
    OdSmartPtr<RecordingServices> pServices = OdRxObjectImpl<RecordingServices>::createObject();
    odInitialize(pServices);
    EXPECT_EQ(odSystemServices(), pServices.get());
    EXPECT_EQ(odrxSystemServices(), pServices.get());
    EXPECT_EQ(pServices->numRefs(), 2u) << "the kit holds its services";
    const std::vector<OdString> kitClasses = sortedKeys(odrxClassDictionary());
    EXPECT_EQ(sortedKeys(odrxSysRegistry()), kStartedRegistryKeys);
    EXPECT_EQ(odrxSysRegistry()->getAt(OdRx::kClassDictionaryKey).get(), odrxClassDictionary());
    const OdRxObjectPtr pBuffer = OdResBuf::newRb();
    EXPECT_NO_THROW(OdResBufPtr(pBuffer.get())) << "the kit's value classes cast once started";

    // Use the kit the way a host does.
    registerTestClasses();
    odrxSysRegistry()->putAt(L"OdEditor", OdRxObjectImpl<TestCircle>::createObject());
    odrxSysRegistry()->putAt(L"ODDB_SYSVARDICT", odrxCreateRxDictionary());
    TestShape::desc()->addX(TestDescribe::desc(),
                            OdRxObjectImpl<TestDescribeText>::createObject(L"x"));
    unregisterTestClasses();
    ASSERT_FALSE(odrxDynamicLinker()->loadModule(L"ShapeModule").isNull());
    const OdRxObjectPtr pKeptShape = TestShape::createObject();

    odUninitialize();
    EXPECT_EQ(odSystemServices(), nullptr);
    EXPECT_EQ(odrxSysRegistry(), nullptr);
    EXPECT_EQ(odrxClassDictionary(), nullptr);
    EXPECT_EQ(odrxDynamicLinker(), nullptr);
    EXPECT_EQ(OdRxObject::desc(), nullptr);
    EXPECT_EQ(OdRxDictionary::desc(), nullptr);
    EXPECT_EQ(TestShape::desc(), nullptr);
    EXPECT_EQ(pServices->numRefs(), 1u) << "the kit let go of its services";
    EXPECT_EQ(ShapeModule::s_nLive, 0) << "the module was unloaded and freed";
    EXPECT_EQ(TestShape::s_nLive, 1) << "only the shape the test still holds is alive";
    EXPECT_EQ(odrxModuleRegistry().log(),
              (std::vector<OdString>{L"load ShapeModule", L"unload ShapeModule"}));
    EXPECT_TRUE(pServices->m_warnings.empty())
        << "everything was unregistered in order: " << pServices->m_warnings.front().toUtf8();

    odInitialize(&m_services);
    EXPECT_EQ(sortedKeys(odrxClassDictionary()), kitClasses) << "no class of the first run";
    EXPECT_EQ(sortedKeys(odrxSysRegistry()), kStartedRegistryKeys)
        << "no entry of the first run";
    EXPECT_EQ(odrxDynamicLinker()->getModuleCount(), 0u);
    EXPECT_NO_THROW(registerTestClasses()) << "the names are free again";
    EXPECT_TRUE(TestShape::desc()->getX(TestDescribe::desc()).isNull());
    unregisterTestClasses();
    odUninitialize();
}

TEST_F(KitLifecycle, NestedStartsAndStopsCountAndOnlyTheOutermostActs)
{
    OdStaticRxObject<RecordingServices> otherServices;
    odInitialize(&m_services);
    OdRxDictionary* pRegistry = odrxSysRegistry();
    odInitialize(&otherServices);
    EXPECT_EQ(odSystemServices(), &m_services) << "a nested start keeps the first services";
    EXPECT_EQ(odrxSysRegistry(), pRegistry);

    odUninitialize();
    EXPECT_EQ(odrxSysRegistry(), pRegistry) << "the inner stop only counts";
    EXPECT_NE(OdRxObject::desc(), nullptr);
    odUninitialize();
    EXPECT_EQ(odrxSysRegistry(), nullptr);
    EXPECT_NO_THROW(odUninitialize()) << "a stop without a start does nothing";

    EXPECT_THROW(odInitialize(nullptr), OdError);
    EXPECT_EQ(odSystemServices(), nullptr);
    odInitialize(&m_services);
    EXPECT_NE(odrxSysRegistry(), nullptr) << "the depth was not disturbed by the refusal";
    odUninitialize();
    EXPECT_EQ(odrxSysRegistry(), nullptr);
}

TEST_F(KitLifecycle, ClassesTheHostLeftRegisteredAreReportedAndRemovedAtStop)
{
    odInitialize(&m_services);
    registerTestClasses();
    odUninitialize();
    EXPECT_EQ(TestShape::desc(), nullptr) << "no desc() points at a freed class";
    ASSERT_EQ(m_services.m_warnings.size(), 5u);
    EXPECT_NE(m_services.m_warnings.back().find(L"TestShape"), -1)
        << "the last registered goes first: " << m_services.m_warnings.back().toUtf8();

    EXPECT_THROW(registerTestClasses(), OdError) << "no class can be registered while stopped";
    EXPECT_EQ(TestShape::desc(), nullptr);
}

TEST_F(KitLifecycle, ResultTextsComeFromTheHostWhileStarted)
{
    const OdString kitText = odResultDefaultText(eCantOpenFile);
    EXPECT_EQ(odrxFormatResult(eCantOpenFile), kitText);
    m_services.m_bOwnTexts = true;
    odInitialize(&m_services);
    EXPECT_EQ(odrxFormatResult(eCantOpenFile), OdString(L"host text 48"));
    EXPECT_EQ(OdError(eCantOpenFile).description(), OdString(L"host text 48"));
    m_services.m_bOwnTexts = false;
    EXPECT_EQ(odrxFormatResult(eCantOpenFile), kitText);
    odUninitialize();
}
