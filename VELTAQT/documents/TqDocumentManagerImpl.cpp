#include "TqDocumentManagerImpl.h"

#include "TqDatabaseImpl.h"
#include "TqDocumentImpl.h"
#include "TqDocumentIteratorImpl.h"
#include "commands/TqSendCommand.h"
#include "docwindows/TqDocumentTabBar.h"
#include "docwindows/TqDrawingTabCtrl.h"

#include <kernel/TqCustomEvent.h>
#include <kernel/TqAuditInfoOnlyToFile.h>
#include <kernel/TqEditor.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqExtensionNotify.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFileFormat.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesOpenSave.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqModule.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDgnDefinition.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbPdfDefinition.h>
#include <kit/OdDbRasterImageDef.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbXRefMan.h>
#include <kit/OdDbXrefGraph.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStreamBuf.h>
#include <kit/OdTimeStamp.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>

namespace {

// FILETABSTATE's value of a session without host services.
constexpr short kDefaultFileTabState = 1;
// The drawing tabs choose the document that follows a closed one.
constexpr short kTabsChooseNext = 1;

CTqHostAppServices* hostAppServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

short fileTabState()
{
    CTqHostAppServices* pHost = hostAppServices();
    return pHost ? pHost->getFILETABSTATE() : kDefaultFileTabState;
}

// The drawing tab bar over the document area; null while the area shows
// no strip.
CTqDocumentTabBar* drawingTabBar()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    QWidget* pArea = pFrame ? pFrame->GetWorkspace() : nullptr;
    auto* pStrip = pArea ? pArea->findChild<CTqDrawingTabCtrl*>() : nullptr;
    return pStrip ? pStrip->GetTabBar() : nullptr;
}

bool isSingleDocumentSession()
{
    CTqHostAppServices* pHost = hostAppServices();
    return pHost && pHost->getSDI();
}

// Every listed document is one the manager made.
CTqDocumentImpl* implOf(CTqDocument* pDocument)
{
    return static_cast<CTqDocumentImpl*>(pDocument);
}

// Asks the editor's reactors whether the active drawing may close; true
// when one vetoed, after every program reactor heard closeAborted.
bool closeVetoed(OdDbDatabase* pDb)
{
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor)
        return false;
    CTqEditor::AllowVeto(pEditor->reactors());
    pEditor->fire_beginClose(pDb);
    if (!CTqEditor::IsVeto(pEditor->reactors()))
        return false;
    for (const OdEditorReactorPtr& pReactor : pEditor->reactors()) {
        if (auto* pTqReactor = dynamic_cast<CTqEditorReactor*>(pReactor.get()))
            pTqReactor->closeAborted(pDb);
    }
    return true;
}

CTqDatabaseImpl* databaseOf(const CTqDocument* pDocument)
{
    return pDocument ? dynamic_cast<CTqDatabaseImpl*>(pDocument->baseDatabase()) : nullptr;
}

const CTqFileData* fileDataOf(const CTqDocument* pDocument)
{
    const CTqDatabaseImpl* pDb = databaseOf(pDocument);
    return pDb ? pDb->GetFileData() : nullptr;
}

// The kernel's file record has no second flag that keeps a lock beyond the
// close; read-only drawings never took one.
void releaseFileLock(const CTqDocument* pDocument)
{
    CTqDatabaseImpl* pDb = databaseOf(pDocument);
    const CTqFileData* pFileData = pDb ? pDb->GetFileData() : nullptr;
    if (!pFileData || pFileData->IsReadOnly())
        return;
    // False only when this session held no lock on the file: nothing to give
    // back then, and the close goes on either way.
    pDb->LockFile(false);
}

} // namespace

CTqDocumentManagerImpl::CTqDocumentManagerImpl() = default;

CTqDocumentManagerImpl::~CTqDocumentManagerImpl()
{
    // The reactors may be gone already; nobody is told of this clean-up.
    m_reactors.clear();
    m_pActiveDocument = nullptr;
    for (const OdSmartPtr<CTqDocument>& pDocument : m_documents) {
        CTqDocumentImpl* pImpl = implOf(pDocument.get());
        pImpl->DetachDatabase();
        pImpl->ForgetDocumentManager();
    }
    m_documents.clear();
}

CTqDocumentImpl* CTqDocumentManagerImpl::CreateDocument()
{
    const OdSmartPtr<CTqDocumentImpl> pDocument = CTqDocumentImpl::Create(this);
    Fire_DocumentCreateStarted(pDocument.get());
    pDocument->SetTqNumber(GetFreeTqNumber());
    m_documents.emplace_back(pDocument);
    pDocument->OnCreate();
    return pDocument.get();
}

