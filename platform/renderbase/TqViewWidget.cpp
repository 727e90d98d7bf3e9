#include "TqViewWidget.h"

#include "TqAciColors.h"
#include "TqDisplayList.h"
#include "TqDropTarget.h"
#include "TqEntityOutline.h"
#include "TqInputPointManagerImpl.h"
#include "TqViewRecordLink.h"

#include <kernel/TqDocument.h>
#include <kernel/TqTracker.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdResBuf.h>

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStaticText>
#include <QTransform>
#include <QUrl>
#include <QVariantList>
#include <QVector>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The bytes a variant takes at least in a data stream: its type and its
// null flag.
constexpr int kLeastVariantBytes = 5;

// Whether the element count that a streamed list begins with (big-endian,
// 32 bits) fits in the bytes after it at nLeast bytes an element.
bool announcedCountFits(const QByteArray& data, int nLeast)
{
    if (data.size() < 4)
        return false;
    const auto* pBytes = reinterpret_cast<const uchar*>(data.constData());
    const quint64 nCount = (quint64(pBytes[0]) << 24) | (quint64(pBytes[1]) << 16)
                           | (quint64(pBytes[2]) << 8) | quint64(pBytes[3]);
    return nCount * quint64(nLeast) <= quint64(data.size() - 4);
}

const QColor kDarkBackground(33, 40, 48);
// How much brighter a highlighted entity is drawn (QColor::lighter).
constexpr int kHighlightLighter = 170;
// The default size of a new view before its device tells another.
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
// A wheel notch, in eighths of a degree.
constexpr double kWheelNotch = 120.0;
// An entity no larger than this on screen (pixels) is drawn as a dot.
constexpr double kDotSize = 2.0;
// A linetype pattern finer than this many elements per pixel is drawn
// continuous: its dashes could not be told apart.
constexpr double kMaxElementsPerPixel = 2.0;
// Grid points closer than this (pixels) are thinned out, level by level.
constexpr double kMinGridSpacing = 5.0;
// Line weights as shown on screen: 96 pixels to the inch.
constexpr double kPixelsPerMillimetre = 96.0 / 25.4;
// How long after the last wheel notch the view counts as resting.
constexpr int kRestMilliseconds = 200;
// A text lower than this (pixels) is drawn as a stroke along its base line.
constexpr double kMinTextHeight = 5.0;
// A text higher than this (pixels) is not drawn: its glyphs would be
// scaled beyond what the painter draws in reasonable time.
constexpr double kMaxTextHeight = 100000.0;

// The plan part of a world-to-device matrix: the view looks straight down.
struct Affine
{
    double a, b, c, d, tx, ty;

    explicit Affine(const OdGeMatrix3d& m)
        : a(m(0, 0)), b(m(0, 1)), c(m(1, 0)), d(m(1, 1)), tx(m(0, 3)), ty(m(1, 3))
    {
    }
    QPointF Map(const OdGePoint2d& p) const
    {
        return QPointF(a * p.x + b * p.y + tx, c * p.x + d * p.y + ty);
    }
    QPointF MapVector(const OdGeVector2d& v) const
    {
        return QPointF(a * v.x + b * v.y, c * v.x + d * v.y);
    }
};

// Clips the segment p0..p1 to the rectangle (Liang and Barsky): false when
// nothing is left, else the parameters of what is.
bool ClipSegment(const QPointF& p0, const QPointF& p1, const QRectF& rect, double& t0, double& t1)
{
    t0 = 0.0;
    t1 = 1.0;
    const double dx = p1.x() - p0.x();
    const double dy = p1.y() - p0.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {p0.x() - rect.left(), rect.right() - p0.x(), p0.y() - rect.top(),
                         rect.bottom() - p0.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
    }
    return std::isfinite(t0) && std::isfinite(t1);
}

// A closed polygon clipped to the rectangle (Sutherland and Hodgman): the
// even-odd area inside the rectangle stays the same, and no coordinate is
// left that the painter could not take.
QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& rect)
{
    // Nearly every polygon on screen lies inside: it is kept as it is.
    if (rect.contains(polygon.boundingRect()))
        return polygon;
    QPolygonF output = polygon;
    QPolygonF input;
    for (int edge = 0; edge < 4 && !output.isEmpty(); ++edge) {
        const auto inside = [&](const QPointF& p) {
            switch (edge) {
            case 0: return p.x() >= rect.left();
            case 1: return p.x() <= rect.right();
            case 2: return p.y() >= rect.top();
            default: return p.y() <= rect.bottom();
            }
        };
        const auto cross = [&](const QPointF& a, const QPointF& b) {
            double t = 0.0;
            switch (edge) {
            case 0: t = (rect.left() - a.x()) / (b.x() - a.x()); break;
            case 1: t = (rect.right() - a.x()) / (b.x() - a.x()); break;
            case 2: t = (rect.top() - a.y()) / (b.y() - a.y()); break;
            default: t = (rect.bottom() - a.y()) / (b.y() - a.y()); break;
            }
            return a + (b - a) * t;
        };
        input.swap(output);
        output.clear();
        const QPolygonF& source = input;   // read without a copy of what it shares
        for (int i = 0; i < source.size(); ++i) {
            const QPointF& current = source[i];
            const QPointF& previous = source[(i + source.size() - 1) % source.size()];
            if (inside(current)) {
                if (!inside(previous))
                    output << cross(previous, current);
                output << current;
            } else if (inside(previous)) {
                output << cross(previous, current);
            }
        }
    }
    return output;
}

