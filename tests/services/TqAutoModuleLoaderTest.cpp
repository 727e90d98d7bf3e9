#include "support/TqTestKitSession.h"

#include <services/TqAutoModuleLoader.h>

#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxStandardModules.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>
#include <kit/TqAecPropertiesModule.h>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// What the modules of a test did, in order.
QStringList s_events;

// A module that reports the name a test gave it (a module file's name with
// folder and extension, say) and writes down its start and stop.
class ReportingModule : public OdRxModule
{
public:
    void initApp() override { s_events << QStringLiteral("start ") + m_reported; }
    void uninitApp() override { s_events << QStringLiteral("stop ") + m_reported; }
    OdString moduleName() const override { return OdString(m_reported); }

    QString m_reported;
};

// The program's AEC properties module, writing down what it is told.
class RecordingAecProperties : public CTqAecPropertiesModule
{
public:
    void OnAecModuleLoaded(int familyBit) override
    {
        CTqAecPropertiesModule::OnAecModuleLoaded(familyBit);
        s_events << QStringLiteral("loaded %1").arg(familyBit);
    }
    void OnAecModuleUnloading(int familyBit) override
    {
        CTqAecPropertiesModule::OnAecModuleUnloading(familyBit);
        s_events << QStringLiteral("unloading %1").arg(familyBit);
    }
};

const OdChar* const kProperties = L"TqAecProperties";

// The kit running with the loader on its linker. Modules are built in under
// short keys ("M0", "M1" ...) and report whatever name the test gives them.
class AecModules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_events.clear();
        m_kit.Start(&m_services);
        odrxDynamicLinker()->addReactor(&m_loader);
    }

    void TearDown() override
    {
        odrxDynamicLinker()->removeReactor(&m_loader);
        m_kit.Stop();
        for (const OdString& key : m_keys)
            odrxUnregisterBuiltInModule(key);
        odrxModuleRegistry().clearAbsent();
        if (m_bRecording) {
            odrxUnregisterBuiltInModule(kProperties);
            odrxRegisterStandardModules();   // brings the program's one back
        }
    }

    // Puts a recording properties module in place of the program's one.
    void RecordProperties()
    {
        odrxUnregisterBuiltInModule(kProperties);
        odrxRegisterBuiltInModule(kProperties, [] {
            return OdRxModulePtr(OdRxObjectImpl<RecordingAecProperties>::createObject());
        });
        m_bRecording = true;
    }

    // A built-in module reporting the name; its key for the linker.
    OdString Module(const QString& reported)
    {
        const OdString key(QStringLiteral("M%1").arg(m_keys.size()));
        odrxRegisterBuiltInModule(key, [reported] {
            OdSmartPtr<ReportingModule> pModule = OdRxObjectImpl<ReportingModule>::createObject();
            pModule->m_reported = reported;
            return OdRxModulePtr(pModule);
        });
        m_keys.push_back(key);
        return key;
    }

    static int PropertiesLoads() { return odrxDynamicLinker()->loadCount(kProperties); }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<CTqAutoModuleLoader> m_loader;
    std::vector<OdString> m_keys;
    bool m_bRecording = false;
};

TEST(AecModuleName, TheFamilyComesFromTheBeginningOfTheNameWithoutFolderAndLastExtension)
{
    struct Row
    {
        const char* reported;
        const char* name;
        int bit;
    };
    const Row rows[] = {
        {"/opt/kit/AecBase.dbx", "AecBase", 1},
        {"AecBase70", "AecBase70", 1},
        {"AecArchBase.2.dbx", "AecArchBase.2", 2},
        {"AecStructureBase.tx", "AecStructureBase", 4},
        {"AecArchDACHBase.dbx", "AecArchDACHBase", 8},
        {"aecbase.dbx", "aecbase", 0},
        {"AECBASE", "AECBASE", 0},
        {"TqAecProperties", "TqAecProperties", 0},
        {"AecArch.dbx", "AecArch", 0},
        {"MyAecBase", "MyAecBase", 0},
        {"TD_DgnUnderlay", "TD_DgnUnderlay", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reported);
        OdStaticRxObject<ReportingModule> module;
        module.m_reported = QString::fromLatin1(row.reported);
        const QString name = CTqAutoModuleLoader::GetModuleName(&module);
        EXPECT_EQ(name, QString::fromLatin1(row.name));
        EXPECT_EQ(CTqAutoModuleLoader::GetFamilyBit(name), row.bit);
    }
}

