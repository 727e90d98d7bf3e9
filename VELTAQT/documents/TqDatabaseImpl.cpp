#include "TqDatabaseImpl.h"

#include "TqDatabaseHistoryImpl.h"
#include "TqDatabaseImplState.h"
#include "TqDocumentImpl.h"
#include "TqRecentlyErasedImpl.h"
#include "TqRefEditUndo.h"

#include "sysvars/TqDictionaryVariables.h"
#include "sysvars/TqVariableFramework.h"
#include "sysvars/TqVariableRules.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqEditor.h>
#include <kernel/TqIO.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqModule.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqResBufVariant.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUnitsFormatter.h>

#include <commandsbase/TqCloudReactor.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>

#include <kit/OdDbDwgFiler.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdWrFileBuf.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbUserTimer.h>
#include <kit/OdDbDatabaseSummaryInfo.h>
#include <kit/TqDbExtension.h>
#include <kernel/TqUtilsBase.h>
#include <QScopeGuard>
#include <kit/OdResBuf.h>
#include <kit/OdRxClassMacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

ODRX_DEFINE_MEMBERS(CTqDatabaseImpl, CTqDatabase)

namespace {

// The variable that chooses the per-drawing defaults, read by name.
constexpr const OdChar* kMeasurementName = L"MEASUREMENT";

// The open document of the drawing; null for a drawing no document shows.
CTqDocumentImpl* documentOf(const OdDbDatabase* pDb)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager ? dynamic_cast<CTqDocumentImpl*>(pManager->GetTqDocument(pDb)) : nullptr;
}

} // namespace

CTqDatabaseImpl::CTqDatabaseImpl()
{
    m_pUnitsFormatter = std::make_unique<CTqUnitsFormatter>();
    m_pFileData = CTqFileData::Create(CTqString());
    m_pUnitsFormatter->SetTqDatabase(this);
    m_pGsModel = CTqGsModelImpl::CreateModel(this);
    m_pRecentlyErased = std::make_unique<CTqRecentlyErasedImpl>();
    m_pRecentlyErased->SetDatabase(this);
    m_pHistory = std::make_unique<CTqDatabaseHistoryImpl>(this);
    m_pCloudReactor = std::make_unique<CTqCloudReactor>(this);
    CTqVariableFramework::SetVariablesDefault(this);
    // Titled until the document manager makes it a new unnamed drawing.
    SetTitled(true);

    OdTimeStamp now(OdTimeStamp::kInitUniversalTime);
    odDbSetTDUSRTIMER(*this, now);
    m_timerStart = now;
    m_timerElapsed.setToZero();
}

CTqDatabaseImpl::~CTqDatabaseImpl()
{
    // A drawing that goes away leaves its file to others.
    if (m_pFileData && m_pFileData->IsLocked() && !m_pFileData->IsReadOnly())
        m_pFileData->Lock(false);
    // The watchers first: they leave the reactor lists while both exist.
    m_pRecentlyErased.reset();
    m_pHistory.reset();
    m_pCloudReactor.reset();
    // No cached graphics may outlive the drawing they show.
    m_pGsModel->Clear(this);
    m_pGsModel.reset();
    m_pFileData.reset();
    m_pUnitsFormatter.reset();
}

CTqRecentlyErased* CTqDatabaseImpl::GetRecentlyErased() const
{
    return m_pRecentlyErased.get();
}

CTqDatabaseHistory* CTqDatabaseImpl::GetDatabaseHistory() const
{
    return m_pHistory.get();
}

OdGsView* CTqDatabaseImpl::GetGsView(const OdDbObjectId& viewport) const
{
    const CTqDocumentImpl* pDocument = documentOf(this);
    const CTqDisplayDeviceImpl* pDevice = pDocument ? pDocument->GetTqDisplayDevice() : nullptr;
    if (!pDevice)
        return nullptr;
    for (int i = 0; i < pDevice->GetViewCount(); ++i) {
        OdGsView* pView = pDevice->GetView(i);
        OdGsClientViewInfo info;
        pView->clientViewInfo(info);
        if (info.viewportObjectId == viewport)
            return pView;
    }
    return nullptr;
}

