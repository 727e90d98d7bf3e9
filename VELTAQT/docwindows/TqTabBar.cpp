#include "TqTabBar.h"

#include "ArrowWidget.h"
#include "TqLayoutRenameControl.h"
#include "TqSheetTabWidget.h"
#include "TqTabBarMacStyle.h"

#include "commands/TqSendCommand.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqResult.h>
#include <kernel/TqTestUtils.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLayout.h>

#include <ui/QTabBarTq.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>

namespace {

CTqTabBar::CommandSender& commandSender()
{
    static CTqTabBar::CommandSender sender;
    return sender;
}

void send(bool bRaw, CTqDocument* pDocument,
          const CTqSystemServices::CTqExpressionParserData* pData, const OdResBufPtr& pChain)
{
    if (commandSender())
        commandSender()(bRaw, pDocument, pData, pChain);
    else
        TqSendCommand(bRaw, pDocument, pData, pChain); // the answer is not needed
}

CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

bool hasCurrentProfile()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    return pProfiles && pProfiles->ProfileGetCurrent();
}

bool isReducedVariant()
{
    const CTqResources* pResources = GetTqResources();
    return pResources && pResources->IsReducedVariant();
}

OdDbLayoutPtr openLayout(const OdDbObjectId& id)
{
    return OdDbLayout::cast(id.openObject().get());
}

// Labels longer than this are shortened to their ends.
constexpr int kMaxLabel = 22;
constexpr int kLabelEnd = 10;

} // namespace

void CTqTabBar::SetCommandSender(CommandSender sender)
{
    commandSender() = std::move(sender);
}

CTqTabBar::CTqTabBar(CTqDocument* pDocument, CTqSheetTabWidget* pOwner)
    : QTabBar(pOwner), m_pDocument(pDocument), m_pOwner(pOwner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setShape(QTabBar::TriangularSouth);
    setFocusPolicy(Qt::NoFocus);
    setUsesScrollButtons(true);
    m_pStyle = std::make_shared<CTqTabBarMacStyle>();
    setStyle(m_pStyle.get());
    connect(this, &QTabBar::currentChanged, this, &CTqTabBar::OnTabChanged);
    m_pDropMarker = new ArrowWidget(mainWindow());
    m_pDropMarker->hide();
    initContextMenuActions();
    if (CTqDocumentManager* pManager = documentManager()) {
        pManager->AddReactor(this);
        // A bar made for the drawing already active would otherwise wait
        // for its next activation before the keys work.
        if (pDocument && pManager->GetActiveDocument() == pDocument)
            qApp->installEventFilter(this);
    }
}

CTqTabBar::~CTqTabBar()
{
    // An editor still open goes with the bar's children, after this part
    // of the bar is gone: it must not call back.
    for (CTqLayoutRenameControl* pEditor : findChildren<CTqLayoutRenameControl*>())
        disconnect(pEditor, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    if (CTqDocumentManager* pManager = documentManager())
        pManager->RemoveReactor(this);
    // The marker lives in the main window, which would keep one hidden
    // marker for every drawing ever closed.
    delete m_pDropMarker.data();
}

QWidget* CTqTabBar::mainWindow() const
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    return pFrame ? pFrame->GetQWidget() : nullptr;
}

OdDbDatabase* CTqTabBar::database() const
{
    return m_pDocument ? m_pDocument->baseDatabase() : nullptr;
}

OdDbObjectId CTqTabBar::LayoutIdOfTab(int index) const
{
    const QVariant data = tabData(index);
    if (!data.isValid() || !database())
        return OdDbObjectId();
    return OdDbObjectId(OdDbHandle(data.toULongLong()), database());
}

QString CTqTabBar::LayoutNameOfTab(int index) const
{
    const OdDbLayoutPtr pLayout = openLayout(LayoutIdOfTab(index));
    return pLayout.isNull() ? QString() : pLayout->getLayoutName().toQString();
}

const ArrowWidget* CTqTabBar::GetDropMarker() const
{
    return m_pDropMarker;
}

QAction* CTqTabBar::GetAction(CMAction kind) const
{
    const auto found = m_actions.find(kind);
    return found == m_actions.end() ? nullptr : found->second;
}

OdDbObjectId CTqTabBar::ActiveLayoutId() const
{
    OdDbDatabase* pDb = database();
    if (!pDb)
        return OdDbObjectId();
    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(pDb->getActiveLayoutBTRId().openObject().get());
    return pBlock.isNull() ? OdDbObjectId() : pBlock->getLayoutId();
}

