#include "TqOptionToolBar.h"

#include "TqDockWidgetImpl.h"
#include "TqMainWindowImpl.h"

#include <kernel/TqHelp.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>
#include <kernel/TqUtils.h>

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 3082;
constexpr int kHelpFlags = 16;
constexpr int kUnlimited = QWIDGETSIZE_MAX;

QString NoOptionsText()
{
    return CTqOptionToolBar::tr("No command options available");
}

} // namespace

CTqOptionToolBar::CTqOptionToolBar(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("OptionToolBar"));

    m_pHelpAction = new QAction(QIcon(QStringLiteral(":/images/small_icons/command/help.png")),
                                tr("Help"), this);

    m_pOptionsToolBar = new QToolBar(this);
    m_pOptionsToolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_pToolBar = new QToolBar(this);
    m_pToolBar->addWidget(m_pOptionsToolBar);
    m_pToolBar->addAction(m_pHelpAction);
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBar->setIconSize(QSize(16, 16));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pToolBar);
    pLayout->addStretch(1);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    connect(m_pHelpAction, &QAction::triggered, this, &CTqOptionToolBar::OnHelpClicked);
}

CTqOptionToolBar::~CTqOptionToolBar()
{
    // The actions have no parent: nothing else deletes them.
    qDeleteAll(m_options);
}

void CTqOptionToolBar::SetDockWidget(CTqDockWidgetImpl* pDock)
{
    if (!pDock)
        return;
    m_bStandAlone = false;
    m_pDock = pDock;
    QWidget* pDockWidget = pDock->GetQWidget();
    // The dock usually holds the bar already; taking it anew would take it
    // out of the dock's layout.
    if (parentWidget() != pDockWidget)
        setParent(pDockWidget);

    // A palette and a tool window carry these signals under the same names
    // on different classes.
    connect(pDockWidget, SIGNAL(topLevelChanged(bool)), this, SLOT(OnTopLevelChanged(bool)));
    connect(pDockWidget, SIGNAL(dockLocationChanged(Qt::DockWidgetArea)), this,
            SLOT(OnLocationChanged(Qt::DockWidgetArea)));

    int labelWidth = 0;
    {
        QLabel label(NoOptionsText());
        QPushButton button(QStringLiteral("Test"));
        label.adjustSize();
        button.adjustSize();
        labelWidth = label.sizeHint().width();
        m_barHeight = std::max(label.sizeHint().height(), button.sizeHint().height());
    }
    m_minDockHeight = 30;
    m_maxFloatingHeight = 50;

    setMinimumHeight(m_barHeight);
    // Every rebuild sets the width; until then the dock keeps its own.
    pDock->setMinimumSize(pDockWidget->minimumWidth(), m_minDockHeight);
    if (pDockWidget->isWindow()) {
        setMaximumHeight(m_barHeight);
        pDock->setMaximumSize(kUnlimited, m_minDockHeight);
    } else {
        setMaximumHeight(kUnlimited);
        pDock->setMaximumSize(kUnlimited, kUnlimited);
    }
    m_pToolBar->setMovable(false);

    m_pLabel = new QLabel(NoOptionsText(), this);
    m_pLabel->setMinimumWidth(labelWidth);
    m_pLabel->setMaximumHeight(m_barHeight);
    m_pLabel->move(m_margin, 0);
}