void CTqDatabaseImpl::SetFileData(const CTqFileData& data)
{
    const bool bWasLocked = m_pFileData->IsLocked();
    const CTqString oldName = m_pFileData->GetFileName();
    if (bWasLocked && oldName != data.GetFileName())
        m_pFileData->Lock(false);   // else the old file would stay locked for good
    *m_pFileData = data;
    if (bWasLocked && !m_pFileData->GetFileName().isEmpty())
        m_pFileData->Lock(true);
}

bool CTqDatabaseImpl::IsNewDrawing() const
{
    return m_bSavedWhileNew || m_pFileData->GetFileName().isEmpty()
           || m_pFileData->GetFileType() < 0;
}

void CTqDatabaseImpl::SetVariablesDefault()
{
    const OdResBufPtr pMeasurement = getSysVar(kMeasurementName);
    const OdInt16 measurement = pMeasurement->getInt16();
    if (measurement != OdDb::kEnglish && measurement != OdDb::kMetric)
        return;
    const bool bMetric = measurement == OdDb::kMetric;
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, readOnly, family, metricDefault, \
                          imperialDefault, ...)                                      \
    m_##NAME.m_value = bMetric ? metricDefault : imperialDefault;
#include <TqSysVarTable.inc>
}

bool CTqDatabaseImpl::LockFile(bool bLock)
{
    return m_pFileData->Lock(bLock);
}

OdString CTqDatabaseImpl::getFilename() const
{
    const CTqString fileName = m_pFileData->GetFileName();
    if (fileName.isEmpty())
        return CTqDatabase::getFilename();
    return fileName;
}

int CTqDatabaseImpl::BlockPurge(OdDbObjectId id, bool bBlock)
{
    if (bBlock)
        m_blockedPurge.insert(id);
    else
        m_blockedPurge.erase(id);
    return TqResult::kSuccess;
}

namespace {

bool IsUserTimerOn(const OdDbDatabase* pDb)
{
    return pDb->headerValue(L"USRTIMER")->getInt16() != 0;
}

} // namespace

OdTimeStamp CTqDatabaseImpl::getElapsedTime()
{
    if (IsUserTimerOn(this))
        m_timerElapsed = OdTimeStamp(OdTimeStamp::kInitUniversalTime) - m_timerStart;
    return m_timerElapsed;
}

void CTqDatabaseImpl::setUSRTIMER(bool bOn)
{
    // A second "off" must not move the frozen time, nor a second "on" take
    // the running time back to the last frozen one.
    if (IsUserTimerOn(this) == bOn)
        return;
    CTqDatabase::setUSRTIMER(bOn);
    const OdTimeStamp now(OdTimeStamp::kInitUniversalTime);
    if (bOn) {
        odDbSetTDUSRTIMER(*this, now);
        m_timerStart = now - m_timerElapsed;
    } else {
        m_timerElapsed = now - m_timerStart;
    }
}

void CTqDatabaseImpl::ResetTime()
{
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    if (!pDocument || pDocument->baseDatabase() != this)
        return;
    const OdTimeStamp now(OdTimeStamp::kInitUniversalTime);
    odDbSetTDUSRTIMER(*this, now);
    m_timerStart = now;
    m_timerElapsed.setToZero();
}

bool IsZoomCommand(const CTqString& name)
{
    return name.find(L"INTELLIZOOM") >= 0 || name.find(L"INTELLI3DMOUSE") >= 0;
}

bool IsPanCommand(const CTqString& name)
{
    return name.find(L"PAN") >= 0 || name.find(L"INTELLI3DMOUSE") >= 0;
}

bool IsViewCommand(const CTqString& name)
{
    return IsZoomCommand(name) || IsPanCommand(name);
}

bool IsLayerCommand(const CTqString& name)
{
    return name.find(L"LAYER") >= 0;
}

namespace {

// The record of a command's start in its undo group: the command name and
// the direction it is replayed in next (true: undo).
constexpr OdInt16 kCommandGroupCode = 4097;

void WriteCommandRecord(OdDbDwgFiler* pFiler, const CTqString& name, bool bUndo)
{
    pFiler->wrClass(OdDbDatabase::desc());
    pFiler->wrInt16(kCommandGroupCode);
    pFiler->wrString(name);
    pFiler->wrBool(bUndo);
}

} // namespace

