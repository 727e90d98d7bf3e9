#include "support/TestFolder.h"
#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <services/CODASystemServices.h>
#include <services/TqKitModuleLoader.h>

#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxThreadPoolService.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class ResourceModule : public OdRxModule
{
public:
    void initApp() override {}
    void uninitApp() override {}
};

// The product's resource module as the tests name it; its file lies in a
// temporary application folder.
const char* const kResourceModuleFile = "TqTestResources.tx";
const char* const kResourceModuleKey = "TqTestResources";

// The loads of a kit start made in the groups the start makes them, for a
// visible start with automation, multi-threading and a resource module.
const Names kStartLoads = {
    "load PdfModuleVI", "load TD_DgnUnderlay",
    "load ExtCommands", "load TqTestResources", "load TQGripPoints", "load TQProperties",
    "load TqMechanical", "load TQCurves", "load TD_DynBlocks", "load TQEvalWatcher",
    "load TqCIP", "load kvApi", "load TqCustomizableBlocks", "load TqConstraints",
    "load TQCommands", "load TD_3DSolidHistory", "load TQDimCommands", "load DGNImport",
    "load ArcText", "load ComUnix", "load XtraTools", "load LispExtension", "load TqStandards",
    "load TqDesignResources", "load TqCenterline", "load AcDbPointCloudObj",
    "load TqPointCloudHost", "load ThreadPool", "load RxRasterServices",
    "load OdOleSsItemHandler",
};

// The unloads of the four stop steps, in the order the stop calls them,
// after that start. The log names a module as it was loaded, whatever
// spelling the stop used.
const Names kStopUnloads = {
    "unload TD_DgnUnderlay", "unload PdfModuleVI",
    "unload OdOleSsItemHandler",
    "unload DGNImport", "unload ArcText", "unload XtraTools", "unload LispExtension",
    "unload ComUnix", "unload TqStandards", "unload TqDesignResources", "unload TqConstraints",
    "unload TqCustomizableBlocks", "unload TqCenterline", "unload TQGripPoints",
    "unload TQProperties", "unload TQCurves", "unload TD_DynBlocks", "unload TqCIP",
    "unload TQEvalWatcher", "unload kvApi", "unload TQCommands", "unload TQDimCommands",
    "unload TD_3DSolidHistory",
    "unload ExtCommands", "unload TqTestResources",
};

// The modules the stop leaves for the kit's own stop.
const Names kKeptModules = {
    "TqMechanical", "AcDbPointCloudObj", "TqPointCloudHost", "ThreadPool", "RxRasterServices",
};

