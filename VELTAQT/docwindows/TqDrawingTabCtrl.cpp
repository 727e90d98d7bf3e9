#include "TqDrawingTabCtrl.h"

#include "TqDocumentList.h"
#include "TqDocumentListMenu.h"
#include "TqDocumentTabBar.h"
#include "TqDrawingPreview.h"
#include "TqHalfSpinButton.h"
#include "TqLayoutListWidget.h"
#include "TqQNewButton.h"
#include "TqScreenGeometry.h"
#include "TqWorkspaceImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMenu.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QWidgetAction>

namespace {

constexpr int kFirstThemedTheme = 2;
// The height of a strip whose tab bar gives none.
constexpr int kDefaultHeight = 24;
// What the room for tabs leaves beside the buttons.
constexpr int kRoomReserve = 35;
// Where the drawing number of a list row is kept.
constexpr int kDocumentNumberRole = Qt::UserRole + 1;
constexpr int kNoActiveDocument = -2;
constexpr double kListWidth = 225;
constexpr double kListInnerWidth = 221;
constexpr double kListRowWidth = 200;
constexpr double kNameWidth = 150;
constexpr double kReadOnlyNameWidth = 75;
constexpr double kMenuMargin = 5;

const char* const kNewButtonImage = ":/images/newfiletab.png";
const char* const kListButtonImage = ":/images/expansionBtn.png";
const char* const kLeftArrowImage = ":/images/leftArrow.png";
const char* const kRightArrowImage = ":/images/rightArrow.png";
const char* const kBlankImage = ":/images/icons/command/blank.png";

// Kernel icon numbers of the small menu's entries and the active row.
enum : int
{
    kIconNew = 0,
    kIconNewWithFrame = 1,
    kIconOpen = 2,
    kIconSaveAll = 3,
    kIconCloseAll = 7,
    kIconActiveDocument = 57,
};

CTqDrawingTabCtrl::TabBarFactory& tabBarFactory()
{
    static CTqDrawingTabCtrl::TabBarFactory factory;
    return factory;
}

int ribbonTheme()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetRibbonTheme() : 0;
}

bool isThemedWithProfile()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    return pProfiles && pProfiles->ProfileGetCurrent() && ribbonTheme() >= kFirstThemedTheme;
}

CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

CTqMainFrame* mainFrame()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetMainFrame() : nullptr;
}

QWidget* documentArea()
{
    CTqMainFrame* pFrame = mainFrame();
    return pFrame ? pFrame->GetWorkspace() : nullptr;
}

CTqDatabase* databaseOf(CTqDocument* pDocument)
{
    return pDocument ? dynamic_cast<CTqDatabase*>(pDocument->baseDatabase()) : nullptr;
}

