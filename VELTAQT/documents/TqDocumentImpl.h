#pragma once

#include <kit/TqExport.h>

#include "TqBEditUIReactor.h"
#include "api/ZPKWrapper.h"
#include "commands/TqCommandDocument.h"
#include "input/TqMainTracker.h"

#include <kernel/TqActionRecorder.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqDeviceReactor.h>
#include <kernel/TqDocument.h>
#include <kernel/TqLISPKernel.h>
#include <kernel/TqScriptEngine.h>
#include <kernel/TqString.h>
#include <kernel/TqUserIO.h>

#include <renderbase/TqInputPointManagerImpl.h>

#include <QTextDocument>

#include <memory>

class CTqDocumentManagerImpl;
class CTqLISPKernelImpl;
class CTqUserIOImpl;
class CTqDisplayDeviceImpl;
class CTqDocumentWindow;
class CTqMainSelectionSet;
class CTqWorkingSelectionSet;
class OdGsView;
class QWidget;

// One open drawing: its command context, its input history, the observer
// of its database, and the owner of its input engine, LISP processor,
// script engine, window and command-line output. Only the document manager
// makes one (create() of its class makes none); it lives as long as the
// manager's list or a caller holds a reference, and OnDestroy marks it
// invalid before the manager lets it go.
//
// The document holds one reference to its database, and the database one
// to the document as its reactor, from AttachDatabase to DetachDatabase;
// OnDestroy breaks that cycle.
class TQ_EXPORT CTqDocumentImpl : public CTqDocument,
                        public CTqCommandDocument,
                        public CTqDatabaseReactor,
                        public CTqLayoutManagerReactor,
                        public CTqDeviceReactor
{
public:
    // The run-time class by hand: the document is an OdRxObject through
    // several bases, so the generic cast of ODRX_DECLARE_MEMBERS cannot
    // apply. rxInit puts a CTqDocumentImplClass into the class dictionary
    // and rxUninit takes it out; the class creates nothing.
    static OdRxClass* s_pDesc;
    static OdRxClass* desc() { return s_pDesc; }
    static void rxInit();
    static void rxUninit();
    OdRxClass* isA() const override;
    // The document itself for its own class, else the first answer of its
    // bases: document, command context, input observer, database observer,
    // layout observer.
    OdRxObject* queryX(const OdRxClass* pProtocolClass) const override;
    // One counter for every base, given by OdRxObjectImpl.
    void addRef() override = 0;
    void release() override = 0;
    OdUInt32 numRefs() const override = 0;

    // The output keeps at least this many and at most that many lines; 100
    // when there is no preference to read.
    static constexpr int kMinOutputLines = 25;
    static constexpr int kMaxOutputLines = 4096;
    static constexpr int kDefaultOutputLines = 100;
    static int ClampOutputLines(int lines);

    // A new document with a reference count of one. pManager is the manager
    // whose list it joins; its notifications go there.
    static OdSmartPtr<CTqDocumentImpl> Create(CTqDocumentManagerImpl* pManager);

    ~CTqDocumentImpl() override;

    CTqDocumentImpl(const CTqDocumentImpl&) = delete;
    CTqDocumentImpl& operator=(const CTqDocumentImpl&) = delete;

    // CTqDocument
    OdDbDatabase* baseDatabase() const override;
    // OdEdCommandContext: the command's drawing.
    OdRxObject* baseDatabase() override;
    // OdEdCommandContext: where a kit command asks its questions, the
    // document's input engine.
    OdEdUserIO* userIO() override { return m_pUserIO.get(); }

    CZPKWrapper* GetTqAPI() { return &m_zpkWrapper; }
    CZPKWrapper* GetZPKWrapper() { return &m_zpkWrapper; }
    CTqUserIOImpl* GetTqUserIOImpl() override;
    CTqUserIO* GetTqUserIO() override { return m_pUserIO.get(); }
    CTqInputPointManagerImpl* GetTqInputPointManager() override
    {
        return m_pUserIO->GetTqInputPointManager();
    }
    const CTqInputPointManagerImpl* GetTqInputPointManager() const override
    {
        return m_pUserIO->GetTqInputPointManager();
    }
    CTqMainSelectionSet* GetTqMainSelectionSet() const override { return m_pMainSelectionSet.get(); }
    CTqSelectionSetImplPrivate* GetTqMainSelection() const override;
    CTqWorkingSelectionSet* GetTqWorkingSelectionSet() const { return m_pWorkingSelectionSet.get(); }
    CTqLISPKernelImpl* GetLISPProcessor() override;
    // Both the kernel's and the command side's engine.
    CTqScriptEngine* GetTqScriptEngine() const override { return m_pScriptEngine.get(); }
    CTqActionRecorder* GetActionRecorder() override { return m_pActionRecorder.get(); }
    CTqMainTracker* GetMainTracker() { return &m_mainTracker; }
    CTqCommandContextImpl* GetTqCommandContext() { return this; }
    CTqDocument* GetTqDocument() override { return this; }

    CTqDocumentWindow* GetTqDocumentWindow() const { return m_pWindow; }
    QWidget* GetDocumentWindow() const override;
    QWidget* GetOverallWindow() const override;

    QTextDocument* GetOutputContent() const override { return &m_outputContent; }
    CTqString GetCommandWindowHistory() const override;
    // The records of the commands run, oldest first: one list for the whole
    // program, each record turning itself into a line of text.
    std::vector<CTqHistoryObject*> GetHistory() const override;
    CTqString& GetExecutionString() override { return m_executionString; }
    const CTqString& GetExecutionString() const { return m_executionString; }

    bool IsValid() const override { return !m_bDestroyed; }
    bool IsInsideCommand() const { return IsCommandActive(); }
    bool IsInsideModelessOperation() const override { return m_bInsideModelessOperation; }
    void SetInsideModelessOperation(bool bInside) { m_bInsideModelessOperation = bInside; }
    bool IsScriptActive() const override;
    // Whether a reference is being edited in place in the drawing.
    bool IsRefeditActive() const override;

    void SetTqNumber(short number) { m_nNumber = number; }

    // The display device exists while a drawing is attached; each attach
    // makes a new one, bound to the window's display context.
    CTqDisplayDeviceImpl* GetTqDisplayDevice() const { return m_pDisplayDevice.get(); }
    // The device's active view; null without a device.
    OdGsView* GetActiveTqView() const override;
    // Ask the device to redraw or to give memory back; nothing without one.
    void Redraw();
    void ShrinkMemory() override;
    void ResetTime() override;

    // Detaches the drawing held before (DatabaseDetached first), then holds
    // pDb, observes it, makes the selection sets and tells the manager's
    // reactors DatabaseAttached. Null only detaches.
    void AttachDatabase(const CTqDatabasePtr& pDb);
    void DetachDatabase();

    // The manager's steps around the document's life.
    void OnCreate();
    void OnDestroy();
    void OnIdle() {}

    // No command runs any more: the layout tabs follow the drawing again.
    void BeginQuiescentState() override;

    // The drawing's reactions (TqDocumentImplReactions.cpp). They mark it
    // changed in DBMOD, the question closing asks by: 4 for every header
    // variable, 1 for an object modified or erased, and 8 besides for a
    // viewport entity. Bits once set stay until a save or a new attach
    // clears them. Besides, a header variable keeps the status bar, the
    // grips, the display device and the input's working plane in step, and
    // DIMSTYLE copies the new style's values into the header; an entity
    // modified or erased keeps the pickfirst set and the extension
    // interface's current entity in step. Notices of another drawing only
    // mark nothing.
    void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name) override;
    void objectAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) override;
    void objectUnAppended(const OdDbDatabase*, const OdDbObject*) override {}
    void objectReAppended(const OdDbDatabase*, const OdDbObject*) override {}
    void objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject) override;
    void objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject, bool erasing) override;
    // Model or paper space became current: the status bar's MODEL button
    // and the toolbars' view-tiles item follow.
    // TODO(TILEMODE in the variable table): the table gives TILEMODE no pair
    // of its own yet, so headerSysVarChanged routes it here.
    void headerSysVar_TILEMODE_WillChange(const OdDbDatabase* pDb);
    void headerSysVar_TILEMODE_Changed(const OdDbDatabase* pDb);

    // The layout manager's reactions, for layouts of this document's drawing
    // only. Leaving a layout empties the pickfirst set, stores the layout's
    // preview when UPDATETHUMBNAIL asks for it (bit 8) and lets the device
    // release the layout's views; a switch gives an empty sheet its viewport
    // and shows the new layout; a rename moves the layout's print
    // configuration to the new name.
    void layoutToBeDeactivated(const OdString& name, const OdDbObjectId& layoutId) override;
    void layoutSwitched(const OdString& name, const OdDbObjectId& layoutId) override;
    void layoutRenamed(const OdString& oldName, const OdString& newName,
                       const OdDbObjectId& layoutId) override;

    // Stores a preview of the layout, at most 256 x 256 pixels, in the
    // layout: the device's current view on the layout's background. Only
    // when UPDATETHUMBNAIL asks for the layout's kind (1 the model, 4 the
    // sheets); nothing for an id that does not open as a layout or without
    // a device that can paint.
    void UpdateThumbNail(const OdDbObjectId& layoutId) override;

    // The entity the extension interface's add-ons last saw changed; null
    // when none is, or it was erased since.
    // TODO(add-on API): kept by the interface itself, with its database
    // hooks, once it exists.
    OdDbObjectId GetCurrentEntity() const { return m_currentEntityId; }
    void SetCurrentEntity(const OdDbObjectId& id) { m_currentEntityId = id; }

    // The most lines the command-line output keeps, clamped to the limits.
    void SetOutputMaxLineCount(int lines);

    // The DBMOD bits the reactions set.
    static constexpr short kModifiedObject = 1;
    static constexpr short kModifiedHeader = 4;
    static constexpr short kModifiedViewport = 8;

    CTqDocumentManagerImpl* GetDocumentManager() const { return m_pManager; }
    // The manager is going before the document: nothing is told any more.
    void ForgetDocumentManager() { m_pManager = nullptr; }

    // Made only through Create (OdRxObjectImpl needs the constructor
    // public).
    explicit CTqDocumentImpl(CTqDocumentManagerImpl* pManager);

