#pragma once

#include <kit/TqExport.h>

#include <QPointer>
#include <QWidget>

class CTqDocument;
class QScrollBar;

// The window of one document: the drawing view with its layout tabs. It is
// made hidden. The document hands it to Qt (deleteLater) when it goes and
// clears its document first, so a late event never reaches a destroyed
// document.
//
// TODO(document windows): placing it in the main window, the drawing view's
// display context and the layout tabs.
class TQ_EXPORT CTqDocumentWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CTqDocumentWindow(CTqDocument* pDocument, QWidget* pParent = nullptr);
    // Lets go of the shown drawing view first: the view is its display's.
    ~CTqDocumentWindow() override;

    CTqDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CTqDocument* pDocument) { m_pDocument = pDocument; }

    // The drawing view widget; a child of this window.
    QWidget* GetOverallWindow() const { return m_pOverallWindow; }
    // The scroll bars of the drawing view.
    // TODO(document windows): the view has no scroll bars yet.
    QScrollBar* GetHorizontalScroller() const { return nullptr; }
    QScrollBar* GetVerticalScroller() const { return nullptr; }
    // TODO(rendering): the drawing view's display context; none until the
    // render library draws into the window.
    void* GetDisplayContext() const { return nullptr; }
    // Shows the drawing view (made and owned by the document's display)
    // inside the window; the window never deletes it. Null takes it out.
    void SetViewWidget(QWidget* pView);
    QWidget* GetViewWidget() const { return m_pView.data(); }
    // Rebuilds the layout tabs from the document's drawing.
    // TODO(document windows): the layout tabs; there are none yet.
    void UpdateLayoutTabs();

private:
    CTqDocument* m_pDocument;
    QWidget* m_pOverallWindow = nullptr;   // child: Qt deletes it with the window
    QPointer<QWidget> m_pView;             // shown inside, not owned
};
