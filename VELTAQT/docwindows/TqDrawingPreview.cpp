#include "TqDrawingPreview.h"

#include "TqLayoutListWidget.h"
#include "TqLayoutPreviewInterface.h"
#include "TqScreenGeometry.h"

#include <commands/TqCommandDocument.h>

#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqRasterImage.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbLayout.h>
#include <kit/OdError.h>

#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QIcon>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

CTqDrawingPreview* CTqDrawingPreview::m_Instance = nullptr;

namespace {

constexpr int kShowDelay = 1000;
constexpr int kSlideStep = 500;
constexpr int kArrowWidth = 25;
constexpr int kArrowHeight = 50;
constexpr int kLayoutIndexRole = Qt::UserRole + 1;

const QColor kDarkTile(46, 48, 50);
const QColor kHoveredTile(218, 238, 242);
const QColor kActiveFrame(116, 137, 168);
const QColor kArrow(0, 162, 232);

OdDbLayoutPtr openLayout(const OdDbObjectId& layoutId)
{
    if (layoutId.isNull())
        return OdDbLayoutPtr();
    return OdDbLayout::cast(layoutId.openObject().get());
}

// A colour as the preferences keep it, red in the low byte.
QColor modelBackground()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesDisplay* pDisplay = pPreferences ? pPreferences->Display() : nullptr;
    const OdUInt32 colour = pDisplay ? pDisplay->GetGraphicsWinModelBackgrndColor() : 0;
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

bool textWindowVisible()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    return pFrame && pFrame->IsTextWindowVisible();
}

QPointF truncated(QPointF p)
{
    return QPointF(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

} // namespace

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
    m_nWidth = 3 * tileWidth + 4 * margin;
    m_nHeight = tileHeight + 2 * margin;
    setGeometry(0, 0, m_nWidth, m_nHeight);

    QPalette colours = palette();
    colours.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(36, 36, 36, 255)));
    setPalette(colours);
    setAutoFillBackground(true);
    setMouseTracking(true);

    m_pTimer = new QTimer(this);
    m_pSlideTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, [this] { Show(); });
    connect(m_pSlideTimer, &QTimer::timeout, this, [this] { SlideTiles(false); });

    CalculateGeometry(CTqScreenGeometry::PrimaryScreen());
    m_nHoveredTile = -1;
    m_nLastHoveredTile = -2;
    m_nFirstLayout = 0;

    m_pListWidget = new CTqLayoutListWidget();
    connect(m_pListWidget, &QListWidget::itemEntered, this,
            &CTqDrawingPreview::OnDocumentPreViewHovered);
    connect(m_pListWidget, &QListWidget::itemClicked, this,
            &CTqDrawingPreview::OnDocumentPreViewClicked);
    m_pListWidget->setStyleSheet(
        QStringLiteral("QListWidget::item:hover{background-color:rgb(51,153,255)  ;}"));
    m_pListWidget->setMouseTracking(true);
    m_pListWidget->setSelectionRectVisible(false);
    m_pListWidget->setWindowFlags(Qt::ToolTip);

    m_bLeftArrowHot = false;
    m_bRightArrowHot = false;
    SetHideMode(true, false);
    m_nListWidth = 0;
}

CTqDrawingPreview::~CTqDrawingPreview()
{
    if (m_Instance == this)
        m_Instance = nullptr;
    m_pTimer->stop();
    m_pSlideTimer->stop();
    // The list is a window of its own, without parent: it goes with the
    // popup, or every new tab bar would leave one behind.
    delete m_pListWidget;
    m_pListWidget = nullptr;
}

bool CTqDrawingPreview::IsOpen(const CTqDocument* pDocument)
{
    if (!pDocument)
        return false;
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (!pManager)
        return false;
    const OdUInt16 count = pManager->GetDocumentCount();
    for (OdUInt16 i = 0; i < count; ++i) {
        if (pManager->GetDocumentByIndex(i) == pDocument)
            return true;
    }
    return false;
}

