#pragma once

#include <kit/TqExport.h>

#include <QMap>
#include <QObject>
#include <QSize>
#include <QSizePolicy>
#include <QString>

class QWidget;

// Keeps one widget's own size constraints (size policy, minimum and maximum
// size) while a palette forces a fixed size on it, and hands them back
// either at once or from the event loop, after Qt's dock layout has taken
// the forced size. A queued give-back can be cancelled: each one is keyed by
// the time it was queued and does nothing when its entry says it is no
// longer wanted.
class TQ_EXPORT CTqQtWidgetGeometrySaveState : public QObject
{
    Q_OBJECT

public:
    explicit CTqQtWidgetGeometrySaveState(QObject* pParent = nullptr);

    void setWidget(QWidget* pWidget);
    // Holds the widget's current constraints; a second call before a
    // give-back keeps the first ones.
    void save();
    bool isSaved() const { return m_bSaved; }
    // Gives the constraints back now, unless a queued give-back will.
    void restoreNow();
    // Queues a give-back, unless one is already wanted.
    void restoreLater();
    // Cancels every queued give-back and gives the constraints back now.
    void restoreNowPurgeQueue();
    bool isWaitingForRestore() const;

    // Replace the held minimum or maximum, held or not; the widget itself is
    // untouched, so a constraint set while a size is forced takes effect at
    // the next give-back.
    void externalMinSizeUpdate(const QSize& size);
    void externalMaxSizeUpdate(const QSize& size);

    // Clamp a width or height into the held minimum and maximum; unchanged
    // while nothing is held.
    void adjustWidth(int& value) const;
    void adjustHeight(int& value) const;

public slots:
    // The queued call (bIsDelayed) or a direct give-back.
    void restore(bool bIsDelayed, const QString& sKey);

private:
    void giveBack();

    bool m_bSaved = false;
    QWidget* m_pWidget = nullptr;
    QSizePolicy m_sizePolicy;   // all fields zero until a save
    QSize m_minimumSize{-1, -1};
    QSize m_maximumSize{-1, -1};
    // queued give-backs by the time they were queued; false once cancelled
    QMap<QString, bool> m_restoreQueue;
};
