#include "TqDocumentWindow.h"

#include "TqDocumentCommands.h"
#include "TqSheetTabWidget.h"

#include <commands/TqSendCommand.h>

#include <renderbase/TqDisplayContext.h>
#include <renderbase/TqDisplayContextView.h>
#include <renderbase/TqDisplayDeviceImpl.h>

#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqIncrementalTimerManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMenu.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqPreferencesUser.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdGeBoundBlock3d.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGsView.h>
#include <kit/OdResBuf.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>

#include <cmath>
#include <utility>

namespace {

// The range the bars pan over; the middle shows the target centred on
// what the view shows.
constexpr int kScrollMiddle = 500;

CTqMainFrame* mainFrame()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetMainFrame() : nullptr;
}

QWidget* mainFrameWidget()
{
    CTqMainFrame* pFrame = mainFrame();
    return pFrame ? pFrame->GetQWidget() : nullptr;
}

// Whether the main window announces that the system woke up.
bool hasResumeSignal(const QWidget* pMain)
{
    return pMain && pMain->metaObject()->indexOfSignal("resumeOS()") >= 0;
}

CTqPreferences* preferences()
{
    return CTqPreferences::OfCurrentProfile();
}

bool displayScrollBars()
{
    CTqPreferences* pPreferences = preferences();
    return !pPreferences || pPreferences->Display()->GetDisplayScrollBars();
}

bool displayLayoutTabs()
{
    CTqPreferences* pPreferences = preferences();
    return !pPreferences || pPreferences->Display()->GetDisplayLayoutTabs();
}

int useFullPath()
{
    CTqPreferences* pPreferences = preferences();
    return pPreferences ? pPreferences->User()->GetUseFullPath() : 0;
}

// The display mode the render engine setting picks.
int displayMode(int renderEngine)
{
    switch (renderEngine) {
    case 2:
    case 5:
        return 3;
    case 3:
        return 257;
    default:
        return 1;
    }
}

int renderEngine()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost ? pHost->getRENDERENGINE() : 1;
}

CTqDatabase* databaseOf(CTqDocument* pDocument)
{
    return pDocument ? dynamic_cast<CTqDatabase*>(pDocument->baseDatabase()) : nullptr;
}

// The reference being edited in place in the document's drawing. The name
// is the host's, kept for the active drawing.
// TODO(reference editing): another drawing's own name, once the kernel
// reaches its edit history.
QString refEditNameOf(CTqDocument* pDocument)
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    if (!pHost || !pDocument || pDocument != ACTIVE_DOCUMENT())
        return QString();
    return pHost->getREFEDITNAME().toQString();
}

CTqDocumentWindow::ScrollBarMenuRunner& scrollBarMenuRunner()
{
    static CTqDocumentWindow::ScrollBarMenuRunner runner;
    return runner;
}

} // namespace