OdDbObjectId CTqDrawingPreview::LayoutAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_layouts.size()) || !IsDocumentOpen())
        return OdDbObjectId();
    auto it = m_layouts.begin();
    std::advance(it, index);
    return it->second;
}

int CTqDrawingPreview::VisibleTileCount() const
{
    return std::max(0, std::min(m_nLayoutCount, m_nSlotCount));
}

void CTqDrawingPreview::ResetScroll()
{
    m_nFirstLayout = 0;
    std::fill(m_pSlots.begin(), m_pSlots.end(), -1);
    const int count = VisibleTileCount();
    for (int i = 0; i < count; ++i)
        m_pSlots[i] = i;
}

// --- Scheduling, showing and hiding ------------------------------------------

void CTqDrawingPreview::Show(QPoint /*globalEventPos*/, QPoint pos, DrawingPreviewAnchor anchor,
                             bool bShowListPreview, int listWidth)
{
    if (bShowListPreview) {
        m_bShowListPreview = true;
        m_ptListAnchor = pos;
        m_nListWidth =
            listWidth != 0 ? listWidth : static_cast<int>(CTqUtils::dpiScaled(200.0));
    } else {
        m_bShowListPreview = false;
    }
    SetHideMode(true, false);
    m_nHoveredTile = -1;
    m_nLastHoveredTile = -2;
    ResetScroll();
    m_pTimer->stop();
    m_nAnchorMode = anchor;
    Schedule(pos, 0);
}

void CTqDrawingPreview::Show(QPoint pos, int offset)
{
    m_nHoveredTile = -1;
    m_nLastHoveredTile = -2;
    ResetScroll();
    m_pTimer->stop();
    Schedule(pos, offset);
}

void CTqDrawingPreview::Schedule(QPoint pos, int offset)
{
    const int w = m_nWidth;
    const int h = m_nHeight;
    int x = pos.x();
    int y = pos.y();
    switch (m_nAnchorMode) {
    case kBelow:
        x = static_cast<int>(pos.x() - w * 0.5);
        break;
    case kRight:
        x = pos.x() + offset;
        y = static_cast<int>(pos.y() - h * 0.5);
        break;
    case kBelowOffset:
        x = static_cast<int>(pos.x() - w * 0.5);
        y = pos.y() + h;
        break;
    case kLeft:
        x = pos.x() - w;
        y = static_cast<int>(pos.y() - h * 0.5);
        break;
    }
    const QRect screen = CTqScreenGeometry::Geometry(m_nScreen);
    x = std::max(x, screen.left());
    y = std::max(y, screen.top());
    // Measured to the desktop's bottom, which is its height only while the
    // desktop starts at the top.
    const int desktopBottom = CTqScreenGeometry::Desktop().bottom() + 1;
    if (y + h > desktopBottom)
        y = desktopBottom - h;
    m_ptPos = QPoint(x, y);

    SetHideMode(false, false);
    m_pTimer->start(kShowDelay);
}

void CTqDrawingPreview::Show()
{
    if (textWindowVisible())
        return;
    if (CTqCustBlockUtils* pBlocks = CTqCustBlockUtils::Get()) {
        CTqDocument* pActive = ACTIVE_DOCUMENT();
        if ((IsDocumentOpen() && pBlocks->IsBlockEditorActive(m_pDocument))
            || (pActive && pBlocks->IsBlockEditorActive(pActive)))
            return;
    }
    if (!IsDocumentOpen()) {
        // The drawing closed since it was asked for: it never comes back.
        m_pTimer->stop();
        hide();
        return;
    }
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    if (pHost && pHost->getFILETABPREVIEW() == 0 && m_bShowListPreview) {
        m_pTimer->stop();
        ShowDrawingPreviewListView(m_ptListAnchor);
        return;
    }
    if (m_bHidePending)
        return;

    const QRect screen = CTqScreenGeometry::Geometry(m_nScreen);
    if (m_ptPos.x() + m_nWidth > screen.right() + 1)
        m_ptPos.setX(screen.right() + 1 - m_nWidth);
    setGeometry(m_ptPos.x(), m_ptPos.y(), m_nWidth, m_nHeight);
    show();

    // The active layout becomes the first tile, as near as scrolling goes.
    const int steps = GetActiveLayoutIndex();
    m_bRightArrowHot = true;
    for (int i = 0; i < steps; ++i)
        SlideTiles(false);
    m_bRightArrowHot = false;
    m_pTimer->stop();
}