// The image as stored, or with its colours inverted (alpha kept) for the
// dark schemes.
QIcon buttonIcon(const char* path, bool bInverted)
{
    QIcon icon;
    const QString file = QString::fromLatin1(path);
    if (bInverted) {
        QImage image(file);
        image.invertPixels(QImage::InvertRgb);
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
    } else {
        icon.addFile(file, QSize(), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

// Inside the rectangle or on the column just right of it or the row just
// below it.
bool widenedContains(const QRect& rect, const QPoint& point)
{
    return rect.left() <= point.x() && point.x() <= rect.right() + 1 && rect.top() <= point.y()
           && point.y() <= rect.bottom() + 1;
}

int scaled(double value)
{
    return static_cast<int>(CTqUtils::dpiScaled(value));
}

} // namespace

void CTqDrawingTabCtrl::SetTabBarFactory(TabBarFactory factory)
{
    tabBarFactory() = std::move(factory);
}

CTqDrawingTabCtrl::CTqDrawingTabCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("DRAWING_TAB"));

    m_pTabBar = tabBarFactory() ? tabBarFactory()(this) : new CTqDocumentTabBar(this);
    m_pTabBar->setVisible(true);

    m_pNewButton = new CTqQNewButton(this);
    m_pNewButton->setCursor(Qt::ArrowCursor);
    m_pNewButton->setAutoRaise(false);
    m_pNewButton->setVisible(true);
    connect(m_pNewButton, &QToolButton::clicked, this, &CTqDrawingTabCtrl::OnNewDocumentTab);
    m_pNewButton->setToolTip(tr("New Drawing"));

    m_pListButton = new QToolButton(this);
    m_pListButton->setCursor(Qt::ArrowCursor);
    m_pListButton->setAutoRaise(true);
    m_pListButton->setVisible(true);
    connect(m_pListButton, &QToolButton::clicked, this, &CTqDrawingTabCtrl::ShowDocumentList);
    m_pListButton->setToolTip(tr("List All Drawings"));
    m_pListButton->hide();

    m_pListMenu = std::make_unique<CTqDocumentListMenu>();
    connect(m_pListMenu.get(), &QMenu::aboutToHide, this,
            &CTqDrawingTabCtrl::OnExpansionBtnMenuLeave);
    m_pListMenu->installEventFilter(this);

    m_pSpin1 = new CTqHalfSpinButton(this);
    connect(m_pSpin1, &QToolButton::clicked, this, &CTqDrawingTabCtrl::OnSpin1);
    m_pSpin2 = new CTqHalfSpinButton(this);
    connect(m_pSpin2, &QToolButton::clicked, this, &CTqDrawingTabCtrl::OnSpin2);

    UpdateStyle();
}

CTqDrawingTabCtrl::~CTqDrawingTabCtrl()
{
    // The menu goes first, while the strip is whole: its closing must not
    // reach a strip half taken apart.
    m_pListMenu->disconnect(this);
    m_pListMenu->removeEventFilter(this);
    m_pListMenu.reset();
}

void CTqDrawingTabCtrl::Show()
{
    // Sized first: the area takes the strip's height for its top margin.
    Update();
    show();
}

void CTqDrawingTabCtrl::Hide()
{
    hide();
    deleteLater();
}

void CTqDrawingTabCtrl::Update()
{
    if (!m_pTabBar)
        return;
    const int hintHeight = m_pTabBar->minimumSizeHint().height();
    const int H = hintHeight > 0 ? hintHeight : kDefaultHeight;
    const int n = m_pTabBar->count();

    QWidget* pArea = documentArea();
    if (!pArea)
        return;
    const int W = pArea->width();
    resize(W, H);

    m_pListButton->setGeometry(W - H - 1, 0, H, H);

    int t = 0;
    int c = 0;
    int fitted = 0;
    if (n > 0) {
        const int room = W - kRoomReserve - m_pListButton->width() - m_pNewButton->width();
        const int current = m_pTabBar->currentIndex();
        t = m_pTabBar->tabSizeHint(current).width();
        c = m_pTabBar->tabRect(current).width();
        fitted = 1;
        // The sum runs on past the first tab that does not fit: a narrower
        // tab after it must not fill the gap, or tabs would show out of
        // order.
        int sum = t;
        for (int i = 0; i < n; ++i) {
            if (i == current)
                continue;
            sum += m_pTabBar->tabSizeHint(i).width();
            if (sum < room) {
                t = sum;
                ++fitted;
            }
        }
    }

    if (n > fitted) {
        m_pTabBar->setUsesScrollButtons(true);
        m_pTabBar->HideSpinControl();
    } else {
        m_pTabBar->setUsesScrollButtons(false);
    }

    const bool bScrolling = m_pTabBar->usesScrollButtons();
    const int u = t + (bScrolling ? H : 0);
    m_pTabBar->setGeometry(0, 0, u, H);

    int m = c;
    if (bScrolling) {
        const int h = H / 2;
        m_pSpin1->setGeometry(u - H - 7, 0, h, H);
        m_pSpin1->show();
        m_pSpin2->setGeometry(u - 9 - h, 0, h, H);
        m_pSpin2->show();
        m_pListButton->show();
        m += m_pSpin1->width() + m_pSpin2->width() + m_pListButton->width();
    } else {
        m_pSpin1->hide();
        m_pSpin2->hide();
        m_pListButton->hide();
    }
    m_pTabBar->setVisible(true);

    if (bScrolling)
        m_pNewButton->setGeometry(u - 9, 0, H, H);
    else if (n > 0)
        m_pNewButton->setGeometry(u - 2, 0, H, H);
    else
        m_pNewButton->setGeometry(1, 0, H, H);

    // The area drops the strip once it is narrower than this.
    setMinimumWidth(m + m_pNewButton->width());
}

