// The drawing database's state variables: what the document's command
// state, the drawing's undo state and file record, and the current
// profile's file locations answer, computed on every read.
#include "TqDatabaseImplState.h"

#include "TqDocumentImpl.h"

#include <kernel/TqCommandToken.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqFileData.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResBufVariant.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// UNDOCTL's bits that the drawing's undo state answers.
constexpr short kUndoEnabledBit = 1;
constexpr short kUndoGroupOpenBit = 8;

// The open document of the drawing; null for a drawing no document shows.
CTqDocumentImpl* documentOf(const OdDbDatabase* pDb)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager ? dynamic_cast<CTqDocumentImpl*>(pManager->GetTqDocument(pDb)) : nullptr;
}

// The file locations of the current profile; null before the profile
// start-up has chosen one.
CTqSystemFiles* currentFileLocations()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    return pProfile ? pProfile->GetSystemFiles() : nullptr;
}

// A folder as the variables show it: native separators, one at the end.
QString folderText(const QString& folder)
{
    QString text = QDir::toNativeSeparators(folder);
    if (!text.isEmpty() && !text.endsWith(QDir::separator()))
        text += QDir::separator();
    return text;
}

// GRIDMODE and SNAPMODE: the kit's own value for the drawing; off where
// the kit cannot give one, so that a view without a grid reads as having
// none rather than failing whoever asked.
template <int Id>
bool kitSwitch(const CTqQuasiVariable<Id, bool>& variable, const CTqDatabaseImpl* pDb)
{
    try {
        return CTqVariableFramework::get_impl(variable, pDb);
    } catch (const OdError&) {
        return false;
    }
}

} // namespace

