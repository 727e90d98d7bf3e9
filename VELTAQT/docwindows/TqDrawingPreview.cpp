#include "TqDrawingPreview.h"

#include "TqLayoutListWidget.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

// TODO(layout thumbnail popup): every body below but the instance's is a stub.

CTqDrawingPreview* CTqDrawingPreview::m_Instance = nullptr;

QPointF GetPolarPoint(QPointF p, double angle, double distance)
{
    const double a = angle * (22.0 / 7.0) / 180.0;
    return QPointF(p.x() + std::cos(a) * distance, p.y() - std::sin(a) * distance);
}

CTqDrawingPreview::CTqDrawingPreview(QWidget* pParent, CTqLayoutPreviewInterface* pLayoutInterface,
                                     int margin, int tileWidth, int tileHeight)
    : QWidget(pParent, Qt::ToolTip), m_nTileWidth(tileWidth), m_nTileHeight(tileHeight),
      m_nMargin(margin), m_pInterface(pLayoutInterface)
{
    m_pTimer = new QTimer(this);
    m_pSlideTimer = new QTimer(this);
}

CTqDrawingPreview::~CTqDrawingPreview()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}

void CTqDrawingPreview::Show(QPoint, QPoint, DrawingPreviewAnchor, bool, int) {}
void CTqDrawingPreview::Show(QPoint, int) {}
void CTqDrawingPreview::SetHideMode(bool, bool) {}
void CTqDrawingPreview::CalculateGeometry(int) {}
int CTqDrawingPreview::UpdateGeometryData() { return 0; }
int CTqDrawingPreview::UpdateCurrentDesktopScreenIndex(int) { return -1; }
std::map<int, OdDbObjectId> CTqDrawingPreview::GetLayoutTabs() const { return {}; }
QMap<OdDbObjectId, QImage> CTqDrawingPreview::FetchLayoutPreviews(CTqDatabase*) { return {}; }
bool CTqDrawingPreview::IsLayOutInitialized(const OdDbObjectId&) const { return false; }
bool CTqDrawingPreview::IsLayOutInitialized(int) const { return false; }
bool CTqDrawingPreview::IsModelSpaceLayout(const OdDbObjectId&) const { return false; }
bool CTqDrawingPreview::IsActiveLayout(const OdDbObjectId&) const { return false; }
CTqString CTqDrawingPreview::GetLayoutName(const OdDbObjectId&) const { return CTqString(); }
int CTqDrawingPreview::GetActiveLayoutIndex() const { return -1; }
void CTqDrawingPreview::ShowDrawingPreviewListView(QPoint) {}
bool CTqDrawingPreview::IsCursorInside() const { return false; }
void CTqDrawingPreview::PaintImage(QPainter&, QImage, int, int) {}
void CTqDrawingPreview::DrawLeftArrow(QPainter*, QPointF, double) {}
void CTqDrawingPreview::DrawRightArrow(QPainter*, QPointF, double) {}
QImage CTqDrawingPreview::CreateUnInitializedModelLayoutImage(const OdDbObjectId&, int, int) { return QImage(); }
QImage CTqDrawingPreview::CreateUnInitializedPaperLayoutImage(const OdDbObjectId&, int, int) { return QImage(); }
void CTqDrawingPreview::Show() {}
void CTqDrawingPreview::OnHoverOverLeftArrow() {}
void CTqDrawingPreview::OnHoverOverRightArrow() {}
void CTqDrawingPreview::SlideTiles(bool) {}
void CTqDrawingPreview::ActivateLayout(int) {}
void CTqDrawingPreview::DocumentPreViewMenuTriggered(QAction*) {}
void CTqDrawingPreview::OnDocumentPreViewHovered(QListWidgetItem*) {}
void CTqDrawingPreview::OnDocumentPreViewClicked(QListWidgetItem*) {}
void CTqDrawingPreview::mousePressEvent(QMouseEvent*) {}
void CTqDrawingPreview::mouseMoveEvent(QMouseEvent*) {}
void CTqDrawingPreview::wheelEvent(QWheelEvent*) {}
void CTqDrawingPreview::leaveEvent(QEvent*) {}
void CTqDrawingPreview::paintEvent(QPaintEvent*) {}