CTqDocumentWindow::CTqDocumentWindow(CTqDocument* pDocument)
    : QWidget(nullptr), m_pDocument(pDocument)
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, true);

    // The tabs take two thirds of the bottom bar, the scroll bar one.
    m_pBottomBar = new QWidget(this);
    auto* pBottomLayout = new QHBoxLayout(m_pBottomBar);
    m_pTabContainer = new QWidget(m_pBottomBar);
    m_pHorizontalScrollBar = new QScrollBar(Qt::Horizontal, m_pBottomBar);
    pBottomLayout->addWidget(m_pTabContainer, 2);
    pBottomLayout->addWidget(m_pHorizontalScrollBar, 1);
    pBottomLayout->setSpacing(0);
    pBottomLayout->setContentsMargins(0, 0, 0, 0);

    auto* pTabLayout = new QHBoxLayout(m_pTabContainer);
    m_pSheetTabWidget = new CTqSheetTabWidget(pDocument, m_pTabContainer);
    pTabLayout->addWidget(m_pSheetTabWidget);
    pTabLayout->addStretch();
    pTabLayout->setSpacing(0);
    pTabLayout->setContentsMargins(0, 0, 0, 0);

    const int engine = renderEngine();
    m_pDisplayContext =
        CTqDisplayDeviceImpl::CreateDisplayContext(this, pDocument, displayMode(engine));
    if (engine == 2 || engine == 5) {
        QWidget* pMain = mainFrameWidget();
        if (hasResumeSignal(pMain))
            connect(pMain, SIGNAL(resumeOS()), GetOverallWindow(), SLOT(OSWakeup()));
    }

    m_pHorizontalScrollBar->setRange(0, 1000);
    m_pHorizontalScrollBar->setPageStep(30);
    m_pHorizontalScrollBar->setTracking(true);
    m_pHorizontalScrollBar->setValue(kScrollMiddle);
    m_pHorizontalScrollBar->setSingleStep(10);
    m_nPreviousHorizontalValue = kScrollMiddle;
    m_pVerticalScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pVerticalScrollBar->setRange(0, 1000);
    m_pVerticalScrollBar->setPageStep(30);
    m_pVerticalScrollBar->setTracking(true);
    m_pVerticalScrollBar->setSingleStep(10);
    m_nPreviousVerticalValue = kScrollMiddle;
    m_pVerticalScrollBar->setValue(kScrollMiddle);

    connect(m_pHorizontalScrollBar, &QScrollBar::valueChanged, this,
            &CTqDocumentWindow::OnHorizontalScrollBarMoved);
    connect(m_pVerticalScrollBar, &QScrollBar::valueChanged, this,
            &CTqDocumentWindow::OnVerticalScrollBarMoved);
    for (QScrollBar* pBar : {m_pHorizontalScrollBar, m_pVerticalScrollBar}) {
        pBar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pBar, &QWidget::customContextMenuRequested, this,
                &CTqDocumentWindow::DisplayScrollBarContextMenu);
    }

    if (!displayScrollBars()) {
        m_pHorizontalScrollBar->hide();
        m_pVerticalScrollBar->hide();
    }
    m_savedWindowState = Qt::WindowMaximized;
    setAcceptDrops(true);
}

CTqDocumentWindow::~CTqDocumentWindow()
{
    QWidget* pMain = mainFrameWidget();
    QWidget* pView = GetOverallWindow();
    if (hasResumeSignal(pMain) && pView)
        disconnect(pMain, SIGNAL(resumeOS()), pView, SLOT(OSWakeup()));
}

QWidget* CTqDocumentWindow::GetOverallWindow() const
{
    return m_pDisplayContext ? m_pDisplayContext->GetViewWidget() : nullptr;
}

QString CTqDocumentWindow::strippedName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString CTqDocumentWindow::TitleFor(const QString& path, int nFullPath, bool bReadOnly,
                                    const QString& refEditName)
{
    QString base;
    if (nFullPath <= 0) {
        base = strippedName(path);
    } else if (path.size() <= nFullPath) {
        base = path;
    } else {
        const QString separator = QDir::separator();
        const QStringList parts = path.split(separator);
        if (parts.size() < 3) {
            base = path;
        } else {
            // Leading parts are kept while they fit beside the file name;
            // the dots and their separator are not counted.
            int length = parts.last().size();
            QStringList kept;
            for (const QString& part : parts) {
                if (length + 1 + part.size() >= nFullPath)
                    break;
                kept << part;
                length += 1 + part.size();
            }
            kept << QStringLiteral("...") << parts.last();
            base = kept.join(separator);
        }
    }
    QString title = base + QStringLiteral("[*]");
    if (bReadOnly)
        title += tr("- Read Only");
    if (!refEditName.isEmpty())
        title = refEditName + tr("-in-") + title;
    return title;
}

void CTqDocumentWindow::setCurrentFile(const QString& path, bool bReadOnly)
{
    const QFileInfo info(path);
    m_currentFile = info.exists() ? info.canonicalFilePath() : info.fileName();
    if (m_currentFile.isEmpty())
        m_currentFile = path;
    // Qt announces the flag on every call; the window tells only a change.
    if (isWindowModified())
        setWindowModified(false);

    const QString title = TitleFor(path, useFullPath(), bReadOnly, refEditNameOf(m_pDocument));
    if (!CTqTestUtils::IsGUIEnabled())
        return;
    setWindowTitle(title);
    if (QWidget* pFrame = parentWidget()) {
        if (CTqDatabase* pActive = databaseOf(ACTIVE_DOCUMENT()))
            pFrame->setWindowModified(pActive->getDBMOD() != 0);
        pFrame->setWindowTitle(title);
    }
}