void CTqDrawingPreview::HideWithList(bool bForce)
{
    SetHideMode(true, bForce);
    if (m_pListWidget)
        m_pListWidget->hide();
}

void CTqDrawingPreview::SetHideMode(bool bHide, bool bForce)
{
    if (!bForce) {
        m_bHidePending = bHide;
        if (IsCursorInside() || !m_bHidePending)
            return;
    }
    m_pTimer->stop();
    hide();
    m_nHoveredTile = -1;
    m_nLastHoveredTile = -2;
    setGeometry(-9999, -9999, 0, 0);
}

bool CTqDrawingPreview::IsCursorInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CTqDrawingPreview::leaveEvent(QEvent* /*pEvent*/)
{
    SetHideMode(true, false);
    hide();
    m_pTimer->stop();
}

// --- Screens and tiles -------------------------------------------------------

int CTqDrawingPreview::UpdateCurrentDesktopScreenIndex(int x)
{
    const int screen = CTqScreenGeometry::ScreenAt(x);
    if (screen >= 0)
        m_nScreen = screen;
    return screen;
}

void CTqDrawingPreview::CalculateGeometry(int screen)
{
    const QRect g = CTqScreenGeometry::Geometry(screen);
    int room = g.width();
    if (m_nAnchorMode != kBelow) {
        const int leftRoom = m_ptAnchor.x() - g.left();
        const int rightRoom = g.right() + 1 - m_ptAnchor.x();
        if (leftRoom >= rightRoom) {
            m_nAnchorMode = kLeft;
            room = leftRoom;
        } else {
            m_nAnchorMode = kRight;
            room = rightRoom;
        }
    }
    m_nSlotCount = room / (m_nTileWidth + m_nMargin);
    if (m_nAnchorMode == kRight)
        --m_nSlotCount;
    // An anchor off the screen leaves no room rather than a negative count.
    m_nSlotCount = std::max(0, m_nSlotCount);
    m_bHidePending = true;
    m_pSlots.assign(m_nSlotCount, -1);
}

int CTqDrawingPreview::UpdateGeometryData()
{
    m_layouts = GetLayoutTabs();
    m_nLayoutCount = static_cast<int>(m_layouts.size());
    ResetScroll();
    const int count = VisibleTileCount();
    m_nWidth = count * m_nTileWidth + (count + 1) * m_nMargin;
    m_nHeight = 2 * m_nMargin + m_nTileHeight;
    return m_nWidth;
}

// --- Layouts -----------------------------------------------------------------

std::map<int, OdDbObjectId> CTqDrawingPreview::GetLayoutTabs() const
{
    std::map<int, OdDbObjectId> layouts;
    OdDbDatabase* pDb = IsDocumentOpen() ? m_pDocument->baseDatabase() : nullptr;
    if (!pDb)
        return layouts;
    OdDbDictionaryPtr pDictionary =
        OdDbDictionary::cast(pDb->getLayoutDictionaryId(true).openObject().get());
    if (pDictionary.isNull())
        return layouts;
    const OdDbObjectId modelSpaceId = pDb->getModelSpaceId();
    for (OdDbDictionaryIteratorPtr it = pDictionary->newIterator(); !it->done(); it->next()) {
        OdDbLayoutPtr pLayout = OdDbLayout::cast(it->getObject().get());
        if (pLayout.isNull())
            continue;
        int key = 0;
        if (pLayout->getBlockTableRecordId() != modelSpaceId) {
            key = pLayout->getTabOrder() == 0 ? 1 : pLayout->getTabOrder();
            while (layouts.count(key))
                ++key;
        }
        layouts[key] = it->objectId();
    }
    return layouts;
}

