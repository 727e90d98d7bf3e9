#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> s_events;     // what modules and reactors were told, in order

// A built-in module that records its start and stop; its stop can be made
// to refuse, its start to fail.
class FakeModule : public OdRxModule
{
public:
    FakeModule() { ++s_nLive; }
    ~FakeModule() override { --s_nLive; }

    void initApp() override
    {
        s_events.push_back("init " + moduleName().toUtf8());
        if (moduleName() == OdString(L"FailsToStart"))
            throw OdError(eInvalidInput, OdString(L"cannot start"));
    }

    void uninitApp() override
    {
        s_events.push_back("uninit " + moduleName().toUtf8());
        if (moduleName() == OdString(L"RefusesToStop") && s_bRefuse)
            throw OdError(eNotApplicable, OdString(L"busy"));
    }

    static int s_nLive;
    static bool s_bRefuse;
};
int FakeModule::s_nLive = 0;
bool FakeModule::s_bRefuse = true;

class RecordingReactor : public OdRxDLinkerReactor
{
public:
    void rxAppWillBeLoaded(const OdString& name) override { record("will load", name); }
    void rxAppLoaded(OdRxModule* pModule) override { record("loaded", pModule->moduleName()); }
    void rxAppLoadAborted(const OdString& name) override { record("load aborted", name); }
    void rxAppWillBeUnloaded(OdRxModule* pModule) override
    {
        record("will unload", pModule->moduleName());
    }
    void rxAppUnloaded(const OdString& name) override { record("unloaded", name); }
    void rxAppUnloadAborted(OdRxModule* pModule) override
    {
        record("unload aborted", pModule->moduleName());
    }

private:
    static void record(const char* what, const OdString& name)
    {
        s_events.push_back(std::string(what) + " " + name.toUtf8());
    }
};

const OdChar* const kFakeModules[] = {L"Alpha", L"Beta", L"Gamma", L"FailsToStart",
                                      L"RefusesToStop"};

QString testModulePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/TqKitTestModule.tx");
}

// The kit started with the fake built-in modules registered, an empty log
// and the linker looking in the test executable's folder.
class OdRxDynamicLinkerTest : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        for (const OdChar* name : kFakeModules) {
            odrxRegisterBuiltInModule(name, [] {
                return OdRxModulePtr(OdRxObjectImpl<FakeModule>::createObject());
            });
        }
        odrxModuleRegistry().clearLog();
        s_events.clear();
        FakeModule::s_bRefuse = true;
    }

    void TearDown() override
    {
        FakeModule::s_bRefuse = false;
        KitStarted::TearDown();
        for (const OdChar* name : kFakeModules)
            odrxUnregisterBuiltInModule(name);
        odrxModuleRegistry().setModuleFolder(OdString());
        odrxModuleRegistry().clearAbsent();
        EXPECT_EQ(FakeModule::s_nLive, 0) << "every module object was freed";
    }

    // Copies the test module into the temporary folder under fileName.
    void copyTestModule(const QString& fileName)
    {
        ASSERT_TRUE(QFile::exists(testModulePath())) << testModulePath().toStdString();
        ASSERT_TRUE(QFile::copy(testModulePath(), m_folder.filePath(fileName)));
    }

    const std::vector<OdString>& log() const { return odrxModuleRegistry().log(); }

    TestFolder m_folder;
};

} // namespace

TEST_F(OdRxDynamicLinkerTest, LoadsAreCountedAndTheLastUnloadStopsTheModule)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    const OdRxModulePtr pAlpha = pLinker->loadModule(L"Alpha");
    ASSERT_FALSE(pAlpha.isNull());
    EXPECT_EQ(pAlpha->moduleName(), OdString(L"Alpha"));
    pLinker->loadModule(L"Beta");
    EXPECT_EQ(pLinker->loadModule(L"alpha.tx").get(), pAlpha.get())
        << "the same module under another case and with its extension";
    EXPECT_EQ(pLinker->loadCount(L"Alpha"), 2u);
    ASSERT_EQ(pLinker->getModuleCount(), 2u);
    EXPECT_EQ(pLinker->getModuleName(0), OdString(L"Alpha"));
    EXPECT_EQ(pLinker->getModuleName(1), OdString(L"Beta"));
    EXPECT_THROW(pLinker->getModuleName(2), OdError_InvalidIndex);

    EXPECT_TRUE(pLinker->unloadModule(L"Alpha"));
    EXPECT_EQ(pLinker->getModule(L"Alpha").get(), pAlpha.get()) << "one load is left";
    EXPECT_TRUE(pLinker->unloadModule(L"Beta"));
    EXPECT_TRUE(pLinker->unloadApp(L"ALPHA"));
    EXPECT_FALSE(pLinker->unloadModule(L"Alpha")) << "no load is left to undo";
    EXPECT_TRUE(pLinker->getModule(L"Alpha").isNull());

    EXPECT_EQ(s_events, (std::vector<std::string>{"init Alpha", "init Beta", "uninit Beta",
                                                  "uninit Alpha"}));
    EXPECT_EQ(log(), (std::vector<OdString>{L"load Alpha", L"load Beta", L"unload Beta",
                                            L"unload Alpha"}));
}

