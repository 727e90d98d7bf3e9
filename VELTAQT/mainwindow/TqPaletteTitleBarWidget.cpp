#include "TqPaletteTitleBarWidget.h"

#include "TqPaletteWidget.h"
#include "TqVerticalLabel.h"

#include <kernel/TqPreferences.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqUIItemDefinition.h>
#include <kernel/TqUtils.h>

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

constexpr int kFirstDarkTheme = 2;

int RibbonTheme()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetRibbonTheme() : 0;
}

const char* const kPinPicture = ":/images/svg_icons/dark/AutohidePalettes/pin.svg";
const char* const kUnpinPicture = ":/images/svg_icons/dark/AutohidePalettes/un_pin.svg";

} // namespace

CTqPaletteTitleBarWidget::CTqPaletteTitleBarWidget(CTqPaletteWidget* pPalette)
    : QFrame(pPalette), m_pPalette(pPalette)
{
    setFixedWidth(m_iWidth);
    setObjectName(QStringLiteral("CTqPaletteTitleBarWidget"));

    m_pTitleLabel = new CTqVerticalLabel(this);

    m_pAutohideButton = new QPushButton(this);
    const QSize pinIconSize(20, 20);
    m_pAutohideButton->setFixedSize(m_iconSize.width() + 2, m_iconSize.height() + 4);
    m_pAutohideButton->setIconSize(pinIconSize);
    m_pAutohideButton->setCheckable(true);
    m_pAutohideButton->setFlat(true);
    m_pAutohideButton->setToolTip(tr("Auto-hide Palette"));
    m_pAutohideButton->setFocusPolicy(Qt::NoFocus);
    m_pAutohideButton->setContextMenuPolicy(Qt::CustomContextMenu);

    m_pCloseButton = new QPushButton(this);
    m_pCloseButton->setFlat(true);
    m_pCloseButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_pCloseButton->setMaximumSize(16, 16);
    m_pCloseButton->setToolTip(tr("Close Palette"));
    m_pCloseButton->setFocusPolicy(Qt::NoFocus);

    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setMaximumSize(16, 16);
    m_pIconLabel->setScaledContents(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->addWidget(m_pCloseButton);
    pLayout->addSpacing(1);
    pLayout->addWidget(m_pAutohideButton);
    pLayout->addStretch();
    pLayout->addWidget(m_pTitleLabel);
    pLayout->addSpacing(2);
    pLayout->addWidget(m_pIconLabel);

    connect(this, &QWidget::windowTitleChanged, this,
            &CTqPaletteTitleBarWidget::onWindowTitleChanged);
    connect(m_pAutohideButton, &QPushButton::clicked, this,
            &CTqPaletteTitleBarWidget::onToggleAutohideState);
    connect(m_pAutohideButton, &QWidget::customContextMenuRequested, this,
            &CTqPaletteTitleBarWidget::onAutohideButtonContextMenuRequested);
    connect(m_pCloseButton, &QPushButton::clicked, m_pPalette, &QWidget::close);
}

void CTqPaletteTitleBarWidget::onWindowTitleChanged(const QString& title)
{
    m_pTitleLabel->setText(title);
}

void CTqPaletteTitleBarWidget::updateAutohideButtonState(bool bOn)
{
    const QString picture = QLatin1String(bOn ? kUnpinPicture : kPinPicture);
    if (RibbonTheme() >= kFirstDarkTheme) {
        m_pAutohideButton->setIcon(QIcon(picture));
    } else {
        // The stored pictures are drawn for the dark strip.
        const QSize size = m_pAutohideButton->iconSize();
        QImage image = QIcon(picture).pixmap(size).toImage();
        image.invertPixels(QImage::InvertRgb);
        m_pAutohideButton->setIcon(QIcon(QPixmap::fromImage(image)));
    }
    m_pAutohideButton->setChecked(bOn);
    m_pAutohideButton->setToolTip(bOn ? tr("Auto-hide OFF") : tr("Auto-hide ON"));
}

void CTqPaletteTitleBarWidget::setAutohideButtonEnabled(bool bEnabled)
{
    m_pAutohideButton->setEnabled(bEnabled);
}

void CTqPaletteTitleBarWidget::setDockIcon(const QIcon& icon)
{
    m_bHasDockIcon = true;
    m_dockIcon = icon;
    m_pIconLabel->setPixmap(icon.pixmap(20, 20));
}

QIcon CTqPaletteTitleBarWidget::getDockIcon() const
{
    if (m_bHasDockIcon)
        return m_dockIcon;
    const QPixmap picture = m_pIconLabel->pixmap(Qt::ReturnByValue);
    if (!picture.isNull())
        return QIcon(picture);
    return QIcon();
}

void CTqPaletteTitleBarWidget::onToggleAutohideState()
{
    const bool bOn = !m_pPalette->getAutohideEnabled();
    m_pPalette->applyAutohideState(bOn);
    if (m_pPalette->isFloating())
        return;
    // A docked tab group hides as one.
    for (CTqPaletteWidget* pSibling : m_pPalette->tabSiblings())
        pSibling->applyAutohideState(bOn);
}

QMenu* CTqPaletteTitleBarWidget::createAutohideMenu()
{
    auto* pMenu = new QMenu(tr("Auto-hide"));
    const bool bOn = m_pPalette->getAutohideEnabled();
    const bool bFloating = m_pPalette->isFloating();
    QMainWindow* pMainWindow = qobject_cast<QMainWindow*>(m_pPalette->parentWidget());
    const bool bHasSiblings =
        pMainWindow && !pMainWindow->tabifiedDockWidgets(m_pPalette).isEmpty();
    const Qt::DockWidgetArea area =
        bFloating || !pMainWindow ? Qt::NoDockWidgetArea : pMainWindow->dockWidgetArea(m_pPalette);

    auto* pAutohide = new QAction(tr("Auto-hide"), pMenu);
    pAutohide->setCheckable(true);
    pAutohide->setChecked(bOn);
    pAutohide->setEnabled(bFloating || !bHasSiblings);
    auto* pAutohideAll = new QAction(tr("Auto-hide All"), pMenu);
    pAutohideAll->setCheckable(true);
    pAutohideAll->setChecked(bOn);
    pAutohideAll->setEnabled(!bFloating && bHasSiblings);

    pMenu->addAction(pAutohide->isEnabled() ? pAutohide : pAutohideAll);
    pMenu->addSeparator();
    if (area != Qt::LeftDockWidgetArea)
        connect(pMenu->addAction(tr("Dock Left")), &QAction::triggered, this,
                &CTqPaletteTitleBarWidget::onDropLeft);
    if (area != Qt::RightDockWidgetArea)
        connect(pMenu->addAction(tr("Dock Right")), &QAction::triggered, this,
                &CTqPaletteTitleBarWidget::onDropRight);
    pMenu->addSeparator();
    connect(pMenu->addAction(tr("Close")), &QAction::triggered, m_pPalette, &QWidget::close);

    connect(pMenu, &QMenu::aboutToHide, this, &CTqPaletteTitleBarWidget::onAboutToHideContextMenu);
    connect(pAutohide, &QAction::triggered, this, &CTqPaletteTitleBarWidget::onToggleAutohideState);
    connect(pAutohideAll, &QAction::triggered, this,
            &CTqPaletteTitleBarWidget::onToggleAutohideState);
    return pMenu;
}

void CTqPaletteTitleBarWidget::onAutohideButtonContextMenuRequested(const QPoint& pos)
{
    QMenu* pMenu = createAutohideMenu();
    // The palette must not collapse under its own open menu.
    m_pPalette->setBlockAutohiding(true);
    pMenu->exec(m_pAutohideButton->mapToGlobal(pos));
    pMenu->deleteLater();
}

void CTqPaletteTitleBarWidget::onAboutToHideContextMenu()
{
    m_pPalette->setBlockAutohiding(false);
    const QPoint cursor = QCursor::pos();
    if (m_pPalette->contentsRect().contains(m_pPalette->mapFromGlobal(cursor)))
        return;
    QWidget* pContent = m_pPalette->GetInternalWidget();
    if (m_pPalette->isSeparated() && pContent
        && pContent->contentsRect().contains(pContent->mapFromGlobal(cursor)))
        return;
    m_pPalette->hideOnTimerAutohiddenContent();
}

void CTqPaletteTitleBarWidget::dropWidget(Qt::DockWidgetArea area)
{
    auto* pMainWindow = qobject_cast<QMainWindow*>(m_pPalette->parentWidget());
    if (!pMainWindow)
        return;
    pMainWindow->addDockWidget(area, m_pPalette);
    if (m_pPalette->isFloating())
        m_pPalette->setFloating(false);
    m_pPalette->raise();
}

void CTqPaletteTitleBarWidget::onDropLeft()
{
    dropWidget(Qt::LeftDockWidgetArea);
}

void CTqPaletteTitleBarWidget::onDropRight()
{
    dropWidget(Qt::RightDockWidgetArea);
}

void CTqPaletteTitleBarWidget::showEvent(QShowEvent* pEvent)
{
    initIcon();
    updateStyle();
    QFrame::showEvent(pEvent);
}

void CTqPaletteTitleBarWidget::initIcon()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqUI* pUI = GetTqUI();
    CTqUIGroup* pMain = pUI ? pUI->GetGroup(CTqString(OD_T("MAIN"))) : nullptr;
    QWidget* pContent = m_pPalette->GetInternalWidget();
    // Without the main customisation the command pictures are not there to
    // match.
    if (!pMain || !pContent)
        return;
    if (m_bHasDockIcon) {
        m_pIconLabel->setPixmap(m_dockIcon.pixmap(20, 20));
        return;
    }
    CTqProfileManager* pManager = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pManager ? pManager->ProfileGetCurrent() : nullptr;
    CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
    const bool bDark =
        pPreferences && pPreferences->Display() && RibbonTheme() >= kFirstDarkTheme;

    QString picture;
    QIcon icon;
    const OdChar* commandId = nullptr;
    if (pContent->inherits("CTqPropertiesWindow")) {
        commandId = OD_T("ID_PROPERTIES_TOGGLE");
    } else if (pContent->inherits("CTqMatrixToolbar")) {
        picture = bDark ? QStringLiteral(":/images/svg_icons/dark/matrixtoolbar/tool_matrix_16x.svg")
                        : QStringLiteral(":/images/svg_icons/light/matrixtoolbar/tool_matrix.svg");
    } else if (pContent->inherits("CTqDlgLightList")) {
        picture = bDark ? QStringLiteral(":/images/svg_icons/dark/File/Lighting.svg")
                        : QStringLiteral(":/images/svg_icons/light//command/Lighting.svg");
    } else if (pContent->inherits("CTqDlgCloudStorage")) {
        icon = CTqUtils::GetIcon(CTqUtils::kIconCloudStorage, true, false);
    } else if (m_pPalette->objectName() == QLatin1String("CloudCommenting")) {
        icon = CTqUtils::GetIcon(CTqUtils::kIconCloudCommenting, true, false);
    } else if (pContent->inherits("CTqDlgDesignResources")) {
        commandId = OD_T("ID_DESIGNRESOURCES_TOGGLE");
    } else if (pContent->inherits("CTqDlgXRef")) {
        commandId = OD_T("ID_REFERENCES_II");
    } else if (pContent->inherits("CTqDlgParameters")) {
        commandId = OD_T("ID_PARAMETERS");
    } else if (pContent->inherits("CTqDlgDrawingRecovery")) {
        commandId = OD_T("ID_RECOVERY_MANAGER");
    } else if (pContent->inherits("CTqDlgLayerManagerPalette")) {
        commandId = OD_T("ID_LAYER");
    }
    if (commandId) {
        // The strip shows the same picture as the command's button; a
        // customisation without the command leaves the label as it was.
        if (const CTqUIItemDefinition* pDefinition = pMain->FindDefinition(CTqString(commandId)))
            icon = pDefinition->GetIcon(CTqUtils::GetToolbarsIconSize());
    }
    if (!picture.isEmpty())
        m_pIconLabel->setPixmap(QPixmap(picture));
    else if (!icon.isNull())
        m_pIconLabel->setPixmap(icon.pixmap(16, 16));
}