bool CTqDrawingPreview::IsLayOutInitialized(const OdDbObjectId& layoutId) const
{
    const OdDbLayoutPtr pLayout = openLayout(layoutId);
    if (pLayout.isNull())
        return false;
    const OdGePoint3d min = pLayout->getEXTMIN();
    const OdGePoint3d max = pLayout->getEXTMAX();
    return max.x >= min.x && max.y >= min.y && max.z >= min.z;
}

bool CTqDrawingPreview::IsLayOutInitialized(int index) const
{
    return m_initialized.value(index, false);
}

bool CTqDrawingPreview::IsModelSpaceLayout(const OdDbObjectId& layoutId) const
{
    try {
        const OdDbLayoutPtr pLayout = openLayout(layoutId);
        if (pLayout.isNull())
            return false;
        const OdDbDatabase* pDb = layoutId.database();
        return pDb && pLayout->getBlockTableRecordId() == pDb->getModelSpaceId();
    } catch (const OdError&) {
        return false;
    }
}

bool CTqDrawingPreview::IsActiveLayout(const OdDbObjectId& layoutId) const
{
    const OdDbLayoutPtr pLayout = openLayout(layoutId);
    const OdDbDatabase* pDb = layoutId.database();
    return !pLayout.isNull() && pDb
           && pLayout->getBlockTableRecordId() == pDb->getActiveLayoutBTRId();
}

CTqString CTqDrawingPreview::GetLayoutName(const OdDbObjectId& layoutId) const
{
    const OdDbLayoutPtr pLayout = openLayout(layoutId);
    return pLayout.isNull() ? CTqString() : CTqString(pLayout->getLayoutName());
}

int CTqDrawingPreview::GetActiveLayoutIndex() const
{
    for (int i = 0; i < m_nLayoutCount; ++i) {
        if (IsActiveLayout(LayoutAt(i)))
            return i;
    }
    return -1;
}

QString CTqDrawingPreview::ShortLayoutName(const QString& name)
{
    if (name.size() <= 20)
        return name;
    return name.left(9) + QStringLiteral("...") + name.right(8);
}

// --- Thumbnails ----------------------------------------------------------------

QMap<OdDbObjectId, QImage> CTqDrawingPreview::FetchLayoutPreviews(CTqDatabase* /*pDatabase*/)
{
    CalculateGeometry(m_nScreen < 0 ? 0 : m_nScreen);
    UpdateGeometryData();
    m_initialized.clear();

    QMap<OdDbObjectId, QImage> previews;
    const int width = m_nTileWidth - 2 * m_nMargin;
    const int height = m_nTileHeight - 4 * m_nMargin;
    for (int i = 0; i < m_nLayoutCount; ++i) {
        const OdDbObjectId layoutId = LayoutAt(i);
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        const bool bInitialized = IsLayOutInitialized(layoutId);
        m_initialized[i] = bInitialized;

        bool bStored = false;
        if (bInitialized) {
            const OdDbLayoutPtr pLayout = openLayout(layoutId);
            const OdGiRasterImagePtr pPreview =
                pLayout.isNull() ? OdGiRasterImagePtr() : pLayout->getPreviewImage();
            const auto* pRaster = dynamic_cast<const CTqRasterImage*>(pPreview.get());
            if (pRaster && !pRaster->GetImage().isNull()) {
                picture = pRaster->GetImage().scaled(width, height, Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation);
                bStored = true;
            }
        }
        if (!bStored) {
            picture = IsModelSpaceLayout(layoutId)
                          ? CreateUnInitializedModelLayoutImage(layoutId, width, height)
                          : CreateUnInitializedPaperLayoutImage(layoutId, width, height);
        }

        const OdDbLayoutPtr pLayout = openLayout(layoutId);
        if (pLayout.isNull())
            break;
        previews.insert(pLayout->getBlockTableRecordId(), picture);
    }
    return previews;
}