// UndoGrouping: with UNDOCTL bit 0x10 a run of view commands is one undo
// step (a zoom right after a zoom adds nothing at all), with bit 0x20 a run
// of layer commands; every other command opens a group of its own.
void CTqDatabaseImpl::StartUndoRecord(const CTqString& commandName)
{
    const short undoCtl = getUNDOCTL();
    const CTqString& last = m_lastUndoCommandName;
    bool bNewGroup = true;
    if ((undoCtl & 0x10) != 0 && IsViewCommand(commandName) && IsViewCommand(last)) {
        if (IsZoomCommand(commandName) && IsZoomCommand(last))
            return;
        bNewGroup = false;
    } else if ((undoCtl & 0x20) != 0 && IsLayerCommand(commandName) && IsLayerCommand(last)) {
        bNewGroup = false;
    }
    if (bNewGroup) {
        // What is written while the kit opens the group is gathered and
        // shown in one batch; the command window's own setting is put back
        // afterwards, whatever the kit does.
        CTqCommandWindowBase* pCommandWindow = GetTqCommandWindow();
        const CTqCommandWindowContext* pLine =
            pCommandWindow ? pCommandWindow->GetContext() : nullptr;
        const bool bWasPostponed = pLine && pLine->IsPostponed();
        if (pLine)
            pCommandWindow->EnablePostponedOutput(true);
        const auto restore = qScopeGuard([pLine, pCommandWindow, bWasPostponed] {
            if (pLine)
                pCommandWindow->EnablePostponedOutput(bWasPostponed);
        });
        startUndoRecord();
    }
    assertWriteEnabled(false, true);
    if (OdDbDwgFiler* pFiler = undoFiler())
        WriteCommandRecord(pFiler, commandName, true);
    m_lastUndoCommandName = commandName;
}

// The wide literal of a variable's name.
#define TQ_WIDE_NAME(text) L"" text

// A setter computes whether the value is valid by the variable's rule and
// hands it, with the variable's pair of database-reactor notifications, to
// the framework's generic change; false means refused.
#define TQ_DATABASE_SETTER(NAME, text, type, rule)                                         \
    bool CTqDatabaseImpl::set##NAME(type value)                                             \
    {                                                                                       \
        const bool bValid = CTqVariableRules::Accepts(value, rule);                         \
        return CTqVariableFramework::set_impl(                                              \
            m_##NAME, std::move(value), this, TQ_WIDE_NAME(text), bValid,                   \
            &CTqDatabaseReactor::headerSysVar_##NAME##_WillChange,                          \
            &CTqDatabaseReactor::headerSysVar_##NAME##_Changed);                            \
    }
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, readOnly, family, metricDefault,      \
                          imperialDefault, rule, persistence, converter, special, owner)     \
    TQ_DRAWING_ACCESSORS_##owner(id, NAME, text, type, (rule))
#define TQ_DRAWING_ACCESSORS_none(id, NAME, text, type, rule) \
    type CTqDatabaseImpl::get##NAME() const                   \
    {                                                         \
        return m_##NAME.m_value;                              \
    }                                                         \
    TQ_DATABASE_SETTER(NAME, text, type, rule)