TEST_F(OdRxDynamicLinkerTest, ReactorsHearEverySixNotificationsInOrder)
{
    OdStaticRxObject<RecordingReactor> reactor;
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    pLinker->addReactor(&reactor);

    pLinker->loadModule(L"Alpha");
    pLinker->loadModule(L"Alpha");          // counted only: nothing to tell
    pLinker->loadModule(L"Nowhere");
    pLinker->loadModule(L"FailsToStart");
    pLinker->loadModule(L"RefusesToStop");
    EXPECT_FALSE(pLinker->unloadModule(L"RefusesToStop"));
    pLinker->unloadModule(L"Alpha");
    pLinker->unloadModule(L"Alpha");
    pLinker->removeReactor(&reactor);
    pLinker->loadModule(L"Beta");

    EXPECT_EQ(s_events, (std::vector<std::string>{
                            "will load Alpha", "init Alpha", "loaded Alpha",
                            "will load Nowhere", "load aborted Nowhere",
                            "will load FailsToStart", "init FailsToStart",
                            "load aborted FailsToStart",
                            "will load RefusesToStop", "init RefusesToStop",
                            "loaded RefusesToStop",
                            "will unload RefusesToStop", "uninit RefusesToStop",
                            "unload aborted RefusesToStop",
                            "will unload Alpha", "uninit Alpha", "unloaded Alpha",
                            "init Beta"}));
    EXPECT_TRUE(pLinker->getModule(L"FailsToStart").isNull());
    EXPECT_FALSE(pLinker->getModule(L"RefusesToStop").isNull()) << "a refused stop keeps it";
    EXPECT_EQ(FakeModule::s_nLive, 2) << "the failed start left no module object";
}

TEST_F(OdRxDynamicLinkerTest, AnAbsentModuleIsNullWhenSilentAndAnErrorOtherwise)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    EXPECT_TRUE(pLinker->loadModule(L"Nowhere").isNull());
    try {
        pLinker->loadModule(L"Nowhere", false);
        ADD_FAILURE() << "an absent module loaded";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eFileNotFound);
        EXPECT_NE(error.context().find(L"Nowhere"), -1) << error.context().toUtf8();
    }

    odrxModuleRegistry().setAbsent(L"Beta");
    EXPECT_FALSE(odrxModuleRegistry().isPresent(L"Beta"));
    EXPECT_TRUE(pLinker->loadApp(L"Beta").isNull()) << "a test can take a module away";
    odrxModuleRegistry().setAbsent(L"Beta", false);
    EXPECT_FALSE(pLinker->loadApp(L"Beta").isNull());

    try {
        pLinker->loadModule(L"FailsToStart", false);
        ADD_FAILURE() << "a failed start passed";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eInvalidInput) << "the module's own error";
    }
    EXPECT_EQ(log(), std::vector<OdString>{L"load Beta"});
}

TEST_F(OdRxDynamicLinkerTest, TheKitStopUnloadsNewestFirstWhateverTheCounts)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    for (const OdChar* name : {L"Alpha", L"Beta", L"Gamma", L"Alpha"})
        pLinker->loadModule(name);
    FakeModule::s_bRefuse = true;
    pLinker->loadModule(L"RefusesToStop");
    odrxModuleRegistry().clearLog();

    unregisterTestClasses();
    odUninitialize();
    EXPECT_EQ(log(), (std::vector<OdString>{L"unload RefusesToStop", L"unload Gamma",
                                            L"unload Beta", L"unload Alpha"}));
    EXPECT_EQ(FakeModule::s_nLive, 0);
    ASSERT_EQ(m_services.m_warnings.size(), 1u) << "the refusal is reported, not obeyed";
    EXPECT_NE(m_services.m_warnings[0].find(L"RefusesToStop"), -1);
    odInitialize(&m_services);   // for the fixture's stop
    registerTestClasses();
}

