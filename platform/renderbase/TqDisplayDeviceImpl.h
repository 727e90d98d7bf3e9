#pragma once

#include <kit/TqExport.h>

#include "TqDisplayContext.h"
#include "TqViewWidget.h"

#include <kit/OdDbObjectId.h>
#include <kit/OdGsView.h>

#include <QMetaObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CTqDeviceReactor;
class CTqDocument;
class CTqInputPointManagerImpl;
class OdDbDatabase;

// The display device of one document: the views that show the document's
// current layout, and the widget that paints the first of them. It keeps
// what its callers set and rely on: the display context it is bound to,
// the layout it shows with one view for it, whether updates are on, its
// size (the widget's), and how often it redrew and shrank. Its reactors
// hear of views made and removed and of each redraw. Bound to a display
// context, the device puts its view widget inside the context's view area,
// filling it, and takes that area's size; without one the view widget is a
// window of its own.
class TQ_EXPORT CTqDisplayDeviceImpl
{
public:
    explicit CTqDisplayDeviceImpl(CTqDocument* pDocument);
    // Releases the views still on the device, telling the reactors.
    ~CTqDisplayDeviceImpl();

    CTqDisplayDeviceImpl(const CTqDisplayDeviceImpl&) = delete;
    CTqDisplayDeviceImpl& operator=(const CTqDisplayDeviceImpl&) = delete;

    CTqDocument* GetDocument() const { return m_pDocument; }
    // The drawing the device shows: its document's; null without one.
    OdDbDatabase* GetDatabase() const;

    // A new display context for window, a Qt child of it, with its view
    // area (also the window's child) where a device bound to it draws. mode
    // is kept as given.
    static CTqDisplayContext* CreateDisplayContext(QWidget* pWindow, CTqDocument* pDocument,
                                                   int mode);

    // The window's display context the device draws into; the window owns
    // it. A view widget made from now on goes into the context's view area
    // and the device follows that area's size. Null (no context yet) is kept
    // as it is.
    void BindToContext(CTqDisplayContext* pContext);
    CTqDisplayContext* GetDisplayContext() const { return m_pContext; }
    int GetBindCount() const { return m_nBinds; }

    // Shows the layout: the views of the layout shown before are released
    // and one view is made for the new one and made active; the view shows
    // the viewport object viewportId (its client information says so; the
    // widget keeps a viewport record of the drawing in step with the
    // camera). A widget paints it, shown at once, starting at the extents
    // of the drawing's model space (a unit square when it is empty), as its
    // display list measures them. While the user has not zoomed or panned
    // it, the view is fitted again when the device is resized and when the
    // drawing asks its views to regenerate. A null layout id shows nothing.
    void SetLayout(const OdDbObjectId& layoutId,
                   const OdDbObjectId& viewportId = OdDbObjectId());
    OdDbObjectId GetLayout() const { return m_layoutId; }

    // While updates are off, redraws are held back.
    void EnableUpdate(bool bEnable) { m_bUpdateEnabled = bEnable; }
    bool IsUpdateEnabled() const { return m_bUpdateEnabled; }

    // New size in device pixels; negative sizes count as 0. The view widget
    // takes the size, and the context's view area with it; a view the user has not zoomed or panned yet shows the
    // extents again. With bRedraw the device redraws at the new size.
    void Resize(int width, int height, bool bRedraw);
    QSize GetSize() const { return m_size; }

    // Redraws the views (the widget repaints): the reactors hear the start
    // and the end. False, with nothing told, while updates are off.
    bool Redraw();
    // The picture the device shows now, as large as its view widget: the
    // widget painted into image. False, image left as it was, while the
    // device has no widget.
    bool CapturePicture(QImage& image) const;
    int GetRedrawCount() const { return m_nRedraws; }
    // Brings the views up to date with the drawing. The view's display
    // list follows the drawing by itself, so this is a redraw: false while
    // updates are off. Every request is counted, held back or not.
    bool Update()
    {
        ++m_nUpdateRequests;
        return Redraw();
    }
    int GetUpdateRequestCount() const { return m_nUpdateRequests; }
    // Every view must be drawn again in full at the next paint (a setting
    // that changes how everything looks); the widget repaints.
    void InvalidateAllViewports();
    int GetInvalidationCount() const { return m_nInvalidations; }
    // A command or modeless operation ended: the device drops what it
    // kept only for the command's time. It keeps nothing of the kind yet,
    // so the call is only counted.
    void EndOfCommand() { ++m_nCommandEnds; }
    int GetEndOfCommandCount() const { return m_nCommandEnds; }

