#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocumentRequest.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqString.h>

#include <kit/OdDbObject.h>
#include <kit/OdDbXrefGraphNode.h>
#include <kit/OdResBuf.h>
#include <kit/OdSmartPtr.h>
#include <kit/OdTypes.h>

#include <QCoreApplication>
#include <QString>

#include <vector>

class CTqDocument;
class CTqDocumentImpl;
class OdDbDatabase;
class QWidget;

// The open drawings of the program, in opening order, with the active one,
// their document numbers and the reactors told of every step of a
// document's life. The list holds the one long-lived reference of each
// document; the active document is always listed or null.
//
// Reactors are told in registration order. A reactor removed during a
// notification hears nothing more of it; one added during a notification
// hears the next one. Removal only empties the entry; entries are dropped
// when a notification starts while none runs, so nested notifications
// never see the array shift under them.
class TQ_EXPORT CTqDocumentManagerImpl : public CTqDocumentManager
{
    Q_DECLARE_TR_FUNCTIONS(CTqDocumentManagerImpl)

public:
    CTqDocumentManagerImpl();
    // Lets the remaining documents go without the close sequence: their
    // drawings are detached quietly so that no document and drawing keep
    // each other alive.
    ~CTqDocumentManagerImpl() override;

    CTqDocumentManagerImpl(const CTqDocumentManagerImpl&) = delete;
    CTqDocumentManagerImpl& operator=(const CTqDocumentManagerImpl&) = delete;

    CTqDocumentImpl* NewDocument(const CTqString& templatePath, unsigned long modeOrRequest,
                                 const OdString& text, const CTqString& fileName) override;
    CTqDocument* OpenDocument(const CTqString& path, OdCodePageId* pCodePage,
                              unsigned long modeOrRequest, const OdString& password) override;
    // The steps every new document goes through before its drawing comes:
    // DocumentCreateStarted, the smallest free number, the end of the list,
    // OnCreate. The opening of drawings builds on it.
    CTqDocumentImpl* CreateDocument();

    // The close sequence (a null document does nothing). Closing the active
    // document asks the editor's reactors first (beginClose); a veto sends
    // closeAborted to them and leaves the document open and active.
    void CloseDocument(CTqDocument* pDocument) override;
    CTqDocument* GetActiveDocument() override { return m_pActiveDocument; }
    // Both return the document active before; a document that is not
    // listed (or a window of none) changes nothing.
    CTqDocument* SetActiveDocument(CTqDocument* pDocument) override;
    CTqDocument* SetActiveDocument(QWidget* pWindow) override;
    OdUInt16 GetDocumentCount() const override;
    // Null for an index at or past the count.
    CTqDocument* GetDocumentByIndex(unsigned short index) const override;
    CTqDocument* GetDocumentByTqNumber(unsigned short number) const override;
    // The first document whose drawing's file is name. Names compare as the
    // file system does: exactly, letter case included. An empty name finds
    // no document, not the first drawing never saved.
    CTqDocument* GetDocumentByFileName(const CTqString& name) const override;
    CTqDocument* GetTqDocument(const OdDbDatabase* pDb) const override;
    // Adding a registered reactor again changes nothing. Not owned: a
    // reactor removes itself before it goes.
    void AddReactor(CTqDocumentManagerReactor* pReactor) override;
    void RemoveReactor(CTqDocumentManagerReactor* pReactor) override;
    CTqDocumentIteratorPtr CreateDocumentIterator() const override;
    virtual CTqDocument* SetActiveDocumentImpl(CTqDocument* pDocument);
    virtual CTqDocument* SetActiveDocumentImpl(QWidget* pWindow);
    void OnIdle() override;

    // The smallest number no listed document has.
    short GetFreeTqNumber() const;
    // A new document whose drawing could not be made goes again, unless a
    // single-document session keeps using the active one.
    void CancelDocumentCreation(CTqDocumentImpl* pDocumentImpl, CTqDocument* pDocument);
    // Closes every document, the last opened first.
    void Destroy() override;
    // Every open document's command-line output keeps at most lines lines
    // (clamped as a new document clamps the preference).
    void SetOutputMaxLineCount(int lines) override;

    using DocumentNotification = void (CTqDocumentManagerReactor::*)(CTqDocument*);
    using NamedNotification = void (CTqDocumentManagerReactor::*)(CTqDocument*,
                                                                  const CTqString&);
    using OpenNotification = void (CTqDocumentManagerReactor::*)(CTqDocument*, const CTqString&,
                                                                 int, int);
    using FlagNotification = void (CTqDocumentManagerReactor::*)(bool);
    // Tells every reactor, in turn, each notification that is given.
    void DoReactorCall(CTqDocument* pDocument, DocumentNotification pDocumentCall,
                       NamedNotification pNamedCall, OpenNotification pOpenCall,
                       const CTqString& name, int codePage, int openFlags,
                       FlagNotification pFlagCall, bool bFlag);

