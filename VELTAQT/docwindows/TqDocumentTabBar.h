#pragma once

#include <kit/TqExport.h>

#include "TqLayoutPreviewInterface.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqMenu.h>
#include <kernel/TqModule.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdResBuf.h>

#include <QPointer>
#include <QTabBar>

#include <functional>
#include <vector>

class CTqDocument;
class CTqDrawingPreview;
class CTqFileData;
class CTqMenu;
class QAction;
class QIcon;
class QTimer;

// The cloud name of a drawing kept in cloud storage (the "filename" of the
// file data's "file" properties); empty when it has none.
TQ_EXPORT QString tqGetCloudFilename(const CTqFileData& fileData);

// The row of tabs above the document area, one per open drawing. It mirrors
// the document manager and never acts on a drawing itself: a click, the
// close box, the next/previous keys and every menu entry become commands
// sent to a document. It keeps the tab texts right after saves and commands,
// shows a drawing's path and its layout thumbnails while the pointer rests
// on its tab, and is the thumbnail popup's way to activate a layout.
class TQ_EXPORT CTqDocumentTabBar : public QTabBar,
                                    public CTqDocumentManagerReactor,
                                    public CTqEditorReactor,
                                    public CTqLayoutPreviewInterface
{
    Q_OBJECT
    // The strip lays the tabs out from their size hints and shares the
    // bar's popup and file lookups.
    friend class CTqDrawingTabCtrl;

public:
    // Where the bar and its strip send their commands: the raw flag, the
    // document, the parser settings and the chain; the run's result chain.
    // By default TqSendCommand; a test may listen and answer.
    using CommandSender = std::function<OdResBufPtr(
        bool bRaw, CTqDocument* pDocument, const CTqSystemServices::CTqExpressionParserData* pData,
        const OdResBufPtr& pChain)>;
    // An empty sender restores TqSendCommand.
    static void SetCommandSender(CommandSender sender);
    static OdResBufPtr SendCommand(bool bRaw, CTqDocument* pDocument,
                                   const CTqSystemServices::CTqExpressionParserData* pData,
                                   const OdResBufPtr& pChain);

    // Sends one menu-macro text, hidden commands let through; the run's
    // result code (5000 when it gave none).
    static int SendMacro(CTqDocument* pDocument, const wchar_t* text);

    explicit CTqDocumentTabBar(QWidget* pParent);
    ~CTqDocumentTabBar() override;

    void Init();
    static QString StyleSheetString();
    // Qt's own scroll buttons of the bar get no width: the strip draws its
    // own and clicks these through GetSpinControl.
    void HideSpinControl();
    // Qt's left (1) or right (2) scroll button of the bar; null for others.
    QWidget* GetSpinControl(int n);

    void AddDocumentTab(CTqDocument* pDocument);
    void RemoveDocumentTab(CTqDocument* pDocument);
    void ActivateDocumentTab(CTqDocument* pDocument);
    // The drawing number a tab shows; -1 for an index without a tab.
    // TODO(menus on screen): the module gate forwards to this and to
    // UpdateFilename and UpdateFilenames.
    int GetDocumentNumberByTabIndex(int index) const;
    // The first tab showing that drawing number; -1 when none does.
    int GetTabIndexByDocumentNumber(int number) const;
    // Makes the drawing of that number the active one, by command; nothing
    // for a negative number or the active drawing's own.
    static void ActivateDocumentByDocumentNumber(int number);
    void Update();
    void UpdateMovability();
    bool UpdateFilename(CTqDocument* pDocument);
    // Sets the drawing's tab text (name instead of its file name when not
    // empty), with "*" while it is modified; true when the text was set.
    bool UpdateFilename(CTqDocument* pDocument, const QString& name);
    void UpdateFilenames();
    void OnDirtyEvent();
    // Loads the layout thumbnails of the drawing the popup holds.
    void UpdatePreviewData(CTqDocument* pDocument);
    void TraverseDocument(bool bNext);
    // The drawing to activate when pDocument closes; null for none.
    CTqDocument* getNextDocument(CTqDocument* pDocument);
    bool IsCursorInside() const;
    // A path piece of 10 characters or more shortened to its first six,
    // "~" and its last.
    static CTqString WrapString(CTqString piece);
    // The path as its tool tip shows it: whole up to 100 characters, else
    // with its middle pieces shortened by WrapString.
    static CTqString ToolTipPath(const CTqString& path);

    // The tab under the pointer as last seen, and at the last menu request.
    int GetHoverIndex() const { return m_nHoverIndex; }
    int GetContextIndex() const { return m_nContextIndex; }
    CTqMenu* GetContextMenu() const { return m_pContextMenu; }
    const CTqString& GetToolTipText() const { return m_strToolTip; }

    // CTqDocumentManagerReactor and CTqEditorReactor: the bar's life is Qt's.
    void addRef() override {}
    void release() override {}
    void DocumentCreated(CTqDocument* pDocument) override;
    void DocumentActivated(CTqDocument* pDocument) override;
    void DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName) override;
    void saveComplete(OdDbDatabase* pDb, const OdString& fileName) override;
    void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pContext) override;
    void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext* pContext) override;
    void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pContext) override;

    // CTqLayoutPreviewInterface
    void ActivateLayout(CTqDocument* pDocument, OdString layoutName) override;

public slots:
    void displayFullContextMenu();
    QAction* CreateAction(const QIcon& icon, const QString& text, const char* slot);
    QAction* CreateAction(const QString& text, const char* slot);
    void OnContextMenuLeave();
    void OnTabChanged(int index);
    void OnTabCloseRequest(int index);
    void OnNewDocument();
    void OnNewDocumentWithDrawingFrame();
    void OnOpenDocument();
    void OnSaveDocument();
    void OnSaveAllDocuments();
    void OnSaveAsDocument();
    // Closes the drawing of that number; the close command's result code
    // (-5002 when it was cancelled).
    int CloseDocument(int number);
    void OnCloseDocument();
    void OnCloseAllDocuments();
    void OnCloseOtherDocuments();
    void OnMoveToFirst();
    void OnMoveToLast();
    void AddAllDocuments();
    void OnOpenContainingFolder();
    static void CancelRunningCommand();
    void showToolTip();

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;

private:
    // The popup, made when there is none yet.
    CTqDrawingPreview* EnsurePopup();
    // The drawing's file record and its full path; null and empty for none.
    static CTqFileData* FileDataOf(CTqDocument* pDocument);
    static CTqString FullPathOf(CTqDocument* pDocument);
    // The drawing of the tab at the last menu request; null for none.
    CTqDocument* ContextDocument() const;

    int m_nHoverIndex = -1;
    int m_nContextIndex = -1;
    // Made by Init in the main window, which may go first.
    QPointer<CTqMenu> m_pContextMenu;
    bool m_bPressActivated = false;
    QTimer* m_pToolTipTimer = nullptr;
    CTqString m_strToolTip;
    // The actions of the menu's last filling; the next filling or the
    // menu's closing deletes them, so that openings leave nothing behind.
    std::vector<QPointer<QAction>> m_menuActions;
};