// Command and document state: each variable reads and sets through its
// hooks (TqDatabaseImplState.h), which compute it from the document, the
// undo state or the file record where those answer it.
#define TQ_DRAWING_ACCESSORS_state(id, NAME, text, type, rule)                                \
    type CTqDatabaseImpl::get##NAME() const                                                   \
    {                                                                                         \
        return NTqDrawingState::stateValue<id>(this, m_##NAME.m_value);                       \
    }                                                                                         \
    bool CTqDatabaseImpl::set##NAME(type value)                                               \
    {                                                                                         \
        const bool bValid = CTqVariableRules::Accepts(value, rule);                           \
        return NTqDrawingState::stateSet<id>(                                                 \
            m_##NAME, std::move(value), this, TQ_WIDE_NAME(text), bValid,                     \
            &CTqDatabaseReactor::headerSysVar_##NAME##_WillChange,                            \
            &CTqDatabaseReactor::headerSysVar_##NAME##_Changed);                              \
    }
// Kept in the drawing's own dictionaries; the stored value is the default.
#define TQ_DRAWING_ACCESSORS_dictionary(id, NAME, text, type, rule)                      \
    type CTqDatabaseImpl::get##NAME() const                                               \
    {                                                                                     \
        return CTqDictionaryVariables::Get(this, TQ_WIDE_NAME(text), m_##NAME.m_value);   \
    }                                                                                     \
    bool CTqDatabaseImpl::set##NAME(type value)                                           \
    {                                                                                     \
        const bool bValid = CTqVariableRules::Accepts(value, rule);                       \
        return CTqDictionaryVariables::Set(this, TQ_WIDE_NAME(text), value, bValid);      \
    }
#define TQ_SYSVAR_quasi(id, NAME, text, code, type, readOnly, family, metricDefault, \
                        imperialDefault, rule, ...)                                   \
    type CTqDatabaseImpl::get##NAME() const                                           \
    {                                                                                 \
        return NTqDrawingState::QuasiValue(m_##NAME, this);                           \
    }                                                                                 \
    TQ_DATABASE_SETTER(NAME, text, type, (rule))
#include <TqSysVarTable.inc>
#undef TQ_DATABASE_SETTER
#undef TQ_DRAWING_ACCESSORS_none
#undef TQ_DRAWING_ACCESSORS_state
#undef TQ_DRAWING_ACCESSORS_dictionary

namespace {

// The first record code of the program's own; the kit's records of the
// database use the codes below.
constexpr OdInt16 kFirstProgramCode = 4096;
// The kit's record after which pending events are handled.
constexpr OdInt16 kKitEventsCode = 5;

// Whether drawings open as separate top-level windows, by the current
// profile's system preferences; off without them.
bool IsTopLevelMode()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
    const CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    return pSystem && pSystem->GetTopLevelMode();
}

// A recorded value, read the way it was written.
template <typename T>
T ReadValue(OdDbDwgFiler* pFiler)
{
    CTqResBufVariant value(0);
    value.Read(pFiler);
    return value.operator T();
}

} // namespace

void CTqDatabaseImpl::applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
    // The first command after any undo or redo opens a group of its own.
    m_lastUndoCommandName = CTqString();
    const OdUInt64 position = pFiler->tell();
    const OdInt16 code = pFiler->rdInt16();
    if (code < kFirstProgramCode || pClass != OdDbDatabase::desc()) {
        pFiler->seek(static_cast<OdInt64>(position), OdDb::kSeekFromStart);
        CTqDatabase::applyPartialUndo(pFiler, pClass);
        // After the kit's record 5 pending events are handled before its
        // next record, unless drawings have top-level windows of their own.
        if (code == kKitEventsCode && !IsTopLevelMode())
            QCoreApplication::processEvents();
        return;
    }
    if (code == kCommandGroupCode) {
        const CTqString name = pFiler->rdString();
        const bool bUndo = pFiler->rdBool();
        // Undoing a whole block names no command step by step.
        const CTqDbExtension* pExtension = GetTqDbExtension();
        CTqSystemServices* pServices = GetTqSystemServices();
        if (pServices && !(pExtension && pExtension->IsUndoingBlock(this))) {
            const char* pattern = bUndo ? "\nUndo %1" : "\nRedo %1";
            pServices->Write(CTqString(
                QCoreApplication::translate("CTqDatabaseImpl", pattern).arg(name.toQString())));
        }
        assertWriteEnabled(false, true);
        if (OdDbDwgFiler* pReverse = undoFiler())
            WriteCommandRecord(pReverse, name, !bUndo);
        return;
    }
    const CTqVariableFramework::ReplayScope replay(code);
    if (CTqRefEditUndo::IsOwnCode(code)) {
        CTqRefEditUndo::Replay(this, code, pFiler);
        return;
    }
    switch (code) {
    // The kit header values the drawing records itself.
    case 4505:
        setUCSORG(ReadValue<OdGePoint3d>(pFiler));
        break;
    case 4506:
        setUCSXDIR(ReadValue<OdGeVector3d>(pFiler));
        break;
    case 4507:
        setUCSYDIR(ReadValue<OdGeVector3d>(pFiler));
        break;
    case 4647:
        setDWGCODEPAGE(ReadValue<OdCodePageId>(pFiler));
        break;
    case 4648:
        setTDUCREATE(ReadValue<OdDbDate>(pFiler));
        break;
    case 4649:
        setTDUUPDATE(ReadValue<OdDbDate>(pFiler));
        break;
    case 4650:
        setTDINDWG(ReadValue<OdDbDate>(pFiler));
        break;
    case 4651:
        setTDUSRTIMER(ReadValue<OdDbDate>(pFiler));
        break;
    case 4652:
        setPSTYLEMODE(ReadValue<bool>(pFiler));
        break;
    case 4653:
        setPUCSORG(ReadValue<OdGePoint3d>(pFiler));
        break;
    case 4654:
        setPUCSXDIR(ReadValue<OdGeVector3d>(pFiler));
        break;
    case 4655:
        setPUCSYDIR(ReadValue<OdGeVector3d>(pFiler));
        break;
#define TQ_REPLAY_DATABASE(id, NAME, type)    \
    case id:                                  \
        set##NAME(ReadValue<type>(pFiler));   \
        break;
#define TQ_REPLAY_HOST(id, NAME, type, Class)                                      \
    case id:                                                                       \
        (CTqVariableFramework::HostAppServices().*(&Class::set##NAME))(            \
            ReadValue<type>(pFiler));                                              \
        break;
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, ...) TQ_REPLAY_DATABASE(id, NAME, type)
    // The read-only taken-over variables are the kit's to restore.
#define TQ_SYSVAR_quasi(id, NAME, text, code, type, readOnly, ...) \
    TQ_REPLAY_QUASI_##readOnly(id, NAME, type)
#define TQ_REPLAY_QUASI_false(id, NAME, type) TQ_REPLAY_DATABASE(id, NAME, type)
#define TQ_REPLAY_QUASI_true(id, NAME, type)
#define TQ_SYSVAR_app(id, NAME, text, code, type, ...) \
    TQ_REPLAY_HOST(id, NAME, type, CTqHostAppServices)
    // Through the kit's accessors: the typed setters where the program
    // overrides them, the kit's own plain setters of VerticalApplicationsMode
    // and PersistentUndoMode, which restore only the kit's field.
#define TQ_SYSVAR_kit(id, NAME, text, code, type, ...) \
    TQ_REPLAY_HOST(id, NAME, type, OdDbHostAppServices)
#include <TqSysVarTable.inc>
#undef TQ_REPLAY_DATABASE
#undef TQ_REPLAY_HOST
#undef TQ_REPLAY_QUASI_false
#undef TQ_REPLAY_QUASI_true
    default:
        // Codes without a case of their own carry nothing to restore.
        break;
    }
}

bool CTqDatabaseImpl::setLASTPOINTImpl(const OdGePoint3d& point)
{
    m_LASTPOINT.m_value = point;
    return true;
}

void CTqDatabaseImpl::addReactor(OdDbDatabaseReactor* pReactor) const
{
    CTqDatabase::addReactor(pReactor);
    if (auto* pTqReactor = dynamic_cast<CTqDatabaseReactor*>(pReactor)) {
        if (std::find(m_tqReactors.begin(), m_tqReactors.end(), pTqReactor) == m_tqReactors.end())
            m_tqReactors.push_back(pTqReactor);
    }
}

void CTqDatabaseImpl::removeReactor(OdDbDatabaseReactor* pReactor) const
{
    CTqDatabase::removeReactor(pReactor);
    if (auto* pTqReactor = dynamic_cast<CTqDatabaseReactor*>(pReactor))
        m_tqReactors.erase(std::remove(m_tqReactors.begin(), m_tqReactors.end(), pTqReactor),
                           m_tqReactors.end());
}

// -- saving -----------------------------------------------------------------

namespace {

QString saveText(const char* text)
{
    return QCoreApplication::translate("CTqDatabase", text);
}

// The kit's DWG version numbers start at 16; anything older is written as
// the newest.
constexpr int kOldestVersion = 16;

QString cleaned(const CTqString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path.toQString()));
}