namespace NTqDrawingState {

template <>
short stateValue<4122, short>(const CTqDatabaseImpl* pDb, const short& stored)
{
    short value = stored;
    if (pDb->isUndoBlockStarted())
        value |= kUndoGroupOpenBit;
    else
        value &= ~kUndoGroupOpenBit;
    if (pDb->isUndoRecordingDisabled())
        value &= ~kUndoEnabledBit;
    else
        value |= kUndoEnabledBit;
    return value;
}

template <>
short stateValue<4124, short>(const CTqDatabaseImpl* pDb, const short&)
{
    const CTqDocumentImpl* pDocument = documentOf(pDb);
    if (!pDocument)
        return 0;
    short value = 0;
    if (!pDocument->IsQuiescent()) {
        for (unsigned i = 0; i < pDocument->GetCommandStackDepth(); ++i) {
            const CTqCommandToken* pToken = pDocument->GetCommandToken(i);
            if (pToken->GetCommand() && !pToken->IsLISPRegisteredCommand()) {
                value += 1;
                break;
            }
        }
        if (pDocument->IsTransparentCommandActive())
            value += 2;
        if (pDocument->IsScriptActive())
            value += 4;
        const CTqExecutionContext* pContext = CTqExecutionContext::GetActiveTqExecutionContext();
        if (pDocument->IsLISPActive() && pContext
            && pContext->GetExecutionMode() == CTqExecutionContext::kCommand)
            value += 32;
    }
    if (QApplication::activeModalWidget())
        value += 8;
    return value;
}

template <>
OdString stateValue<4125, OdString>(const CTqDatabaseImpl* pDb, const OdString&)
{
    const CTqDocumentImpl* pDocument = documentOf(pDb);
    return pDocument ? OdString(pDocument->get_CMDNAMES()) : OdString();
}

// The same for every drawing. Without a log folder there is no log file:
// an empty name, never a file at the root of the file system.
template <>
OdString stateValue<4131, OdString>(const CTqDatabaseImpl*, const OdString&)
{
    const CTqSystemFiles* pFiles = currentFileLocations();
    const QString folder = pFiles ? pFiles->GetLogFilePath().toQString() : QString();
    if (folder.isEmpty())
        return OdString();
    return OdString(folderText(folder) + QStringLiteral("history.txt"));
}

template <>
short stateValue<4132, short>(const CTqDatabaseImpl* pDb, const short&)
{
    if (!documentOf(pDb))
        return 0;
    const CTqFileData* pFile = pDb->GetFileData();
    const int version = pFile->GetFileType() == CTqFileData::kNative ? pFile->GetNativeVersion()
                                                                     : pFile->GetDwgVersion();
    return static_cast<short>(version);
}

template <>
OdString stateValue<4134, OdString>(const CTqDatabaseImpl* pDb, const OdString&)
{
    CTqDocumentImpl* pDocument = documentOf(pDb);
    return pDocument ? OdString(pDocument->GetLastCommandName(true)) : OdString();
}

template <>
bool stateSet<4122, short>(CTqVariable<4122, short>& variable, short value, CTqDatabaseImpl* pDb,
                           const OdChar* name, bool bValid,
                           CTqDatabaseReactor::VariableNotification willChange,
                           CTqDatabaseReactor::VariableNotification changed)
{
    pDb->disableUndoRecording((value & kUndoEnabledBit) == 0);
    return CTqVariableFramework::set_impl(variable, value, pDb, name, bValid, willChange, changed);
}

template <>
bool stateSet<4126, short>(CTqVariable<4126, short>& variable, short value, CTqDatabaseImpl* pDb,
                           const OdChar* name, bool bValid,
                           CTqDatabaseReactor::VariableNotification willChange,
                           CTqDatabaseReactor::VariableNotification changed)
{
    const bool bAccepted =
        CTqVariableFramework::set_impl(variable, value, pDb, name, bValid, willChange, changed);
    // A dialog answered with cancel ends the repetition it belonged to.
    if (value == 0) {
        if (CTqDocumentImpl* pDocument = documentOf(pDb))
            pDocument->EnableMultipleMode(false);
    }
    return bAccepted;
}

// ERRNO and DBMOD are bookkeeping the program writes constantly; a notice
// or an undo record of each write would be noise.
template <>
bool stateSet<4128, short>(CTqVariable<4128, short>& variable, short value, CTqDatabaseImpl*,
                           const OdChar*, bool, CTqDatabaseReactor::VariableNotification,
                           CTqDatabaseReactor::VariableNotification)
{
    variable.m_value = value;
    return true;
}

template <>
bool stateSet<4138, short>(CTqVariable<4138, short>& variable, short value, CTqDatabaseImpl*,
                           const OdChar*, bool, CTqDatabaseReactor::VariableNotification,
                           CTqDatabaseReactor::VariableNotification)
{
    variable.m_value = value;
    return true;
}

// DWGNAME: the file name of the drawing's file record, without its folder.
OdString QuasiValue(const CTqQuasiVariable<4479, OdString>&, const CTqDatabaseImpl* pDb)
{
    return OdString(QFileInfo(pDb->GetFileData()->GetFileName().toQString()).fileName());
}

// DWGPREFIX: the folder of a titled drawing's file; for an untitled one
// (or one whose file is gone) the first drawings folder of the profile.
// Links are resolved, and a folder that does not exist gives nothing.
OdString QuasiValue(const CTqQuasiVariable<4480, OdString>&, const CTqDatabaseImpl* pDb)
{
    QString folder;
    if (pDb->getDWGTITLED()) {
        const QString file =
            QFileInfo(pDb->GetFileData()->GetFileName().toQString()).canonicalFilePath();
        if (!file.isEmpty())
            folder = QFileInfo(file).path();
    }
    if (folder.isEmpty()) {
        if (const CTqSystemFiles* pFiles = currentFileLocations()) {
            const std::vector<CTqString> drawings = pFiles->GetDrawingsPath();
            if (!drawings.empty())
                folder = QFileInfo(drawings.front().toQString()).canonicalFilePath();
        }
    }
    return OdString(folderText(folder));
}

// DWGTITLED: the kit reads no files and calls every drawing untitled,
// while the drawing itself knows whether it has a name.
bool QuasiValue(const CTqQuasiVariable<4481, bool>&, const CTqDatabaseImpl* pDb)
{
    return pDb->IsTitled();
}

bool QuasiValue(const CTqQuasiVariable<4486, bool>& variable, const CTqDatabaseImpl* pDb)
{
    return kitSwitch(variable, pDb);
}

bool QuasiValue(const CTqQuasiVariable<4496, bool>& variable, const CTqDatabaseImpl* pDb)
{
    return kitSwitch(variable, pDb);
}

} // namespace NTqDrawingState