void CTqDocumentManagerImpl::CloseDocument(CTqDocument* pDocument)
{
    if (!pDocument)
        return;

    const bool bWasActive = pDocument == m_pActiveDocument;
    if (bWasActive) {
        if (closeVetoed(pDocument->baseDatabase()))
            return;
        Fire_DocumentToBeDeactivated(pDocument);
    }

    releaseFileLock(pDocument);

    // Asked before the drawing leaves: its tab goes with it. Without the
    // strip the last opened drawing follows.
    const bool bTabsChoose = fileTabState() == kTabsChooseNext;
    CTqDocument* pTabCandidate = nullptr;
    if (bTabsChoose) {
        if (CTqDocumentTabBar* pTabs = drawingTabBar())
            pTabCandidate = pTabs->getNextDocument(pDocument);
    }

    Fire_DocumentToBeDestroyed(pDocument);
    const CTqString fileName = DocumentFileName(pDocument);

    // Alive until every reactor heard of its end.
    OdSmartPtr<CTqDocument> pKeep;
    if (IndexOf(pDocument) >= 0) {
        pKeep = pDocument;
        implOf(pDocument)->OnDestroy();
        // Looked up again: a reactor told of the detached drawing may have
        // changed the list.
        const int index = IndexOf(pDocument);
        if (index >= 0)
            m_documents.erase(m_documents.begin() + index);
    }

    CTqDocument* pNewActive = nullptr;
    if (bWasActive) {
        // A reactor may have closed the candidate meanwhile.
        if (bTabsChoose && pTabCandidate && pTabCandidate != pDocument
            && IndexOf(pTabCandidate) >= 0)
            pNewActive = pTabCandidate;
        else if (!m_documents.empty())
            pNewActive = m_documents.back().get();
        m_pActiveDocument = pNewActive;
    }

    Fire_DocumentDestroyed(pDocument, fileName);

    if (pNewActive) {
        Fire_DocumentToBeActivated(pNewActive);
        Fire_DocumentActivated(pNewActive);
        Fire_DocumentBecameCurrent(pNewActive);
    }
}

CTqDocument* CTqDocumentManagerImpl::SetActiveDocument(CTqDocument* pDocument)
{
    return SetActiveDocumentImpl(pDocument);
}

CTqDocument* CTqDocumentManagerImpl::SetActiveDocument(QWidget* pWindow)
{
    return SetActiveDocumentImpl(pWindow);
}

CTqDocument* CTqDocumentManagerImpl::SetActiveDocumentImpl(CTqDocument* pDocument)
{
    if (m_pActiveDocument && m_pActiveDocument == pDocument)
        return m_pActiveDocument;
    if (IndexOf(pDocument) < 0)
        return m_pActiveDocument;

    CTqDocument* pPrevious = ActivateListed(pDocument);
    // A reactor may have closed it meanwhile.
    if (IndexOf(pDocument) >= 0)
        implOf(pDocument)->GetTqUserIO()->Fire_BeginQuiescentState();
    return pPrevious;
}

CTqDocument* CTqDocumentManagerImpl::SetActiveDocumentImpl(QWidget* pWindow)
{
    if (m_pActiveDocument && implOf(m_pActiveDocument)->GetDocumentWindow() == pWindow)
        return m_pActiveDocument;
    const auto found = std::find_if(m_documents.begin(), m_documents.end(),
                                    [pWindow](const OdSmartPtr<CTqDocument>& pDocument) {
                                        return implOf(pDocument.get())->GetDocumentWindow()
                                               == pWindow;
                                    });
    if (!pWindow || found == m_documents.end())
        return m_pActiveDocument;

    return ActivateListed(found->get());
}

CTqDocument* CTqDocumentManagerImpl::ActivateListed(CTqDocument* pDocument)
{
    CTqDocument* pPrevious = m_pActiveDocument;
    if (pPrevious)
        Fire_DocumentToBeDeactivated(pPrevious);
    Fire_DocumentToBeActivated(pDocument);
    m_pActiveDocument = pDocument;
    Fire_DocumentActivated(pDocument);
    Fire_DocumentBecameCurrent(pDocument);
    return pPrevious;
}

OdUInt16 CTqDocumentManagerImpl::GetDocumentCount() const
{
    return static_cast<OdUInt16>(m_documents.size());
}

CTqDocument* CTqDocumentManagerImpl::GetDocumentByIndex(unsigned short index) const
{
    return index < m_documents.size() ? m_documents[index].get() : nullptr;
}

CTqDocument* CTqDocumentManagerImpl::GetDocumentByTqNumber(unsigned short number) const
{
    const short wanted = static_cast<short>(number);
    for (const OdSmartPtr<CTqDocument>& pDocument : m_documents) {
        if (pDocument->GetTqNumber() == wanted)
            return pDocument.get();
    }
    return nullptr;
}

CTqDocument* CTqDocumentManagerImpl::GetDocumentByFileName(const CTqString& name) const
{
    // A drawing never saved has no file name; no file is it.
    if (name.isEmpty())
        return nullptr;
    for (const OdSmartPtr<CTqDocument>& pDocument : m_documents) {
        // Exactly: on this file system "a.dwg" and "A.dwg" are two drawings.
        if (pDocument->baseDatabase() && DocumentFileName(pDocument.get()) == name)
            return pDocument.get();
    }
    return nullptr;
}

CTqDocument* CTqDocumentManagerImpl::GetTqDocument(const OdDbDatabase* pDb) const
{
    for (const OdSmartPtr<CTqDocument>& pDocument : m_documents) {
        if (pDocument->baseDatabase() == pDb)
            return pDocument.get();
    }
    return nullptr;
}

void CTqDocumentManagerImpl::AddReactor(CTqDocumentManagerReactor* pReactor)
{
    if (pReactor && std::find(m_reactors.begin(), m_reactors.end(), pReactor) == m_reactors.end())
        m_reactors.push_back(pReactor);
}