// --- The tab list --------------------------------------------------------

void CTqTabBar::getMapIndexLayoutId(IndexMap& map) const
{
    map.clear();
    const OdDbDatabasePtr pDb(database());
    if (pDb.isNull())
        return;
    const OdDbDictionaryPtr pLayouts =
        OdDbDictionary::cast(pDb->getLayoutDictionaryId(true).openObject().get());
    if (pLayouts.isNull())
        return;
    const OdDbObjectId modelSpace = pDb->getModelSpaceId();
    OdDbObjectId modelLayout;
    IndexMap working;
    for (auto it = pLayouts->newIterator(OdRx::kDictSorted); !it->done(); it->next()) {
        const OdDbLayoutPtr pLayout = openLayout(it->objectId());
        if (pLayout.isNull())
            continue;
        if (pLayout->getBlockTableRecordId() == modelSpace) {
            modelLayout = it->objectId();
            continue;
        }
        // Equal tab orders keep name order: the later one takes the next
        // free number.
        int order = pLayout->getTabOrder();
        while (working.count(order))
            ++order;
        working[order] = it->objectId();
    }
    map[0] = modelLayout;
    int key = 1;
    for (const auto& entry : working)
        map[key++] = entry.second;
}

void CTqTabBar::changeTabCountByMap(IndexMap& map)
{
    const int difference = static_cast<int>(map.size()) - count();
    for (int i = 0; i < difference; ++i)
        addTab(QString());
    for (int i = 0; i < -difference; ++i)
        removeTab(0);
}

void CTqTabBar::fillInTabsContent(IndexMap& map)
{
    const OdDbDatabasePtr pDb(database());
    if (pDb.isNull())
        return;
    const OdDbObjectId modelSpace = pDb->getModelSpaceId();
    std::map<int, QString> labels;
    QStringList given;
    for (const auto& entry : map) {
        const OdDbLayoutPtr pLayout = openLayout(entry.second);
        if (pLayout.isNull())
            continue;
        const QString name = pLayout->getLayoutName().toQString();
        QString label = name.size() > kMaxLabel
                            ? name.left(kLabelEnd) + QStringLiteral("...") + name.right(kLabelEnd)
                            : name;
        if (pLayout->getBlockTableRecordId() == modelSpace && label == QLatin1String("Model"))
            label = isReducedVariant() ? tr("Sheet1") : tr("Model");
        while (given.contains(label))
            label += QLatin1Char(' ');
        given << label;
        labels[entry.first] = label;
    }
    for (int i = 0; i < count(); ++i) {
        const auto found = map.find(i);
        const OdDbObjectId id = found == map.end() ? OdDbObjectId() : found->second;
        const OdDbLayoutPtr pLayout = openLayout(id);
        if (pLayout.isNull())
            continue;
        const QString& label = labels[i];
        if (tabText(i) != label)
            setTabText(i, label);
        const QVariant data(static_cast<qulonglong>(static_cast<OdUInt64>(id.getHandle())));
        if (tabData(i) != data)
            setTabData(i, data);
        const QString name = pLayout->getLayoutName().toQString();
        if (tabToolTip(i) != name)
            setTabToolTip(i, name);
    }
}

int CTqTabBar::getCurLayoutIndexFromDatabase(IndexMap& map) const
{
    OdDbDatabase* pDb = database();
    if (!pDb)
        return -1;
    const OdDbObjectId current = pDb->currentLayoutId();
    for (const auto& entry : map)
        if (entry.second == current)
            return entry.first;
    return -1;
}

void CTqTabBar::updateTabList()
{
    if (!m_bUpdatesEnabled || !hasCurrentProfile() || !CTqTestUtils::IsGUIEnabled())
        return;
    // A rebuild shows the drawing; it never activates a layout.
    const bool bWasBlocked = blockSignals(true);
    IndexMap map;
    getMapIndexLayoutId(map);
    changeTabCountByMap(map);
    fillInTabsContent(map);
    setCurrentIndex(getCurLayoutIndexFromDatabase(map));
    if (m_bResetSelection) {
        m_selectedTabs = {currentIndex()};
        update();
    }
    blockSignals(bWasBlocked);
}

void CTqTabBar::resetFocusedList()
{
    if (!m_bResetSelection)
        return;
    m_selectedTabs = {currentIndex()};
    update();
}