    void Fire_DocumentCreateStarted(CTqDocument* pDocument);
    void Fire_DocumentCreated(CTqDocument* pDocument);
    void Fire_DocumentToBeDestroyed(CTqDocument* pDocument);
    void Fire_DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName);
    void Fire_DatabaseAttached(CTqDocument* pDocument);
    void Fire_DatabaseDetached(CTqDocument* pDocument);
    void Fire_DocumentToBeActivated(CTqDocument* pDocument);
    void Fire_DocumentToBeDeactivated(CTqDocument* pDocument);
    void Fire_DocumentActivated(CTqDocument* pDocument);
    void Fire_DocumentCreateCanceled(CTqDocument* pDocument);
    void Fire_DocumentBecameCurrent(CTqDocument* pDocument);
    void Fire_DocumentPreOpen(CTqDocument* pDocument, const CTqString& path, int codePage,
                              int openFlags);

    // The document's drawing's file name; empty without a drawing.
    static CTqString DocumentFileName(const CTqDocument* pDocument);

    // Looks for the files of the drawing's external references and of its
    // PDF and DGN underlays, while the current profile asks for it, and
    // posts one information box to the main window when some are missing;
    // not again until the next OpenDocument call. Unresolved references
    // shown nowhere (no insertion, or all on frozen layers) are loaded on
    // the way. The drawing's DBMOD is what it was before: the check is no
    // change of the drawing.
    void CheckAndReportXrefFileNotFound(OdSmartPtr<CTqDatabase> pDb) override;
    // Whether a reference below pNode, at any depth, has no file. Every
    // reference is looked at, also after one was loaded.
    bool CheckXRefsFileNotFound(OdSmartPtr<OdDbXrefGraphNode> pNode);
    // Whether a definition in the named-objects dictionary entry
    // dictionaryName has a file that is not found.
    bool CheckUnderlaysFileNotFound(OdSmartPtr<CTqDatabase> pDb, const char* dictionaryName);

private:
    // The document's first command, "._DOCINIT", with its values; the
    // answer of the run.
    OdResBufPtr SendDocumentStart(CTqDocument* pDocument, const OdResBufPtr& pValues);
    // False, with a box naming it, when path is something other than a
    // regular file (a pipe, a device, a folder); true when it is one or is
    // missing.
    static bool IsOpenableFile(const CTqString& path);
    // Reads the drawing at path into the request's document (the call back
    // of the document's first command).
    CTqDocument* ReadIntoDocument(const CTqString& path, OdCodePageId* pCodePage,
                                  const CTqDocumentRequest& request, const OdString& password);
    // Recovers the drawing at path (format by suffix, else by its first
    // bytes); the report goes to "<drawing>.adt" while AUDITCTL asks for it.
    CTqDatabasePtr RecoverFile(const CTqString& path, int openFlags, const OdString& password,
                               CTqDocument* pDocument);
    // Makes or loads the drawing of the request's document.
    CTqDocumentImpl* CreateIntoDocument(const CTqString& templatePath,
                                        const CTqDocumentRequest& request,
                                        const CTqString& fileName);
    // Whether a send's answer says the document started.
    bool Started(const OdResBufPtr& pResult) const;

    // Makes a listed document the active one, telling the reactors; the
    // previously active document.
    CTqDocument* ActivateListed(CTqDocument* pDocument);
    template <class Call>
    void FanOut(Call call);
    int IndexOf(const CTqDocument* pDocument) const;
    CTqDocumentImpl* ImplAt(std::size_t index) const;

    std::vector<OdSmartPtr<CTqDocument>> m_documents;
    std::vector<CTqDocumentManagerReactor*> m_reactors;   // null: removed meanwhile
    int m_nNotificationDepth = 0;
    CTqDocument* m_pActiveDocument = nullptr;
    // A missing-reference report was posted during the open under way.
    bool m_bXrefReportPosted = false;
};

// The active document as the shell's document class; null when none is
// open.
TQ_EXPORT CTqDocumentImpl* ACTIVE_DOCUMENTIMPL();

// The file an image, PDF or DGN definition shows, as found (else as the
// drawing names it); empty for any other object.
OdString getSourceFile(OdSmartPtr<OdDbObject> pDefinition);
