#include "support/TqTestKitSession.h"

#include <kernel/TqModuleEvents.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class OdDbDatabase;

namespace {

std::vector<std::string> s_heard;   // who was told which event, in order

std::string told(const std::string& who, int id, const CTqModule::CTqEventData& data)
{
    return who + " " + std::to_string(id) + (data.m_pDatabase ? " db " : " no db ")
           + std::to_string(data.m_nValue);
}

// A kernel module that writes down the module events it is told.
class RecordingModule : public CTqModule
{
public:
    void initApp() override {}
    void uninitApp() override {}
    void OnEvent(int id, const CTqEventData& data) override
    {
        s_heard.push_back(told("module " + moduleName().toUtf8(), id, data));
    }
};

// A module of the kit only: no kernel module, so told nothing.
class PlainModule : public OdRxModule
{
public:
    void initApp() override {}
    void uninitApp() override {}
};

OdDbDatabase* fakeDatabase()
{
    static int s_stand;
    return reinterpret_cast<OdDbDatabase*>(&s_stand);
}

} // namespace

// Loaded kernel modules hear an event first, in load order, then the
// listeners in the order they were added; a removed listener hears
// nothing, and one may remove itself while it is told.
TEST(TqModuleEventsTest, TellsLoadedKernelModulesThenListenersInOrder)
{
    s_heard.clear();
    OdStaticRxObject<OdRxSystemServices> services;
    TqTestKitSession kit;
    kit.Start(&services);
    odrxRegisterBuiltInModule(L"SecondModule",
                              [] { return OdRxModulePtr(OdRxObjectImpl<RecordingModule>::createObject()); });
    odrxRegisterBuiltInModule(L"FirstModule",
                              [] { return OdRxModulePtr(OdRxObjectImpl<RecordingModule>::createObject()); });
    odrxRegisterBuiltInModule(L"PlainModule",
                              [] { return OdRxModulePtr(OdRxObjectImpl<PlainModule>::createObject()); });
    ASSERT_TRUE(odrxDynamicLinker()->loadModule(L"FirstModule", false));
    ASSERT_TRUE(odrxDynamicLinker()->loadModule(L"PlainModule", false));
    ASSERT_TRUE(odrxDynamicLinker()->loadModule(L"SecondModule", false));

    int onceKey = 0;
    const int firstKey = CTqModuleEvents::AddListener(
        [](int id, const CTqModule::CTqEventData& data) { s_heard.push_back(told("first", id, data)); });
    onceKey = CTqModuleEvents::AddListener([&onceKey](int id, const CTqModule::CTqEventData& data) {
        s_heard.push_back(told("once", id, data));
        CTqModuleEvents::RemoveListener(onceKey);
    });
    const int removedKey = CTqModuleEvents::AddListener(
        [](int id, const CTqModule::CTqEventData& data) { s_heard.push_back(told("removed", id, data)); });
    CTqModuleEvents::RemoveListener(removedKey);

    CTqModuleEvents::Fire_Event(CTqModule::kDatabaseAttached, CTqModule::CTqEventData(fakeDatabase(), -1));
    CTqModuleEvents::Fire_Event(CTqModule::kDatabaseDetached, CTqModule::CTqEventData(fakeDatabase(), -1));
    const std::vector<std::string> expected{
        "module FirstModule 3 db -1", "module SecondModule 3 db -1", "first 3 db -1", "once 3 db -1",
        "module FirstModule 4 db -1", "module SecondModule 4 db -1", "first 4 db -1",
    };
    EXPECT_EQ(s_heard, expected);

    CTqModuleEvents::RemoveListener(firstKey);
    kit.Stop();
    for (const OdChar* name : {L"FirstModule", L"SecondModule", L"PlainModule"})
        odrxUnregisterBuiltInModule(name);

    s_heard.clear();
    CTqModuleEvents::Fire_Event(CTqModule::kDatabaseAttached, CTqModule::CTqEventData());
    EXPECT_TRUE(s_heard.empty()) << "no kit, no listeners: nobody to tell, and no crash";
}