// Strokes and dots of one pen, drawn in one call each, and the cells of a
// coarse grid over the screen where they lie: a row of 64 cells a word.
struct Batch
{
    QPen pen;
    QVector<QLineF> lines;
    QVector<QPointF> points;
    std::vector<quint64> rows;
    bool bMarked = false;
};

// Strokes waiting to be drawn a pen at a time. What is painted at once
// over them (an area, a fill, a text) first has drawn the batches with a
// stroke where it goes, so that what comes later in the drawing covers what
// came before, while strokes elsewhere stay batched.
class CBatches
{
public:
    // area: the rectangle every stroke lies in (pixels).
    explicit CBatches(const QRectF& area)
        : m_area(area)
        , m_cell(std::max(area.width() / kColumns, 1.0))
        , m_rows(std::max(1, static_cast<int>(std::ceil(area.height() / m_cell))))
    {
    }

    Batch& For(const QColor& colour, int width, bool bDashed)
    {
        const quint64 key = (static_cast<quint64>(colour.rgba()) << 16)
                            | (static_cast<quint64>(std::min(width, 0x7fff)) << 1)
                            | (bDashed ? 1u : 0u);
        const auto found = m_index.find(key);
        if (found != m_index.end())
            return m_batches[found->second];
        QPen pen(colour, width);
        pen.setCosmetic(true);
        pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
        if (bDashed)
            pen.setStyle(Qt::DashLine);
        m_index.emplace(key, m_batches.size());
        m_batches.push_back(Batch{pen, {}, {}, std::vector<quint64>(m_rows, 0), false});
        return m_batches.back();
    }

    void AddLine(Batch& batch, const QPointF& from, const QPointF& to)
    {
        batch.lines.append(QLineF(from, to));
        Mark(batch, from.x(), from.y(), to.x(), to.y());
    }
    void AddPoint(Batch& batch, const QPointF& point)
    {
        batch.points.append(point);
        Mark(batch, point.x(), point.y(), point.x(), point.y());
    }

    // The segments of one polyline, or their pieces, added without a mark
    // each: the box around them all is marked once they are in, before
    // anything is painted.
    void AppendLine(Batch& batch, const QPointF& from, const QPointF& to)
    {
        batch.lines.append(QLineF(from, to));
    }
    void AppendPieces(Batch& batch, const QVector<QLineF>& pieces)
    {
        batch.lines.append(pieces);
    }

    // The box from (x0, y0) to (x1, y1), in any order, widened by the pen
    // and the antialiasing around its strokes.
    void Mark(Batch& batch, double x0, double y0, double x1, double y1) const
    {
        const double reach = batch.pen.widthF() / 2.0 + 1.0;
        const Cells cells = CellsOf(std::min(x0, x1) - reach, std::min(y0, y1) - reach,
                                    std::max(x0, x1) + reach, std::max(y0, y1) + reach);
        for (int row = cells.row0; row <= cells.row1; ++row)
            batch.rows[row] |= cells.columns;
        batch.bMarked = true;
    }

    // Draws the batches with a stroke that may lie under rect.
    void FlushUnder(QPainter& painter, const QRectF& rect)
    {
        const Cells cells = CellsOf(rect.left(), rect.top(), rect.right(), rect.bottom());
        for (Batch& batch : m_batches) {
            if (batch.bMarked && Meets(batch, cells))
                Draw(painter, batch);
        }
    }

    // Draws every waiting stroke.
    void Flush(QPainter& painter)
    {
        for (Batch& batch : m_batches) {
            if (batch.bMarked)
                Draw(painter, batch);
        }
    }

private:
    static constexpr int kColumns = 64;

    struct Cells
    {
        quint64 columns;   // a bit a column
        int row0;
        int row1;
    };

    // The cells a rectangle touches, clamped to the grid.
    Cells CellsOf(double left, double top, double right, double bottom) const
    {
        const auto clamp = [](double value, int count) {
            if (!(value > 0.0))
                return 0;
            return value >= count - 1 ? count - 1 : static_cast<int>(value);
        };
        const int column0 = clamp((left - m_area.left()) / m_cell, kColumns);
        const int column1 = clamp((right - m_area.left()) / m_cell, kColumns);
        const quint64 columns =
            (~quint64(0) >> (kColumns - 1 - column1)) & (~quint64(0) << column0);
        return {columns, clamp((top - m_area.top()) / m_cell, m_rows),
                clamp((bottom - m_area.top()) / m_cell, m_rows)};
    }

    static bool Meets(const Batch& batch, const Cells& cells)
    {
        for (int row = cells.row0; row <= cells.row1; ++row) {
            if (batch.rows[row] & cells.columns)
                return true;
        }
        return false;
    }

