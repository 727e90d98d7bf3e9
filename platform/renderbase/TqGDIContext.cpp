#include "TqGDIContext.h"

#include "TqEntityOutline.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbObjectIterator.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kForegroundIndex = 7;

QPointF toPixels(const OdGeMatrix3d& transform, const OdGePoint2d& point)
{
    const OdGePoint3d mapped = OdGePoint3d(point.x, point.y, 0.0).transformBy(transform);
    return QPointF(mapped.x, mapped.y);
}

QPolygonF toPolygon(const OdGeMatrix3d& transform, const std::vector<OdGePoint2d>& points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const OdGePoint2d& point : points)
        polygon << toPixels(transform, point);
    return polygon;
}

} // namespace

OdGeMatrix3d CTqGDIContext::ViewToDevice(const CTqViewDrawInfo& setup)
{
    const int width = setup.GetOutputWidth();
    const int height = setup.GetOutputHeight();
    if (width <= 0 || height <= 0)
        return OdGeMatrix3d::kIdentity;
    const double aspect = static_cast<double>(width) / height;
    const double viewWidth = setup.GetViewWidth();
    const double viewHeight = setup.GetViewHeight();
    const double fittedWidth = std::max(aspect * viewHeight, viewWidth);
    const double fittedHeight = viewWidth > aspect * viewHeight ? fittedWidth / aspect : viewHeight;

    OdGeMatrix3d toUnit;   // the fitted view onto -0.5 .. 0.5
    toUnit(0, 0) = 1.0 / fittedWidth;
    toUnit(1, 1) = 1.0 / fittedHeight;
    OdGeMatrix3d toPixels;   // then onto the output, y downwards
    toPixels(0, 0) = width;
    toPixels(1, 1) = -height;
    return OdGeMatrix3d::translation(OdGeVector3d(0.0, height, 0.0)) * toPixels
        * OdGeMatrix3d::translation(OdGeVector3d(0.5, 0.5, 0.0)) * toUnit;
}

void CTqGDIContext::BeginDraw(const CTqViewDrawInfo& setup, const OdGeMatrix3d& viewToDevice)
{
    m_setup = setup;
    m_worldToDevice = viewToDevice * setup.GetWorldToView();
    m_bDrawing = m_pPainter != nullptr;
    if (m_bDrawing) {
        m_pPainter->save();
        m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    }
}

void CTqGDIContext::EndDraw()
{
    if (m_bDrawing)
        m_pPainter->restore();
    m_bDrawing = false;
}

void CTqGDIContext::Draw(const OdGiDrawable* pDrawable)
{
    if (!m_bDrawing || !pDrawable)
        return;
    if (const OdDbEntityPtr pEntity = OdDbEntity::cast(pDrawable)) {
        DrawEntity(pEntity.get());
        return;
    }
    if (const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(pDrawable)) {
        for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step()) {
            if (const OdDbEntityPtr pEntity = pIt->entity())
                DrawEntity(pEntity.get());
        }
    }
}

int CTqGDIContext::ResolvedColorIndex(const OdDbEntity* pEntity)
{
    int index = pEntity->colorIndex();
    if (index == OdDbEntity::kColorByLayer) {
        const OdDbLayerTableRecordPtr pLayer =
            OdDbLayerTableRecord::cast(pEntity->layerId().openObject().get());
        // A negative layer colour only says the layer is off.
        index = pLayer ? std::abs(pLayer->colorIndex()) : kForegroundIndex;
    }
    if (index < 1 || index > 255)
        index = kForegroundIndex;
    return index;
}

QColor CTqGDIContext::ColorOf(int colorIndex) const
{
    const ODCOLORREF colour = m_setup.GetPalette()[static_cast<size_t>(colorIndex)];
    return QColor(ODGETRED(colour), ODGETGREEN(colour), ODGETBLUE(colour));
}

void CTqGDIContext::DrawEntity(const OdDbEntity* pEntity)
{
    const CTqEntityOutline outline(pEntity);
    const QColor colour = ColorOf(ResolvedColorIndex(pEntity));
    QPen pen(colour);
    pen.setWidth(0);   // cosmetic: one pixel whatever the transform
    m_pPainter->setPen(pen);
    m_pPainter->setBrush(Qt::NoBrush);

    for (const CTqEntityOutline::Leaf& leaf : outline.Leaves()) {
        for (const CTqEntityOutline::Area& area : leaf.areas) {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const std::vector<OdGePoint2d>& loop : area.loops)
                path.addPolygon(toPolygon(m_worldToDevice, loop));
            m_pPainter->fillPath(path, colour);
        }
        for (const CTqEntityOutline::Polyline& stroke : leaf.polylines) {
            if (stroke.bTextBox || stroke.points.empty())
                continue;
            const QPolygonF polygon = toPolygon(m_worldToDevice, stroke.points);
            if (polygon.size() == 1) {
                m_pPainter->drawPoint(polygon.front());
            } else if (stroke.bFilled) {
                QPainterPath path;
                path.addPolygon(polygon);
                path.closeSubpath();
                m_pPainter->fillPath(path, colour);
            } else if (stroke.bClosed) {
                m_pPainter->drawPolygon(polygon);
            } else {
                m_pPainter->drawPolyline(polygon);
            }
        }
        // Texts show as their base lines: a preview is too small to read.
        for (const CTqEntityOutline::TextRun& run : leaf.texts) {
            m_pPainter->drawLine(toPixels(m_worldToDevice, run.origin),
                                 toPixels(m_worldToDevice, run.origin + run.advance));
        }
    }
}

void CTqGDIContext::Paint(QImage& picture, const CTqViewDrawInfo& setup,
                          const OdGiDrawablePtrArray& drawables)
{
    const ODCOLORREF background = setup.GetBackgroundColor();
    picture.fill(QColor(ODGETRED(background), ODGETGREEN(background), ODGETBLUE(background)));
    QPainter painter(&picture);
    CTqGDIContext context;
    context.Bind(&painter);
    context.BeginDraw(setup, ViewToDevice(setup));
    for (const OdGiDrawablePtr& pDrawable : drawables)
        context.Draw(pDrawable.get());
    context.EndDraw();
}
