#pragma once

#include <kit/TqExport.h>

#include <renderbase/TqDropTarget.h>

#include <QWidget>

#include <functional>

class CTqDisplayContext;
class CTqDocument;
class CTqSheetTabWidget;
class QAction;
class QDropEvent;
class QMenu;
class QScrollBar;

// The window of one document: the drawing view, the scroll bars that pan
// it and a bottom bar with the layout tabs beside the horizontal bar. Every
// document makes one when it is made and keeps it for its life; the window
// manager puts it into a sub-window of the document area or into a frame of
// its own, which take its title. The document hands it to Qt (deleteLater)
// when it goes and clears its document first, so a late event never reaches
// a destroyed document. Files dropped on it go into its drawing.
class TQ_EXPORT CTqDocumentWindow : public QWidget, public CTqDropTarget
{
    Q_OBJECT
public:
    explicit CTqDocumentWindow(CTqDocument* pDocument);
    // Lets go of the main window's wake-up signal.
    ~CTqDocumentWindow() override;

    CTqDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CTqDocument* pDocument) { m_pDocument = pDocument; }

    // The drawing view's display context; the window's child, made with it.
    CTqDisplayContext* GetDisplayContext() const { return m_pDisplayContext; }
    // The drawing view: the display context's widget.
    QWidget* GetOverallWindow() const;
    CTqSheetTabWidget* GetTabBar() const { return m_pSheetTabWidget; }
    QScrollBar* GetHorizontalScroller() const { return m_pHorizontalScrollBar; }
    QScrollBar* GetVerticalScroller() const { return m_pVerticalScrollBar; }

    // The path last given to setCurrentFile; empty before.
    QString currentFile() const { return m_currentFile; }
    QString userFriendlyCurrentFile() const { return strippedName(m_currentFile); }
    static QString strippedName(const QString& path);
    // Stores the path and titles the window and its frame from it.
    void setCurrentFile(const QString& path, bool bReadOnly);
    // The title text for path: the file name, the whole path or a shortened
    // one, by how many characters of it the user wants (nFullPath), with
    // the modified marker placeholder and the read-only and reference
    // editing marks.
    static QString TitleFor(const QString& path, int nFullPath, bool bReadOnly,
                            const QString& refEditName);

    // Titles the window from its drawing's file and rebuilds the layout tabs.
    void UpdateLayoutTabs();
    // Places the view, the bottom bar and the vertical scroll bar.
    void ArrangeWindows();
    void ShowTabBar(bool bShow);
    void ShowScrollBars(bool bShow);

    // The state a sub-window comes back to from minimised.
    Qt::WindowStates GetSavedWndState() const { return m_savedWindowState; }
    void SetSavedWndState(Qt::WindowStates state) { m_savedWindowState = state; }

    // The value of bar's range at a pixel along it.
    static int PixelPosToRangeValue(QScrollBar* pBar, int pixel);

    // Runs a scroll bar's context menu at a global point and answers the
    // chosen entry (null: dismissed). Empty (the default): the menu runs
    // modally. For tests, which choose without a user.
    using ScrollBarMenuRunner = std::function<QAction*(QMenu* pMenu, const QPoint& global)>;
    static void SetScrollBarMenuRunner(ScrollBarMenuRunner runner);

    // Drops: whether the drag carries something the drawing takes, and the
    // commands that take a dropped file into the drawing.
    bool checkForValidDDEvent(QDropEvent* pEvent);
    void InsertBlock(const QString& path);
    void InsertImage(const QString& path);
    void InsertDGN(const QString& path);
    // A drop on the drawing view, which took the drag to preview it.
    void TakeDrop(QDropEvent* pEvent) override { dropEvent(pEvent); }

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private slots:
    void DisplayScrollBarContextMenu(const QPoint& position);
    void OnHorizontalScrollBarMoved(int value);
    void OnVerticalScrollBarMoved(int value);

private:
    // Pans the document's active view for a new value of the bar of that
    // orientation.
    void Pan(Qt::Orientation orientation, int value);
    void FireFrameMovedOrResized(bool bMoved);

    QString m_currentFile;
    CTqDocument* m_pDocument;
    QWidget* m_pBottomBar = nullptr;
    CTqSheetTabWidget* m_pSheetTabWidget = nullptr;
    QWidget* m_pTabContainer = nullptr;
    CTqDisplayContext* m_pDisplayContext = nullptr;
    QScrollBar* m_pHorizontalScrollBar = nullptr;
    int m_nPreviousHorizontalValue = 500;
    QScrollBar* m_pVerticalScrollBar = nullptr;
    int m_nPreviousVerticalValue = 500;
    Qt::WindowStates m_savedWindowState = Qt::WindowMaximized;
};