    // The colour the views are painted on, as the preferences keep colours
    // (red in the low byte; the top byte is not used). The view widget
    // takes it at once and every widget made later too. Until it is set
    // the widget keeps its own.
    void SetBackgroundColor(OdUInt32 colour);
    OdUInt32 GetBackgroundColor() const { return m_backgroundColor; }
    bool HasBackgroundColor() const { return m_bHasBackground; }

    // What a document asks of the device when its drawing changes. Refresh
    // redraws what the views show (Redraw). RebuildModel builds what the
    // views show anew from the drawing: every view is drawn again in full
    // (InvalidateAllViewports), then redrawn. ReleaseLayoutViews lets go of
    // the views of the layout being left: the views go (ReleaseViews) when
    // the device shows that layout, else nothing. RenderCurrentView paints
    // the active view into image (CapturePicture): false, image left alone,
    // without a view.
    void Refresh();
    void RebuildModel();
    void ReleaseLayoutViews(const OdDbObjectId& layoutId);
    bool RenderCurrentView(QImage& image) const;

    // Told the name of each of the calls above and of SetLayout, as it
    // starts ("Refresh", "RebuildModel", "ReleaseLayoutViews",
    // "RenderCurrentView", "SetLayout"); an empty function removes it. For
    // the tests of the device's callers.
    using CallObserver = std::function<void(const char* call)>;
    void SetCallObserver(CallObserver observer) { m_callObserver = std::move(observer); }

    // Removes and destroys every view and the view widget, telling the
    // reactors; the layout is no longer shown.
    void ReleaseViews();
    // Gives memory back: the view's outlines are dropped (each is built
    // again when it is next painted). Counted.
    void ShrinkMemory();
    int GetShrinkCount() const { return m_nShrinks; }

    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    // The view at index; null out of range.
    OdGsView* GetView(int index) const;
    // The view that takes input; null without views.
    OdGsView* GetActiveView() const { return m_pActiveView; }

    // The view maximised over the device, as a sheet's viewport is while
    // the user works in it full size; null while none is. Only a view of
    // this device can be maximised (false, nothing changed, for another);
    // null restores. Releasing the views restores too.
    bool SetMaximizedView(OdGsView* pView);
    OdGsView* GetMaximizedView() const { return m_pMaximizedView; }

    // The widget that paints the first view; null without views.
    CTqViewWidget* GetViewWidget() const { return m_pViewWidget.data(); }
    // What the view widget highlights and whose trackers it paints, for
    // this widget and every one made later; not owned.
    void SetHighlightTest(CTqViewWidget::HighlightTest test);
    void SetInputPointManager(CTqInputPointManagerImpl* pManager);

    // Observers, told in the order they were added; adding one twice keeps
    // one entry. Not owned.
    void AddReactor(CTqDeviceReactor* pReactor);
    void RemoveReactor(CTqDeviceReactor* pReactor);
    bool HasReactor(const CTqDeviceReactor* pReactor) const;

private:
    template <typename Notify>
    void Tell(Notify notify);
    void MakeViewWidget(OdGsView* pView);
    void ShowExtents();
    void Record(const char* call) const;

    CTqDocument* m_pDocument;
    QPointer<CTqDisplayContext> m_pContext;
    QMetaObject::Connection m_contextResize;
    int m_nBinds = 0;
    OdDbObjectId m_layoutId;
    bool m_bUpdateEnabled = false;
    int m_nUpdateRequests = 0;
    QSize m_size;
    int m_nRedraws = 0;
    int m_nShrinks = 0;
    int m_nInvalidations = 0;
    int m_nCommandEnds = 0;
    std::vector<OdGsViewPtr> m_views;
    OdGsView* m_pActiveView = nullptr;
    OdGsView* m_pMaximizedView = nullptr;
    std::vector<CTqDeviceReactor*> m_reactors;
    CTqViewWidget::HighlightTest m_highlightTest;
    CTqInputPointManagerImpl* m_pInputPointManager = nullptr;
    // Owned: deleted with the views. Inside a context's view area Qt may
    // delete it first, with the window.
    QPointer<CTqViewWidget> m_pViewWidget;
    // The view still frames the extents as it did when it was made.
    bool m_bShowsExtents = false;
    OdUInt32 m_backgroundColor = 0;
    bool m_bHasBackground = false;
    CallObserver m_callObserver;
};