void CTqDrawingTabCtrl::UpdateStyle()
{
    const bool bInverted = isThemedWithProfile();
    if (m_pNewButton) {
        m_pNewButton->setIcon(buttonIcon(kNewButtonImage, bInverted));
        m_pNewButton->setIconSize(QSize(16, 16));
    }
    if (m_pListButton)
        m_pListButton->setIcon(buttonIcon(kListButtonImage, bInverted));
    if (m_pSpin1)
        m_pSpin1->setIcon(buttonIcon(kLeftArrowImage, bInverted));
    if (m_pSpin2)
        m_pSpin2->setIcon(buttonIcon(kRightArrowImage, bInverted));
}

void CTqDrawingTabCtrl::TraverseDocument(bool bNext)
{
    if (m_pTabBar)
        m_pTabBar->TraverseDocument(bNext);
}

bool CTqDrawingTabCtrl::IsCursorInside() const
{
    const QPoint point = mapFromGlobal(QCursor::pos());
    // The top row counts as outside: the pointer is leaving upwards.
    if (point.y() == 0)
        return false;
    return rect().contains(point);
}

void CTqDrawingTabCtrl::HideDrawingPreview()
{
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (!pPopup)
        return;
    const QPoint cursor = QCursor::pos();
    if (cursor.y() != 0 && widenedContains(pPopup->geometry(), cursor)) {
        qDebug() << "Inside";
        return;
    }
    qDebug() << "Outside";
    pPopup->SetHideMode(true, true);
}

void CTqDrawingTabCtrl::HideDrawingLayoutList()
{
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (!pPopup || !pPopup->m_pListWidget)
        return;
    if (!widenedContains(pPopup->m_pListWidget->geometry(), QCursor::pos()))
        pPopup->m_pListWidget->hide();
}