void CTqDocumentManagerImpl::RemoveReactor(CTqDocumentManagerReactor* pReactor)
{
    if (!pReactor)
        return;
    std::replace(m_reactors.begin(), m_reactors.end(), pReactor,
                 static_cast<CTqDocumentManagerReactor*>(nullptr));
}

CTqDocumentIteratorPtr CTqDocumentManagerImpl::CreateDocumentIterator() const
{
    OdSmartPtr<CTqDocumentIteratorImpl> pIterator =
        OdRxObjectImpl<CTqDocumentIteratorImpl>::createObject();
    pIterator->Init(&m_documents);
    return pIterator;
}

void CTqDocumentManagerImpl::OnIdle()
{
    // By index: idle work may close documents.
    for (std::size_t i = 0; i < m_documents.size(); ++i)
        implOf(m_documents[i].get())->OnIdle();
}

short CTqDocumentManagerImpl::GetFreeTqNumber() const
{
    std::set<short> numbers;
    for (const OdSmartPtr<CTqDocument>& pDocument : m_documents)
        numbers.insert(pDocument->GetTqNumber());
    short free = 0;
    for (short number : numbers) {
        if (number != free)
            break;
        ++free;
    }
    return free;
}

void CTqDocumentManagerImpl::CancelDocumentCreation(CTqDocumentImpl* pDocumentImpl,
                                                    CTqDocument* /*pDocument*/)
{
    if (isSingleDocumentSession() && m_pActiveDocument)
        return;
    Fire_DocumentCreateCanceled(pDocumentImpl);
    CloseDocument(pDocumentImpl);
}

void CTqDocumentManagerImpl::Destroy()
{
    for (std::size_t i = m_documents.size(); i-- > 0;) {
        // A reactor may have closed more than the one asked for.
        if (i < m_documents.size())
            CloseDocument(m_documents[i].get());
    }
}

void CTqDocumentManagerImpl::SetOutputMaxLineCount(int lines)
{
    for (const OdSmartPtr<CTqDocument>& pDocument : m_documents)
        implOf(pDocument.get())->SetOutputMaxLineCount(lines);
}

int CTqDocumentManagerImpl::IndexOf(const CTqDocument* pDocument) const
{
    if (!pDocument)
        return -1;
    for (std::size_t i = 0; i < m_documents.size(); ++i) {
        if (m_documents[i].get() == pDocument)
            return static_cast<int>(i);
    }
    return -1;
}

template <class Call>
void CTqDocumentManagerImpl::FanOut(Call call)
{
    if (m_nNotificationDepth == 0) {
        m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), nullptr),
                         m_reactors.end());
    }
    struct DepthScope
    {
        explicit DepthScope(int& depth) : m_depth(depth) { ++m_depth; }
        ~DepthScope() { --m_depth; }
        int& m_depth;
    } scope(m_nNotificationDepth);

    // By index and afresh each time: a reactor may add (told from the next
    // notification on) or remove (told nothing more) reactors.
    const std::size_t count = m_reactors.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (CTqDocumentManagerReactor* pReactor = m_reactors[i])
            call(pReactor);
    }
}

void CTqDocumentManagerImpl::DoReactorCall(CTqDocument* pDocument,
                                           DocumentNotification pDocumentCall,
                                           NamedNotification pNamedCall,
                                           OpenNotification pOpenCall, const CTqString& name,
                                           int codePage, int openFlags,
                                           FlagNotification pFlagCall, bool bFlag)
{
    FanOut([&](CTqDocumentManagerReactor* pReactor) {
        if (pDocumentCall)
            (pReactor->*pDocumentCall)(pDocument);
        if (pNamedCall)
            (pReactor->*pNamedCall)(pDocument, name);
        if (pOpenCall)
            (pReactor->*pOpenCall)(pDocument, name, codePage, openFlags);
        if (pFlagCall)
            (pReactor->*pFlagCall)(bFlag);
    });
}

#define TQ_FIRE_DOCUMENT(Notification)                                                    \
    void CTqDocumentManagerImpl::Fire_##Notification(CTqDocument* pDocument)              \
    {                                                                                     \
        FanOut([pDocument](CTqDocumentManagerReactor* pReactor) {                         \
            pReactor->Notification(pDocument);                                            \
        });                                                                               \
    }

TQ_FIRE_DOCUMENT(DocumentCreateStarted)
TQ_FIRE_DOCUMENT(DocumentCreated)
TQ_FIRE_DOCUMENT(DocumentToBeDestroyed)
TQ_FIRE_DOCUMENT(DatabaseAttached)
TQ_FIRE_DOCUMENT(DatabaseDetached)
TQ_FIRE_DOCUMENT(DocumentToBeActivated)
TQ_FIRE_DOCUMENT(DocumentToBeDeactivated)
TQ_FIRE_DOCUMENT(DocumentActivated)
TQ_FIRE_DOCUMENT(DocumentCreateCanceled)
TQ_FIRE_DOCUMENT(DocumentBecameCurrent)

#undef TQ_FIRE_DOCUMENT

