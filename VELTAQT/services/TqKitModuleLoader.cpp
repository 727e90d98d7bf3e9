#include "TqKitModuleLoader.h"

#include <kit/OdError.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxThreadPoolService.h>
#include <kit/OdString.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// When the start loads a module.
enum Condition
{
    kAlways,
    kPdfium,                    // the PDFium underlay was asked for
    kNotPdfium,
    kResourceNamed,             // the product names a resource module
    kNotExiting,                // checked when the row is reached
    kVisibleWithAutomation,     // not hidden, and the product admits automation
    kThreadedMode,              // bit 0 of the multi-threading mode
    kNeverLoaded,               // only other modules load it
};

// How the start loads it.
enum Source
{
    kByName,
    kResourceFile,              // the product's file, its extension cut off
};

// Which point of the stop unloads it.
enum StopStep
{
    kKept,                      // stays until the kit itself goes
    kPdfAndDgnStep,
    kFirstStep,
    kStopListStep,
    kExtCommandsAndResourceStep,
};

// Whether the stop unloads it when it reaches it.
enum StopRule
{
    kUnload,
    kUnloadWhenLoaded,          // asks the linker first
    kUnloadUnderLoadCondition,
    kUnloadWhenFileExists,      // the resource module
};

constexpr bool kFatal = true;
constexpr bool kOptional = false;

struct Row
{
    int number;                 // load position; 0: the start never loads it
    const OdChar* name;         // null: the product's resource module
    Condition condition;
    Source source;
    bool bFatal;                // the program cannot run without it
    StopStep stop;
    int stopOrder;              // position within its stop step
    StopRule stopRule;
    const OdChar* stopName;     // the name the stop unloads it by; null: its own
};