void CTqDocumentWindow::UpdateLayoutTabs()
{
    const OdDbDatabasePtr pHeld = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
    CTqDatabase* pDb = dynamic_cast<CTqDatabase*>(pHeld.get());
    if (!pDb)
        return;
    if (const CTqFileData* pData = pDb->GetFileData()) {
        // A cloud drawing is known by the name the storage gives it.
        QString text = pData->GetFileName().toQString();
        if (pData->IsCloudFile()) {
            const QVariantMap file = pData->GetCloudMetadata().value(QStringLiteral("file")).toMap();
            const QString cloudName = file.value(QStringLiteral("name")).toString();
            if (!cloudName.isEmpty())
                text = cloudName;
        }
        setCurrentFile(text, pData->IsReadOnly());
    }
    m_pSheetTabWidget->UpdateLayoutTabs();
}

void CTqDocumentWindow::ArrangeWindows()
{
    const bool bScrollBars = displayScrollBars();
    bool bLayoutTabs = displayLayoutTabs();
    if (CTqCustBlockUtils* pBlocks = CTqCustBlockUtils::Get())
        bLayoutTabs = bLayoutTabs && !pBlocks->IsBlockEditorActive(m_pDocument);

    const int width = this->width();
    const int height = this->height();
    QWidget* pView = GetOverallWindow();
    if (bScrollBars || bLayoutTabs) {
        const int h = m_pSheetTabWidget->tabBar()->height();
        if (bScrollBars) {
            // The corner at the bottom right stays empty.
            m_pBottomBar->setGeometry(0, height - h, width - h, h);
            m_pVerticalScrollBar->setGeometry(width - h, 0, h, height - h);
        } else {
            m_pBottomBar->setGeometry(0, height - h, width, h);
        }
        // The view keeps the whole width: a shown vertical bar lies over it.
        if (pView)
            pView->setGeometry(0, 0, width, height - m_pBottomBar->height());
    } else if (pView) {
        pView->setGeometry(0, 0, width, height);
    }
}

void CTqDocumentWindow::ShowTabBar(bool bShow)
{
    m_pTabContainer->setVisible(bShow);
    ArrangeWindows();
}

void CTqDocumentWindow::ShowScrollBars(bool bShow)
{
    m_pHorizontalScrollBar->setVisible(bShow);
    m_pVerticalScrollBar->setVisible(bShow);
    ArrangeWindows();
}

void CTqDocumentWindow::SetScrollBarMenuRunner(ScrollBarMenuRunner runner)
{
    scrollBarMenuRunner() = std::move(runner);
}