void CTqDocumentManagerImpl::Fire_DocumentDestroyed(CTqDocument* pDocument,
                                                    const CTqString& fileName)
{
    DoReactorCall(pDocument, nullptr, &CTqDocumentManagerReactor::DocumentDestroyed, nullptr,
                  fileName, 0, 0, nullptr, false);
}

void CTqDocumentManagerImpl::Fire_DocumentPreOpen(CTqDocument* pDocument, const CTqString& path,
                                                  int codePage, int openFlags)
{
    FanOut([&](CTqDocumentManagerReactor* pReactor) {
        pReactor->DocumentPreOpen(pDocument, path, codePage, openFlags);
    });
}

CTqString CTqDocumentManagerImpl::DocumentFileName(const CTqDocument* pDocument)
{
    const CTqFileData* pFileData = fileDataOf(pDocument);
    return pFileData ? pFileData->GetFileName() : CTqString();
}

CTqDocumentImpl* ACTIVE_DOCUMENTIMPL()
{
    return dynamic_cast<CTqDocumentImpl*>(ACTIVE_DOCUMENT());
}

// -- missing external references ----------------------------------------------

namespace {

// The current profile's choice; without profiles, the preference's default
// (on).
bool missingReferencesReported()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    return !pSystem || pSystem->GetReportMissingXRefsEnabled();
}

// Whether nothing shows the reference: no insertion of it, or every one on
// a frozen layer. Only its own insertions count, not those of blocks that
// hold one.
bool shownNowhere(const OdDbBlockTableRecord& block)
{
    const std::vector<OdDbObjectId> shown = OdDbXRefMan::shownBlocks(block.database());
    return std::find(shown.begin(), shown.end(), block.objectId()) == shown.end();
}

// The main window's widget; null before there is one.
QWidget* mainWindow()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr) {
        if (QWidget* pWidget = pFrame->GetQWidget())
            return pWidget;
    }
    return GetTqMainWindow();
}

} // namespace

OdString getSourceFile(OdSmartPtr<OdDbObject> pDefinition)
{
    if (const OdDbRasterImageDefPtr pImage = OdDbRasterImageDef::cast(pDefinition.get()))
        return pImage->activeFileName();
    if (const OdDbPdfDefinitionPtr pPdf = OdDbPdfDefinition::cast(pDefinition.get()))
        return pPdf->getActiveFileName();
    if (const OdDbDgnDefinitionPtr pDgn = OdDbDgnDefinition::cast(pDefinition.get()))
        return pDgn->getActiveFileName();
    return OdString();
}

void CTqDocumentManagerImpl::CheckAndReportXrefFileNotFound(OdSmartPtr<CTqDatabase> pDb)
{
    if (pDb.isNull() || !missingReferencesReported())
        return;
    // Loading a reference marks its block, which counts as a change; the
    // user changed nothing, and a change made before the check must stay.
    const auto modifiedBefore = pDb->getDBMOD();
    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(pDb.get(), graph, false);
    const bool bXrefsMissing = CheckXRefsFileNotFound(graph.rootNode());
    pDb->setDBMOD(modifiedBefore);
    const bool bPdfMissing = CheckUnderlaysFileNotFound(pDb, "ACAD_PDFDEFINITIONS");
    const bool bDgnMissing = CheckUnderlaysFileNotFound(pDb, "ACAD_DGNDEFINITIONS");
    if (!(bXrefsMissing || bPdfMissing || bDgnMissing) || m_bXrefReportPosted)
        return;
    m_bXrefReportPosted = true;
    // Without a main window nobody would free the message: none is made.
    if (QWidget* pWindow = mainWindow()) {
        auto* pText = new QString(QCoreApplication::translate(
            "CTqDatabase", "One or more externally referenced documents could not be loaded."));
        QCoreApplication::postEvent(
            pWindow, new CTqCustomEvent(CTqCustomEvent::kMissingReferences, nullptr, pText));
    }
}

bool CTqDocumentManagerImpl::CheckXRefsFileNotFound(OdSmartPtr<OdDbXrefGraphNode> pNode)
{
    if (pNode.isNull())
        return false;
    for (int i = 0; i < pNode->numOut(); ++i) {
        const OdSmartPtr<OdDbXrefGraphNode> pChild(pNode->out(i));
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pChild->btrId().openObject().get());
        if (pBlock.isNull())
            continue;
        OdDb::XrefStatus status = pChild->xrefStatus();
        // A reference nothing shows is not loaded with its drawing; it
        // counts as missing only when loading it now fails. One that loads
        // is checked further like any loaded one, and so are the ones after
        // it.
        if (status == OdDb::kXrfUnresolved && shownNowhere(*pBlock)
            && OdDbXRefMan::load(pBlock.get()) == eOk)
            status = OdDb::kXrfResolved;
        if (status == OdDb::kXrfFileNotFound || status == OdDb::kXrfUnresolved)
            return true;
        if (CheckXRefsFileNotFound(pChild))
            return true;
    }
    return false;
}