    static void Draw(QPainter& painter, Batch& batch)
    {
        painter.setPen(batch.pen);
        if (!batch.lines.isEmpty())
            painter.drawLines(batch.lines);
        if (!batch.points.isEmpty())
            painter.drawPoints(batch.points.constData(), batch.points.size());
        batch.lines.clear();
        batch.points.clear();
        std::fill(batch.rows.begin(), batch.rows.end(), 0);
        batch.bMarked = false;
    }

    std::vector<Batch> m_batches;
    std::unordered_map<quint64, size_t> m_index;
    QRectF m_area;
    double m_cell;   // a cell's side, pixels
    int m_rows;
};

// What painting a string takes, kept per string: shaping a string costs
// far more than drawing it, and drawings repeat their texts. The outline of
// its glyphs at a fixed size is made the first time it is filled.
class CGlyphCache
{
public:
    // The string laid out in one font of FontFor, by its key: shaped once,
    // not at every paint.
    struct Layout
    {
        int fontKey = 0;
        QStaticText text;
        double ascent = 0.0;
    };

    struct Glyphs
    {
        QString text;
        double advance = 1.0;   // at the fixed size
        // Its advance in the unstretched font of capitals so many pixels
        // high, per height.
        std::vector<std::pair<int, double>> widths;
        std::vector<Layout> layouts;
        QPainterPath path;
        bool bPath = false;
    };

    Glyphs& Of(const OdString& text)
    {
        const auto found = m_glyphs.find(text.toStdWString());
        if (found != m_glyphs.end())
            return found->second;
        if (m_glyphs.size() >= kMaxStrings)
            m_glyphs.clear();
        Glyphs glyphs;
        glyphs.text = text.toQString();
        glyphs.advance = std::max(m_metrics.horizontalAdvance(glyphs.text), 1.0);
        return m_glyphs.emplace(text.toStdWString(), std::move(glyphs)).first->second;
    }
    const QPainterPath& PathOf(Glyphs& glyphs) const
    {
        if (!glyphs.bPath) {
            glyphs.path.addText(QPointF(0.0, 0.0), m_font, glyphs.text);
            glyphs.bPath = true;
        }
        return glyphs.path;
    }
    double CapHeight() const { return std::max(m_metrics.capHeight(), 1.0); }

    // Never destroyed: fonts must not outlive the application's font
    // database, and the program may end in any order.
    static CGlyphCache& Instance()
    {
        static CGlyphCache* const pCache = new CGlyphCache;
        return *pCache;
    }

private:
    static constexpr size_t kMaxStrings = 4096;

    CGlyphCache() : m_font(MakeFont()), m_metrics(m_font) {}
    static QFont MakeFont()
    {
        QFont font;
        font.setPixelSize(100);   // any size: the string is stretched over its run
        return font;
    }

    QFont m_font;
    QFontMetricsF m_metrics;
    std::unordered_map<std::wstring, Glyphs> m_glyphs;
};

int FontKey(int capPixels, int stretch)
{
    return capPixels * 1000 + stretch;
}

// A font whose capitals are a given number of pixels high, stretched by a
// percentage, kept per size and stretch: text drawn untransformed in it
// comes from the painter's cache of rasterised glyphs.
const QFont& FontFor(int capPixels, int stretch)
{
    // Never destroyed, as the glyph cache.
    static QHash<int, QFont>& fonts = *new QHash<int, QFont>;
    const int key = FontKey(capPixels, stretch);
    const auto found = fonts.constFind(key);
    if (found != fonts.constEnd())
        return found.value();
    QFont font;
    font.setPixelSize(100);
    const double capHeight100 = std::max(QFontMetricsF(font).capHeight(), 1.0);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(capPixels * 100.0 / capHeight100))));
    font.setStretch(stretch);
    return fonts.insert(key, font).value();
}

// The string's advance in the unstretched font of capitals capPixels high.
double WidthAt(CGlyphCache::Glyphs& glyphs, int capPixels)
{
    for (const std::pair<int, double>& width : glyphs.widths) {
        if (width.first == capPixels)
            return width.second;
    }
    const double width = QFontMetricsF(FontFor(capPixels, 100)).horizontalAdvance(glyphs.text);
    glyphs.widths.emplace_back(capPixels, width);
    return width;
}

// The string laid out in the font of capitals capPixels high, stretched.
const CGlyphCache::Layout& LayoutIn(CGlyphCache::Glyphs& glyphs, int capPixels, int stretch)
{
    const int key = FontKey(capPixels, stretch);
    for (const CGlyphCache::Layout& layout : glyphs.layouts) {
        if (layout.fontKey == key)
            return layout;
    }
    // A string drawn at ever more sizes starts over rather than grow a
    // list to search at every paint.
    constexpr size_t kMaxLayouts = 64;
    if (glyphs.layouts.size() >= kMaxLayouts)
        glyphs.layouts.clear();
    const QFont& font = FontFor(capPixels, stretch);
    CGlyphCache::Layout layout;
    layout.fontKey = key;
    layout.text.setText(glyphs.text);
    layout.text.setTextFormat(Qt::PlainText);
    layout.text.prepare(QTransform(), font);
    layout.ascent = QFontMetricsF(font).ascent();
    glyphs.layouts.push_back(std::move(layout));
    return glyphs.layouts.back();
}