void CTqDocumentWindow::DisplayScrollBarContextMenu(const QPoint& position)
{
    auto* pBar = qobject_cast<QScrollBar*>(sender());
    if (!pBar)
        return;
    const bool bVertical = pBar->orientation() == Qt::Vertical;
    CTqMenu menu(this);
    QAction* pHere = menu.addAction(tr("Scroll here"));
    menu.addSeparator();
    QAction* pMinimum = menu.addAction(bVertical ? tr("Top") : tr("Left edge"));
    QAction* pMaximum = menu.addAction(bVertical ? tr("Bottom") : tr("Right edge"));
    menu.addSeparator();
    QAction* pPageSub = menu.addAction(bVertical ? tr("Page up") : tr("Page left"));
    QAction* pPageAdd = menu.addAction(bVertical ? tr("Page down") : tr("Page right"));
    menu.addSeparator();
    QAction* pStepSub = menu.addAction(bVertical ? tr("Scroll up") : tr("Scroll left"));
    QAction* pStepAdd = menu.addAction(bVertical ? tr("Scroll down") : tr("Scroll right"));

    const QPoint global = pBar->mapToGlobal(position);
    const ScrollBarMenuRunner& runner = scrollBarMenuRunner();
    QAction* pChosen = runner ? runner(&menu, global) : menu.exec(global);
    if (!pChosen)
        return;
    if (pChosen == pHere)
        pBar->setValue(PixelPosToRangeValue(pBar, bVertical ? position.y() : position.x()));
    else if (pChosen == pMinimum)
        pBar->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (pChosen == pMaximum)
        pBar->triggerAction(QAbstractSlider::SliderToMaximum);
    else if (pChosen == pPageSub)
        pBar->triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (pChosen == pPageAdd)
        pBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (pChosen == pStepSub)
        pBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (pChosen == pStepAdd)
        pBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

int CTqDocumentWindow::PixelPosToRangeValue(QScrollBar* pBar, int pixel)
{
    QStyleOptionSlider option;
    option.initFrom(pBar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = pBar->orientation();
    option.minimum = pBar->minimum();
    option.maximum = pBar->maximum();
    option.sliderPosition = pBar->sliderPosition();
    option.sliderValue = pBar->value();
    option.singleStep = pBar->singleStep();
    option.pageStep = pBar->pageStep();
    option.upsideDown = pBar->invertedAppearance();
    if (pBar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;

    QStyle* pStyle = pBar->style();
    const QRect groove =
        pStyle->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, pBar);
    const QRect slider =
        pStyle->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, pBar);
    int sliderMin = 0;
    int sliderMax = 0;
    if (pBar->orientation() == Qt::Horizontal) {
        sliderMin = groove.x();
        sliderMax = groove.right() - slider.width() + 1;
        if (pBar->layoutDirection() == Qt::RightToLeft)
            option.upsideDown = !option.upsideDown;
    } else {
        sliderMin = groove.y();
        sliderMax = groove.bottom() - slider.height() + 1;
    }
    return QStyle::sliderValueFromPosition(pBar->minimum(), pBar->maximum(), pixel - sliderMin,
                                           sliderMax - sliderMin, option.upsideDown);
}

void CTqDocumentWindow::OnHorizontalScrollBarMoved(int value)
{
    Pan(Qt::Horizontal, value);
    m_nPreviousHorizontalValue = value;
}

void CTqDocumentWindow::OnVerticalScrollBarMoved(int value)
{
    Pan(Qt::Vertical, value);
    m_nPreviousVerticalValue = value;
}

void CTqDocumentWindow::Pan(Qt::Orientation orientation, int value)
{
    OdGsView* pView = m_pDocument ? m_pDocument->GetActiveTqView() : nullptr;
    if (!pView)
        return;
    const bool bHorizontal = orientation == Qt::Horizontal;
    QScrollBar* pBar = bHorizontal ? m_pHorizontalScrollBar : m_pVerticalScrollBar;
    const int previous = bHorizontal ? m_nPreviousHorizontalValue : m_nPreviousVerticalValue;

    const double fieldWidth = pView->fieldWidth();
    const double fieldHeight = pView->fieldHeight();
    const OdGeVector3d up = pView->upVector();
    const OdGePoint3d target = pView->target();
    const OdGePoint3d position = pView->position();
    const bool bPerspective = pView->isPerspective();
    const OdGeMatrix3d toEye = pView->viewingMatrix();
    OdGeBoundBlock3d extents;
    pView->viewExtents(extents);

    OdGePoint3d eyeTarget = target;
    eyeTarget.transformBy(toEye);
    const OdGePoint3d& min = extents.minPoint();
    const OdGePoint3d& max = extents.maxPoint();
    OdGeVector3d shift;
    if (bHorizontal) {
        const double ex = std::fabs(max.x - min.x);
        const double cx = (min.x + max.x) / 2.0;
        const double newX =
            cx + (value - kScrollMiddle) * std::fabs((fieldWidth - ex) * 0.5) / kScrollMiddle;
        shift = OdGeVector3d(eyeTarget.x - newX, 0.0, 0.0);
    } else {
        const double ey = std::fabs(max.y - min.y);
        const double cy = (min.y + max.y) / 2.0;
        const double newY =
            cy + (kScrollMiddle - value) * std::fabs((fieldHeight - ey) * 0.5) / kScrollMiddle;
        shift = OdGeVector3d(0.0, eyeTarget.y - newY, 0.0);
    }
    shift.transformBy(toEye.inverse());

    if (previous <= 0) {
        // The bar comes back to the middle; the change it makes re-enters
        // here with the middle, which moves nothing either.
        pBar->setValue(kScrollMiddle);
        return;
    }
    const QSignalBlocker blocker(pBar);
    pView->beginViewChange();
    pView->setView(position - shift, target - shift, up, fieldWidth, fieldHeight,
                   bPerspective ? OdGsView::kPerspective : OdGsView::kParallel);
    pView->endViewChange();
}

void CTqDocumentWindow::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        break;
    default:
        QWidget::keyPressEvent(pEvent);
        return;
    }
    // The command line may hand the key back to the window: it is dropped
    // then rather than sent round again.
    static bool bSent = false;
    if (bSent)
        return;
    CTqMainFrame* pFrame = mainFrame();
    QWidget* pLine = pFrame ? pFrame->GetCommandLine() : nullptr;
    if (!pLine)
        return;
    bSent = true;
    const auto release = qScopeGuard([] { bSent = false; });
    if (CTqTestUtils::IsGUIEnabled() && !(pEvent->modifiers() & Qt::ShiftModifier)) {
        CTqMainFrame::CTqCommandWindowInfo info;
        if (pFrame->GetCommandWindowInfo(info) == 5100
            && (info.bMainVisible || info.bSecondVisible))
            pLine->setFocus(Qt::OtherFocusReason);
    }
    // Sent as the program's own event, not the system's.
    QKeyEvent forwarded(pEvent->type(), pEvent->key(), pEvent->modifiers(), pEvent->text(),
                        pEvent->isAutoRepeat(), pEvent->count());
    QCoreApplication::sendEvent(pLine, &forwarded);
    pEvent->setAccepted(forwarded.isAccepted());
}

