#pragma once

#include <kit/TqExport.h>

#include <QList>
#include <QObject>
#include <QPointer>

class CTqDocumentWindow;
class CTqWorkspaceImpl;
class QKeyEvent;
class QMainWindow;
class QMdiSubWindow;
class QWidget;

// Holds the drawing windows in one of two modes, fixed when the main window
// is built: as sub-windows of the document area (the main window's central
// widget), or, in top-level mode, each as the central widget of a frame of
// its own. It adds, removes and activates them, says which one became
// active (subWindowActivated; the main window makes its document the
// active one), remembers the last frame's geometry and turns the frames'
// key gestures into commands. The document-manager reactor tells it when.
class TQ_EXPORT CTqDocumentWindowManager : public QObject
{
    Q_OBJECT
public:
    CTqDocumentWindowManager(QObject* pParent, bool bTopLevelMode);
    // Forgets the area and the frames and deletes neither; the document
    // windows leave their frames first, since the documents own them.
    ~CTqDocumentWindowManager() override;

    // Whether drawings are windows of their own; fixed at construction.
    bool IsTopLevelMode() const { return m_bTopLevelMode; }
    // The document area; null in top-level mode.
    CTqWorkspaceImpl* GetWorkspace() const;
    QWidget* GetWorkspaceWidget() const;
    // Whether the widget is one of the frames.
    bool IsManagedWindow(QWidget* pWidget) const;

    // Places a document's window and gives back its sub-window or frame.
    QWidget* AddWindow(CTqDocumentWindow* pWindow);
    void RemoveWindow(CTqDocumentWindow* pWindow);
    void SetActiveSubWindow(CTqDocumentWindow* pWindow);
    QWidget* ActiveSubWindow() const;

    // The last frame's geometry ("window" group of the current profile's
    // settings); top-level mode only.
    void LoadSettings();
    void SaveSettings();
    // The next window is placed at the top left again.
    void Reset();
    // The document number the keyboard switch goes to: the next (forward)
    // or previous in the document manager's order, wrapping round.
    unsigned short GetDocNumberToActivate(bool bForward) const;

    // The remembered frame geometry; -1 sizes mean none.
    int GetLastWidth() const { return m_nLastWidth; }
    int GetLastHeight() const { return m_nLastHeight; }
    int GetLastX() const { return m_nLastX; }
    int GetLastY() const { return m_nLastY; }
    const QList<QMainWindow*>& GetFrames() const { return m_frames; }

signals:
    void subWindowActivated(QWidget* pWindow);

public slots:
    void OnSubWindowActivated(QMdiSubWindow* pSubWindow);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The main window: the manager's parent.
    QWidget* MainWidget() const;
    // The switch and close keys of a frame; true when the event was taken.
    bool FrameKeyEvent(QMainWindow* pFrame, QKeyEvent* pEvent);

    bool m_bTopLevelMode;
    QPointer<CTqWorkspaceImpl> m_pWorkspace;
    QList<QMainWindow*> m_frames;
    QPointer<QWidget> m_pLastActiveFrame;
    int m_nCascadeX = 0;
    int m_nCascadeY = 0;
    int m_nLastWidth = -1;
    int m_nLastHeight = -1;
    int m_nLastX = 0;
    int m_nLastY = 0;
};
