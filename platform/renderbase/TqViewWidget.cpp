#include "TqViewWidget.h"

#include "TqEntityOutline.h"
#include "TqInputPointManagerImpl.h"
#include "TqModelSpace.h"

#include <kernel/TqDocument.h>
#include <kernel/TqTracker.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbText.h>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <QWheelEvent>

#include <cmath>

namespace {

const QColor kBackground(33, 40, 48);
// How much brighter a highlighted entity is drawn (QColor::lighter).
constexpr int kHighlightLighter = 170;
// The default size of a new view before its device tells another.
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
// A wheel notch, in eighths of a degree.
constexpr double kWheelNotch = 120.0;

// The standard colours 1 to 7; every other index is drawn white.
QColor ColorOfIndex(int index)
{
    switch (index) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(255, 255, 0);
    case 3: return QColor(0, 255, 0);
    case 4: return QColor(0, 255, 255);
    case 5: return QColor(0, 0, 255);
    case 6: return QColor(255, 0, 255);
    default: return QColor(255, 255, 255);
    }
}

OdDbLayerTableRecordPtr LayerOf(const OdDbEntity& entity)
{
    return OdDbLayerTableRecord::cast(entity.layerId().openObject().get());
}

// The colour index an entity is drawn in: its own, its layer's for "by
// layer", and for "by block" that of the reference that places it (the
// innermost one that has a colour of its own). path holds the references
// from the outermost in, then the entity.
int ColorIndexOf(const std::vector<OdDbObjectId>& path)
{
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const OdDbEntityPtr pEntity = OdDbEntity::cast(it->openObject().get());
        if (!pEntity)
            return 7;
        const int index = pEntity->colorIndex();
        if (index == OdDbEntity::kColorByLayer) {
            const OdDbLayerTableRecordPtr pLayer = LayerOf(*pEntity);
            return pLayer ? std::abs(pLayer->colorIndex()) : 7;
        }
        if (index != OdDbEntity::kColorByBlock)
            return index;
    }
    return 7;
}

bool IsOnShownLayer(const OdDbObjectId& id)
{
    const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
    if (!pEntity || !pEntity->isVisible())
        return false;
    const OdDbLayerTableRecordPtr pLayer = LayerOf(*pEntity);
    return !pLayer || (!pLayer->isOff() && !pLayer->isFrozen());
}

QPointF ToDevice(const OdGeMatrix3d& worldToDevice, const OdGePoint2d& point)
{
    OdGePoint3d device(point.x, point.y, 0.0);
    device.transformBy(worldToDevice);
    return QPointF(device.x, device.y);
}

QPolygonF ToDevice(const OdGeMatrix3d& worldToDevice, const std::vector<OdGePoint2d>& points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const OdGePoint2d& point : points)
        polygon << ToDevice(worldToDevice, point);
    return polygon;
}

// A line of text drawn into the box its outline gives (the corners from
// the bottom left, counter-clockwise in the drawing), so it takes the
// text's place, height, width and rotation. False when the box is not
// such a box.
bool PaintTextInBox(QPainter& painter, const OdString& text, const QPolygonF& box)
{
    if (box.size() != 4 || text.isEmpty())
        return false;
    const QString string = text.toQString();
    QFont font = painter.font();
    font.setPixelSize(100);   // any size: the string is stretched into the box
    const QFontMetricsF metrics(font);
    const QRectF source(0.0, -metrics.ascent(), std::max(metrics.horizontalAdvance(string), 1.0),
                        metrics.ascent() + metrics.descent());
    QPolygonF target;
    target << box[3] << box[2] << box[1] << box[0];   // top left first
    QPolygonF from;
    from << source.topLeft() << source.topRight() << source.bottomRight() << source.bottomLeft();
    QTransform transform;
    if (!QTransform::quadToQuad(from, target, transform))
        return false;
    painter.save();
    painter.setFont(font);
    painter.setTransform(transform, true);
    painter.drawText(QPointF(0.0, 0.0), string);
    painter.restore();
    return true;
}

} // namespace

CTqViewWidget::CTqViewWidget(CTqDocument* pDocument, OdGsView* pView, QWidget* pParent)
    : QWidget(pParent)
    , m_pDocument(pDocument)
    , m_pView(pView)
{
    setMouseTracking(true);   // the trackers follow the cursor without a button held
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
    resize(kDefaultWidth, kDefaultHeight);
    m_pView->onSize(width(), height());
}

CTqViewWidget::~CTqViewWidget() = default;

void CTqViewWidget::FollowSize() const
{
    if (m_pView->deviceWidth() != width() || m_pView->deviceHeight() != height())
        m_pView->onSize(width(), height());
}

