#include "TqDocumentManagerImpl.h"

#include "TqDatabaseImpl.h"
#include "TqDocumentImpl.h"
#include "TqDocumentIteratorImpl.h"

#include <kernel/TqEditor.h>
#include <kernel/TqFileData.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqModule.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdRxObjectImpl.h>

#include <algorithm>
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

    // The next document the drawing tabs would choose; the main window has
    // no drawing tabs yet, so there is none and the last opened follows.
    const bool bTabsChoose = fileTabState() == kTabsChooseNext;
    CTqDocument* pTabCandidate = nullptr;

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
        if (bTabsChoose && pTabCandidate)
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
        implOf(pDocument)->GetTqUserIOImpl()->Fire_BeginQuiescentState();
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