void CTqDrawingTabCtrl::ShowDocumentList()
{
    if (m_bListShown) {
        // This click closed the open list; it must not reopen it.
        m_bListShown = false;
        return;
    }
    m_bListShown = true;
    m_pListMenu->clear();
    // The action of the last opening takes its list with it; rebuilt each
    // opening, they would otherwise pile up with use.
    delete m_pListAction;
    m_pListAction = nullptr;

    m_pDocumentList = new CTqDocumentList(m_pListMenu.get());
    m_pDocumentList->setStyleSheet(
        QStringLiteral("QListWidget::item:hover{background-color:rgb(51,153,255)  ;}"));
    m_pDocumentList->setAttribute(Qt::WA_MouseTracking);
    m_pDocumentList->setSelectionRectVisible(false);
    m_pDocumentList->setWindowFlags(Qt::ToolTip);
    connect(m_pDocumentList, &QListWidget::itemEntered, this,
            &CTqDrawingTabCtrl::OnExpansionMenuHovered);
    connect(m_pDocumentList, &QListWidget::itemClicked, this,
            &CTqDrawingTabCtrl::OnExpansionMenuTriggered);

    QListWidgetItem* pActiveRow = nullptr;
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    if (CTqDocumentManager* pManager = documentManager()) {
        const OdSmartPtr<CTqDocumentIterator> pDocuments = pManager->CreateDocumentIterator();
        const QChar separator = QDir::separator();
        const char separatorByte = separator.unicode() > 255 ? '\0' : separator.toLatin1();
        for (pDocuments->Start(); !pDocuments->Done(); pDocuments->Step()) {
            CTqDocument* pDocument = pDocuments->Document();
            CTqDatabase* pDb = databaseOf(pDocument);
            const CTqFileData* pFileData = CTqDocumentTabBar::FileDataOf(pDocument);
            QString suffix = pDb && pDb->getDBMOD() != 0 ? QStringLiteral("*") : QString();
            const QString path = pFileData ? pFileData->GetFileName().toQString() : QString();
            // A bare name is a drawing not yet saved anywhere: it has no
            // file to be read-only.
            const bool bReadOnly = path.split(QLatin1Char(separatorByte)).size() >= 2
                                   && pFileData->IsReadOnly();
            if (bReadOnly)
                suffix += QStringLiteral(" ( Read Only )");
            const QString name = QFileInfo(path).fileName();

            auto* pItem = new QListWidgetItem();
            const QFontMetrics metrics(pItem->font());
            pItem->setSizeHint(QSize(scaled(kListRowWidth), 2 * metrics.height()));
            const int nameWidth = scaled(bReadOnly ? kReadOnlyNameWidth : kNameWidth);
            pItem->setText(metrics.elidedText(name, Qt::ElideMiddle, nameWidth) + suffix);
            pItem->setData(kDocumentNumberRole, pDocument->GetTqNumber());
            if (pDocument == pActive) {
                pItem->setIcon(CTqUtils::GetIcon(kIconActiveDocument, true, false));
                pActiveRow = pItem;
            } else {
                pItem->setIcon(QIcon(QString::fromLatin1(kBlankImage)));
            }
            m_pDocumentList->addItem(pItem);
            pItem->setToolTip(name + suffix);
        }
    }

    const int listWidth = scaled(kListWidth);
    const QRect buttonRect = m_pListButton->geometry();
    const QPoint P = mapToGlobal(
        QPoint(static_cast<int>(buttonRect.right() + 1 - CTqUtils::dpiScaled(kListWidth)) + 4,
               buttonRect.bottom() + 1));
    const int rowCount = m_pDocumentList->count();
    const int total = rowCount > 0 ? rowCount * m_pDocumentList->item(0)->sizeHint().height() : 0;

    // Measured to the bottom of the screen the list opens on, so that a
    // screen below another gives room too.
    const QRect screen = CTqScreenGeometry::Geometry(m_pTabBar->EnsurePopup()->m_nScreen);
    const int room = (3 * (screen.bottom() + 1 - P.y())) / 4;

    int height = 0;
    if (room > total) {
        height = total;
        m_pDocumentList->setGeometry(P.x(), P.y(), listWidth, total);
        m_pDocumentList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pDocumentList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        height = room;
        m_pDocumentList->setGeometry(P.x(), P.y(), listWidth, room);
        m_pDocumentList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pDocumentList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        if (pActiveRow)
            m_pDocumentList->scrollToItem(pActiveRow, QAbstractItemView::EnsureVisible);
    }
    m_pDocumentList->setAutoScroll(false);

    m_pListAction = new QWidgetAction(this);
    m_pListAction->setDefaultWidget(m_pDocumentList);
    m_pListMenu->addAction(m_pListAction);

    m_pDocumentList->setFixedHeight(height);
    m_pDocumentList->setFixedWidth(scaled(kListInnerWidth));

    m_pListMenu->setGeometry(static_cast<int>(QCursor::pos().x() - CTqUtils::dpiScaled(kListWidth)),
                             P.y(), listWidth,
                             static_cast<int>(CTqUtils::dpiScaled(kMenuMargin) + height));
    m_pListMenu->popup(P);
}

