#include "TqDisplayDeviceImpl.h"

#include "TqDisplayContext.h"
#include "TqDisplayContextView.h"
#include "TqDisplayList.h"

#include <kernel/TqDeviceReactor.h>
#include <kernel/TqDocument.h>

#include <kit/OdCmPalette.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdRxObjectImpl.h>

#include <QVBoxLayout>

#include <algorithm>

namespace {

// A preferences colour (red in the low byte) as Qt takes it.
QColor BackgroundOf(OdUInt32 colour)
{
    return QColor(ODGETRED(colour), ODGETGREEN(colour), ODGETBLUE(colour));
}

} // namespace

CTqDisplayDeviceImpl::CTqDisplayDeviceImpl(CTqDocument* pDocument) : m_pDocument(pDocument) {}

CTqDisplayDeviceImpl::~CTqDisplayDeviceImpl()
{
    QObject::disconnect(m_contextResize);
    ReleaseViews();
}

CTqDisplayContext* CTqDisplayDeviceImpl::CreateDisplayContext(QWidget* pWindow, CTqDocument*,
                                                              int mode)
{
    return new CTqDisplayContext(pWindow, mode);
}

template <typename Notify>
void CTqDisplayDeviceImpl::Tell(Notify notify)
{
    // A copy: a reactor may leave while it is told.
    const std::vector<CTqDeviceReactor*> reactors = m_reactors;
    for (CTqDeviceReactor* pReactor : reactors) {
        if (HasReactor(pReactor))
            notify(pReactor);
    }
}

void CTqDisplayDeviceImpl::BindToContext(CTqDisplayContext* pContext)
{
    QObject::disconnect(m_contextResize);
    m_pContext = pContext;
    ++m_nBinds;
    if (CTqDisplayContextView* pArea = pContext ? pContext->GetViewWidget() : nullptr)
        m_contextResize = QObject::connect(pArea, &CTqDisplayContextView::resized, pArea,
                                           [this](const QSize& size) {
                                               if (size != m_size)
                                                   Resize(size.width(), size.height(), true);
                                           });
}

void CTqDisplayDeviceImpl::SetLayout(const OdDbObjectId& layoutId,
                                     const OdDbObjectId& viewportId)
{
    Record("SetLayout");
    ReleaseViews();
    m_layoutId = layoutId;
    if (layoutId.isNull())
        return;
    OdGsViewPtr pView = OdRxObjectImpl<OdGsView>::createObject();
    OdGsClientViewInfo info;
    info.viewportId = static_cast<OdIntPtr>(m_views.size());
    info.viewportObjectId = viewportId;
    pView->setClientViewInfo(info);
    Tell([&](CTqDeviceReactor* pReactor) { pReactor->ViewCreated(pView.get()); });
    m_views.push_back(pView);
    m_pActiveView = pView.get();
    MakeViewWidget(pView.get());
    Tell([&](CTqDeviceReactor* pReactor) { pReactor->ViewAdded(pView.get()); });
}

void CTqDisplayDeviceImpl::SetBackgroundColor(OdUInt32 colour)
{
    m_backgroundColor = colour;
    m_bHasBackground = true;
    if (m_pViewWidget)
        m_pViewWidget->SetBackground(BackgroundOf(colour));
}

void CTqDisplayDeviceImpl::MakeViewWidget(OdGsView* pView)
{
    CTqDisplayContextView* pArea = m_pContext ? m_pContext->GetViewWidget() : nullptr;
    m_pViewWidget = new CTqViewWidget(m_pDocument, pView, pArea);
    if (pArea) {
        // The view fills the window's view area; focus given to the area
        // and the cursor set on it reach the view (it sets none of its own).
        QLayout* pLayout = pArea->layout();
        if (!pLayout) {
            pLayout = new QVBoxLayout(pArea);
            pLayout->setContentsMargins(0, 0, 0, 0);
            pLayout->setSpacing(0);
        }
        pLayout->addWidget(m_pViewWidget);
        pArea->setFocusProxy(m_pViewWidget);
    } else {
        m_pViewWidget->setWindowTitle(QStringLiteral("Drawing view"));
    }
    m_pViewWidget->SetHighlightTest(m_highlightTest);
    m_pViewWidget->SetInputPointManager(m_pInputPointManager);
    if (m_bHasBackground)
        m_pViewWidget->SetBackground(BackgroundOf(m_backgroundColor));
    if (!m_size.isEmpty())
        m_pViewWidget->resize(m_size);
    m_size = m_pViewWidget->size();
    pView->onSize(m_size.width(), m_size.height());
    ShowExtents();
    QObject::connect(m_pViewWidget.data(), &CTqViewWidget::cameraChanged, m_pViewWidget.data(),
                     [this] { m_bShowsExtents = false; });
    QObject::connect(m_pViewWidget.data(), &CTqViewWidget::regenerated, m_pViewWidget.data(),
                     [this] {
                         if (m_bShowsExtents)
                             ShowExtents();
                     });
    m_pViewWidget->show();
}

void CTqDisplayDeviceImpl::ShowExtents()
{
    if (!m_pActiveView || !m_pViewWidget)
        return;
    // Each entity is measured once and then again only when it changes.
    CTqDisplayList* pList = m_pViewWidget->GetDisplayList();
    const OdGeExtents2d extents = pList ? pList->Extents() : OdGeExtents2d();
    if (extents.isValidExtents()) {
        const OdGePoint2d& min = extents.minPoint();
        const OdGePoint2d& max = extents.maxPoint();
        m_pActiveView->zoomExtents(OdGePoint3d(min.x, min.y, 0.0), OdGePoint3d(max.x, max.y, 0.0));
    } else {
        m_pActiveView->zoomExtents(OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(1.0, 1.0, 0.0));
    }
    m_bShowsExtents = true;
    m_pViewWidget->StoreCamera();
}