void CTqPaletteTitleBarWidget::updateStyle()
{
    setFrameShape(QFrame::Box);
    const QColor highlight = CTqUtils::GetMosvaneColor(CTqUtils::kHighlight);
    const QString r = QString::number(highlight.red());
    const QString g = QString::number(highlight.green());
    const QString b = QString::number(highlight.blue());
    if (RibbonTheme() < kFirstDarkTheme) {
        setStyleSheet(QStringLiteral("QFrame#CTqPaletteTitleBarWidget { background-color:silver; "
                                     "color: black; border: 1px solid gray; }"));
        m_pAutohideButton->setStyleSheet(
            QStringLiteral("QPushButton:checked { border: 1px solid black; } "
                           "QPushButton:pressed { border: 1px solid black; } "
                           "QPushButton:hover{ border: 1px solid rgb(%1,%2,%3); }")
                .arg(r, g, b));
    } else {
        setStyleSheet(QString());
        m_pAutohideButton->setStyleSheet(
            QStringLiteral("QPushButton:checked{ border: 1px solid black; background-color: "
                           "black; } QPushButton:pressed { border: 1px solid black; "
                           "background-color: black; } QPushButton:hover { border: 1px solid "
                           "rgb(%1,%2,%3);  background-color: rgb(%4,%5,%6); }")
                .arg(r, g, b, r, g, b));
    }
    m_pCloseButton->setIcon(
        style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, parentWidget()));
}

void CTqPaletteTitleBarWidget::paintEvent(QPaintEvent* pEvent)
{
    if (RibbonTheme() == 0) {
        QFrame::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(width() - 4, height() - 2)),
                     CTqUtils::GetMosvaneColor(CTqUtils::kGradientEnd));
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect.setRight(option.rect.right() - 2);
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}