QImage CTqDrawingPreview::PassThroughRasterImage(const QImage& picture) const
{
    CTqSystemServices* pServices = GetTqSystemServices();
    OdGiRasterImagePtr pImage = pServices ? pServices->CreateRasterImage() : OdGiRasterImagePtr();
    auto* pRaster = dynamic_cast<CTqRasterImage*>(pImage.get());
    if (!pRaster)
        return picture;
    pRaster->SetImage(picture, CTqRasterImage::kKeepArgb32);
    return pRaster->GetImage().copy();
}

QImage CTqDrawingPreview::CreateUnInitializedModelLayoutImage(const OdDbObjectId& /*layoutId*/,
                                                              int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(kDarkTile);
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(0, static_cast<int>(0.25 * height), width,
                               static_cast<int>(0.5 * height)),
                         modelBackground());
    }
    return PassThroughRasterImage(picture);
}

QImage CTqDrawingPreview::CreateUnInitializedPaperLayoutImage(const OdDbObjectId& /*layoutId*/,
                                                              int width, int height)
{
    const int m = m_nMargin;
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(QColor(255, 255, 255, 0));
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(0, height / 6, width, 4 * height / 6), Qt::white);
        painter.drawRect(QRect(2 * m, static_cast<int>(height / 6 + 1.5 * m), width - 4 * m,
                               4 * height / 6 - 3 * m));

        // The sheet's axis mark in its lower left corner.
        const double L = 2.0 * m;
        const double W = width - 4.0 * m;
        const double H = 4.0 * height / 6.0 - 3.0 * m;
        const double B = height / 6.0 + 1.5 * m + H;
        painter.setPen(Qt::blue);
        QPainterPath path;
        path.moveTo(L, B);
        path.lineTo(L + W / 3, B);
        path.lineTo(L, B - 0.9 * H);
        path.lineTo(L, B);
        painter.drawPath(path);
        const QPointF q1(L + W / 10, B);
        const QPointF q2(L + W / 10, B - W / 10);
        const QPointF q3 = GetPolarPoint(q2, 180, W / 10);
        path.moveTo(L, B);
        path.lineTo(q1);
        path.lineTo(q2);
        path.lineTo(q3);
        path.lineTo(L, B);
        painter.drawPath(path);

        const double k = H / 10;
        const QPointF p = GetPolarPoint(q1, 30, 0.15 * H);
        painter.drawLine(GetPolarPoint(p, 45, k), GetPolarPoint(p, 225, k));
        painter.drawLine(GetPolarPoint(p, 135, k), GetPolarPoint(p, 315, k));

        const QPointF r = GetPolarPoint(q3, 75, 0.3 * H);
        painter.drawLine(r, GetPolarPoint(r, 45, k));
        painter.drawLine(r, GetPolarPoint(r, 135, k));
        painter.drawLine(r, GetPolarPoint(r, 270, k));
    }
    return PassThroughRasterImage(picture);
}

// --- The list of layout names --------------------------------------------------

int CTqDrawingPreview::LayoutListRoom(const QRect& screen, int y)
{
    return (screen.bottom() + 1 - y) / 2;
}