void CTqDrawingTabCtrl::OnNewDocumentTab()
{
    try {
        CTqDocument* pActive = ACTIVE_DOCUMENT();
        const int previous =
            pActive ? static_cast<unsigned short>(pActive->GetTqNumber()) : kNoActiveDocument;
        const int before = m_pTabBar->count();

        // The command may take the strip away (a drawing closing the area's
        // strip); what follows needs it.
        const QPointer<CTqDrawingTabCtrl> pSelf(this);
        CTqDocumentTabBar::SendMacro(pActive, L"^C^C_SMARTNEW");
        if (!pSelf || !m_pTabBar)
            return;

        const int after = m_pTabBar->count();
        m_pTabBar->HideSpinControl();
        // No new tab: the command was cancelled or failed, and whatever it
        // activated on the way gives way to the drawing the user was in.
        if (after != before + 1)
            CTqDocumentTabBar::ActivateDocumentByDocumentNumber(previous);
        if (auto* pArea = qobject_cast<CTqWorkspaceImpl*>(documentArea()))
            pArea->SwitchDrawingTabVisibility();
    } catch (...) {
        // A click handler lets nothing through; the command reported its
        // own failure.
    }
}

void CTqDrawingTabCtrl::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // The tab bar opens its own menu over the tabs.
    if (m_pTabBar && m_pTabBar->geometry().contains(pEvent->pos()))
        return;
    displaySmallContextMenu();
}

void CTqDrawingTabCtrl::displaySmallContextMenu()
{
    CTqMainFrame* pFrame = mainFrame();
    auto* pMenu = new CTqMenu(pFrame ? pFrame->GetQWidget() : nullptr);
    // Made at each request: it goes, with its entries, once it closed.
    connect(pMenu, &QMenu::aboutToHide, pMenu, &QObject::deleteLater);
    m_pSmallMenu = pMenu;

    const bool bHasTabs = m_pTabBar->count() > 0;
    const CTqResources* pResources = GetTqResources();
    const struct
    {
        const char* text;
        int icon;
        void (CTqDocumentTabBar::*slot)();
        bool bPresent;
        bool bEnabled;
    } entries[] = {
        {QT_TR_NOOP("New..."), kIconNew, &CTqDocumentTabBar::OnNewDocument, true, true},
        {QT_TR_NOOP("New with Drawing Frame..."), kIconNewWithFrame,
         &CTqDocumentTabBar::OnNewDocumentWithDrawingFrame,
         pResources && pResources->IsDrawingFramesEnabled(), true},
        {QT_TR_NOOP("Open..."), kIconOpen, &CTqDocumentTabBar::OnOpenDocument, true, true},
        {QT_TR_NOOP("Save All"), kIconSaveAll, &CTqDocumentTabBar::OnSaveAllDocuments, true,
         bHasTabs},
        {QT_TR_NOOP("Close All"), kIconCloseAll, &CTqDocumentTabBar::OnCloseAllDocuments, true,
         bHasTabs},
    };
    for (const auto& entry : entries) {
        if (!entry.bPresent)
            continue;
        const QString text = tr(entry.text);
        auto* pAction = new QAction(CTqUtils::GetIcon(entry.icon, true, false), text, pMenu);
        pAction->setToolTip(text);
        pAction->setEnabled(entry.bEnabled);
        connect(pAction, &QAction::triggered, m_pTabBar, entry.slot);
        pMenu->addAction(pAction);
    }
    pMenu->popup(QCursor::pos());
}

QAction* CTqDrawingTabCtrl::CreateAction(const QIcon& icon, const QString& text,
                                         const char* /*name*/)
{
    auto* pAction = new QAction(icon, text, this);
    pAction->setToolTip(text);
    return pAction;
}

QAction* CTqDrawingTabCtrl::CreateAction(const QString& text, const char* /*name*/)
{
    auto* pAction = new QAction(text, this);
    pAction->setToolTip(text);
    return pAction;
}