bool CTqDocumentManagerImpl::CheckUnderlaysFileNotFound(OdSmartPtr<CTqDatabase> pDb,
                                                        const char* dictionaryName)
{
    if (pDb.isNull())
        return false;
    const OdDbDictionaryPtr pNamedObjects =
        OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
    const OdDbDictionaryPtr pDefinitions =
        pNamedObjects.isNull()
            ? OdDbDictionaryPtr()
            : OdDbDictionary::cast(pNamedObjects->getAt(OdString::fromUtf8(dictionaryName),
                                                        OdDb::kForRead).get());
    if (pDefinitions.isNull())
        return false;
    CTqSystemServices* pServices = GetTqSystemServices();
    constexpr int kXrefHint = 5;
    for (auto pIt = pDefinitions->newIterator(); !pIt->done(); pIt->next()) {
        const OdString source = getSourceFile(pIt->getObject());
        const CTqString found =
            pServices ? pServices->FindFile(CTqString(source), false, pDb.get(), kXrefHint)
                      : CTqString();
        if (!QFileInfo(found.toQString()).isFile())
            return true;
    }
    return false;
}

// -- opening and making drawings ----------------------------------------------

namespace {

constexpr int kOpenFlagRecover = 1;
constexpr int kOpenFlagReadOnly = 2;

// The modes of OpenDocument and NewDocument that are passed on to the
// document's first command, "._DOCINIT".
constexpr int kOpenByPath = 41;
constexpr int kNewDrawing = 42;
constexpr int kReadIntoDocument = 43;
constexpr int kMakeIntoDocument = 44;

// No request record lies in the first page of memory: a value there that
// is no mode is a mistake of the caller, not an address.
constexpr unsigned long kFirstAddress = 4096;

// A mode value stands for a request with the mode as its flags; false for
// a value that is neither a mode nor an address.
bool decodeRequest(unsigned long modeOrRequest, unsigned long lastMode,
                   CTqDocumentRequest& request)
{
    if (modeOrRequest > lastMode) {
        if (modeOrRequest < kFirstAddress)
            return false;
        request = *reinterpret_cast<const CTqDocumentRequest*>(modeOrRequest);
        return true;
    }
    request = CTqDocumentRequest();
    request.mode = static_cast<int>(modeOrRequest);
    request.flags = request.mode;
    return true;
}

bool isOneOf(int mode, std::initializer_list<int> modes)
{
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

OdResBufPtr value(int type)
{
    return OdResBuf::newRb(type);
}

// Appends one value to the list that ends at pLast.
void append(OdResBufPtr& pLast, const OdResBufPtr& pItem)
{
    pLast->setNext(pItem.get());
    pLast = pItem;
}

void appendInt16(OdResBufPtr& pLast, int number)
{
    OdResBufPtr pItem = value(OdResBuf::kRtInt16);
    pItem->setInt16(static_cast<OdInt16>(number));
    append(pLast, pItem);
}

void appendInt32(OdResBufPtr& pLast, int number)
{
    OdResBufPtr pItem = value(OdResBuf::kRtInt32);
    pItem->setInt32(number);
    append(pLast, pItem);
}

void appendText(OdResBufPtr& pLast, const OdString& text)
{
    OdResBufPtr pItem = value(OdResBuf::kRtString);
    pItem->setString(text);
    append(pLast, pItem);
}

// The head of a "._DOCINIT" list: the command and its mode.
OdResBufPtr startList(int mode, OdResBufPtr& pLast)
{
    OdResBufPtr pHead = value(OdResBuf::kRtString);
    pHead->setString(OD_T("._DOCINIT"));
    pLast = pHead;
    appendInt16(pLast, mode);
    return pHead;
}

int numberOf(const CTqDocument* pDocument)
{
    return pDocument ? pDocument->GetTqNumber() : -1;
}

} // namespace

bool CTqDocumentManagerImpl::Started(const OdResBufPtr& pResult) const
{
    return !pResult.isNull()
        && (pResult->restype() == TqResult::kSuccess || pResult->restype() == OdResBuf::kRtNone);
}

OdResBufPtr CTqDocumentManagerImpl::SendDocumentStart(CTqDocument* pDocument,
                                                      const OdResBufPtr& pValues)
{
    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);
    return TqSendCommand(true, pDocument, &data, pValues);
}

bool CTqDocumentManagerImpl::IsOpenableFile(const CTqString& path)
{
    // Reading a pipe or a device waits until someone writes to it, and the
    // program with it. A missing file is the reader's to report.
    const QFileInfo file(path.toQString());
    if (!file.exists() || file.isFile())
        return true;
    if (CTqSystemServices* pServices = GetTqSystemServices()) {
        pServices->MessageBox(
            CTqString(QCoreApplication::translate(
                          "CTqDocumentManager",
                          "\"%1\" is not a drawing file: only a regular file can be opened.")
                          .arg(QDir::toNativeSeparators(file.filePath()))),
            CTqString(QCoreApplication::translate("CTqDocumentManager", "Open Drawing")), 0);
    }
    return false;
}