void CTqDrawingPreview::ShowDrawingPreviewListView(QPoint pos)
{
    if (!IsDocumentOpen())
        return;
    m_pListWidget->clear();
    QListWidgetItem* pActiveItem = nullptr;
    for (int i = 0; i < m_nLayoutCount; ++i) {
        const OdDbObjectId layoutId = LayoutAt(i);
        auto* pItem = new QListWidgetItem(ShortLayoutName(GetLayoutName(layoutId).toQString()));
        pItem->setData(kLayoutIndexRole, i);
        if (IsActiveLayout(layoutId)) {
            pItem->setIcon(QIcon(QStringLiteral(":/images/icons/command/checkmark.png")));
            pActiveItem = pItem;
        } else {
            pItem->setIcon(QIcon(QStringLiteral(":/images/icons/command/blank.png")));
        }
        pItem->setSizeHint(QSize(m_nListWidth, QFontMetrics(pItem->font()).height()));
        m_pListWidget->addItem(pItem);
    }

    const QRect screen = CTqScreenGeometry::Geometry(m_nScreen);
    const int x = std::max(pos.x() - m_nListWidth / 2, screen.left());
    const int rowHeight = m_pListWidget->count() > 0 && m_pListWidget->item(0)->sizeHint().isValid()
                              ? m_pListWidget->item(0)->sizeHint().height()
                              : -1;
    const int total = m_pListWidget->count() * rowHeight;
    const int room = LayoutListRoom(screen, pos.y());
    if (room > total) {
        m_pListWidget->setGeometry(x, pos.y(), m_nListWidth, total + 5);
        m_pListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pListWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        m_pListWidget->setGeometry(x, pos.y(), m_nListWidth, room);
        m_pListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pListWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    m_pListWidget->show();
    // Scrolled once shown: only then does the list know its new height.
    if (room <= total && pActiveItem)
        m_pListWidget->scrollToItem(pActiveItem, QAbstractItemView::EnsureVisible);
}

void CTqDrawingPreview::OnDocumentPreViewHovered(QListWidgetItem* /*pItem*/) {}

void CTqDrawingPreview::OnDocumentPreViewClicked(QListWidgetItem* pItem)
{
    m_pListWidget->hide();
    if (pItem)
        ActivateLayout(pItem->data(kLayoutIndexRole).toInt());
}

void CTqDrawingPreview::DocumentPreViewMenuTriggered(QAction* pAction)
{
    if (pAction)
        ActivateLayout(pAction->data().toInt());
}

// --- Activation ------------------------------------------------------------------

void CTqDrawingPreview::ActivateLayout(int index)
{
    const bool bOpen = IsDocumentOpen();
    if (CTqCustBlockUtils* pBlocks = CTqCustBlockUtils::Get()) {
        CTqDocument* pActive = ACTIVE_DOCUMENT();
        if ((bOpen && pBlocks->IsBlockEditorActive(m_pDocument))
            || (pActive && pBlocks->IsBlockEditorActive(pActive))) {
            if (CTqSystemServices* pServices = GetTqSystemServices())
                pServices->Write(CTqString(tr("Sheet switching not allowed during block editing.")),
                                 nullptr);
            hide();
            return;
        }
    }
    const OdDbLayoutPtr pLayout = openLayout(LayoutAt(index));
    if (pLayout.isNull())
        return;
    const OdString name = pLayout->getLayoutName();
    const CTqCommandDocument* pActive = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
    if (QWidget* pWindow = pActive ? pActive->GetDocumentWindow() : nullptr) {
        if (pWindow->isMinimized())
            pWindow->showMaximized();
    }
    if (m_pInterface)
        m_pInterface->ActivateLayout(m_pDocument, name);
    hide();
}

// --- Sliding and the pointer -------------------------------------------------------

void CTqDrawingPreview::OnHoverOverLeftArrow()
{
    m_pSlideTimer->stop();
    m_pSlideTimer->start(kSlideStep);
}

void CTqDrawingPreview::OnHoverOverRightArrow()
{
    m_pSlideTimer->stop();
    m_pSlideTimer->start(kSlideStep);
}

void CTqDrawingPreview::SlideTiles(bool bReset)
{
    int step = 0;
    if (m_bRightArrowHot) {
        if (m_nFirstLayout < m_nLayoutCount - m_nSlotCount)
            step = 1;
    } else if (m_bLeftArrowHot) {
        if (m_nFirstLayout > 0)
            step = -1;
    }
    if (step == 0)
        return;
    m_nFirstLayout += step;
    for (int& slot : m_pSlots)
        slot += step;
    if (bReset) {
        m_bLeftArrowHot = false;
        m_bRightArrowHot = false;
    }
    repaint();
}

QRect CTqDrawingPreview::LeftArrowBox() const
{
    const QPoint topLeft = mapToGlobal(QPoint(12, static_cast<int>(height() * 0.5 - 25)));
    return QRect(topLeft, QSize(kArrowWidth, kArrowHeight));
}

QRect CTqDrawingPreview::RightArrowBox() const
{
    const QPointF corner =
        truncated(GetPolarPoint(QPointF(width() - 25, static_cast<int>(height() * 0.5 - 25)),
                                180, 12.5));
    return QRect(mapToGlobal(corner.toPoint()), QSize(kArrowWidth, kArrowHeight));
}

QRect CTqDrawingPreview::TileBox(int tile) const
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return QRect(origin.x() + m_nMargin + tile * (m_nTileWidth + m_nMargin),
                 origin.y() + m_nMargin, m_nTileWidth, m_nTileHeight);
}