void CTqTabBar::initStyleOption(QStyleOptionTab* pOption, int index) const
{
    QTabBar::initStyleOption(pOption, index);
    if (m_selectedTabs.contains(index))
        pOption->state |= QStyle::State_HasFocus;
    else
        pOption->state &= ~QStyle::State_HasFocus;
}

// --- Commands -------------------------------------------------------------

void CTqTabBar::SendSheetControl(const QStringList& words)
{
    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);
    data.Set(CTqSystemServices::CTqExpressionParserData::kIgnoreWhiteSpace);
    // Two cancels end whatever runs before the command starts.
    const OdResBufPtr pHead = OdResBuf::newRb(TqResult::kCancel);
    OdResBufPtr pLast = OdResBuf::newRb(TqResult::kCancel);
    pHead->setNext(pLast.get());
    for (const QString& word : QStringList{QStringLiteral("_.SHEET_CONTROL")} + words) {
        const OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtString);
        pItem->setString(OdString(word));
        pLast->setNext(pItem.get());
        pLast = pItem;
    }
    send(true, m_pDocument, &data, pHead);
}

void CTqTabBar::SendMacro(const QString& text)
{
    const CTqSystemServices::CTqExpressionParserData data;
    const OdResBufPtr pChain = OdResBuf::newRb(1000);
    pChain->setString(OdString(text));
    send(false, ACTIVE_DOCUMENT(), &data, pChain);
}

void CTqTabBar::OnTabChanged(int index)
{
    const OdDbLayoutPtr pLayout = openLayout(LayoutIdOfTab(index));
    if (pLayout.isNull())
        return;
    m_previousLayout = ActiveLayoutId();
    // A rebuild the command asks for meanwhile would come too early: the
    // bar is rebuilt once the command is through.
    const bool bUpdates = m_bUpdatesEnabled;
    m_bUpdatesEnabled = false;
    SendSheetControl({QStringLiteral("_ACTIVATE"), pLayout->getLayoutName().toQString()});
    m_bUpdatesEnabled = bUpdates;
    resetFocusedList();
}

void CTqTabBar::copyLayouts(const QList<int>& tabs, int position,
                            const QList<bool>& withConfiguration)
{
    if (position > count())
        return;
    OdDbDatabase* pDb = database();
    if (!pDb)
        return;
    const bool bWasBlocked = blockSignals(true);
    for (int i = 0; i < tabs.size(); ++i) {
        const OdDbLayoutPtr pLayout = openLayout(LayoutIdOfTab(tabs[i]));
        if (pLayout.isNull())
            continue;
        const QString name = pLayout->getLayoutName().toQString();
        QString copyName;
        for (int n = 1;; ++n) {
            copyName = QStringLiteral("%1(%2)").arg(name).arg(n);
            if (pDb->findLayoutNamed(OdString(copyName)).isNull())
                break;
        }
        const bool bWithConfiguration = i < withConfiguration.size() && withConfiguration[i];
        SendSheetControl({bWithConfiguration ? QStringLiteral("_WITHCFGCOPY")
                                             : QStringLiteral("_COPY"),
                          name, copyName, QString::asprintf("%i", position + i)});
    }
    blockSignals(bWasBlocked);
}

void CTqTabBar::moveLayouts(const QList<int>& tabs, int position)
{
    if (position > count())
        return;
    const bool bWasBlocked = blockSignals(true);
    int k = 0;
    for (const int h : tabs) {
        if (h == position) {
            ++k;
            continue;
        }
        const int target = h < position ? position - 1 : position + k;
        SendSheetControl({QStringLiteral("_TABORDER"), LayoutNameOfTab(h),
                          QString::asprintf("%i", target)});
        if (h > position)
            ++k;
    }
    blockSignals(bWasBlocked);
}

QList<int> CTqTabBar::SheetsActedOn(int tab) const
{
    if (m_selectedTabs.size() < 2 || !m_selectedTabs.contains(tab))
        return {tab};
    QList<int> tabs;
    for (const int selected : m_selectedTabs)
        if (selected > 0 && !tabs.contains(selected))
            tabs << selected;
    std::sort(tabs.begin(), tabs.end());
    return tabs;
}

void CTqTabBar::RebuildAfterChange()
{
    m_bUpdatesEnabled = true;
    QTabBarTq::setAutoSlideTabBarTab(this, false);
    m_pOwner->UpdateLayoutTabs();
    QTabBarTq::setAutoSlideTabBarTab(this, true);
}