// Makes the file's data reach the disk before it replaces anything.
bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bSynced = ::fsync(fd) == 0;
    ::close(fd);
    return bSynced;
}

// What the database hook held before a save changed it for the kit's write.
struct HookValues
{
    OdString fileName;
    bool bSuppressEvents = false;
};

class CTqFileSystemSaveOpener : public CTqSaveFileOpener
{
public:
    OdSmartPtr<OdStreamBuf> Open(const OdString& path) override
    {
        return OdWrFileBuf::createObject(path);
    }
};

CTqSaveFileOpener* s_pSaveFileOpener = nullptr;

CTqSaveFileOpener& saveFileOpener()
{
    static CTqFileSystemSaveOpener s_fileSystem;
    return s_pSaveFileOpener ? *s_pSaveFileOpener : s_fileSystem;
}

void reportSaveFailure(const QString& target, const QString& reason)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(saveText("The drawing could not be saved to %1: %2")
                                           .arg(QDir::toNativeSeparators(target), reason)));
}

// Takes the target's lock for the save. The drawing's own lock goes first,
// as the target may be the drawing's own file. When another session holds
// the target, the own lock comes back, the user is told, and the answer is
// false.
bool claimTarget(CTqFileData& target, CTqFileData& own)
{
    const bool bOwnWasLocked = own.IsLocked();
    if (bOwnWasLocked)
        own.Lock(false);
    if (target.IsLockedByOther()) {
        if (bOwnWasLocked)
            own.Lock(true);
        if (CTqSystemServices* pServices = GetTqSystemServices()) {
            CTqHostAppServices* pHost = pServices->GetHostAppServices();
            pServices->MessageBox(
                CTqString(saveText("%1 exists and is open\nfor editing in another session or "
                                   "by another user\nand cannot be replaced.")
                              .arg(target.GetFileName().toQString())),
                pHost ? CTqString(pHost->program()) : CTqString(), 64);
        }
        return false;
    }
    target.Lock(true);
    return true;
}