CTqDocument* CTqDocumentManagerImpl::OpenDocument(const CTqString& path, OdCodePageId* pCodePage,
                                                  unsigned long modeOrRequest,
                                                  const OdString& password)
{
    m_bXrefReportPosted = false;
    CTqDocumentRequest request;
    if (!decodeRequest(modeOrRequest, 3, request))
        return nullptr;
    if (!IsOpenableFile(path))
        return nullptr;
    int mode = request.mode;
    if (mode == kReadIntoDocument)
        return ReadIntoDocument(path, pCodePage, request, password);
    if (!isOneOf(mode, {0, 1, 2, 3, 32, 33, 34, 35, 36, 37, 45}))
        return nullptr;

    CTqDocument* pDocument = request.pDocument;
    CTqDocument* pPrevious = nullptr;
    bool bCreated = false;
    const bool bReuse = isSingleDocumentSession() && m_pActiveDocument;
    if (isOneOf(mode, {0, 1, 2, 3, 32, 34, 35, 36, 45})) {
        pPrevious = m_pActiveDocument;
        if (bReuse) {
            pDocument = m_pActiveDocument;
            // The active document takes the drawing: 0 and 32 become 33, 1
            // and 36 become 37, 2, 34 and 35 become 35, 3 becomes 39, 45
            // stays. The document's first command opens 39 by its path like
            // the others.
            mode = isOneOf(mode, {1, 3, 36}) ? ((mode & 15) | 37) : ((mode & 15) | 33);
        } else {
            const OdSmartPtr<CTqDocumentImpl> pNew = CTqDocumentImpl::Create(this);
            Fire_DocumentCreateStarted(pNew.get());
            TqNotifyExtensionInterface(2, path);
            pNew->SetTqNumber(GetFreeTqNumber());
            m_documents.emplace_back(pNew);
            pNew->OnCreate();
            pDocument = pNew.get();
            bCreated = true;
        }
    }
    if (!pDocument)
        return nullptr;

    OdResBufPtr pLast;
    OdResBufPtr pList;
    if (mode <= 3) {
        pList = startList(kOpenByPath, pLast);
        appendInt32(pLast, numberOf(pPrevious));
        appendInt32(pLast, request.passThrough);
        appendInt32(pLast, pCodePage ? static_cast<int>(*pCodePage) : -1);
        appendInt32(pLast, request.flags);
        appendText(pLast, password);
        appendText(pLast, OdString());
        appendText(pLast, path);
        appendInt16(pLast, request.placeholder);
    } else {
        pList = startList(mode, pLast);
        appendInt32(pLast, numberOf(pPrevious));
        appendInt32(pLast, request.passThrough);
        if (!path.isEmpty())
            appendText(pLast, path);
        // The input still waiting in the drawing that was active goes on in
        // the new one, after its first command.
        auto* pPreviousImpl = dynamic_cast<CTqDocumentImpl*>(pPrevious);
        CTqExpressionParser* pPending =
            pPreviousImpl ? pPreviousImpl->GetTqInputPointManager()->GetParameterParser()
                          : CTqExpressionParser::GetStaticExpressionParser();
        if (pPending) {
            if (const OdResBufPtr pRest = pPending->GetBuffer())
                append(pLast, pRest->cloneChain());
            pPending->SetBuffer(OdResBufPtr(), false);
            pPending->SetHiddenCommandAllowed(true);
            auto* pOwner = dynamic_cast<CTqDocumentImpl*>(pPending->GetTqDocument());
            const bool bScript = pOwner && pOwner->IsScriptActive();
            if (auto* pTarget = dynamic_cast<CTqDocumentImpl*>(pDocument))
                pTarget->GetTqScriptEngine()->SetActive(bScript);
        }
    }

    const OdResBufPtr pResult = SendDocumentStart(pDocument, pList);
    if (Started(pResult)) {
        if (request.mode > 3 || !request.placeholder)
            CheckAndReportXrefFileNotFound(CTqDatabasePtr(databaseOf(pDocument)));
        return pDocument == m_pActiveDocument ? pDocument : nullptr;
    }
    if (bCreated && !bReuse) {
        Fire_DocumentCreateCanceled(pDocument);
        CloseDocument(pDocument);
    }
    return nullptr;
}

namespace {

// The current profile's choice to open every drawing with colour-dependent
// print styles; without profiles, the preference's default (off).
bool colourDependentPrintModeForced()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesOpenSave* pOpenSave = pPreferences ? pPreferences->OpenSave() : nullptr;
    return pOpenSave && pOpenSave->GetForceOpenWithCtbPrintMode();
}

// A drawing that names its print styles (PSTYLEMODE 0) is turned into one
// that prints by colour: the layouts drop their named style tables, the
// entities of model and paper space their style names, and PSTYLEMODE
// becomes 1.
void forceColourDependentPrintMode(OdDbDatabase* pDb)
{
    const OdResBufPtr pMode = pDb->headerValue(OD_T("PSTYLEMODE"));
    if (pMode.isNull() || pMode->getInt16() != 0)
        return;
    OdDbHostAppServices* pHost = pDb->appServices();
    OdDbPlotSettingsValidator* pValidator = pHost ? pHost->plotSettingsValidator() : nullptr;
    const OdDbDictionaryPtr pNamed =
        OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
    const OdDbDictionaryPtr pLayouts =
        pNamed.isNull() ? OdDbDictionaryPtr()
                        : OdDbDictionary::cast(pNamed->getAt(OD_T("ACAD_LAYOUT"),
                                                             OdDb::kForRead).get());
    if (pValidator && !pLayouts.isNull()) {
        for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(); !pIt->done();
             pIt->next()) {
            const OdDbLayoutPtr pLayout =
                OdDbLayout::cast(pIt->objectId().openObject(OdDb::kForWrite).get());
            if (!pLayout.isNull() && !pLayout->getCurrentStyleSheet().isEmpty())
                pValidator->setCurrentStyleSheet(pLayout.get(), OdString());
        }
    }
    for (const OdDbObjectId& spaceId : {pDb->getModelSpaceId(), pDb->getPaperSpaceId()}) {
        const OdDbBlockTableRecordPtr pSpace =
            OdDbBlockTableRecord::cast(spaceId.openObject().get());
        if (pSpace.isNull())
            continue;
        for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbEntityPtr pEntity =
                OdDbEntity::cast(pIt->objectId().openObject(OdDb::kForWrite).get());
            if (!pEntity.isNull() && !pEntity->plotStyleName().isEmpty())
                pEntity->setPlotStyleName(OdDbEntity::kPlotStyleNameById);
        }
    }
    OdResBufPtr pColourDependent = OdResBuf::newRb(OdResBuf::kRtInt16);
    pColourDependent->setInt16(1);
    pDb->setHeaderValue(OD_T("PSTYLEMODE"), pColourDependent.get());
}

} // namespace

