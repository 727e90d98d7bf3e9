#pragma once

#include <kit/TqExport.h>

#include <kit/OdRxModule.h>

#include <QString>
#include <QStringList>

#include <functional>

// Loads the drawing kit's modules at kit start and unloads them at kit stop.
// The modules carry the drawing commands; which ones load, in which order,
// which of them the program cannot run without and how the stop takes each
// away is one table in the source. The stop does not mirror the start: some
// modules stay until the kit itself goes, and a few that only other modules
// load are unloaded too.
//
// Every load is by name through the kit's dynamic linker and silent, so a
// missing module gives no module and no message; a missing module the
// program cannot run without is only recorded, for the caller to report once
// after everything was tried. Requires a started kit.
class TQ_EXPORT CTqKitModuleLoader
{
public:
    struct Context
    {
        // Asked at the moment a row that needs it is reached, so a start
        // told to end half-way skips the optional modules after that point.
        // Empty: never exiting.
        std::function<bool()> isExiting;
        bool bHidden = false;           // started without a user interface
        bool bAutomation = false;       // the product admits automation
        // The product's resource module file, loaded by its name without
        // the last three characters (".tx"); empty: the product has none.
        QString resourceModuleName;
        QString applicationDir;         // where the resource module file lies
        unsigned mtMode = 0;            // the host's multi-threading mode bits
    };

    explicit CTqKitModuleLoader(Context context);

    // "PDFiumModule" when bPdfium, else "PdfModuleVI"; null when missing.
    OdRxModulePtr LoadPdfModule(bool bPdfium);
    // "TD_DgnUnderlay"; null when missing.
    OdRxModulePtr LoadDgnUnderlay();
    // The table's rows first..last (3 to 30), in order, under their
    // conditions. Row 4 is the resource module; row 28 ("ThreadPool") is
    // loaded as a module file and configured once.
    void LoadModules(int first, int last);
    // Whether a module the program cannot run without failed to load, and
    // which, each named once in the order they failed.
    bool HasFatalFailure() const;
    QStringList FailedFatalModules() const;

    // The stop, in the order the caller's shut-down reaches these points:
    // the underlay modules (the PDF one whichever is loaded) ...
    void UnloadPdfAndDgn();
    // ... the one module that must go before anything else is torn down ...
    void UnloadFirst();
    // ... the command modules, in their own order ...
    void UnloadStopList();
    // ... and, once the caller has removed its module-loader reactor, the
    // base command module and the resource module.
    void UnloadExtCommandsAndResourceModule();

private:
    Context m_context;
    QStringList m_failedFatal;
};
