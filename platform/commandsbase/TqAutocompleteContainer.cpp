#include "TqAutocompleteContainer.h"

#include <kit/OdEdCommandStack.h>

#include <QListWidget>
#include <QMetaObject>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

// Entries shown without scrolling.
constexpr int kVisibleRows = 10;

// The local names of every command in the kit's command stack, upper-cased,
// sorted, each once (several groups may register the same name).
QStringList RegisteredCommandNames()
{
    QStringList names;
    const OdEdCommandStack* pStack = odedRegCmds();
    if (!pStack)
        return names;
    for (const OdString& group : pStack->groupNames()) {
        for (const OdEdCommandPtr& pCommand : pStack->groupCommands(group))
            names.append(pCommand->localName().toQString().toUpper());
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool HasSlot(const QObject* pObject, const char* signature)
{
    return pObject->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature)) >= 0;
}

} // namespace

CTqAutocompleteContainer::CTqAutocompleteContainer(QWidget* pWindow) : m_pOwner(pWindow)
{
    // A tool window, not a popup: a popup would grab the keyboard from the
    // line the user is typing in.
    m_pList = new QListWidget(pWindow);
    m_pList->setObjectName(QStringLiteral("CTqAutocompleteList"));
    m_pList->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_pList->setAttribute(Qt::WA_ShowWithoutActivating);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setMouseTracking(true);   // itemEntered needs it
    m_pList->hide();
}

CTqAutocompleteContainer::~CTqAutocompleteContainer()
{
    disconnectLine();
    delete m_pList;   // null when the owner window already took it along
}

QWidget* CTqAutocompleteContainer::owner() const
{
    return m_pOwner;
}

QWidget* CTqAutocompleteContainer::attachedLine() const
{
    return m_pLine;
}

QListWidget* CTqAutocompleteContainer::listWidget() const
{
    return m_pList;
}

bool CTqAutocompleteContainer::isConnectionRemoved() const
{
    return !m_bConnected || !m_pLine;
}

bool CTqAutocompleteContainer::isListVisible() const
{
    return m_pList && m_pList->isVisible();
}

void CTqAutocompleteContainer::attach(QWidget* pLine)
{
    disconnectLine();
    m_pLine = pLine;
    connectLine();
}

void CTqAutocompleteContainer::detach()
{
    disconnectLine();
    m_pLine = nullptr;
}

void CTqAutocompleteContainer::removedAutoCompleteListNotification()
{
    hide();
    disconnectLine();
}

void CTqAutocompleteContainer::displayList(const QString& text, bool bShow)
{
    if (!m_pList)
        return;
    m_searchText = text.trimmed().section(QLatin1Char(' '), 0, 0);
    m_pList->clear();
    if (!m_searchText.isEmpty()) {
        for (const QString& name : RegisteredCommandNames()) {
            if (name.startsWith(m_searchText, Qt::CaseInsensitive))
                m_pList->addItem(name);
        }
    }
    if (!bShow || m_pList->count() == 0) {
        m_pList->hide();
        return;
    }
    placeBelowLine();
    m_pList->show();
}

void CTqAutocompleteContainer::hide()
{
    if (m_pList)
        m_pList->hide();
}

void CTqAutocompleteContainer::connectLine()
{
    if (!m_pLine || !m_pList)
        return;
    QWidget* pLine = m_pLine;
    // By name: this library cannot see the line's class, and a widget
    // without these slots simply gets no connection.
    const bool bEntered = HasSlot(pLine, "slot_itemEntered(QModelIndex)");
    const bool bSelection = HasSlot(pLine, "slot_handleSelectionChanged(QItemSelection)");
    const bool bSearch = HasSlot(pLine, "slot_processSearchItem(QModelIndex)");
    if (!bEntered && !bSelection && !bSearch)
        return;
    if (bEntered)
        QObject::connect(m_pList, SIGNAL(entered(QModelIndex)), pLine,
                         SLOT(slot_itemEntered(QModelIndex)));
    if (bSelection)
        QObject::connect(m_pList->selectionModel(),
                         SIGNAL(selectionChanged(QItemSelection, QItemSelection)), pLine,
                         SLOT(slot_handleSelectionChanged(QItemSelection)));
    if (bSearch)
        QObject::connect(m_pList, SIGNAL(pressed(QModelIndex)), pLine,
                         SLOT(slot_processSearchItem(QModelIndex)));
    m_bConnected = true;
}

void CTqAutocompleteContainer::disconnectLine()
{
    if (m_bConnected && m_pLine && m_pList) {
        QObject::disconnect(m_pList, nullptr, m_pLine, nullptr);
        QObject::disconnect(m_pList->selectionModel(), nullptr, m_pLine, nullptr);
    }
    m_bConnected = false;
}

void CTqAutocompleteContainer::placeBelowLine()
{
    if (!m_pLine)
        return;
    const int rows = std::min(m_pList->count(), kVisibleRows);
    const int rowHeight = m_pList->sizeHintForRow(0);
    const int frame = 2 * m_pList->frameWidth();
    m_pList->resize(std::max(m_pLine->width() / 2, 160), rows * rowHeight + frame);
    m_pList->move(m_pLine->mapToGlobal(QPoint(0, m_pLine->height())));
}