bool CTqDocumentWindow::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::WindowStateChange) {
        if (OdEditorImplPtr pEditor = odedEditor())
            pEditor->fire_windowStateChanged(0, static_cast<int>(windowState()));
    } else if (pEvent->type() == QEvent::KeyPress) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::AltModifier;
        if ((pKey->modifiers() & both) == both && pKey->key() == Qt::Key_T
            && CTqIncrementalTimerManager::isEnabled()) {
            TqSendCommand(true, ACTIVE_DOCUMENT(), nullptr, OdResBuf::kRtString, L"_STATISTICS",
                          OdResBuf::kRtString, L"_COUNTERS", OdResBuf::kRtString, L"_SHOW",
                          TqResult::kNone);
            pEvent->accept();
            return true;
        }
    }
    return QWidget::event(pEvent);
}

void CTqDocumentWindow::moveEvent(QMoveEvent* pEvent)
{
    QWidget::moveEvent(pEvent);
    FireFrameMovedOrResized(true);
}

void CTqDocumentWindow::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_pSheetTabWidget->UpdateWidth(pEvent);
    ArrangeWindows();
    FireFrameMovedOrResized(false);
}

void CTqDocumentWindow::FireFrameMovedOrResized(bool bMoved)
{
    if (OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_docFrameMovedOrResized(static_cast<OdUInt64>(winId()), bMoved);
}

void CTqDocumentWindow::closeEvent(QCloseEvent* pEvent)
{
    if (!m_pDocument || !m_pDocument->IsValid()) {
        QWidget::closeEvent(pEvent);
        return;
    }
    // The window goes when its document is destroyed, not now.
    pEvent->ignore();
    if (m_pDocument == ACTIVE_DOCUMENT())
        TqSendCloseActiveDocument();
    else
        // The close box of another drawing only brings it forward.
        TqSendActivateDocument(static_cast<unsigned short>(m_pDocument->GetTqNumber()));
}
