// The host variable store's environment variables: the system, the process,
// the program's resources and hub, the current profile and the main window's
// docks, asked again on every read.
#include "TqHostAppServicesImplEnvironment.h"

#include "settings/TqFileLocationVariables.h"

#include <kernel/TqEnvironmentUnix.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqResult.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>

#include <QDir>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <unistd.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

CTqProfile* currentProfile()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pManager = pServices ? pServices->GetTqProfileManager() : nullptr;
    return pManager ? pManager->ProfileGetCurrent() : nullptr;
}

// The current profile's file locations; null without a profile or when the
// profile keeps none.
CTqSystemFiles* currentFiles()
{
    CTqProfile* pProfile = currentProfile();
    return pProfile ? pProfile->GetSystemFiles() : nullptr;
}

// One text entry of the current profile's file locations.
OdString fileEntry(CTqString (CTqSystemFiles::*get)() const)
{
    const CTqSystemFiles* pFiles = currentFiles();
    return pFiles ? OdString((pFiles->*get)()) : OdString();
}

// Stored as given: the entry names a file the user may yet make, and the
// profile writes it out with its other locations.
bool setFileEntry(void (CTqSystemFiles::*set)(const CTqString&), OdString value)
{
    CTqSystemFiles* pFiles = currentFiles();
    if (!pFiles)
        return false;
    (pFiles->*set)(CTqString(value));
    return true;
}

bool isSeparator(QChar character)
{
    return character == QLatin1Char('/') || character == QLatin1Char('\\');
}

// The dock's object name as the main window gives it, letter case ignored:
// the window keeps the names in lower case, callers spell them as they like.
short dockVisible(const wchar_t* dockName)
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    if (!pFrame)
        return 0;
    const QString wanted = QString::fromWCharArray(dockName);
    // A copy: showing a dock may add one to the window's list.
    const std::vector<CTqMainFrame::CTqDock*> docks = pFrame->GetDocks();
    for (CTqMainFrame::CTqDock* pDock : docks) {
        if (pDock->GetObjectName().toQString().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // A hidden dock of that name does not end the search: another of
        // the same name may be on screen.
        const QWidget* pWidget = pDock->GetQWidget();
        if (pWidget && pWidget->isVisible())
            return 1;
    }
    return 0;
}

// Only folders that exist: a caller that splits the list at ";" takes every
// element as a place to look.
void appendExistingFolders(QString& list, const std::vector<CTqString>& folders)
{
    for (const CTqString& folder : folders) {
        const QString text = folder.toQString();
        if (!text.isEmpty() && QDir(text).exists())
            list += text + QLatin1Char(';');
    }
}

OdString productName()
{
    const CTqResources* pResources = GetTqResources();
    return pResources ? OdString(pResources->GetProductName()) : OdString();
}

} // namespace