// --- Keys -----------------------------------------------------------------

void CTqTabBar::DocumentToBeDeactivated(CTqDocument* pDocument)
{
    if (pDocument == m_pDocument)
        qApp->removeEventFilter(this);
}

void CTqTabBar::DocumentActivated(CTqDocument* pDocument)
{
    if (pDocument == m_pDocument)
        qApp->installEventFilter(this);
}

bool CTqTabBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return QTabBar::eventFilter(pWatched, pEvent);
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    const bool bUp = pKey->key() == Qt::Key_PageUp;
    if (!(pKey->modifiers() & Qt::ControlModifier) || (!bUp && pKey->key() != Qt::Key_PageDown))
        return QTabBar::eventFilter(pWatched, pEvent);
    IndexMap map;
    getMapIndexLayoutId(map);
    const int last = static_cast<int>(map.size()) - 1;
    const int current = currentIndex();
    int index;
    if (bUp)
        index = current <= 0 ? last : current - 1;
    else
        index = current >= last ? 0 : current + 1;
    // Activated once, also when the index stays.
    const bool bWasBlocked = blockSignals(true);
    setCurrentIndex(index);
    blockSignals(bWasBlocked);
    OnTabChanged(index);
    return true;
}

// --- The mouse ------------------------------------------------------------

bool CTqTabBar::event(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pMouse->button() != Qt::LeftButton)
            break;
        if (pEvent->type() == QEvent::MouseButtonPress) {
            onMousePressEvent(pMouse);
        } else if (pEvent->type() == QEvent::MouseButtonRelease) {
            onMouseReleaseEvent(pMouse);
        } else if (m_pressModifiers == Qt::NoModifier && pMouse->modifiers() == Qt::NoModifier) {
            onDblClickTimeOut();
            onDblClick();
        }
        return true;
    }
    case QEvent::MouseMove:
        // QTabBar never tracks the pointer, so it never moves tabs itself.
        onMouseMoveEvent(static_cast<QMouseEvent*>(pEvent));
        return true;
    default:
        break;
    }
    return QTabBar::event(pEvent);
}

void CTqTabBar::QueueClick(int tab)
{
    m_pendingClicks << tab;
    QTimer::singleShot(QApplication::doubleClickInterval(), this, &CTqTabBar::onDblClickTimeOut);
}

void CTqTabBar::onMousePressEvent(QMouseEvent* pEvent)
{
    m_bMousePressed = true;
    m_pressModifiers = pEvent->modifiers();
    m_nPressedTab = tabAt(pEvent->pos());
    if (m_pressModifiers != Qt::NoModifier)
        return;
    // A press on the selection waits for the release, so that the
    // selection can be dragged first.
    if (m_selectedTabs.contains(m_nPressedTab))
        return;
    QueueClick(m_nPressedTab);
}

void CTqTabBar::onDblClickTimeOut()
{
    if (m_pendingClicks.isEmpty())
        return;
    const int tab = m_pendingClicks.takeFirst();
    // Of quick clicks only the last takes effect.
    if (m_pendingClicks.isEmpty())
        setCurrentIndex(tab);
}

void CTqTabBar::onMouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_bMousePressed || !m_pendingClicks.isEmpty())
        return;
    m_nDropTab = tabAt(pEvent->pos());
    if (m_nDropTab <= 0 || m_nPressedTab <= 0) {
        // The model tab is neither dragged nor a place to drop on.
        m_pDropMarker->hide();
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QRect rect = tabRect(m_nDropTab);
    const int x = pEvent->pos().x();
    m_bDropBefore = (x - rect.left()) < (rect.right() - x);
    setCursor(pEvent->modifiers() == Qt::ControlModifier ? Qt::DragCopyCursor
                                                         : Qt::DragMoveCursor);
    repaint();
    if (m_pDropMarker->isHidden())
        m_pDropMarker->show();
}

