#pragma once

#include <kit/TqExport.h>

#include <QString>

// Switches that automated runs set, read across the program. Outside tests
// the GUI is enabled and every other switch is off. The instance side is the
// test service the shell registers with SetTqTestUtils.
class TQ_EXPORT CTqTestUtils
{
public:
    virtual ~CTqTestUtils();

    static void SetApplicationName(const QString& name);
    static QString ApplicationName();
    static void SetApplicationFilePath(const QString& path);
    static QString ApplicationFilePath();

    // False under a harness without a visible desktop: no window titles, tab
    // rebuilds or focus changes, the main window starts minimised.
    static bool IsGUIEnabled();
    static void SetGUIEnabled(bool bEnabled);
    // A crash writes its data but shows nothing and sends nothing.
    static bool IsCrashReportSilentMode();
    static void SetCrashReportSilentMode(bool bSilent);
    // Driven by the automated-test framework, and as one of its workers.
    static bool IsATFMode();
    static void SetATFMode(bool bOn);
    static bool IsATFMPWorker();
    static void SetATFMPWorker(bool bOn);
    // Nobody is there to answer: a run without a screen, or a start-up
    // script while it runs. No dialog shows (each takes its default or
    // Cancel), file names are typed, and an input request that finds no
    // queued input cancels its command instead of waiting.
    static bool IsUnattended();
    static void SetUnattended(bool bUnattended);
    // Tells standard error that the dialog titled title was not shown and
    // ended as cancelled: a dialog nobody answers is not lost without a word.
    static void ReportNotShown(const QString& title);
};

// main brackets the run with these; the switches above keep their values
// across them, so a harness can set them first.
TQ_EXPORT void TqTestUtilsInitialize();
TQ_EXPORT void TqTestUtilsUninitialize();
bool TqTestUtilsIsInitialized();

// The registered test service, or null.
void SetTqTestUtils(CTqTestUtils* pTestUtils);
CTqTestUtils* GetTqTestUtils();