void CTqDrawingTabCtrl::OnExpansionMenuHovered(QListWidgetItem* pItem)
{
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (!pItem || !pPopup)
        return;
    const int number = pItem->data(kDocumentNumberRole).toInt();
    CTqDocumentManager* pManager = documentManager();
    CTqDocument* pDocument = number >= 0 && pManager
                                 ? pManager->GetDocumentByTqNumber(
                                     static_cast<unsigned short>(number))
                                 : nullptr;
    const int x = m_pListMenu->x();
    if (!pDocument) {
        // The row's drawing was closed while the list was open: the popup
        // would show another drawing's layouts, or one that is gone.
        pPopup->SetHideMode(true, false);
        return;
    }
    pPopup->UpdateCurrentDesktopScreenIndex(x);
    pPopup->m_pDocument = pDocument;
    pPopup->UpdateGeometryData();
    pPopup->m_ptAnchor = QPoint(x, QCursor::pos().y());
    pPopup->m_nAnchorMode = CTqDrawingPreview::kLeft;
    pPopup->CalculateGeometry(0);
    m_pTabBar->UpdatePreviewData(pDocument);

    pPopup->m_bShowListPreview = false;
    pPopup->Show(QPoint(x, QCursor::pos().y()), m_pListMenu->width());
}

void CTqDrawingTabCtrl::OnExpansionMenuTriggered(QListWidgetItem* pItem)
{
    if (m_pDocumentList) {
        m_pDocumentList->hide();
        m_pListMenu->hide();
    }
    if (pItem)
        CTqDocumentTabBar::ActivateDocumentByDocumentNumber(
            pItem->data(kDocumentNumberRole).toInt());
}

void CTqDrawingTabCtrl::OnExpansionBtnMenuLeave()
{
    if (CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance)
        pPopup->SetHideMode(true, false);
    m_bListShown = !m_bListShown;
}

void CTqDrawingTabCtrl::OnSpin1()
{
    ClickSpinControl(1);
}

void CTqDrawingTabCtrl::OnSpin2()
{
    ClickSpinControl(2);
}

void CTqDrawingTabCtrl::ClickSpinControl(int n)
{
    // The bar's own scroll buttons are hidden; their click steps the tabs.
    QWidget* pSpin = m_pTabBar ? m_pTabBar->GetSpinControl(n) : nullptr;
    if (auto* pButton = qobject_cast<QAbstractButton*>(pSpin))
        emit pButton->clicked(false);
}

bool CTqDrawingTabCtrl::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // A press on the list button while the list is open: the menu closes on
    // this press (flipping the flag back), and the click that follows finds
    // the flag set and does not reopen the list.
    if (pObject == m_pListMenu.get() && pEvent->type() == QEvent::MouseButtonPress
        && (static_cast<QMouseEvent*>(pEvent)->buttons() & Qt::LeftButton)
        && m_pListButton->visibleRegion().contains(m_pListButton->mapFromGlobal(QCursor::pos())))
        m_bListShown = !m_bListShown;
    return QWidget::eventFilter(pObject, pEvent);
}

void CTqDrawingTabCtrl::leaveEvent(QEvent* /*pEvent*/)
{
    if (IsCursorInside())
        return;
    HideDrawingLayoutList();
    HideDrawingPreview();
}

void CTqDrawingTabCtrl::paintEvent(QPaintEvent* /*pEvent*/)
{
    if (ribbonTheme() < kFirstThemedTheme)
        return;
    QPainter painter(this);
    painter.save();
    painter.setPen(CTqUtils::GetMosvaneColor(0));
    painter.drawRect(x(), y(), width() - 1, height() - 1);
    painter.restore();
}

void CTqDrawingTabCtrl::showEvent(QShowEvent* pEvent)
{
    UpdateStyle();
    QWidget::showEvent(pEvent);
}
