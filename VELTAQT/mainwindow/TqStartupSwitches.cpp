#include "TqStartupSwitches.h"

#include <kernel/TqKVAPIManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct SwitchRow
{
    const char* name;   // after the leading "-"; "-version" is "--version" whole
    CTqStartupSwitches::Switch mode;
    bool takesValue;
};

using S = CTqStartupSwitches::Switch;

// One row per switch; the only place that names one.
constexpr SwitchRow kSwitches[] = {
    {"b", S::Script, true},
    {"m", S::Script, true},
    {"t", S::Template, true},
    {"c", S::HardwareConfiguration, true},
    {"v", S::View, true},
    {"s", S::SupportFolders, true},
    {"r", S::DefaultPointingDevice, false},
    {"nologo", S::NoLogo, false},
    {"p", S::Profile, true},
    {"nossm", S::NoSSM, false},
    {"set", S::SheetSet, true},
    {"w", S::Workspace, true},
    {"pl", S::PlotFile, true},
    {"ia", S::IgnoreAllAsserts, false},
    {"sa", S::ShowAllAsserts, false},
    {"d", S::DrawingFile, true},
    {"i", S::Minimized, false},
    {"embedding", S::Automation, false},
    {"perfmon", S::PerformanceMonitor, false},
    {"-version", S::Version, true},
    {"activex", S::ActiveX, false},
    {"h", S::Hidden, false},
    {"migration", S::Migration, false},
    {"resetprofile", S::ResetProfile, false},
    {"skipdriverwarnings", S::IgnoreBlacklist, false},
    {"atfbomb", S::ATFBomb, false},
    {"crashpad", S::UseCrashpad, false},
    {"glprofile", S::GLProfile, true},
};

// "-activex" is a switch only in a product that admits the embedded-control
// mode; elsewhere it is an ordinary argument.
bool activeXAdmitted()
{
    const CTqResources* pResources = GetTqResources();
    return pResources && pResources->IsActiveXAdmitted();
}

// Argument index: from argv, where the application object's own list (which
// decodes the platform's arguments better) takes over as far as it reaches;
// without argv, from the string list. applicationArguments is read once per
// parse: building it decodes every argument, and doing that per argument made
// a start with thousands of drawings take minutes.
QString argumentAt(int index, char** argv, const QStringList& applicationArguments,
                   const QStringList& arguments)
{
    if (argv) {
        if (index < applicationArguments.size())
            return applicationArguments.at(index);
        return argv[index] ? QString::fromLocal8Bit(argv[index]) : QString();
    }
    return arguments.value(index);
}

} // namespace

CTqStartupSwitches::CTqStartupSwitches(int& argc, char** argv, const QStringList& arguments)
{
    SetWorkingDirPath(QString());

    const QStringList applicationArguments =
        argv && QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    Switch pending = Switch::None;
    for (int index = 1; index < argc; ++index) {
        if (argv ? !argv[index] : index >= arguments.size())
            continue;   // a hole in the vector is no argument at all
        const CTqString argument = argumentAt(index, argv, applicationArguments, arguments);
        const Switch mode = GetMode(argument);
        if (mode == Switch::Script)
            m_bScriptAsked = true;
        if (pending != Switch::None) {
            // A switch where a value is expected is neither applied nor taken
            // as the value: the pending switch waits for the next argument.
            if (!argument.isEmpty() && mode != Switch::None)
                continue;
            GetValue(pending, argument);
            pending = Switch::None;
        } else if (mode == Switch::None) {
            GetValue(Switch::DrawingFile, argument);
        } else if (TakesValue(mode)) {
            pending = mode;
            if (mode == Switch::Version)
                m_bShowVersionInformation = true;
        } else {
            GetValue(mode, CTqString());
        }
    }
    // A value switch still pending after the last argument is dropped.
}

CTqStartupSwitches::Switch CTqStartupSwitches::GetMode(const CTqString& argument)
{
    for (const SwitchRow& row : kSwitches) {
        if (!CheckParameterByMode(argument, row.name))
            continue;
        if (row.mode == Switch::ActiveX && !activeXAdmitted())
            return Switch::None;
        return row.mode;
    }
    return Switch::None;
}

bool CTqStartupSwitches::TakesValue(Switch mode)
{
    for (const SwitchRow& row : kSwitches)
        if (row.mode == mode)
            return row.takesValue;
    return false;
}