// One line of text stretched over its run: the string's advance along
// advance, its capitals' height along up. Upright text of moderate size is
// drawn as glyphs at its size (stretched in steps of 5 %); any other is
// filled from the glyphs' outlines, transformed.
void PaintTextRun(QPainter& painter, const OdString& text, const QPointF& origin,
                  const QPointF& advance, const QPointF& up, const QColor& colour)
{
    constexpr int kMaxCachedPixels = 200;
    constexpr int kStretchStep = 5;
    CGlyphCache& cache = CGlyphCache::Instance();
    CGlyphCache::Glyphs& glyphs = cache.Of(text);
    const double height = -up.y();
    const bool bUpright = advance.x() > 0.0 && height > 0.0
                          && std::abs(advance.y()) < 1e-3 * advance.x()
                          && std::abs(up.x()) < 1e-3 * height;
    if (bUpright && height < kMaxCachedPixels) {
        const int capPixels = static_cast<int>(std::lround(height));
        const double width = WidthAt(glyphs, capPixels);
        const int stretch = width > 0.0
                                ? static_cast<int>(std::lround(advance.x() / width * 100.0
                                                               / kStretchStep))
                                      * kStretchStep
                                : 0;
        if (stretch >= 25 && stretch <= 400) {
            const CGlyphCache::Layout& layout = LayoutIn(glyphs, capPixels, stretch);
            painter.setFont(FontFor(capPixels, stretch));
            painter.setPen(colour);
            // Placed by its top: the base line lies the font's ascent below.
            painter.drawStaticText(origin - QPointF(0.0, layout.ascent), layout.text);
            return;
        }
    }
    const double capHeight = cache.CapHeight();
    const QTransform transform(advance.x() / glyphs.advance, advance.y() / glyphs.advance,
                               -up.x() / capHeight, -up.y() / capHeight, origin.x(), origin.y());
    painter.save();
    painter.setTransform(transform, true);
    painter.fillPath(cache.PathOf(glyphs), colour);
    painter.restore();
}

double Length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

} // namespace

CTqViewWidget::CTqViewWidget(CTqDocument* pDocument, OdGsView* pView, QWidget* pParent)
    : QWidget(pParent)
    , m_pDocument(pDocument)
    , m_pView(pView)
    , m_background(kDarkBackground)
{
    setMouseTracking(true);   // the trackers follow the cursor without a button held
    setAcceptDrops(true);     // drawings dragged over it are previewed
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
    resize(kDefaultWidth, kDefaultHeight);
    m_pView->onSize(width(), height());
    // Its owner fits the camera next and writes it into the record then.
    OdGsClientViewInfo info;
    m_pView->clientViewInfo(info);
    if (info.viewportObjectId.database())
        m_pRecordLink = std::make_unique<CTqViewRecordLink>(info.viewportObjectId,
                                                            [this] { FollowRecord(); });
    // A camera set from outside within the view's change bracket (an
    // automatic zoom, a view put back) is stored and shown like one of the
    // widget's own.
    m_nChangeListener = m_pView->addChangeListener([this](OdGsView*) { StoreCamera(); });
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(kRestMilliseconds);
    connect(&m_restTimer, &QTimer::timeout, this, [this] {
        m_bInMotion = false;
        update();
    });
}

CTqViewWidget::~CTqViewWidget()
{
    m_pView->removeChangeListener(m_nChangeListener);
}

CTqDisplayList* CTqViewWidget::GetDisplayList() const
{
    OdDbDatabase* pDatabase = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
    if (!pDatabase) {
        m_pDisplayList.reset();
        return nullptr;
    }
    // The list holds its drawing, so another drawing never comes at the
    // same address while the list is kept.
    if (!m_pDisplayList || m_pDisplayList->GetDatabase() != pDatabase) {
        m_pDisplayList.reset();
        m_pDisplayList = std::make_unique<CTqDisplayList>(pDatabase);
        CTqViewWidget* pSelf = const_cast<CTqViewWidget*>(this);
        m_pDisplayList->SetChangedCallback([pSelf] { pSelf->update(); });
        m_pDisplayList->SetRegenCallback([pSelf] {
            pSelf->update();
            emit pSelf->regenerated();
        });
    }
    return m_pDisplayList.get();
}

void CTqViewWidget::SetBackground(const QColor& background)
{
    m_background = background;
    update();
}

int CTqViewWidget::LineWeightPixels(int lineWeight)
{
    return std::max(1, static_cast<int>(std::lround(lineWeight / 100.0 * kPixelsPerMillimetre)));
}

void CTqViewWidget::FollowSize() const
{
    if (m_pView->deviceWidth() != width() || m_pView->deviceHeight() != height()) {
        m_pView->onSize(width(), height());
        WriteCamera();   // the record's shape is the device's
    }
}

void CTqViewWidget::WriteCamera() const
{
    if (m_pRecordLink && !m_bFollowing)
        m_pRecordLink->Store(*m_pView);
}