CTqDocument* CTqDocumentManagerImpl::ReadIntoDocument(const CTqString& path,
                                                      OdCodePageId* pCodePage,
                                                      const CTqDocumentRequest& request,
                                                      const OdString& password)
{
    auto* pDocument = dynamic_cast<CTqDocumentImpl*>(request.pDocument);
    if (!pDocument)
        return nullptr;
    Fire_DocumentPreOpen(pDocument, path, pCodePage ? static_cast<int>(*pCodePage) : 0,
                         request.flags);

    const CTqDatabasePtr pDb = (request.flags & kOpenFlagRecover)
                                   ? RecoverFile(path, request.flags, password, pDocument)
                                   : CTqDatabase::LoadFile(path, pCodePage, password);
    if (pDb.isNull())
        return nullptr;
    auto* pDbImpl = static_cast<CTqDatabaseImpl*>(pDb.get());
    if (request.flags & kOpenFlagReadOnly) {
        pDbImpl->GetFileData()->SetReadOnly(true);
        pDbImpl->LockFile(false);
    }
    if (request.placeholder)
        pDbImpl->GetFileData()->SetProperty(CTqString(OD_T("placeholder")),
                                            CTqString(OD_T("placeholder")));
    pDocument->AttachDatabase(pDb);
    if (!request.placeholder)
        CheckAndReportXrefFileNotFound(pDb);
    if (!pDocument->baseDatabase())
        return nullptr;
    if (colourDependentPrintModeForced())
        forceColourDependentPrintMode(pDb.get());

    // A document reused by a single-document session only changes drawings.
    if (!(isSingleDocumentSession() && m_pActiveDocument)) {
        Fire_DocumentCreated(pDocument);
        TqNotifyExtensionInterface(3, DocumentFileName(pDocument));
        SetActiveDocumentImpl(static_cast<CTqDocument*>(pDocument));
    }
    if (!request.placeholder)
        CheckAndReportXrefFileNotFound(CTqDatabasePtr(databaseOf(pDocument)));
    return pDocument;
}

CTqDocumentImpl* CTqDocumentManagerImpl::NewDocument(const CTqString& templatePath,
                                                     unsigned long modeOrRequest,
                                                     const OdString& text,
                                                     const CTqString& fileName)
{
    CTqDocumentRequest request;
    if (!decodeRequest(modeOrRequest, 1, request))
        return nullptr;
    const int mode = request.mode;
    if (mode == kMakeIntoDocument)
        return CreateIntoDocument(templatePath, request, fileName);
    if (!isOneOf(mode, {0, 1, 38, 39, 40}))
        return nullptr;

    CTqDocument* pDocument = request.pDocument;
    CTqDocument* pPrevious = nullptr;
    bool bCreated = false;
    const bool bReuse = isSingleDocumentSession() && m_pActiveDocument;
    if (mode != 39) {
        pPrevious = m_pActiveDocument;
        if (bReuse) {
            pDocument = m_pActiveDocument;
        } else {
            pDocument = CreateDocument();
            bCreated = true;
        }
    }
    if (!pDocument)
        return nullptr;

    OdResBufPtr pLast;
    OdResBufPtr pList;
    if (mode <= 1) {
        pList = startList(kNewDrawing, pLast);
        appendInt32(pLast, numberOf(pPrevious));
        appendInt32(pLast, 0);
        appendInt32(pLast, -1);
        appendInt32(pLast, mode);
        appendText(pLast, text);
        appendText(pLast, fileName);
        appendText(pLast, templatePath);
        appendInt16(pLast, 0);
    } else {
        pList = startList(mode, pLast);
        appendInt32(pLast, numberOf(pPrevious));
        appendInt32(pLast, 0);
    }

    const OdResBufPtr pResult = SendDocumentStart(pDocument, pList);
    if (Started(pResult)) {
        return pDocument == m_pActiveDocument ? dynamic_cast<CTqDocumentImpl*>(pDocument)
                                              : nullptr;
    }
    if (bCreated && !bReuse) {
        Fire_DocumentCreateCanceled(pDocument);
        CloseDocument(pDocument);
    }
    return nullptr;
}

