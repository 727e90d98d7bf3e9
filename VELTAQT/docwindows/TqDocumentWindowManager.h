#pragma once

#include <kit/TqExport.h>

#include "TqWorkspaceImpl.h"

#include <kernel/TqDatabase.h>

#include <kit/OdStaticRxObject.h>

#include <QObject>
#include <QPointer>

class CTqDocument;
class CTqDocumentWindow;
class QMainWindow;

// Holds the drawing windows: in the document area (the main window's
// central widget) as sub-windows, or, in top-level mode, as windows of
// their own. It follows the documents: a document's window is placed when
// the document is made, shows the drawing view once the drawing is
// attached, comes to the front when the document is activated and goes
// with the document. When a drawing window becomes the active one it says
// so (subWindowActivated), so the main window can make its document the
// active one.
class TQ_EXPORT CTqDocumentWindowManager : public QObject,
                                 public OdStaticRxObject<CTqDocumentManagerReactor>
{
    Q_OBJECT
public:
    CTqDocumentWindowManager(QMainWindow* pParent, bool bTopLevelMode);
    ~CTqDocumentWindowManager() override;

    // Whether drawings are windows of their own; fixed at construction.
    bool IsTopLevelMode() const { return m_bTopLevelMode; }
    // The document area; null in top-level mode.
    CTqWorkspaceImpl* GetWorkspace() const { return m_pWorkspace; }
    QWidget* GetWorkspaceWidget() const { return m_pWorkspace; }

    // Places a document's window: a sub-window of the area, or a window
    // of its own.
    void AddWindow(CTqDocumentWindow* pWindow);

    // The geometry of the last drawing window, for top-level mode.
    // TODO(document windows): read and write it in the settings.
    void LoadSettings() {}
    void SaveSettings() {}

    // CTqDocumentManagerReactor
    void DocumentCreated(CTqDocument* pDocument) override;
    void DatabaseAttached(CTqDocument* pDocument) override;
    void DocumentActivated(CTqDocument* pDocument) override;
    void DocumentToBeDestroyed(CTqDocument* pDocument) override;

signals:
    void subWindowActivated(QWidget* pWindow);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static CTqDocumentWindow* WindowOf(CTqDocument* pDocument);
    void Activate(CTqDocumentWindow* pWindow);

    bool m_bTopLevelMode;
    QPointer<CTqWorkspaceImpl> m_pWorkspace;
    bool m_bRegistered = false;
};