class KitModuleLoader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.isValid());
        odrxRegisterBuiltInModule(OdString::fromUtf8(kResourceModuleKey), [] {
            return OdRxModulePtr(OdRxObjectImpl<ResourceModule>::createObject());
        });
        m_kit.Start(&m_kitServices);
        odrxModuleRegistry().clearLog();
        m_context.bAutomation = true;
        m_context.mtMode = 1;
        m_context.applicationDir = m_appDir.path();
        m_context.resourceModuleName = QString::fromUtf8(kResourceModuleFile);
        CreateAppFile(m_context.resourceModuleName);
    }

    void TearDown() override
    {
        m_kit.Stop();
        odrxUnregisterBuiltInModule(OdString::fromUtf8(kResourceModuleKey));
        odrxModuleRegistry().clearAbsent();
        odrxModuleRegistry().clearLog();
    }

    void CreateAppFile(const QString& name)
    {
        QFile file(QDir(m_appDir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The loads and unloads since the last call.
    static Names TakeLog()
    {
        Names log;
        for (const OdString& entry : odrxModuleRegistry().log())
            log.push_back(entry.toUtf8());
        odrxModuleRegistry().clearLog();
        return log;
    }

    static Names LoadedModules()
    {
        Names names;
        OdRxDynamicLinker* pLinker = odrxDynamicLinker();
        for (unsigned int i = 0; i < pLinker->getModuleCount(); ++i)
            names.push_back(pLinker->getModuleName(i).toUtf8());
        return names;
    }

    // Loads as the kit start does: the underlays, then the table in the
    // groups the start's other work falls between.
    static void Start(CTqKitModuleLoader& loader)
    {
        loader.LoadPdfModule(false);
        loader.LoadDgnUnderlay();
        const std::pair<int, int> kGroups[] = {
            {3, 3}, {4, 4}, {5, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14},
            {15, 24}, {25, 27}, {28, 28}, {29, 30},
        };
        for (const auto& group : kGroups)
            loader.LoadModules(group.first, group.second);
    }

    static void Stop(CTqKitModuleLoader& loader)
    {
        loader.UnloadPdfAndDgn();
        loader.UnloadFirst();
        loader.UnloadStopList();
        loader.UnloadExtCommandsAndResourceModule();
    }

    TestFolder m_appDir;
    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqKitModuleLoader::Context m_context;
};

} // namespace

TEST_F(KitModuleLoader, TheStartLoadsTheTableInOrderAndTheStopUnloadsItsOwnList)
{
    CTqKitModuleLoader loader(m_context);
    Start(loader);
    EXPECT_EQ(TakeLog(), kStartLoads);
    EXPECT_FALSE(loader.HasFatalFailure());

    Stop(loader);
    EXPECT_EQ(TakeLog(), kStopUnloads);
    EXPECT_EQ(LoadedModules(), kKeptModules);
}

TEST_F(KitModuleLoader, RowsLoadUnderTheirConditions)
{
    struct Case
    {
        const char* why;
        std::function<void(CTqKitModuleLoader::Context&)> adjust;
        int first;
        int last;
        Names loads;
    };
    const Case kCases[] = {
        {"the PDF and DGN underlays load only through their own calls", nullptr, 1, 2, {}},
        {"a range loads only its rows", nullptr, 5, 9,
         {"load TQGripPoints", "load TQProperties", "load TqMechanical", "load TQCurves",
          "load TD_DynBlocks"}},
        {"an exiting start skips the optional rows and keeps the others",
         [](auto& context) { context.isExiting = [] { return true; }; }, 15, 27,
         {"load TQCommands", "load TD_3DSolidHistory", "load TQDimCommands",
          "load TqStandards", "load AcDbPointCloudObj", "load TqPointCloudHost"}},
        {"an exit asked half-way skips the optional rows after it",
         [](auto& context) {
             context.isExiting = [] {
                 return !odrxDynamicLinker()->getModule(L"ArcText").isNull();
             };
         },
         18, 25, {"load DGNImport", "load ArcText", "load TqStandards"}},
        {"a hidden start loads no automation module",
         [](auto& context) { context.bHidden = true; }, 12, 12, {}},
        {"a product without automation loads no automation module",
         [](auto& context) { context.bAutomation = false; }, 12, 12, {}},
        {"the automation module loads for a visible start with automation", nullptr, 12, 12,
         {"load kvApi"}},
        {"no thread pool without multi-threading",
         [](auto& context) { context.mtMode = 0; }, 28, 28, {}},
        {"only bit 0 of the mode asks for the thread pool",
         [](auto& context) { context.mtMode = 2; }, 28, 28, {}},
        {"bit 0 among others asks for the thread pool",
         [](auto& context) { context.mtMode = 3; }, 28, 28, {"load ThreadPool"}},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.why);
        CTqKitModuleLoader::Context context = m_context;
        if (row.adjust)
            row.adjust(context);
        CTqKitModuleLoader loader(context);
        loader.LoadModules(row.first, row.last);
        EXPECT_EQ(TakeLog(), row.loads);
        odrxDynamicLinker()->unloadAll();
        TakeLog();
    }
}

TEST_F(KitModuleLoader, ThePdfModuleIsTheOneAskedFor)
{
    CTqKitModuleLoader loader(m_context);
    EXPECT_EQ(loader.LoadPdfModule(true)->moduleName(), OdString(L"PDFiumModule"));
    EXPECT_EQ(TakeLog(), Names{"load PDFiumModule"});
    loader.UnloadPdfAndDgn();
    EXPECT_EQ(TakeLog(), Names{"unload PDFiumModule"});

    EXPECT_EQ(loader.LoadPdfModule(false)->moduleName(), OdString(L"PdfModuleVI"));
    EXPECT_EQ(TakeLog(), Names{"load PdfModuleVI"});
}

TEST_F(KitModuleLoader, TheThreadPoolIsConfiguredOnceWhenItLoads)
{
    CTqKitModuleLoader loader(m_context);
    loader.LoadModules(28, 28);
    const OdRxThreadPoolServicePtr pPool =
        OdRxThreadPoolService::cast(odrxDynamicLinker()->getModule(L"ThreadPool").get());
    ASSERT_FALSE(pPool.isNull());
    EXPECT_EQ(pPool->configureCount(), 1);
}

TEST_F(KitModuleLoader, TheResourceModuleLoadsByItsFileNameWithoutTheLastThreeCharacters)
{
    struct Case
    {
        const char* why;
        const char* name;
        bool bFile;             // the file lies in the application folder
        Names loads;
        QStringList failures;
    };
    const Case kCases[] = {
        {"a product without a resource module", "", false, {}, {}},
        {"the module's file", kResourceModuleFile, true, {"load TqTestResources"}, {}},
        {"the cut does not look at the characters", "TqTestResourcesabc", true,
         {"load TqTestResources"}, {}},
        {"a missing file, though the module exists", kResourceModuleFile, false, {},
         {kResourceModuleFile}},
        {"a file the kit has no module for", "TqNoSuchResources.tx", true, {},
         {"TqNoSuchResources.tx"}},
        {"a name too short to leave a module name", ".tx", true, {}, {".tx"}},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.why);
        TestFolder appDir;
        ASSERT_TRUE(appDir.isValid());
        CTqKitModuleLoader::Context context = m_context;
        context.applicationDir = appDir.path();
        context.resourceModuleName = QString::fromUtf8(row.name);
        if (row.bFile) {
            ASSERT_TRUE(QFile(appDir.filePath(context.resourceModuleName))
                            .open(QIODevice::WriteOnly));
        }
        CTqKitModuleLoader loader(context);
        loader.LoadModules(4, 4);
        EXPECT_EQ(TakeLog(), row.loads);
        EXPECT_EQ(loader.FailedFatalModules(), row.failures);
        EXPECT_EQ(loader.HasFatalFailure(), !row.failures.isEmpty());
        odrxDynamicLinker()->unloadAll();
        TakeLog();
    }
}