void CTqTabBar::onMouseReleaseEvent(QMouseEvent* pEvent)
{
    const int dropTab = m_nDropTab;
    m_nDropTab = -1;
    m_pDropMarker->hide();
    setCursor(Qt::ArrowCursor);
    if (!m_bMousePressed)
        return;
    m_bMousePressed = false;
    const int old = m_nPressedTab;
    m_nPressedTab = tabAt(pEvent->pos());
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers();

    if (dropTab >= 0) {
        if (!m_pendingClicks.isEmpty() || dropTab <= 0 || old <= 0)
            return;
        const QList<int> tabs = SheetsActedOn(old);
        const int target = m_bDropBefore ? dropTab : dropTab + 1;
        const bool bUpdates = m_bUpdatesEnabled;
        m_bUpdatesEnabled = false;
        if (modifiers == Qt::ControlModifier) {
            QList<bool> withConfiguration;
            for (int i = 0; i < tabs.size(); ++i)
                withConfiguration << false;
            copyLayouts(tabs, target, withConfiguration);
        } else {
            moveLayouts(tabs, target);
        }
        RebuildAfterChange();
        m_bUpdatesEnabled = bUpdates;
        return;
    }

    if (old != m_nPressedTab)
        return;
    if (m_pressModifiers == Qt::NoModifier && modifiers == Qt::NoModifier) {
        // A press on the selection was not queued at the press.
        if (m_selectedTabs.contains(old))
            QueueClick(old);
        return;
    }
    if (old < 0)
        return;
    if (m_pressModifiers == Qt::ControlModifier && modifiers == Qt::ControlModifier) {
        if (m_selectedTabs.contains(old))
            m_selectedTabs.removeAll(old);
        else
            m_selectedTabs << old;
    } else if (m_pressModifiers == Qt::ShiftModifier && modifiers == Qt::ShiftModifier) {
        const int from = currentIndex();
        const int step = old >= from ? 1 : -1;
        m_selectedTabs.clear();
        for (int i = from;; i += step) {
            m_selectedTabs << i;
            if (i == old)
                break;
        }
    } else {
        return;
    }
    update();
}

void CTqTabBar::onMouseDblClickEvent()
{
    if (m_pressModifiers != Qt::NoModifier || QApplication::keyboardModifiers() != Qt::NoModifier)
        return;
    onDblClickTimeOut();
    onDblClick();
}

void CTqTabBar::onDblClick()
{
    if (m_nPressedTab <= 0)
        return; // the model tab is not renamed
    const QString name = LayoutNameOfTab(m_nPressedTab);
    auto* pEditor = new CTqLayoutRenameControl(m_pDocument, m_nPressedTab, this);
    QFont font = pEditor->font();
    font.setWeight(QFont::Bold);
    pEditor->setFont(font);
    connect(pEditor, &CTqLayoutRenameControl::textChanged, this,
            &CTqTabBar::OnTabRenamingTextChanged);
    connect(pEditor, &QObject::destroyed, this, &CTqTabBar::OnTabRenamingFinished);
    pEditor->setFrame(false);
    pEditor->selectAll();
    pEditor->show();
    pEditor->setText(name);
    pEditor->selectAll();
    if (CTqTestUtils::IsGUIEnabled())
        pEditor->setFocus(Qt::OtherFocusReason);
}

void CTqTabBar::OnTabRenamingTextChanged(const QString& text, int index)
{
    const QRect rect = tabRect(index);
    setTabText(index, text);
    if (auto* pEditor = qobject_cast<QWidget*>(sender())) {
        const int t = rect.height() / 3;
        pEditor->setGeometry(rect.x() + t + 2, rect.y(), tabSizeHint(index).width() - 2 * t - 4,
                             rect.height());
    }
    m_pOwner->UpdateWidth(nullptr);
}

void CTqTabBar::OnTabRenamingFinished()
{
    if (!database())
        return;
    const bool bReset = m_bResetSelection;
    m_bResetSelection = false;
    m_pOwner->UpdateLayoutTabs();
    m_bResetSelection = bReset;
}

// --- Painting -------------------------------------------------------------

void CTqTabBar::paintEvent(QPaintEvent* pEvent)
{
    QTabBar::paintEvent(pEvent);
    {
        // Again with the selection: the style fills those tabs.
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            painter.drawControl(QStyle::CE_TabBarTab, option);
        }
    }
    if (m_bMousePressed && m_nPressedTab > 0 && m_nDropTab > 0) {
        const QRect rect = tabRect(m_nDropTab);
        const int half = ArrowWidget::kWidth / 2;
        const int x = m_bDropBefore ? rect.left() - half : rect.right() + 1 - half;
        m_pDropMarker->move(mapToGlobal(QPoint(x, rect.top() - ArrowWidget::kHeight)));
    }
}