void CTqOptionToolBar::Update()
{
    CTqUI* pUI = GetTqUI();
    QList<QAction*> actions;
    if (m_bStandAlone) {
        QWidget* pWindow = parentWidget();
        if (pUI)
            pUI->AddKeywords(actions, true);
        if (actions.isEmpty()) {
            if (pWindow)
                pWindow->hide();
            return;
        }
        if (pWindow) {
            pWindow->show();
            pWindow->setMinimumSize(0, 0);
            pWindow->setMaximumSize(kUnlimited, kUnlimited);
        }
        m_pOptionsToolBar->setUpdatesEnabled(false);
        SetOrientation(Qt::Vertical);
        m_pOptionsToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        ClearOptions();
        m_options = actions;
        m_pOptionsToolBar->addActions(actions);
        m_pOptionsToolBar->setMinimumHeight(m_pOptionsToolBar->iconSize().height());
        m_pOptionsToolBar->setUpdatesEnabled(true);
        if (pWindow) {
            const QSize size = sizeHint();
            pWindow->setMinimumSize(size);
            pWindow->setMaximumSize(size);
        }
        return;
    }

    if (!isVisible())
        return;
    ClearOptions();
    if (m_pLabel)
        m_pLabel->move(m_margin, 0);
    if (pUI)
        pUI->AddKeywords(actions, true);
    CTqDockWidgetImpl* pDock = FindDock();
    if (!pDock) {
        qDeleteAll(actions);
        return;
    }
    if (!actions.isEmpty()) {
        m_options = actions;
        m_pOptionsToolBar->addActions(actions);
        m_pOptionsToolBar->setMinimumHeight(m_pOptionsToolBar->iconSize().height());
        if (m_pLabel)
            m_pLabel->hide();
        pDock->setMinimumSize(sizeHint().width(), m_minDockHeight);
    } else {
        if (m_pLabel)
            m_pLabel->show();
        pDock->setMinimumSize(NoOptionsWidth(), m_minDockHeight);
    }
}

void CTqOptionToolBar::UpdateIcons()
{
    m_pHelpAction->setIcon(CTqUtils::GetIcon(CTqUtils::kIconHelp, true, false));
}

void CTqOptionToolBar::showEvent(QShowEvent* pEvent)
{
    UpdateIcons();
    QWidget::showEvent(pEvent);
    if (!m_bStandAlone)
        Update();
}

void CTqOptionToolBar::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
}

void CTqOptionToolBar::OnTopLevelChanged(bool bFloating)
{
    CTqDockWidgetImpl* pDock = FindDock();
    if (!pDock)
        return;
    const int width =
        m_pLabel && !m_pLabel->isHidden() ? NoOptionsWidth() : sizeHint().width();
    pDock->setMinimumSize(width, m_minDockHeight);
    if (bFloating) {
        setMaximumHeight(m_barHeight);
        pDock->setMaximumSize(kUnlimited, m_maxFloatingHeight);
        if (m_pLabel)
            m_pLabel->move(m_margin, 0);
    } else {
        setMaximumHeight(kUnlimited);
        pDock->setMaximumSize(kUnlimited, kUnlimited);
    }
}

void CTqOptionToolBar::OnLocationChanged(Qt::DockWidgetArea area)
{
    const bool bSide = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    SetOrientation(bSide ? Qt::Vertical : Qt::Horizontal);
}

void CTqOptionToolBar::OnHelpClicked()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pManager = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pManager ? pManager->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    CTqHelp::Help(pFiles ? pFiles->GetHelpFile() : CTqString(), kHelpTopic, nullptr, kHelpFlags);
}

CTqDockWidgetImpl* CTqOptionToolBar::FindDock() const
{
    CTqMainWindowImpl* pMainWindow = CTqMainWindowImpl::GetRegistered();
    return pMainWindow ? pMainWindow->GetDockWidgetByInternalWidget(this) : nullptr;
}

void CTqOptionToolBar::ClearOptions()
{
    m_pOptionsToolBar->clear();
    // An option may be the one whose click led here: it goes once that
    // click is over.
    for (QAction* pAction : qAsConst(m_options))
        pAction->deleteLater();
    m_options.clear();
}

int CTqOptionToolBar::NoOptionsWidth() const
{
    const QList<QAction*> actions = m_pToolBar->actions();
    const int helpWidth = actions.isEmpty() ? 0 : m_pToolBar->actionGeometry(actions.last()).width();
    const int labelWidth = m_pLabel ? m_pLabel->sizeHint().width() : 0;
    return labelWidth + 2 * m_margin + helpWidth;
}

void CTqOptionToolBar::SetOrientation(Qt::Orientation orientation)
{
    m_pToolBar->setOrientation(orientation);
    m_pOptionsToolBar->setOrientation(orientation);
}