void CTqDisplayDeviceImpl::SetHighlightTest(CTqViewWidget::HighlightTest test)
{
    m_highlightTest = std::move(test);
    if (m_pViewWidget)
        m_pViewWidget->SetHighlightTest(m_highlightTest);
}

void CTqDisplayDeviceImpl::SetInputPointManager(CTqInputPointManagerImpl* pManager)
{
    m_pInputPointManager = pManager;
    if (m_pViewWidget)
        m_pViewWidget->SetInputPointManager(pManager);
}

void CTqDisplayDeviceImpl::Resize(int width, int height, bool bRedraw)
{
    m_size = QSize(std::max(width, 0), std::max(height, 0));
    // The view fills the context's area: the area takes the size too, or
    // its layout would give the view the area's old one.
    CTqDisplayContextView* pArea = m_pContext ? m_pContext->GetViewWidget() : nullptr;
    if (pArea && pArea->size() != m_size)
        pArea->resize(m_size);
    if (m_pViewWidget) {
        m_pViewWidget->resize(m_size);
        // A hidden widget hears of its size only when shown: the view
        // takes it now.
        m_pViewWidget->GetView()->onSize(m_size.width(), m_size.height());
        if (m_bShowsExtents)
            ShowExtents();
        else
            m_pViewWidget->StoreCamera();
    }
    if (bRedraw)
        Redraw();
}

bool CTqDisplayDeviceImpl::Redraw()
{
    if (!m_bUpdateEnabled)
        return false;
    Tell([](CTqDeviceReactor* pReactor) { pReactor->RedrawStarted(); });
    ++m_nRedraws;
    if (m_pViewWidget)
        m_pViewWidget->update();
    Tell([](CTqDeviceReactor* pReactor) { pReactor->RedrawFinished(); });
    return true;
}

OdDbDatabase* CTqDisplayDeviceImpl::GetDatabase() const
{
    return m_pDocument ? m_pDocument->baseDatabase() : nullptr;
}

void CTqDisplayDeviceImpl::ShrinkMemory()
{
    ++m_nShrinks;
    if (m_pViewWidget) {
        if (CTqDisplayList* pList = m_pViewWidget->GetDisplayList())
            pList->DropOutlines();
    }
}

void CTqDisplayDeviceImpl::InvalidateAllViewports()
{
    ++m_nInvalidations;
    if (m_pViewWidget)
        m_pViewWidget->update();
}

void CTqDisplayDeviceImpl::ReleaseViews()
{
    m_layoutId = OdDbObjectId();
    delete m_pViewWidget.data();
    m_bShowsExtents = false;
    m_pMaximizedView = nullptr;
    while (!m_views.empty()) {
        // Off the list before anyone hears of it, so no reactor finds it.
        const OdGsViewPtr pView = m_views.back();
        m_views.pop_back();
        if (m_pActiveView == pView.get())
            m_pActiveView = m_views.empty() ? nullptr : m_views.back().get();
        Tell([&](CTqDeviceReactor* pReactor) { pReactor->ViewRemoved(pView.get()); });
        Tell([&](CTqDeviceReactor* pReactor) { pReactor->ViewDestroyed(pView.get()); });
    }
}

bool CTqDisplayDeviceImpl::SetMaximizedView(OdGsView* pView)
{
    if (pView
        && std::none_of(m_views.begin(), m_views.end(),
                        [pView](const OdGsViewPtr& pOwn) { return pOwn.get() == pView; }))
        return false;
    m_pMaximizedView = pView;
    return true;
}

OdGsView* CTqDisplayDeviceImpl::GetView(int index) const
{
    if (index < 0 || index >= GetViewCount())
        return nullptr;
    return m_views[static_cast<size_t>(index)].get();
}

void CTqDisplayDeviceImpl::AddReactor(CTqDeviceReactor* pReactor)
{
    if (pReactor && !HasReactor(pReactor))
        m_reactors.push_back(pReactor);
}

void CTqDisplayDeviceImpl::RemoveReactor(CTqDeviceReactor* pReactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor),
                     m_reactors.end());
}

bool CTqDisplayDeviceImpl::HasReactor(const CTqDeviceReactor* pReactor) const
{
    return std::find(m_reactors.begin(), m_reactors.end(), pReactor) != m_reactors.end();
}

void CTqDisplayDeviceImpl::Record(const char* call) const
{
    if (m_callObserver)
        m_callObserver(call);
}

void CTqDisplayDeviceImpl::Refresh()
{
    Record("Refresh");
    Redraw();
}

void CTqDisplayDeviceImpl::RebuildModel()
{
    Record("RebuildModel");
    InvalidateAllViewports();
    Redraw();
}

void CTqDisplayDeviceImpl::ReleaseLayoutViews(const OdDbObjectId& layoutId)
{
    Record("ReleaseLayoutViews");
    if (!m_views.empty() && layoutId == m_layoutId)
        ReleaseViews();
}

bool CTqDisplayDeviceImpl::RenderCurrentView(QImage& image) const
{
    Record("RenderCurrentView");
    return CapturePicture(image);
}

bool CTqDisplayDeviceImpl::CapturePicture(QImage& image) const
{
    if (!m_pViewWidget)
        return false;
    image = m_pViewWidget->grab().toImage();
    return true;
}
