#include "TqSheetTabWidget.h"

#include "TqDocumentWindow.h"
#include "TqTabBar.h"

#include "commands/TqCommandDocument.h"

#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemServices.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {

bool hasCurrentProfile()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    return pProfiles && pProfiles->ProfileGetCurrent();
}

QIcon addButtonIcon()
{
    const QString path = QStringLiteral(":/images/newfiletab.png");
    // A missing image would still give an icon, of nothing.
    if (!QFile::exists(path))
        return QIcon();
    CTqSystemServices* pServices = GetTqSystemServices();
    if (hasCurrentProfile() && pServices->GetRibbonTheme() >= 2) {
        // The dark themes: the light image would vanish on them.
        QImage image(path);
        image.invertPixels(QImage::InvertRgb);
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
        return icon;
    }
    QIcon icon;
    icon.addFile(path);
    return icon;
}

} // namespace

CTqSheetTabWidget::CTqSheetTabWidget(CTqDocument* pDocument, QWidget* pParent)
    : QTabWidget(pParent), m_pDocument(pDocument)
{
    setObjectName(QStringLiteral("SheetTabWidget"));
    m_pTabBar = new CTqTabBar(pDocument, this);
    setTabBar(m_pTabBar);
    setStyle(m_pTabBar->style());
    // The widget passes its own shape and position on to the bar: both say
    // what the bar was made with, sloped tabs along the bottom.
    setTabShape(QTabWidget::Triangular);
    setTabPosition(QTabWidget::South);
    // Tabs only, no page frame: the pages are the drawing's layouts, which
    // the view above shows.
    setDocumentMode(true);
    // Without tabs the bar would be laid out 0 high and take the bottom
    // bar, and the horizontal scroll bar in it, down with it.
    m_pTabBar->setMinimumHeight(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));

    m_pAddButton = new QToolButton(this);
    m_pAddButton->setObjectName(QStringLiteral("CTqTabWidget_AddButton"));
    m_pAddButton->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pAddButton->setFocusPolicy(Qt::NoFocus);
    m_pAddButton->setToolTip(tr("New Sheet"));
    const QIcon icon = addButtonIcon();
    if (icon.availableSizes().isEmpty())
        m_pAddButton->setText(QStringLiteral("+")); // no image in this build
    m_pAddButton->setIcon(icon);
    m_pAddButton->setIconSize(QSize(16, 16));
    m_pAddButton->show();
    setCornerWidget(m_pAddButton, Qt::TopRightCorner);
    connect(m_pAddButton, &QToolButton::clicked, m_pTabBar, &CTqTabBar::OnNewLayout);
    connect(m_pAddButton, &QToolButton::customContextMenuRequested, this,
            &CTqSheetTabWidget::onCustomContextMenuRequested);
}

void CTqSheetTabWidget::UpdateLayoutTabs()
{
    m_pTabBar->updateTabList();
    UpdateWidth(nullptr);
}

void CTqSheetTabWidget::UpdateWidth(QResizeEvent* pEvent)
{
    const int width = CalculateWidth(pEvent);
    setFixedWidth(width);
    // The scroll buttons change the size hint: a second pass settles it.
    const int width2 = CalculateWidth(pEvent);
    if (width2 != width)
        setFixedWidth(width2);
}

int CTqSheetTabWidget::CalculateWidth(QResizeEvent* pEvent)
{
    m_pTabBar->setUsesScrollButtons(false);
    const int hint = sizeHint().width();
    QWidget* pParent = parentWidget();
    if (!pParent)
        return hint;
    int room = pParent->width();
    if (pEvent && pEvent->size().width() > 0) {
        room = pEvent->size().width() - 15;
        const CTqCommandDocument* pCommands =
            m_pDocument ? CTqCommandDocument::Of(m_pDocument) : nullptr;
        auto* pWindow =
            pCommands ? qobject_cast<CTqDocumentWindow*>(pCommands->GetDocumentWindow()) : nullptr;
        QScrollBar* pScroller = pWindow ? pWindow->GetHorizontalScroller() : nullptr;
        if (pScroller && pScroller->isVisible())
            room -= pScroller->width();
    }
    const bool bScroll = room <= hint;
    m_pTabBar->setUsesScrollButtons(bScroll);
    return (room > 0 && room <= hint) ? room : hint;
}

void CTqSheetTabWidget::onCustomContextMenuRequested(const QPoint& pos)
{
    m_pTabBar->onAddButtonConextMenu(pos);
}