// The two PDF underlay modules share position 1: one of them is chosen. The
// stop spells two names differently from the start; the linker compares names
// without regard to case, so both spellings reach the same module.
const Row kModules[] = {
    {1, L"PDFiumModule", kPdfium, kByName, kOptional, kPdfAndDgnStep, 2, kUnloadWhenLoaded,
     nullptr},
    {1, L"PdfModuleVI", kNotPdfium, kByName, kOptional, kPdfAndDgnStep, 3, kUnloadWhenLoaded,
     nullptr},
    {2, L"TD_DgnUnderlay", kAlways, kByName, kOptional, kPdfAndDgnStep, 1, kUnload, nullptr},
    {3, L"ExtCommands", kAlways, kByName, kOptional, kExtCommandsAndResourceStep, 1, kUnload,
     nullptr},
    {4, nullptr, kResourceNamed, kResourceFile, kFatal, kExtCommandsAndResourceStep, 2,
     kUnloadWhenFileExists, nullptr},
    {5, L"TQGripPoints", kAlways, kByName, kFatal, kStopListStep, 13, kUnload, nullptr},
    {6, L"TQProperties", kAlways, kByName, kFatal, kStopListStep, 14, kUnload, nullptr},
    {7, L"TqMechanical", kAlways, kByName, kOptional, kKept, 0, kUnload, nullptr},
    {8, L"TQCurves", kAlways, kByName, kFatal, kStopListStep, 15, kUnload, nullptr},
    {9, L"TD_DynBlocks", kAlways, kByName, kFatal, kStopListStep, 16, kUnload, nullptr},
    {10, L"TQEvalWatcher", kAlways, kByName, kFatal, kStopListStep, 18, kUnload,
     L"TqEvalWatcher"},
    {11, L"TqCIP", kAlways, kByName, kOptional, kStopListStep, 17, kUnload, L"TQCIP"},
    {12, L"kvApi", kVisibleWithAutomation, kByName, kOptional, kStopListStep, 19,
     kUnloadUnderLoadCondition, nullptr},
    {13, L"TqCustomizableBlocks", kAlways, kByName, kOptional, kStopListStep, 9, kUnload,
     nullptr},
    {14, L"TqConstraints", kAlways, kByName, kOptional, kStopListStep, 8, kUnload, nullptr},
    {15, L"TQCommands", kAlways, kByName, kFatal, kStopListStep, 20, kUnload, nullptr},
    {16, L"TD_3DSolidHistory", kAlways, kByName, kOptional, kStopListStep, 23, kUnload,
     nullptr},
    {17, L"TQDimCommands", kAlways, kByName, kFatal, kStopListStep, 21, kUnload, nullptr},
    {18, L"DGNImport", kNotExiting, kByName, kOptional, kStopListStep, 1, kUnload, nullptr},
    {19, L"ArcText", kNotExiting, kByName, kOptional, kStopListStep, 2, kUnload, nullptr},
    {20, L"ComUnix", kNotExiting, kByName, kOptional, kStopListStep, 5, kUnload, nullptr},
    {21, L"XtraTools", kNotExiting, kByName, kOptional, kStopListStep, 3, kUnload, nullptr},
    {22, L"LispExtension", kNotExiting, kByName, kOptional, kStopListStep, 4, kUnload,
     nullptr},
    {23, L"TqStandards", kAlways, kByName, kOptional, kStopListStep, 6, kUnload, nullptr},
    {24, L"TqDesignResources", kNotExiting, kByName, kOptional, kStopListStep, 7, kUnload,
     nullptr},
    {25, L"TqCenterline", kNotExiting, kByName, kOptional, kStopListStep, 10, kUnload, nullptr},
    {26, L"AcDbPointCloudObj", kAlways, kByName, kOptional, kKept, 0, kUnload, nullptr},
    {27, L"TqPointCloudHost", kAlways, kByName, kOptional, kKept, 0, kUnload, nullptr},
    // Shipped as a module file, yet asked for by name: the program's kit
    // services remember a module under the name it was asked by and forget it
    // under the name it reports, which has no extension, so a file name would
    // leave a stale entry behind for the next kit start.
    {28, L"ThreadPool", kThreadedMode, kByName, kOptional, kKept, 0, kUnload, nullptr},
    {29, L"RxRasterServices", kAlways, kByName, kOptional, kKept, 0, kUnload, nullptr},
    {30, L"OdOleSsItemHandler", kAlways, kByName, kOptional, kFirstStep, 1, kUnload, nullptr},
    // Loaded by other modules, never by the start; the stop still takes them.
    {0, L"HBCentermark", kNeverLoaded, kByName, kOptional, kStopListStep, 11, kUnloadWhenLoaded,
     nullptr},
    {0, L"HBAutoSplitDimension", kNeverLoaded, kByName, kOptional, kStopListStep, 12,
     kUnloadWhenLoaded, nullptr},
    {0, L"TqPL", kNeverLoaded, kByName, kOptional, kStopListStep, 22, kUnload, nullptr},
};

const Row& rowNamed(const OdChar* name)
{
    for (const Row& row : kModules) {
        if (row.name && OdString(row.name) == OdString(name))
            return row;
    }
    throw OdError(eInvalidInput, OdString(L"no kit module row named ") + name);
}

OdRxDynamicLinker& linker()
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    if (!pLinker)
        throw OdError(eNotApplicable, L"kit modules cannot load or unload: the kit is stopped");
    return *pLinker;
}

using Context = CTqKitModuleLoader::Context;

bool isExiting(const Context& context)
{
    return context.isExiting && context.isExiting();
}

bool hasResourceModuleFile(const Context& context)
{
    const QDir folder(context.applicationDir);
    return QFileInfo(folder.filePath(context.resourceModuleName)).isFile();
}

// The extension is cut by length: the product's file always ends in ".tx",
// and another ending is not worth a second rule.
QString resourceModuleKey(const Context& context)
{
    const QString& name = context.resourceModuleName;
    return name.left(std::max(0, name.size() - 3));
}

void recordFailure(QStringList& failures, const QString& name)
{
    if (!failures.contains(name))
        failures << name;
}

bool shouldLoad(const Row& row, const Context& context)
{
    switch (row.condition) {
    case kAlways:
    case kPdfium:       // the caller has chosen between the two
    case kNotPdfium:
        return true;
    case kResourceNamed:
        return !context.resourceModuleName.isEmpty();
    case kNotExiting:
        return !isExiting(context);
    case kVisibleWithAutomation:
        return !context.bHidden && context.bAutomation;
    case kThreadedMode:
        return (context.mtMode & 1u) != 0;
    case kNeverLoaded:
        return false;
    }
    return false;
}