// The files a save touches: the drawing goes to the temporary file first,
// and the old target is copied to the backup before it is replaced.
struct SavePaths
{
    QString target;
    QString temporary;
    QString backup;
};

// The paths for a save into targetPath; a temporary file left by an earlier
// save that broke off is removed.
SavePaths prepareSavePaths(const QString& targetPath)
{
    const QFileInfo targetInfo(targetPath);
    const QString folder = targetInfo.exists() ? targetInfo.canonicalPath()
                                               : targetInfo.absolutePath();
    SavePaths paths;
    paths.target = targetPath;
    paths.backup = QDir::toNativeSeparators(
        folder + QLatin1Char('/') + targetInfo.completeBaseName() + QStringLiteral(".bak"));
    paths.temporary = targetPath + QStringLiteral(".tmp");
    if (QFileInfo(paths.temporary).isFile())
        QFile::remove(paths.temporary);
    return paths;
}

// The version the target's format is written in; 0 for a format that has
// none.
int versionToWrite(const CTqFileData& target)
{
    const int fileType = target.GetFileType();
    if (fileType == CTqFileData::kNative)
        return target.GetNativeVersion();
    if (fileType >= 0 && fileType <= CTqFileData::kStandards && fileType != CTqFileData::kDwf
        && fileType != CTqFileData::kShp)
        return target.GetDwgVersion() < kOldestVersion ? OdDb::kDHL_CURRENT
                                                       : target.GetDwgVersion();
    return 0;
}

// Tells the editor's reactors that the save begins; the kernel's reactors
// also learn the format and version, and any of them may veto.
void announceSave(OdEditorImpl& editor, OdDbDatabase* pDb, const QString& targetPath,
                  int fileType, int version)
{
    CTqEditor::AllowVeto(editor.reactors());
    editor.fire_beginSave(pDb, OdString(targetPath));
    for (const OdEditorReactorPtr& pReactor : editor.reactors()) {
        if (auto* pKernelReactor = dynamic_cast<CTqEditorReactor*>(pReactor.get()))
            pKernelReactor->beginSaveEx(pDb, OdString(targetPath), fileType, version);
    }
}