bool CTqStartupSwitches::CheckParameterByMode(const CTqString& argument, const char* name)
{
    return argument.getLength() > 1 && argument.getAt(0) == L'-'
           && argument.mid(1).iCompare(OdString::fromUtf8(name)) == 0;
}

bool CTqStartupSwitches::GetValue(Switch mode, const CTqString& value)
{
    switch (mode) {
    case Switch::None: return false;
    case Switch::Script: m_script = value; break;
    case Switch::Template: m_template = value; break;
    case Switch::HardwareConfiguration: m_hardwareConfiguration = value; break;
    case Switch::View: m_view = value; break;
    case Switch::SupportFolders: SetSupportFolders(value); break;
    case Switch::DefaultPointingDevice: m_bDefaultPointingDevice = true; break;
    case Switch::NoLogo: m_bNoLogo = true; break;
    case Switch::Profile: m_profile = value; break;
    case Switch::NoSSM: m_bNoSSM = true; break;
    case Switch::SheetSet: m_sheetSet = value; break;
    case Switch::Workspace: m_workspace = value; break;
    case Switch::PlotFile: m_plotFile = value; break;
    case Switch::IgnoreAllAsserts: m_bIgnoreAllAsserts = true; break;
    case Switch::ShowAllAsserts: m_bIgnoreAllAsserts = false; break;
    case Switch::DrawingFile: SetDrawingFile(value); break;
    case Switch::Minimized: m_bMinimized = true; break;
    case Switch::Automation: m_bAutomation = true; break;
    case Switch::PerformanceMonitor: m_bPerformanceMonitor = true; break;
    case Switch::Version:
        // The argument after "--version" is a drawing like any other.
        m_bShowVersionInformation = true;
        SetDrawingFile(value);
        break;
    case Switch::ActiveX:
        if (CTqKVAPIManager* pManager = GetTqKVAPIManager())
            pManager->RegisterAutomation();
        break;
    case Switch::Hidden: m_bHidden = true; break;
    case Switch::Migration: m_bMigration = true; break;
    case Switch::ResetProfile: m_bResetProfile = true; break;
    case Switch::IgnoreBlacklist: m_bIgnoreBlacklist = true; break;
    case Switch::ATFBomb: m_bATFBomb = true; break;
    case Switch::UseCrashpad: m_bUseCrashpad = true; break;
    case Switch::GLProfile: m_glProfileName = value; break;
    }
    return true;
}

void CTqStartupSwitches::SetSupportFolders(const CTqString& value)
{
    m_supportFolders.clear();
    for (const CTqString& folder : value.SplitW(L';'))
        if (!folder.isEmpty())
            m_supportFolders.push_back(folder);
}

void CTqStartupSwitches::SetDrawingFile(const CTqString& value)
{
    CTqString trimmed(value);
    trimmed.trimRight();
    m_drawingFile = trimmed;
    if (!trimmed.isEmpty())
        m_drawingFiles.push_back(trimmed);
    const QFileInfo file(value.toQString());
    if (!value.isEmpty() && file.exists())
        SetWorkingDirPath(file.absolutePath());
}

const CTqString& CTqStartupSwitches::GetScript() const
{
    return Validate(Validated::Script, m_script,
                    QT_TRANSLATE_NOOP("CTqStartupSwitches", "Cannot find script %1"), false);
}

const CTqString& CTqStartupSwitches::GetTemplate() const
{
    return Validate(Validated::Template, m_template,
                    QT_TRANSLATE_NOOP("CTqStartupSwitches", "Cannot find drawing %1."), true);
}

const CTqString& CTqStartupSwitches::GetDrawingFile() const
{
    return Validate(Validated::DrawingFile, m_drawingFile,
                    QT_TRANSLATE_NOOP("CTqStartupSwitches", "Cannot find drawing %1."), true);
}

const CTqString& CTqStartupSwitches::Validate(Validated which, CTqString& value,
                                              const char* message, bool needsServices) const
{
    if (m_validated.count(which) || value.isEmpty())
        return value;
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices) {
        // The template and the drawing are taken as given while there is no
        // one to ask; the script waits for its lookup (the services hub is
        // there long before the first drawing runs it).
        if (needsServices)
            m_validated.insert(which);
        return value;
    }
    const CTqString found = pServices->FindFile(value, false, nullptr, 0);
    if (found.isEmpty()) {
        pServices->MessageBox(
            QCoreApplication::translate("CTqStartupSwitches", message).arg(value.toQString()),
            QCoreApplication::translate("CTqStartupSwitches", "Error"), 0);
    }
    value = found;
    m_validated.insert(which);
    return value;
}