void CTqDrawingPreview::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPoint global = pEvent->globalPos();
    if (!geometry().contains(global)) {
        hide();
    } else {
        m_bLeftArrowHot = LeftArrowBox().contains(global);
        if (m_bLeftArrowHot)
            m_pSlideTimer->start(kSlideStep);
        m_bRightArrowHot = RightArrowBox().contains(global);
        if (m_bRightArrowHot)
            m_pSlideTimer->start(kSlideStep);
        m_nHoveredTile = -1;
        for (int i = 0; i < m_nLayoutCount; ++i) {
            if (TileBox(i).contains(global)) {
                m_nHoveredTile = i;
                break;
            }
        }
        m_nLastHoveredTile = m_nHoveredTile;
    }
    repaint();
}

void CTqDrawingPreview::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint global = pEvent->globalPos();
    if (!geometry().contains(global)) {
        hide();
        return;
    }
    if (LeftArrowBox().contains(global)) {
        m_bLeftArrowHot = true;
        SlideTiles(false);
        return;
    }
    m_bLeftArrowHot = false;
    if (RightArrowBox().contains(global)) {
        m_bRightArrowHot = true;
        SlideTiles(false);
        return;
    }
    m_bRightArrowHot = false;
    const int count = VisibleTileCount();
    for (int i = 0; i < count; ++i) {
        if (TileBox(i).contains(global)) {
            m_nHoveredTile = i;
            ActivateLayout(m_pSlots[i]);
            return;
        }
    }
    m_nHoveredTile = -1;
}

void CTqDrawingPreview::wheelEvent(QWheelEvent* pEvent)
{
    m_pSlideTimer->stop();
    const bool bTowardFirst = pEvent->angleDelta().y() > 0;
    m_bLeftArrowHot = bTowardFirst;
    m_bRightArrowHot = !bTowardFirst;
    SlideTiles(true);
}

// --- Painting ----------------------------------------------------------------------

void CTqDrawingPreview::PaintImage(QPainter& painter, QImage image, int x, int y)
{
    int left = x + m_nMargin;
    int top = y + m_nMargin;
    if (image.height() < image.width()) {
        top = static_cast<int>((m_nTileHeight - 4 * m_nMargin) * 0.5 - image.height() * 0.5 + y
                               + m_nMargin);
    } else if (image.width() < image.height()) {
        left = static_cast<int>((m_nTileWidth - 2 * m_nMargin) * 0.5 - image.width() * 0.5 + x
                                + m_nMargin);
    }
    painter.drawImage(QPoint(left, top), image);
}