void CTqViewWidget::StoreCamera()
{
    WriteCamera();
    update();
}

void CTqViewWidget::FollowRecord()
{
    m_bFollowing = true;
    const bool bMoved = m_pRecordLink->Apply(*m_pView);
    m_bFollowing = false;
    if (!bMoved)
        return;
    update();
    emit cameraChanged();
}

OdGePoint3d CTqViewWidget::DeviceToWorld(const QPointF& devicePoint) const
{
    FollowSize();
    OdGePoint3d point(devicePoint.x(), devicePoint.y(), 0.0);
    return point.transformBy(m_pView->deviceToWorldMatrix());
}

void CTqViewWidget::StartMotion()
{
    m_bInMotion = true;
    m_restTimer.start();
}

void CTqViewWidget::paintEvent(QPaintEvent* /*pEvent*/)
{
    FollowSize();
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // Antialiased lines cost several times plain ones: while the view
    // moves it is drawn plain, and again smooth once it rests.
    painter.setRenderHint(QPainter::Antialiasing, !m_bInMotion && !m_bPanning);
    PaintGrid(painter);
    PaintDrawing(painter);
    PaintTrackers(painter);
}

void CTqViewWidget::PaintGrid(QPainter& painter) const
{
    OdDbDatabase* pDatabase = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
    if (!pDatabase || !pDatabase->getGRIDMODE())
        return;
    OdGePoint2d unit(10.0, 10.0);
    try {
        unit = pDatabase->headerValue(OdString(L"GRIDUNIT"))->getPoint2d();
    } catch (...) {
    }
    double sx = std::abs(unit.x);
    double sy = std::abs(unit.y);
    if (!(sx > 0.0) || !(sy > 0.0) || !std::isfinite(sx) || !std::isfinite(sy))
        return;
    const double unitsPerPixel = m_pView->unitsPerPixel();
    if (!(unitsPerPixel > 0.0))
        return;
    // Too dense a grid is a grey haze: every other point is left out, level
    // by level, until they are far enough apart.
    for (int level = 0; level < 64 && sx / unitsPerPixel < kMinGridSpacing; ++level)
        sx *= 2.0;
    for (int level = 0; level < 64 && sy / unitsPerPixel < kMinGridSpacing; ++level)
        sy *= 2.0;
    const OdGePoint3d corner0 = DeviceToWorld(QPointF(0, height()));
    const OdGePoint3d corner1 = DeviceToWorld(QPointF(width(), 0));
    const double x0 = std::ceil(std::min(corner0.x, corner1.x) / sx);
    const double x1 = std::floor(std::max(corner0.x, corner1.x) / sx);
    const double y0 = std::ceil(std::min(corner0.y, corner1.y) / sy);
    const double y1 = std::floor(std::max(corner0.y, corner1.y) / sy);
    if (!(x1 - x0 < 1e5) || !(y1 - y0 < 1e5))
        return;
    const Affine toDevice(m_pView->worldToDeviceMatrix());
    QVector<QPointF> points;
    points.reserve(static_cast<int>((x1 - x0 + 1) * (y1 - y0 + 1)));
    for (double i = x0; i <= x1; ++i) {
        for (double j = y0; j <= y1; ++j)
            points.append(toDevice.Map(OdGePoint2d(i * sx, j * sy)));
    }
    QColor colour = CTqAciColors::Foreground(m_background);
    colour.setAlpha(110);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1.0));
    painter.drawPoints(points.constData(), points.size());
    painter.restore();
}

