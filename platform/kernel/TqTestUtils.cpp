#include "TqTestUtils.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> s_bGUIEnabled{true};
std::atomic<bool> s_bCrashReportSilent{false};
std::atomic<bool> s_bATFMode{false};
std::atomic<bool> s_bATFMPWorker{false};
std::atomic<bool> s_bUnattended{false};
std::atomic<bool> s_bInitialized{false};
std::atomic<CTqTestUtils*> s_pTestUtils{nullptr};

struct Names
{
    QMutex mutex;
    QString applicationName;
    QString applicationFilePath;
};

Names& names()
{
    static Names s_names;
    return s_names;
}

} // namespace

CTqTestUtils::~CTqTestUtils() = default;

void CTqTestUtils::SetApplicationName(const QString& name)
{
    QMutexLocker lock(&names().mutex);
    names().applicationName = name;
}

QString CTqTestUtils::ApplicationName()
{
    QMutexLocker lock(&names().mutex);
    return names().applicationName;
}

void CTqTestUtils::SetApplicationFilePath(const QString& path)
{
    QMutexLocker lock(&names().mutex);
    names().applicationFilePath = path;
}

QString CTqTestUtils::ApplicationFilePath()
{
    QMutexLocker lock(&names().mutex);
    return names().applicationFilePath;
}

bool CTqTestUtils::IsGUIEnabled() { return s_bGUIEnabled; }
void CTqTestUtils::SetGUIEnabled(bool bEnabled) { s_bGUIEnabled = bEnabled; }
bool CTqTestUtils::IsCrashReportSilentMode() { return s_bCrashReportSilent; }
void CTqTestUtils::SetCrashReportSilentMode(bool bSilent) { s_bCrashReportSilent = bSilent; }
bool CTqTestUtils::IsATFMode() { return s_bATFMode; }
void CTqTestUtils::SetATFMode(bool bOn) { s_bATFMode = bOn; }
bool CTqTestUtils::IsATFMPWorker() { return s_bATFMPWorker; }
void CTqTestUtils::SetATFMPWorker(bool bOn) { s_bATFMPWorker = bOn; }
bool CTqTestUtils::IsUnattended() { return s_bUnattended; }
void CTqTestUtils::SetUnattended(bool bUnattended) { s_bUnattended = bUnattended; }

void CTqTestUtils::ReportNotShown(const QString& title)
{
    std::fprintf(stderr, "%s: not shown, nobody can answer it; cancelled.\n",
                 title.toLocal8Bit().constData());
    std::fflush(stderr);
}

void TqTestUtilsInitialize()
{
    s_bInitialized = true;
}

void TqTestUtilsUninitialize()
{
    s_bInitialized = false;
}

bool TqTestUtilsIsInitialized()
{
    return s_bInitialized;
}

void SetTqTestUtils(CTqTestUtils* pTestUtils)
{
    s_pTestUtils = pTestUtils;
}

CTqTestUtils* GetTqTestUtils()
{
    return s_pTestUtils;
}