TEST_F(OdRxDynamicLinkerTest, LoadsASharedModuleFromTheExecutablesFolder)
{
    EXPECT_TRUE(odrxCreateObject(L"TqKitTestModuleObject").isNull());
    const OdRxModulePtr pModule = odrxDynamicLinker()->loadModule(L"TqKitTestModule", false);
    ASSERT_FALSE(pModule.isNull());
    EXPECT_EQ(pModule->moduleName(), OdString(L"TqKitTestModule"));
    const OdRxObjectPtr pObject = odrxCreateObject(L"TqKitTestModuleObject");
    ASSERT_FALSE(pObject.isNull()) << "its initApp registered its class";
    EXPECT_EQ(pObject->isA()->name(), OdString(L"TqKitTestModuleObject"));
    EXPECT_EQ(m_services.findModule(L"TqKitTestModule").toQString(),
              QFileInfo(testModulePath()).absoluteFilePath());
}

TEST_F(OdRxDynamicLinkerTest, FindsModuleFilesByEveryNamingInAChosenFolder)
{
    odrxModuleRegistry().setModuleFolder(OdString(m_folder.path()));
    struct Row
    {
        const char* fileName;
        const OdChar* moduleName;
    };
    const Row rows[] = {
        {"Plain.tx", L"Plain"},
        {"libPrefixed.so", L"Prefixed"},
        {"Bare.so", L"Bare"},
        {"MixedCase.tx", L"MIXEDCASE"},
        {"Explicit.tx", L"Explicit.tx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fileName);
        copyTestModule(QString::fromUtf8(row.fileName));
        OdRxDynamicLinker* pLinker = odrxDynamicLinker();
        ASSERT_FALSE(pLinker->loadModule(row.moduleName, false).isNull());
        EXPECT_FALSE(odrxCreateObject(L"TqKitTestModuleObject").isNull());
        EXPECT_TRUE(pLinker->unloadModule(row.moduleName));
        EXPECT_TRUE(odrxCreateObject(L"TqKitTestModuleObject").isNull())
            << "its uninitApp unregistered its class";
    }
    EXPECT_TRUE(odrxDynamicLinker()->loadModule(L"TqKitTestModule").isNull())
        << "the executable's folder is no longer searched";
}

TEST_F(OdRxDynamicLinkerTest, AFileThatIsNoModuleIsRefusedByName)
{
    odrxModuleRegistry().setModuleFolder(OdString(m_folder.path()));
    QFile junk(m_folder.filePath(QStringLiteral("Junk.tx")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a shared library");
    junk.close();

    EXPECT_TRUE(odrxDynamicLinker()->loadModule(L"Junk").isNull());
    try {
        odrxDynamicLinker()->loadModule(L"Junk", false);
        ADD_FAILURE() << "junk loaded";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eUnknownFileType);
        EXPECT_NE(error.context().find(L"Junk"), -1) << error.context().toUtf8();
    }
}

TEST_F(OdRxDynamicLinkerTest, ASecondCopyThatCannotRegisterIsAbortedAndTheFirstKeepsWorking)
{
    odrxModuleRegistry().setModuleFolder(OdString(m_folder.path()));
    copyTestModule(QStringLiteral("First.tx"));
    copyTestModule(QStringLiteral("Second.tx"));
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    ASSERT_FALSE(pLinker->loadModule(L"First").isNull());
    try {
        pLinker->loadModule(L"Second", false);
        ADD_FAILURE() << "two modules registered one class";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eAlreadyRegistered);
    }
    EXPECT_TRUE(pLinker->getModule(L"Second").isNull());
    EXPECT_FALSE(odrxCreateObject(L"TqKitTestModuleObject").isNull());
    EXPECT_TRUE(pLinker->unloadModule(L"First"));
    EXPECT_EQ(log(), (std::vector<OdString>{L"load First", L"unload First"}));
}

TEST_F(OdRxDynamicLinkerTest, ClassesAModuleLeftRegisteredGoBeforeItsCodeIsUnmapped)
{
    odrxSysRegistry()->putAt(L"TqKitTestModule.keepClass", odrxCreateRxDictionary());
    ASSERT_FALSE(odrxDynamicLinker()->loadModule(L"TqKitTestModule").isNull());
    const OdRxClassPtr pClass = OdRxClass::cast(
        odrxClassDictionary()->getAt(L"TqKitTestModuleObject"));
    ASSERT_FALSE(pClass.isNull());

    EXPECT_TRUE(odrxDynamicLinker()->unloadModule(L"TqKitTestModule"));
    EXPECT_FALSE(pClass->isRegistered());
    EXPECT_FALSE(odrxClassDictionary()->has(L"TqKitTestModuleObject"));
    ASSERT_EQ(m_services.m_warnings.size(), 1u);
    EXPECT_NE(m_services.m_warnings[0].find(L"TqKitTestModuleObject"), -1);
    EXPECT_THROW(pClass->create(), OdError) << "its constructor is gone with the module";
}