namespace NTqHostState {

template <>
OdString HostValue<4188, OdString>(const CTqSysVariable<4188, OdString>&)
{
    return fileEntry(&CTqSystemFiles::GetCustomDictionary);
}

template <>
bool HostSet<4188, OdString>(CTqSysVariable<4188, OdString>&, OdString value, const OdChar*, bool)
{
    return setFileEntry(&CTqSystemFiles::SetCustomDictionary, std::move(value));
}

template <>
OdString HostValue<4189, OdString>(const CTqSysVariable<4189, OdString>&)
{
    return fileEntry(&CTqSystemFiles::GetMainDictionary);
}

template <>
bool HostSet<4189, OdString>(CTqSysVariable<4189, OdString>&, OdString value, const OdChar*, bool)
{
    return setFileEntry(&CTqSystemFiles::SetMainDictionary, std::move(value));
}

template <>
OdString HostValue<4220, OdString>(const CTqSysVariable<4220, OdString>&)
{
    return fileEntry(&CTqSystemFiles::GetFontFileMap);
}

template <>
bool HostSet<4220, OdString>(CTqSysVariable<4220, OdString>&, OdString value, const OdChar*, bool)
{
    return setFileEntry(&CTqSystemFiles::SetFontFileMap, std::move(value));
}

template <>
OdString HostValue<4266, OdString>(const CTqSysVariable<4266, OdString>&)
{
    return fileEntry(&CTqSystemFiles::GetTextEditor);
}

template <>
bool HostSet<4266, OdString>(CTqSysVariable<4266, OdString>&, OdString value, const OdChar*, bool)
{
    return setFileEntry(&CTqSystemFiles::SetTextEditor, std::move(value));
}

template <>
OdString HostValue<4408, OdString>(const CTqSysVariable<4408, OdString>&)
{
    const CTqSystemFiles* pFiles = currentFiles();
    if (!pFiles)
        return OdString();
    QString list;
    appendExistingFolders(list, pFiles->GetSupportPath());
    appendExistingFolders(list, pFiles->GetDriversPath());
    while (list.endsWith(QLatin1Char(';')))
        list.chop(1);
    return OdString(list);
}

// TODO(UI model): the user-interface manager's clean-screen flag, once the
// kernel's interface to it tells it; until then the drawing never shows
// alone as far as this variable knows.
template <>
short HostValue<4412, short>(const CTqSysVariable<4412, short>&)
{
    return 0;
}

template <>
OdString HostValue<4413, OdString>(const CTqSysVariable<4413, OdString>&)
{
    const CTqProfile* pProfile = currentProfile();
    return pProfile ? OdString(pProfile->GetName()) : OdString();
}

template <>
OdString HostValue<4422, OdString>(const CTqSysVariable<4422, OdString>&)
{
    return OdString(QLocale::system().name());
}

template <>
int HostValue<4423, int>(const CTqSysVariable<4423, int>&)
{
    const qint64 kilobytes = GetAllocatedMemory(static_cast<qint64>(::getpid()));
    return kilobytes > INT_MAX ? INT_MAX : static_cast<int>(kilobytes);
}

template <>
OdString HostValue<4424, OdString>(const CTqSysVariable<4424, OdString>&)
{
    return CTqFileLocationVariables::GetMYDOCUMENTSPREFIX();
}

template <>
short HostValue<4425, short>(const CTqSysVariable<4425, short>&)
{
    return dockVisible(L"PropertyWindow");
}

template <>
short HostValue<4426, short>(const CTqSysVariable<4426, short>&)
{
    return dockVisible(L"cloud storage");
}

template <>
OdString HostValue<4428, OdString>(const CTqSysVariable<4428, OdString>&)
{
    return OdString(CTqEnvironmentUnix::getMacOSVersion());
}

// The file locations' user data folder: the running version's folder,
// created by nobody here, or the user data override as it is. A missing
// version folder gives nothing rather than a lone separator, which would
// name the root of the file system to a caller that writes there.
template <>
OdString HostValue<4432, OdString>(const CTqSysVariable<4432, OdString>&)
{
    const CTqSystemFiles* pFiles = currentFiles();
    const QString folder = pFiles ? pFiles->GetUserDataPath().toQString() : QString();
    if (folder.isEmpty())
        return OdString();
    return OdString(QDir::toNativeSeparators(folder + QDir::separator()));
}

template <>
OdString HostValue<4440, OdString>(const CTqSysVariable<4440, OdString>&)
{
    if (!GetTqSystemServices())
        return OdString();
    const CTqSystemFiles* pFiles = currentFiles();
    QString folder = pFiles ? pFiles->GetTempPath().toQString() : QString();
    while (!folder.isEmpty() && isSeparator(folder.back()))
        folder.chop(1);
    if (folder.isEmpty())
        return OdString();
    return OdString(folder + QDir::separator());
}

template <>
short HostValue<4442, short>(const CTqSysVariable<4442, short>&)
{
    return dockVisible(L"Design Resources");
}

template <>
short HostValue<4445, short>(const CTqSysVariable<4445, short>&)
{
    const CTqMainFrame* pFrame = GetTqMainFrame();
    if (!pFrame)
        return 0;
    CTqMainFrame::CTqCommandWindowInfo info;
    if (pFrame->GetCommandWindowInfo(info) != TqResult::kSuccess)
        return 0;
    return info.bMainVisible ? 1 : 0;
}

template <>
short HostValue<4447, short>(const CTqSysVariable<4447, short>&)
{
    return dockVisible(L"DrawingRecoveryManager");
}

template <>
short HostValue<4448, short>(const CTqSysVariable<4448, short>&)
{
    return dockVisible(L"LayerManager");
}

template <>
OdString HostValue<4452, OdString>(const CTqSysVariable<4452, OdString>&)
{
    return productName();
}

template <>
OdString HostValue<4453, OdString>(const CTqSysVariable<4453, OdString>&)
{
    return productName();
}

template <>
OdString HostValue<4463, OdString>(const CTqSysVariable<4463, OdString>&)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? OdString(pServices->GetVersion()) : OdString();
}

} // namespace NTqHostState