void CTqViewWidget::PaintDrawing(QPainter& painter) const
{
    CTqDisplayList* pList = GetDisplayList();
    if (!pList)
        return;
    pList->Sync();
    const double unitsPerPixel = m_pView->unitsPerPixel();
    if (!(unitsPerPixel > 0.0) || !std::isfinite(unitsPerPixel))
        return;
    const double pixelsPerUnit = 1.0 / unitsPerPixel;
    const Affine toDevice(m_pView->worldToDeviceMatrix());
    // Outlines are in drawing units: a chord error of a third of a pixel
    // keeps curves round at any zoom, and tiny curves get few chords.
    const double chordError = unitsPerPixel / 3.0;
    bool bLineWeights = false;
    if (OdDbDatabase* pDatabase = pList->GetDatabase()) {
        try {
            bLineWeights = pDatabase->headerValue(OdString(L"LWDISPLAY"))->getInt16() != 0;
        } catch (...) {
        }
    }
    const QColor foreground = CTqAciColors::Foreground(m_background);
    // What is visible, in drawing units, with room for the widest line.
    const OdGePoint3d corner0 = DeviceToWorld(QPointF(0, height()));
    const OdGePoint3d corner1 = DeviceToWorld(QPointF(width(), 0));
    const double margin = (bLineWeights ? LineWeightPixels(211) : 1) * unitsPerPixel;
    const double left = std::min(corner0.x, corner1.x) - margin;
    const double right = std::max(corner0.x, corner1.x) + margin;
    const double bottom = std::min(corner0.y, corner1.y) - margin;
    const double top = std::max(corner0.y, corner1.y) + margin;
    // An entity whose box lies inside the widget needs no clipping.
    const auto isWithin = [&](const OdGePoint2d& min, const OdGePoint2d& max) {
        return min.x >= left + margin && max.x <= right - margin && min.y >= bottom + margin
               && max.y <= top - margin;
    };
    // Strokes are clipped to a little more than the widget, so far-reaching
    // ones (construction lines) keep within what the painter can take.
    const double pad = LineWeightPixels(211) + 2.0;
    const QRectF clip(-pad, -pad, width() + 2.0 * pad, height() + 2.0 * pad);

    CBatches batches(clip);
    const auto colourOf = [&](const CTqDisplayList::Pen& pen, bool bHighlighted) {
        const QColor colour = pen.bForeground ? foreground : QColor::fromRgb(pen.rgb);
        return bHighlighted ? colour.lighter(kHighlightLighter) : colour;
    };
    QVector<QLineF> dashes;
    for (CTqDisplayList::Entry& entry : pList->Entries()) {
        bool bWithin = false;
        if (!entry.bUnbounded) {
            if (!entry.extents.isValidExtents())
                continue;
            const OdGePoint2d& min = entry.extents.minPoint();
            const OdGePoint2d& max = entry.extents.maxPoint();
            if (max.x < left || min.x > right || max.y < bottom || min.y > top)
                continue;
            bWithin = isWithin(min, max);
            const double size = std::max(max.x - min.x, max.y - min.y) / unitsPerPixel;
            if (size < kDotSize) {
                if (!entry.pen.bShown)
                    continue;
                const bool bHighlighted = IsHighlighted(entry.id);
                const OdGePoint2d centre((min.x + max.x) / 2.0, (min.y + max.y) / 2.0);
                batches.AddPoint(batches.For(colourOf(entry.pen, bHighlighted), 1, false),
                                 toDevice.Map(centre));
                continue;
            }
        }
        pList->EnsureOutline(entry, chordError);
        const bool bHighlighted = IsHighlighted(entry.id);
        const std::vector<CTqEntityOutline::Leaf>& leaves = entry.outline.Leaves();
        for (size_t i = 0; i < leaves.size() && i < entry.leafPens.size(); ++i) {
            const CTqDisplayList::Pen& pen = entry.leafPens[i];
            if (!pen.bShown)
                continue;
            const CTqEntityOutline::Leaf& leaf = leaves[i];
            const QColor colour = colourOf(pen, bHighlighted);
            const int width = bLineWeights ? LineWeightPixels(pen.lineWeight) : 1;
            Batch& batch = batches.For(colour, width, bHighlighted);

            for (const CTqEntityOutline::Area& area : leaf.areas) {
                QPainterPath path;
                path.setFillRule(Qt::OddEvenFill);
                for (const std::vector<OdGePoint2d>& loop : area.loops) {
                    QPolygonF polygon;
                    polygon.reserve(static_cast<int>(loop.size()));
                    for (const OdGePoint2d& point : loop)
                        polygon << toDevice.Map(point);
                    polygon = ClipPolygon(polygon, clip);
                    if (polygon.size() >= 3)
                        path.addPolygon(polygon);
                }
                if (!path.isEmpty()) {
                    batches.FlushUnder(painter, path.boundingRect());
                    painter.fillPath(path, colour);
                }
            }

            for (const CTqEntityOutline::TextRun& run : leaf.texts) {
                const QPointF origin = toDevice.Map(run.origin);
                const QPointF advance = toDevice.MapVector(run.advance);
                const QPointF up = toDevice.MapVector(run.up);
                const QRectF box =
                    QPolygonF({origin, origin + advance, origin + advance + up, origin + up})
                        .boundingRect();
                if (!clip.intersects(box))
                    continue;
                const double textHeight = Length(up);
                if (textHeight > kMaxTextHeight)
                    continue;   // zoomed into one letter: only its strokes' insides show
                if (textHeight < kMinTextHeight || run.text.isEmpty()) {
                    batches.AddLine(batch, origin, origin + advance);
                    continue;
                }
                // Glyphs reach below the base line and above the capitals.
                batches.FlushUnder(painter, box.adjusted(-textHeight, -textHeight, textHeight,
                                                         textHeight));
                PaintTextRun(painter, run.text, origin, advance, up, colour);
            }

            // The pattern in pixels; too fine a one is drawn continuous.
            const CTqLinetypeDasher& pattern = pen.dasher;
            const bool bPattern =
                !pattern.IsContinuous()
                && pattern.PatternLength() / unitsPerPixel
                       >= pattern.ElementCount() / kMaxElementsPerPixel;
            for (const CTqEntityOutline::Polyline& stroke : leaf.polylines) {
                if (stroke.bTextBox || stroke.points.empty())
                    continue;
                if (stroke.points.size() == 1) {
                    const QPointF point = toDevice.Map(stroke.points.front());
                    if (clip.contains(point))
                        batches.AddPoint(batch, point);
                    continue;
                }
                if (stroke.bFilled) {
                    QPolygonF polygon;
                    polygon.reserve(static_cast<int>(stroke.points.size()));
                    for (const OdGePoint2d& point : stroke.points)
                        polygon << toDevice.Map(point);
                    polygon = ClipPolygon(polygon, clip);
                    if (polygon.size() >= 3) {
                        batches.FlushUnder(painter, polygon.boundingRect());
                        QPainterPath path;
                        path.setFillRule(Qt::OddEvenFill);
                        path.addPolygon(polygon);
                        painter.fillPath(path, colour);
                    }
                    continue;
                }
                const bool bDash = bPattern && !stroke.bOwnDashes;
                double along = 0.0;   // where the pattern stands, from the stroke's start
                const size_t count = stroke.points.size();
                const size_t segments = stroke.bClosed ? count : count - 1;
                QPointF from = toDevice.Map(stroke.points[0]);
                // Around what the polyline adds.
                double boxLeft = std::numeric_limits<double>::infinity();
                double boxTop = boxLeft;
                double boxRight = -boxLeft;
                double boxBottom = -boxLeft;
                for (size_t s = 0; s < segments; ++s) {
                    const QPointF to = toDevice.Map(stroke.points[(s + 1) % count]);
                    double t0 = 0.0;
                    double t1 = 1.0;
                    const double length = bDash ? Length(to - from) : 0.0;
                    if (bWithin || ClipSegment(from, to, clip, t0, t1)) {
                        const QPointF a = from + (to - from) * t0;
                        const QPointF b = from + (to - from) * t1;
                        if (bDash) {
                            dashes.clear();
                            pattern.Dash(a, b, along + length * t0, pixelsPerUnit, 1.0, dashes);
                            batches.AppendPieces(batch, dashes);
                        } else {
                            batches.AppendLine(batch, a, b);
                        }
                        boxLeft = std::min({boxLeft, a.x(), b.x()});
                        boxRight = std::max({boxRight, a.x(), b.x()});
                        boxTop = std::min({boxTop, a.y(), b.y()});
                        boxBottom = std::max({boxBottom, a.y(), b.y()});
                    }
                    along += length;
                    from = to;
                }
                if (boxLeft <= boxRight)
                    batches.Mark(batch, boxLeft, boxTop, boxRight, boxBottom);
            }
        }
    }
    batches.Flush(painter);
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

bool CTqViewWidget::GiveToTrackers(QEvent* pEvent)
{
    if (!m_pManager)
        return false;
    // While a request waits, its own loop hands clicks and keys to the
    // trackers; only zoom and pan events come from here, unless the request
    // takes raw input, which its trackers read from the view's events.
    if (m_pManager->IsInWait() && !m_pManager->IsRawInput()) {
        const auto* pMouse = dynamic_cast<const QMouseEvent*>(pEvent);
        const bool bViewEvent = pEvent->type() == QEvent::Wheel
                                || pEvent->type() == QEvent::Gesture
                                || pEvent->type() == QEvent::NativeGesture
                                || (pMouse && pMouse->button() == Qt::MiddleButton);
        if (!bViewEvent)
            return false;
    }
    m_pManager->InitializeHitTestInfo(m_pView.get(), pEvent);
    CTqHitTestInfoImpl* pHitTest = m_pManager->GetHitTestInfoImpl();
    pHitTest->SetInViewEvent(true);
    struct ViewEventScope
    {
        CTqHitTestInfoImpl* pHitTest;
        ~ViewEventScope() { pHitTest->SetInViewEvent(false); }
    } scope{pHitTest};
    return m_pManager->UpdateTrackers(pEvent);
}

void CTqViewWidget::ZoomAbout(const QPointF& devicePoint, double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    const OdGePoint3d before = DeviceToWorld(devicePoint);
    m_pView->zoom(factor);
    const OdGePoint3d after = DeviceToWorld(devicePoint);
    m_pView->dolly(before.x - after.x, before.y - after.y);
    WriteCamera();
    StartMotion();
    update();
    emit cameraChanged();
}

void CTqViewWidget::PanPixels(const QPointF& delta)
{
    const OdGePoint3d from = DeviceToWorld(QPointF(0, 0));
    const OdGePoint3d to = DeviceToWorld(delta);
    m_pView->dolly(from.x - to.x, from.y - to.y);
    WriteCamera();
    StartMotion();
    update();
    emit cameraChanged();
}

void CTqViewWidget::BeginDragPan(const QPoint& devicePoint)
{
    m_bPanning = true;
    m_panFrom = devicePoint;
}

bool CTqViewWidget::event(QEvent* pEvent)
{
    if ((pEvent->type() == QEvent::Gesture || pEvent->type() == QEvent::NativeGesture)
        && GiveToTrackers(pEvent)) {
        pEvent->accept();
        return true;
    }
    return QWidget::event(pEvent);
}

void CTqViewWidget::wheelEvent(QWheelEvent* pEvent)
{
    if (m_pManager) {
        pEvent->setAccepted(GiveToTrackers(pEvent));
        return;
    }
    const double notches = pEvent->angleDelta().y() / kWheelNotch;
    if (notches == 0.0) {
        pEvent->ignore();
        return;
    }
    ZoomAbout(pEvent->position(), std::pow(kZoomPerNotch, notches));
    pEvent->accept();
}

void CTqViewWidget::mousePressEvent(QMouseEvent* pEvent)
{
    if (GiveToTrackers(pEvent)) {
        pEvent->accept();
        return;
    }
    if (m_pManager || pEvent->button() != Qt::MiddleButton) {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    BeginDragPan(pEvent->pos());
    pEvent->accept();
}

void CTqViewWidget::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (GiveToTrackers(pEvent)) {
        pEvent->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(pEvent);
}

void CTqViewWidget::keyPressEvent(QKeyEvent* pEvent)
{
    if (GiveToTrackers(pEvent)) {
        pEvent->accept();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

void CTqViewWidget::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bPanning && (pEvent->buttons() & Qt::MiddleButton)) {
        // The drawing moves with the cursor.
        PanPixels(pEvent->pos() - m_panFrom);
        m_panFrom = pEvent->pos();
    }
    if (m_pManager) {
        const OdGePoint3d cursor = DeviceToWorld(pEvent->pos());
        for (CTqTracker* pTracker : m_pManager->GetTrackers())
            pTracker->SetValue(cursor);
        GiveToTrackers(pEvent);
    }
    update();
    QWidget::mouseMoveEvent(pEvent);
}

void CTqViewWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::MiddleButton && m_bPanning) {
        m_bPanning = false;
        pEvent->accept();
        update();   // smooth again
    }
    if (GiveToTrackers(pEvent) || pEvent->button() == Qt::MiddleButton) {
        pEvent->accept();
        return;
    }
    QWidget::mouseReleaseEvent(pEvent);
}