OdGePoint3d CTqViewWidget::DeviceToWorld(const QPointF& devicePoint) const
{
    FollowSize();
    OdGePoint3d point(devicePoint.x(), devicePoint.y(), 0.0);
    return point.transformBy(m_pView->deviceToWorldMatrix());
}

void CTqViewWidget::paintEvent(QPaintEvent* /*pEvent*/)
{
    FollowSize();
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    PaintDrawing(painter);
    PaintTrackers(painter);
}

void CTqViewWidget::PaintDrawing(QPainter& painter) const
{
    OdDbDatabase* pDatabase = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
    if (!pDatabase)
        return;
    const OdDbBlockTableRecordPtr pSpace = TqOpenModelSpace(pDatabase);
    if (!pSpace)
        return;
    const OdGeMatrix3d worldToDevice = m_pView->worldToDeviceMatrix();
    // Outlines are in drawing units: a chord error of a third of a pixel
    // keeps curves round at any zoom.
    const double chordError = m_pView->unitsPerPixel() / 3.0;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step()) {
        const OdDbEntityPtr pEntity = pIt->entity();
        if (!pEntity)
            continue;
        const CTqEntityOutline outline(pEntity.get(), chordError);
        const bool bHighlighted = IsHighlighted(outline.EntityId());
        for (const CTqEntityOutline::Leaf& leaf : outline.Leaves()) {
            if (leaf.path.empty() || !IsOnShownLayer(leaf.path.back()))
                continue;
            QColor colour = ColorOfIndex(ColorIndexOf(leaf.path));
            QPen pen(colour, 1.0);
            if (bHighlighted) {
                pen.setColor(colour.lighter(kHighlightLighter));
                pen.setStyle(Qt::DashLine);
            }
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const OdDbTextPtr pText = OdDbText::cast(leaf.path.back().openObject().get());
            for (const CTqEntityOutline::Polyline& stroke : leaf.polylines) {
                const QPolygonF polygon = ToDevice(worldToDevice, stroke.points);
                if (polygon.size() == 1) {
                    painter.drawPoint(polygon.front());
                } else if (stroke.bFilled && pText
                           && PaintTextInBox(painter, pText->textString(), polygon)) {
                    continue;
                } else if (stroke.bClosed) {
                    painter.drawPolygon(polygon);
                } else {
                    painter.drawPolyline(polygon);
                }
            }
        }
    }
}

void CTqViewWidget::PaintTrackers(QPainter& painter) const
{
    if (!m_pManager)
        return;
    const OdGeMatrix3d worldToDevice = m_pView->worldToDeviceMatrix();
    for (const CTqTracker* pTracker : m_pManager->GetTrackers())
        pTracker->Paint(painter, worldToDevice);
}

void CTqViewWidget::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    FollowSize();
}

void CTqViewWidget::wheelEvent(QWheelEvent* pEvent)
{
    const double notches = pEvent->angleDelta().y() / kWheelNotch;
    if (notches == 0.0) {
        pEvent->ignore();
        return;
    }
    // The drawing point under the cursor stays under it.
    const QPointF cursor = pEvent->position();
    const OdGePoint3d before = DeviceToWorld(cursor);
    m_pView->zoom(std::pow(kZoomPerNotch, notches));
    const OdGePoint3d after = DeviceToWorld(cursor);
    m_pView->dolly(before.x - after.x, before.y - after.y);
    pEvent->accept();
    update();
    emit cameraChanged();
}

void CTqViewWidget::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::MiddleButton) {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    m_bPanning = true;
    m_panFrom = pEvent->pos();
    pEvent->accept();
}

void CTqViewWidget::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bPanning && (pEvent->buttons() & Qt::MiddleButton)) {
        // The drawing moves with the cursor.
        const OdGePoint3d from = DeviceToWorld(m_panFrom);
        const OdGePoint3d to = DeviceToWorld(pEvent->pos());
        m_pView->dolly(from.x - to.x, from.y - to.y);
        m_panFrom = pEvent->pos();
        emit cameraChanged();
    }
    if (m_pManager) {
        const OdGePoint3d cursor = DeviceToWorld(pEvent->pos());
        for (CTqTracker* pTracker : m_pManager->GetTrackers())
            pTracker->SetValue(cursor);
    }
    update();
    QWidget::mouseMoveEvent(pEvent);
}

void CTqViewWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::MiddleButton && m_bPanning) {
        m_bPanning = false;
        pEvent->accept();
        return;
    }
    QWidget::mouseReleaseEvent(pEvent);
}
