#include "TqQtWidgetGeometrySaveState.h"

#include <QDateTime>
#include <QMetaObject>
#include <QWidget>

CTqQtWidgetGeometrySaveState::CTqQtWidgetGeometrySaveState(QObject* pParent)
    : QObject(pParent)
{
}

void CTqQtWidgetGeometrySaveState::setWidget(QWidget* pWidget)
{
    m_pWidget = pWidget;
}

void CTqQtWidgetGeometrySaveState::save()
{
    if (!m_pWidget || m_bSaved)
        return;
    m_sizePolicy = m_pWidget->sizePolicy();
    m_minimumSize = m_pWidget->minimumSize();
    m_maximumSize = m_pWidget->maximumSize();
    m_bSaved = true;
}

void CTqQtWidgetGeometrySaveState::giveBack()
{
    if (!m_pWidget || !m_bSaved)
        return;
    m_pWidget->setSizePolicy(m_sizePolicy);
    m_pWidget->setMinimumSize(m_minimumSize);
    m_pWidget->setMaximumSize(m_maximumSize);
    m_bSaved = false;
}

void CTqQtWidgetGeometrySaveState::restoreNow()
{
    // A queued give-back is still to come because the layout has not taken
    // the forced size yet; giving back now would undo that size too early.
    if (m_restoreQueue.isEmpty())
        giveBack();
}

void CTqQtWidgetGeometrySaveState::restoreLater()
{
    if (isWaitingForRestore())
        return;
    const QString sKey = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmsszzz"));
    // Two calls in the same millisecond share the key; the first one left
    // in the queue was cancelled (else we would have returned above), so
    // reviving it is what the second call wants.
    m_restoreQueue[sKey] = true;
    QMetaObject::invokeMethod(this, "restore", Qt::QueuedConnection, Q_ARG(bool, true),
                              Q_ARG(QString, sKey));
}

void CTqQtWidgetGeometrySaveState::restore(bool bIsDelayed, const QString& sKey)
{
    if (bIsDelayed) {
        // The arriving call always takes its entry out, even when there is
        // nothing left to give back (a purge gave it back already): an entry
        // left behind would block restoreNow, and a wanted one restoreLater,
        // for the rest of the palette's life.
        const auto it = m_restoreQueue.find(sKey);
        if (it == m_restoreQueue.end())
            return;
        const bool bWanted = it.value();
        m_restoreQueue.erase(it);
        if (!bWanted)
            return;
    }
    giveBack();
}

void CTqQtWidgetGeometrySaveState::restoreNowPurgeQueue()
{
    // The entries stay until their queued calls arrive, so each call finds
    // its key and knows it was cancelled.
    for (auto it = m_restoreQueue.begin(); it != m_restoreQueue.end(); ++it)
        it.value() = false;
    giveBack();
}

bool CTqQtWidgetGeometrySaveState::isWaitingForRestore() const
{
    for (const bool bWanted : m_restoreQueue) {
        if (bWanted)
            return true;
    }
    return false;
}

void CTqQtWidgetGeometrySaveState::externalMinSizeUpdate(const QSize& size)
{
    m_minimumSize = size;
}

void CTqQtWidgetGeometrySaveState::externalMaxSizeUpdate(const QSize& size)
{
    m_maximumSize = size;
}

void CTqQtWidgetGeometrySaveState::adjustWidth(int& value) const
{
    if (!m_pWidget || !m_bSaved)
        return;
    if (value < m_minimumSize.width())
        value = m_minimumSize.width();
    if (value > m_maximumSize.width())
        value = m_maximumSize.width();
}

void CTqQtWidgetGeometrySaveState::adjustHeight(int& value) const
{
    if (!m_pWidget || !m_bSaved)
        return;
    if (value < m_minimumSize.height())
        value = m_minimumSize.height();
    if (value > m_maximumSize.height())
        value = m_maximumSize.height();
}