TEST_F(KitModuleLoader, TheStopUnloadsTheResourceModuleOnlyWhileItsFileExists)
{
    CTqKitModuleLoader loader(m_context);
    loader.LoadModules(4, 4);
    TakeLog();
    ASSERT_TRUE(QFile::remove(QDir(m_appDir.path()).filePath(m_context.resourceModuleName)));
    loader.UnloadExtCommandsAndResourceModule();
    EXPECT_EQ(TakeLog(), Names{});
    EXPECT_FALSE(odrxDynamicLinker()->getModule(OdString::fromUtf8(kResourceModuleKey)).isNull());

    CreateAppFile(m_context.resourceModuleName);
    loader.UnloadExtCommandsAndResourceModule();
    EXPECT_EQ(TakeLog(), Names{"unload TqTestResources"});
}

TEST_F(KitModuleLoader, MissingRequiredModulesAreRecordedOnceEachAfterEverythingWasTried)
{
    odrxModuleRegistry().setAbsent(L"TQCurves");
    odrxModuleRegistry().setAbsent(L"TQCommands");
    odrxModuleRegistry().setAbsent(L"TqMechanical");     // optional: no failure
    CTqKitModuleLoader loader(m_context);
    loader.LoadModules(3, 30);
    loader.LoadModules(8, 8);

    EXPECT_TRUE(loader.HasFatalFailure());
    EXPECT_EQ(loader.FailedFatalModules(), QStringList({"TQCurves", "TQCommands"}));
    EXPECT_FALSE(odrxDynamicLinker()->getModule(L"OdOleSsItemHandler").isNull())
        << "the modules after a failed one still load";
}

TEST_F(KitModuleLoader, TheStopTakesModulesOthersLoadedWhenThereAreAny)
{
    CTqKitModuleLoader loader(m_context);
    Start(loader);
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    for (const wchar_t* name : {L"HBCentermark", L"HBAutoSplitDimension", L"TqPL"})
        ASSERT_FALSE(pLinker->loadModule(name).isNull());
    TakeLog();

    loader.UnloadStopList();
    const Names log = TakeLog();
    const Names expected = {
        "unload DGNImport", "unload ArcText", "unload XtraTools", "unload LispExtension",
        "unload ComUnix", "unload TqStandards", "unload TqDesignResources",
        "unload TqConstraints", "unload TqCustomizableBlocks", "unload TqCenterline",
        "unload HBCentermark", "unload HBAutoSplitDimension", "unload TQGripPoints",
        "unload TQProperties", "unload TQCurves", "unload TD_DynBlocks", "unload TqCIP",
        "unload TQEvalWatcher", "unload kvApi", "unload TQCommands", "unload TQDimCommands",
        "unload TqPL", "unload TD_3DSolidHistory",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(KitModuleLoader, AHiddenStopLeavesTheAutomationModuleToWhoeverLoadedIt)
{
    m_context.bHidden = true;
    CTqKitModuleLoader loader(m_context);
    Start(loader);
    ASSERT_TRUE(odrxDynamicLinker()->getModule(L"kvApi").isNull());
    ASSERT_FALSE(odrxDynamicLinker()->loadModule(L"kvApi").isNull());

    loader.UnloadStopList();
    EXPECT_FALSE(odrxDynamicLinker()->getModule(L"kvApi").isNull());
}

TEST_F(KitModuleLoader, ARestartInTheSameProcessLoadsAndConfiguresTheThreadPoolAgain)
{
    {
        CTqKitModuleLoader loader(m_context);
        loader.LoadModules(28, 28);
    }
    // The kit's stop takes the pool; the program's kit services live on.
    odUninitialize();
    odInitialize(&m_kitServices);

    CTqKitModuleLoader loader(m_context);
    loader.LoadModules(28, 28);
    const OdRxThreadPoolServicePtr pPool =
        OdRxThreadPoolService::cast(odrxDynamicLinker()->getModule(L"ThreadPool").get());
    ASSERT_FALSE(pPool.isNull());
    EXPECT_EQ(pPool->configureCount(), 1) << "a new pool, configured once";
}