CTqDocumentImpl* CTqDocumentManagerImpl::CreateIntoDocument(const CTqString& templatePath,
                                                            const CTqDocumentRequest& request,
                                                            const CTqString& fileName)
{
    auto* pDocument = dynamic_cast<CTqDocumentImpl*>(request.pDocument);
    CTqHostAppServices* pHost = hostAppServices();
    if (!pDocument || !pHost)
        return nullptr;
    const OdDb::MeasurementValue measurement =
        request.flags == 1 ? OdDb::kEnglish : OdDb::kMetric;

    CTqDatabasePtr pDb;
    if (!templatePath.isEmpty()) {
        pDb = CTqDatabase::LoadFile(templatePath, nullptr, OdString());
        if (!pDb.isNull()) {
            OdTimeStamp now;
            now.getUniversalTime();
            OdResBufPtr pNow = value(OdResBuf::kRtDouble);
            pNow->setDouble(now.julianDate());
            pDb->setHeaderValue(OD_T("TDUUPDATE"), pNow.get());
            OdResBufPtr pZero = value(OdResBuf::kRtDouble);
            pZero->setDouble(0.0);
            pDb->setHeaderValue(OD_T("TDINDWG"), pZero.get());
            static_cast<CTqDatabaseImpl*>(pDb.get())->LockFile(false);
        }
    }
    // A template that cannot be read gives the drawing of no template.
    if (pDb.isNull())
        pDb = CTqDatabasePtr(pHost->createDatabase(true, measurement));
    if (pDb.isNull())
        return nullptr;

    OdResBufPtr pStyleMode = value(OdResBuf::kRtInt16);
    pStyleMode->setInt16(pHost->getPSTYLEPOLICY() != 0 ? 1 : 0);
    pDb->setHeaderValue(OD_T("PSTYLEMODE"), pStyleMode.get());
    auto* pDbImpl = static_cast<CTqDatabaseImpl*>(pDb.get());
    CTqFileData* pFile = pDbImpl->GetFileData();
    pFile->SetFileName(fileName.isEmpty() ? CTqFileData::GetAutoName() : fileName);
    pFile->SetFileType(-1);
    pFile->SetReadOnly(false);
    pDocument->AttachDatabase(pDb);
    pDbImpl->SetTitled(false);

    if (!pDocument->baseDatabase())
        return nullptr;
    // A document reused by a single-document session only changes drawings.
    if (!(isSingleDocumentSession() && m_pActiveDocument)) {
        Fire_DocumentCreated(pDocument);
        TqNotifyExtensionInterface(1, DocumentFileName(pDocument));
        SetActiveDocumentImpl(static_cast<CTqDocument*>(pDocument));
    }
    return pDocument;
}

CTqDatabasePtr CTqDocumentManagerImpl::RecoverFile(const CTqString& path, int openFlags,
                                                   const OdString& password,
                                                   CTqDocument* pDocument)
{
    CTqFileData record(path);
    record.SetReadOnly((openFlags & kOpenFlagReadOnly) != 0);
    QString suffix = QFileInfo(path.toQString()).suffix().toLower();
    static const QRegularExpression kKnown(TqTrustedFileSuffixes().join(QLatin1Char('|')),
                                           QRegularExpression::CaseInsensitiveOption);
    QString guessed;
    if (!kKnown.match(suffix).hasMatch() && TqGuessFileFormat(path.toQString(), guessed))
        suffix = guessed;

    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = hostAppServices();
    OdRxSystemServices* pSystem = odrxSystemServices();
    if (!pServices || !pHost || !pSystem)
        return CTqDatabasePtr();
    const CTqFileFormat* pFormat = TqFileFormatForSuffix(suffix);
    if (!pFormat || pFormat->reader != ETqFileReader::kKit)
        return CTqDatabasePtr();   // the other formats have no recovery here
    record.SetFileType(pFormat->recoverType);

    // The report goes to "<drawing>.adt" beside the drawing while AUDITCTL
    // asks for it.
    QFile report;
    if (pHost->getAUDITCTL() != 0)
        TqOpenRecoveryReport(report, path.toQString());
    CTqAuditInfoOnlyToFile audit(report.isOpen() ? &report : nullptr);
    CTqDatabasePtr pDb;
    try {
        const OdSmartPtr<OdStreamBuf> pStream =
            pSystem->createFile(path, Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting);
        pDb = CTqDatabase::cast(pHost->recoverFile(pStream.get(), &audit, password).get());
    } catch (const OdError&) {
        pDb = CTqDatabasePtr();
    }
    if (pDb.isNull())
        pServices->MessageBox(CTqString(QCoreApplication::translate(
                                  "CTqDatabase", "Unable to recover drawing file")),
                              CTqString(QCoreApplication::translate("CTqDatabase",
                                                                    "Recover Drawing")),
                              0);
    report.close();
    pServices->AuditPrintReport(&audit, CTqString());
    pServices->WriteLine(CTqString(), pDocument);
    if (pDb.isNull())
        return pDb;
    // The version as read, which the host's recovery recorded.
    auto* pDbImpl = static_cast<CTqDatabaseImpl*>(pDb.get());
    record.SetDwgVersion(pDbImpl->GetFileData()->GetDwgVersion());
    pDbImpl->SetFileData(record);
    return pDb;
}