OdRxModulePtr loadResourceModule(const Context& context, QStringList& failures)
{
    OdRxModulePtr pModule;
    const QString key = resourceModuleKey(context);
    if (hasResourceModuleFile(context) && !key.isEmpty())
        pModule = linker().loadModule(OdString(key), true);
    if (pModule.isNull())
        recordFailure(failures, context.resourceModuleName);
    return pModule;
}

// The pool is set up once, for the machine's processors; a module of that
// name that is no thread pool is left as it is.
void configureThreadPool(OdRxModule* pModule)
{
    if (const OdRxThreadPoolServicePtr pPool = OdRxThreadPoolService::cast(pModule))
        pPool->configure();
}

OdRxModulePtr loadRow(const Row& row, const Context& context, QStringList& failures)
{
    if (row.source == kResourceFile)
        return loadResourceModule(context, failures);
    const OdRxModulePtr pModule = linker().loadModule(row.name, true);
    if (pModule.isNull()) {
        if (row.bFatal)
            recordFailure(failures, OdString(row.name).toQString());
    } else if (row.condition == kThreadedMode) {
        configureThreadPool(pModule.get());
    }
    return pModule;
}

bool shouldUnload(const Row& row, const Context& context)
{
    switch (row.stopRule) {
    case kUnload:
        return true;
    case kUnloadWhenLoaded:
        return !linker().getModule(row.name).isNull();
    case kUnloadUnderLoadCondition:
        return shouldLoad(row, context);
    case kUnloadWhenFileExists:
        return !context.resourceModuleName.isEmpty() && hasResourceModuleFile(context);
    }
    return false;
}

void unloadRow(const Row& row, const Context& context)
{
    if (!shouldUnload(row, context))
        return;
    if (row.source == kResourceFile) {
        const QString key = resourceModuleKey(context);
        if (!key.isEmpty())
            linker().unloadModule(OdString(key));
        return;
    }
    linker().unloadModule(row.stopName ? row.stopName : row.name);
}

// The rows a stop step takes, in the order it takes them.
void unloadStep(StopStep step, const Context& context)
{
    std::vector<const Row*> rows;
    for (const Row& row : kModules) {
        if (row.stop == step)
            rows.push_back(&row);
    }
    std::sort(rows.begin(), rows.end(),
              [](const Row* pA, const Row* pB) { return pA->stopOrder < pB->stopOrder; });
    for (const Row* pRow : rows)
        unloadRow(*pRow, context);
}

} // namespace

CTqKitModuleLoader::CTqKitModuleLoader(Context context)
    : m_context(std::move(context))
{
}

OdRxModulePtr CTqKitModuleLoader::LoadPdfModule(bool bPdfium)
{
    return loadRow(rowNamed(bPdfium ? L"PDFiumModule" : L"PdfModuleVI"), m_context,
                   m_failedFatal);
}

OdRxModulePtr CTqKitModuleLoader::LoadDgnUnderlay()
{
    return loadRow(rowNamed(L"TD_DgnUnderlay"), m_context, m_failedFatal);
}

void CTqKitModuleLoader::LoadModules(int first, int last)
{
    // Rows sit in load order; the two PDF modules and the ones the start
    // never loads have their own entries or none.
    for (const Row& row : kModules) {
        if (row.number >= std::max(first, 3) && row.number <= last && shouldLoad(row, m_context))
            loadRow(row, m_context, m_failedFatal);
    }
}

bool CTqKitModuleLoader::HasFatalFailure() const
{
    return !m_failedFatal.isEmpty();
}

QStringList CTqKitModuleLoader::FailedFatalModules() const
{
    return m_failedFatal;
}

void CTqKitModuleLoader::UnloadPdfAndDgn()
{
    unloadStep(kPdfAndDgnStep, m_context);
}

void CTqKitModuleLoader::UnloadFirst()
{
    unloadStep(kFirstStep, m_context);
}

void CTqKitModuleLoader::UnloadStopList()
{
    unloadStep(kStopListStep, m_context);
}

void CTqKitModuleLoader::UnloadExtCommandsAndResourceModule()
{
    unloadStep(kExtCommandsAndResourceStep, m_context);
}