// Writes the drawing through the kit (DWG, DXF and binary DXF) into the
// temporary file and syncs it; false with the reason in failure.
bool writeKitFile(OdDbDatabase* pDb, int fileType, int version, const SavePaths& paths,
                  CTqHostAppServices* pHost, QString& failure)
{
    const OdDb::SaveType saveType = fileType == CTqFileData::kDxf ? OdDb::kDxf
        : fileType == CTqFileData::kBinaryDxf                    ? OdDb::kDxb
                                                                 : OdDb::kDwg;
    const bool bThumbnail = saveType == OdDb::kDwg && pHost && pHost->getRASTERPREVIEW();
    const int precision = pHost ? pHost->getDXFPREC() : 16;
    OdStreamBufPtr pFile = saveFileOpener().Open(OdString(paths.temporary));
    // The kit writes the temporary file but the drawing belongs to the
    // target, and the save events are ours to fire.
    CTqDbExtension* pHook = GetTqDbExtension();
    const HookValues kept = pHook ? HookValues{pHook->ActualWriteFileName(),
                                               pHook->SuppressWriteFileEvents()}
                                  : HookValues{};
    const auto restoreHook = qScopeGuard([&] {
        if (pHook) {
            pHook->ActualWriteFileName() = kept.fileName;
            pHook->SuppressWriteFileEvents() = kept.bSuppressEvents;
        }
    });
    if (pHook) {
        pHook->ActualWriteFileName() = OdString(paths.target);
        pHook->SuppressWriteFileEvents() = true;
    }
    const OdDbDatabaseSummaryInfoPtr pSummary = oddbGetSummaryInfo(pDb);
    pSummary->setLastSavedBy(CTqUtilsBase::getUserName());
    oddbPutSummaryInfo(pSummary.get());
    pDb->writeFile(pFile.get(), saveType, static_cast<OdDb::DwgVersion>(version), bThumbnail,
                   precision);
    pFile.release();
    const bool bWritten = syncFile(paths.temporary);
    if (!bWritten)
        failure = saveText("the file could not be written to the disk");
    return bWritten;
}

// Why the kit could not write, in the user's terms. The kit names the file
// it writes, the temporary one, which the user never chose: the target
// stands in its place. Where the kit says no more than the file's name, its
// description of the error is the reason.
QString kitFailure(const OdError& error, const SavePaths& paths)
{
    QString reason = error.context().toQString();
    reason.replace(paths.temporary, paths.target);
    if (reason.isEmpty() || reason == paths.target)
        return error.description().toQString();
    return reason;
}

// Writes the drawing in the target's format into the temporary file; false
// with the reason in failure. A kit error is a failure like any other.
bool writeTemporaryFile(CTqDatabaseImpl* pDb, int fileType, int version, const SavePaths& paths,
                        QString& failure)
{
    bool bWritten = false;
    CTqHostAppServices* pHost =
        GetTqSystemServices() ? GetTqSystemServices()->GetHostAppServices() : nullptr;
    CTqIO* pIO = GetTqSystemServices() ? GetTqSystemServices()->GetTqIO() : nullptr;
    const CTqString tempPath(paths.temporary);
    try {
        switch (fileType) {
        case CTqFileData::kDrawing:
        case CTqFileData::kDxf:
        case CTqFileData::kBinaryDxf:
        case CTqFileData::kTemplate:
        case CTqFileData::kStandards:
            bWritten = writeKitFile(pDb, fileType, version, paths, pHost, failure);
            break;
        case CTqFileData::kNative:
            bWritten = pIO && pIO->WriteVYRFile(pDb, tempPath, version);
            break;
        case CTqFileData::kDwf:
            bWritten = pIO && pIO->WriteDWFFile(pDb, tempPath);
            break;
        case CTqFileData::kShp:
            bWritten = pIO && pIO->WriteSHPFile(pDb, tempPath);
            break;
        case CTqFileData::kCollada:
            bWritten = pIO && pHost && (pHost->getDEBUGMODE2() & 1)
                && pIO->WriteCOLLADAFile(pDb, tempPath);
            break;
        default:
            break;
        }
        if (!bWritten && failure.isEmpty())
            failure = saveText("this format cannot be written");
    } catch (const OdError& error) {
        bWritten = false;
        failure = kitFailure(error, paths);
    }
    return bWritten;
}