namespace {

// A closed chevron from start, stepping by the headings given, alternately
// along its arm (0.85 of size) and across its tip (0.375 of size).
QPainterPath chevron(QPointF start, const double (&headings)[6], double size)
{
    const double steps[6] = {0.85, 0.375, 0.85, 0.85, 0.375, 0.85};
    QPainterPath path(start);
    QPointF p = start;
    for (int i = 0; i < 6; ++i) {
        p = GetPolarPoint(p, headings[i], steps[i] * size);
        path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

void CTqDrawingPreview::DrawLeftArrow(QPainter* pPainter, QPointF pos, double size)
{
    static const double kHeadings[6] = {45, 0, 225, 315, 180, 135};
    pPainter->fillPath(chevron(GetPolarPoint(pos, 0, size / 2), kHeadings, size),
                       m_bLeftArrowHot ? QColor(Qt::blue) : kArrow);
}

void CTqDrawingPreview::DrawRightArrow(QPainter* pPainter, QPointF pos, double size)
{
    static const double kHeadings[6] = {135, 180, 315, 225, 0, 45};
    pPainter->fillPath(chevron(GetPolarPoint(pos, 180, size / 2), kHeadings, size),
                       m_bRightArrowHot ? QColor(Qt::blue) : kArrow);
}

void CTqDrawingPreview::paintEvent(QPaintEvent* /*pEvent*/)
{
    if (!IsDocumentOpen()) {
        hide();
        return;
    }
    {
        QPainter painter(this);
        const QPen outline(Qt::black, 1);
        painter.setPen(outline);
        painter.drawRect(0, 0, width() - 1, height() - 1);

        const int count = VisibleTileCount();
        for (int t = 0; t < count; ++t) {
            const int x = m_nMargin + t * (m_nTileWidth + m_nMargin);
            const int y = m_nMargin;
            const int j = m_pSlots[t];
            const OdDbObjectId layoutId = LayoutAt(j);
            const QRect tile(x, y, m_nTileWidth, m_nTileHeight);
            const bool bModel = IsModelSpaceLayout(layoutId);

            if (t == m_nHoveredTile) {
                painter.fillRect(tile, kHoveredTile);
            } else if (bModel) {
                painter.fillRect(tile, kDarkTile);
                if (!IsLayOutInitialized(j)) {
                    const OdDbLayoutPtr pLayout = openLayout(layoutId);
                    if (pLayout.isNull()) {
                        hide();
                        return;
                    }
                    PaintImage(painter, m_previews.value(pLayout->getBlockTableRecordId()), x, y);
                }
            }

            const OdDbLayoutPtr pLayout = openLayout(layoutId);
            if (pLayout.isNull()) {
                hide();
                return;
            }
            painter.setPen(QPen(t == m_nHoveredTile ? Qt::black : Qt::white, 1));
            painter.drawText(QRect(x, m_nTileHeight - 2 * m_nMargin, m_nTileWidth, 3 * m_nMargin),
                             Qt::AlignHCenter | Qt::AlignVCenter,
                             ShortLayoutName(pLayout->getLayoutName().toQString()));
            painter.setPen(outline);

            if (j >= 0 && (!bModel || IsLayOutInitialized(j) || t == m_nHoveredTile))
                PaintImage(painter, m_previews.value(pLayout->getBlockTableRecordId()), x, y);

            if (IsActiveLayout(layoutId)) {
                painter.setPen(QPen(kActiveFrame, 5));
                painter.drawRect(x + m_nMargin, 2 * m_nMargin, m_nTileWidth - 2 * m_nMargin,
                                 m_nTileHeight - 4 * m_nMargin);
                painter.setPen(outline);
            }
        }
    }
    if (m_nSlotCount < m_nLayoutCount) {
        if (m_nFirstLayout > 0) {
            QPainter painter(this);
            DrawLeftArrow(&painter, QPointF(0, height() * 0.5), 25);
        }
        if (m_nFirstLayout < m_nLayoutCount - m_nSlotCount) {
            QPainter painter(this);
            DrawRightArrow(&painter, QPointF(width(), height() * 0.5), 25);
        }
    }
}