private:
    // Adds bit to the attached drawing's DBMOD; nothing for another drawing.
    void MarkModified(const OdDbDatabase* pDb, short bit);
    // Whether pDb is this document's drawing.
    bool IsOwnDatabase(const OdDbDatabase* pDb) const;
    // Every input request's working plane is to be worked out again.
    void InvalidateWorkingPlane();
    // The header takes the values of the dimension style DIMSTYLE names.
    void CopyDimensionStyleToHeader();

    CTqDocumentManagerImpl* m_pManager;   // the list it belongs to; null once it went
    CZPKWrapper m_zpkWrapper;
    std::unique_ptr<CTqMainSelectionSet> m_pMainSelectionSet;   // while a drawing is attached
    std::unique_ptr<CTqWorkingSelectionSet> m_pWorkingSelectionSet;   // the same
    CTqDocumentWindow* m_pWindow = nullptr;   // handed to Qt (deleteLater) at destruction
    std::unique_ptr<CTqUserIO> m_pUserIO;   // the input engine, for the document's whole life
    std::unique_ptr<CTqLISPKernel> m_pLisp;
    bool m_bDestroyed = false;
    bool m_bInsideModelessOperation = false;
    CTqMainTracker m_mainTracker;
    CTqBEditUIReactor m_bEditUIReactor;
    std::unique_ptr<CTqScriptEngine> m_pScriptEngine;
    mutable QTextDocument m_outputContent;   // output, written through const documents too
    CTqString m_executionString;
    std::unique_ptr<CTqActionRecorder> m_pActionRecorder;
    CTqDatabasePtr m_pDatabase;
    std::unique_ptr<CTqDisplayDeviceImpl> m_pDisplayDevice;   // while a drawing is attached
    OdDbObjectId m_currentEntityId;   // see GetCurrentEntity
};

using CTqDocumentImplPtr = OdSmartPtr<CTqDocumentImpl>;