// Puts the written temporary file in the target's place, after copying the
// old target to the backup unless bNoBackup; false with the reason in
// failure.
bool replaceTarget(const SavePaths& paths, bool bNoBackup, QString& failure)
{
    if (!bNoBackup && QFileInfo(paths.target).isFile()) {
        // A copy: the old file stays where it is until the new one replaces
        // it in one step.
        QFile::remove(paths.backup);
        if (!QFile::copy(paths.target, paths.backup))
            failure = saveText("the backup file could not be made");
    }
    if (!failure.isEmpty())
        return false;
    if (::rename(QFile::encodeName(paths.temporary).constData(),
                 QFile::encodeName(paths.target).constData())
        == 0)
        return true;
    failure = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Writes the drawing into the temporary file and puts it in the target's
// place. The editor's reactors learn how it ended; after a failure the
// temporary file is gone, the target unchanged, and the reason on the
// command line.
bool writeAndReplace(CTqDatabaseImpl* pDb, CTqFileData& target, const SavePaths& paths,
                     int version, bool bNoBackup, const OdEditorImplPtr& pEditor)
{
    QString failure;
    const bool bWritten = writeTemporaryFile(pDb, target.GetFileType(), version, paths, failure);
    target.Lock(false);
    bool bSaved = false;
    if (bWritten && QFileInfo(paths.temporary).isFile())
        bSaved = replaceTarget(paths, bNoBackup, failure);
    if (bSaved) {
        pDb->SetTitled(true);
        if (!pEditor.isNull())
            pEditor->fire_saveComplete(pDb, OdString(paths.target));
    } else {
        QFile::remove(paths.temporary);
        reportSaveFailure(paths.target, failure);
        if (!pEditor.isNull())
            pEditor->fire_abortSave(pDb);
    }
    return bSaved;
}

} // namespace

void CTqDatabaseImpl::SetSaveFileOpener(CTqSaveFileOpener* pOpener)
{
    s_pSaveFileOpener = pOpener;
}

bool CTqDatabaseImpl::SaveFile(const CTqFileData* pData, bool bNoBackup)
{
    const CTqIncrementalTimerHelper timing("CTqDatabaseImpl::SaveFile");
    CTqFileData* pOwn = GetFileData();
    // A read-only drawing is saved only under another name; names are
    // compared as the file system compares them. It stays read-only, and its
    // file unlocked, until such a save has succeeded: after a failed one a
    // plain save must still not write over the file opened read-only.
    if (pOwn->IsReadOnly()
        && (!pData || cleaned(pData->GetFileName()) == cleaned(pOwn->GetFileName())))
        return false;
    CTqFileData target(pData ? *pData : *pOwn);
    const QString targetPath = target.GetFileName().toQString();
    if (targetPath.isEmpty())
        return false;
    if (!claimTarget(target, *pOwn))
        return false;

    bool bSaved = false;
    // On every way out, a veto and an exception among them, the target is
    // released and the drawing's own file locked again: anew, as a rename may
    // have replaced it. A read-only drawing's file stays unlocked.
    const auto settleLocks = qScopeGuard([&] {
        target.Lock(false);
        if (!pOwn->IsReadOnly())
            pOwn->Lock(true);
    });

    const SavePaths paths = prepareSavePaths(targetPath);
    const int fileType = target.GetFileType();
    const int version = versionToWrite(target);
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor.isNull())
        announceSave(*pEditor, this, targetPath, fileType, version);

    if (!pEditor.isNull() && CTqEditor::IsVeto(pEditor->reactors()))
        pEditor->fire_abortSave(this);
    else
        bSaved = writeAndReplace(this, target, paths, version, bNoBackup, pEditor);

    if (pData && bSaved)
        AdoptSavedFile(*pData);
    return bSaved;
}

void CTqDatabaseImpl::AdoptSavedFile(const CTqFileData& saved)
{
    m_bSavedWhileNew = IsNewDrawing();
    CTqFileData* pOwn = GetFileData();
    *pOwn = saved;
    OdRxSystemServices* pSystem = odrxSystemServices();
    const bool bWritable = pSystem && pSystem->accessFile(pOwn->GetFileName(), Oda::kFileWrite);
    pOwn->SetReadOnly(!bWritable);
}

void CTqDatabaseImpl::ReleaseGraphics()
{
    if (m_pGsModel)
        m_pGsModel->Clear(this);
}