QImage CTqViewWidget::getThumbnail(int width, int height) const
{
    if (width < 1 || height < 1)
        return QImage();
    // grab() paints the widget anew into a picture, on screen or not.
    const QImage picture = const_cast<CTqViewWidget*>(this)->grab().toImage();
    return picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Drawings dragged over the view.

bool CTqViewWidget::TakeDragOver(QDropEvent* pEvent)
{
    const QMimeData* pData = pEvent->mimeData();
    if (!m_pManager || !pData || !pData->hasFormat(QStringLiteral("DATABASE")))
        return false;
    bool bNumber = false;
    const quint64 nDatabase = pData->data(QStringLiteral("DATABASE")).toULongLong(&bNumber);
    if (!bNumber || nDatabase == 0)
        return false;
    // Read as the drag's maker wrote them, with the stream's defaults. The
    // data may come from any process: Qt reserves room for the count a list
    // announces before reading it, so a count the bytes cannot hold is
    // refused first.
    std::vector<quint64> entities;
    const QByteArray entityData = pData->data(QStringLiteral("ENTITIES"));
    if (announcedCountFits(entityData, kLeastVariantBytes)) {
        QDataStream stream(entityData);
        QVariantList list;
        stream >> list;
        if (stream.status() == QDataStream::Ok) {
            for (const QVariant& value : list)
                entities.push_back(value.toULongLong());
        }
    }
    OdGePoint3d basePoint;
    const QByteArray pointData = pData->data(QStringLiteral("BASE_POINT"));
    if (announcedCountFits(pointData, sizeof(double))) {
        QDataStream stream(pointData);
        QVector<double> xyz;
        stream >> xyz;
        if (stream.status() == QDataStream::Ok && xyz.size() == 3)
            basePoint = OdGePoint3d(xyz[0], xyz[1], xyz[2]);
    }
    QString file;
    for (const QUrl& url : pData->urls()) {
        if (url.isLocalFile()) {
            file = url.toLocalFile();
            break;
        }
    }
    m_pManager->GetHitTestInfoImpl()->SetDragOver(nDatabase, std::move(entities), basePoint, file,
                                                  pEvent->proposedAction(), pEvent->pos());
    return true;
}

void CTqViewWidget::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!TakeDragOver(pEvent)) {
        pEvent->ignore();
        return;
    }
    pEvent->acceptProposedAction();
    update();
}

void CTqViewWidget::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (!TakeDragOver(pEvent)) {
        pEvent->ignore();
        return;
    }
    pEvent->acceptProposedAction();
    update();
}

void CTqViewWidget::dragLeaveEvent(QDragLeaveEvent* pEvent)
{
    if (m_pManager)
        m_pManager->GetHitTestInfoImpl()->ClearDragOver();
    update();
    pEvent->accept();
}

void CTqViewWidget::dropEvent(QDropEvent* pEvent)
{
    if (m_pManager)
        m_pManager->GetHitTestInfoImpl()->ClearDragOver();
    update();
    // The view previewed the dragged geometry; placing it is the drawing
    // window's. Qt hands a drop only to the widget that took the drag (and
    // sends any other a drop there too), so the view calls the window.
    pEvent->ignore();
    for (QWidget* pWidget = parentWidget(); pWidget; pWidget = pWidget->parentWidget()) {
        if (auto* pTarget = dynamic_cast<CTqDropTarget*>(pWidget)) {
            pTarget->TakeDrop(pEvent);
            return;
        }
    }
}