TEST_F(AecModules, ABaseModuleBringsThePropertiesAfterItStartsAndTellsThemBeforeItStops)
{
    RecordProperties();
    const OdString key = Module(QStringLiteral("/opt/kit/AecBase.dbx"));

    ASSERT_FALSE(odrxDynamicLinker()->loadModule(key).isNull());
    EXPECT_EQ(s_events, QStringList({"start /opt/kit/AecBase.dbx", "loaded 1"}));
    EXPECT_EQ(PropertiesLoads(), 1);

    s_events.clear();
    EXPECT_TRUE(odrxDynamicLinker()->unloadModule(key));
    EXPECT_EQ(s_events, QStringList({"unloading 1", "stop /opt/kit/AecBase.dbx"}));
    EXPECT_EQ(PropertiesLoads(), 1) << "the properties stay loaded";
}

TEST_F(AecModules, OnlyTheFourFamiliesInTheirOwnCaseTriggerTheProperties)
{
    RecordProperties();
    for (const char* reported : {"aecbase.dbx", "TD_DgnUnderlay", "AecArch.dbx"}) {
        SCOPED_TRACE(reported);
        s_events.clear();
        const OdString key = Module(QString::fromLatin1(reported));
        odrxDynamicLinker()->loadModule(key);
        odrxDynamicLinker()->unloadModule(key);
        EXPECT_EQ(s_events.filter(QStringLiteral("load")), QStringList());
        EXPECT_EQ(PropertiesLoads(), 0);
    }

    s_events.clear();
    ASSERT_FALSE(odrxDynamicLinker()->loadModule(kProperties).isNull());
    EXPECT_TRUE(odrxDynamicLinker()->unloadModule(kProperties));
    EXPECT_EQ(s_events, QStringList()) << "the properties module's own load is no family";
}

TEST_F(AecModules, TwoFamiliesGiveTwoCallsAndTwoLoadsOfTheProperties)
{
    const OdString base = Module(QStringLiteral("AecBase70.dbx"));
    const OdString structure = Module(QStringLiteral("AecStructureBase.dbx"));
    odrxDynamicLinker()->loadModule(base);
    odrxDynamicLinker()->loadModule(structure);

    const CTqAecPropertiesModulePtr pProperties =
        CTqAecPropertiesModule::cast(odrxDynamicLinker()->getModule(kProperties).get());
    ASSERT_FALSE(pProperties.isNull()) << "the program's own module";
    EXPECT_EQ(pProperties->families(), 1 | 4);
    EXPECT_EQ(PropertiesLoads(), 2);

    odrxDynamicLinker()->unloadModule(base);
    EXPECT_EQ(pProperties->families(), 4);
}

TEST_F(AecModules, WithoutThePropertiesModuleNothingIsCalled)
{
    RecordProperties();
    const OdString key = Module(QStringLiteral("AecArchBase.dbx"));

    odrxModuleRegistry().setAbsent(kProperties);
    ASSERT_FALSE(odrxDynamicLinker()->loadModule(key).isNull()) << "a missing one is passed over";
    EXPECT_EQ(s_events, QStringList({"start AecArchBase.dbx"}));
    odrxModuleRegistry().setAbsent(kProperties, false);

    odrxDynamicLinker()->loadModule(key);   // a second load is no new arrival
    EXPECT_EQ(PropertiesLoads(), 0);
    s_events.clear();
    odrxDynamicLinker()->unloadModule(key);
    odrxDynamicLinker()->unloadModule(key);
    EXPECT_EQ(s_events, QStringList({"stop AecArchBase.dbx"}));
    EXPECT_EQ(PropertiesLoads(), 0) << "unloading looks up, never loads";
}

} // namespace
