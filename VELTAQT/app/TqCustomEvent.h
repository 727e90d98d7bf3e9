#pragma once

#include <QEvent>

class CTqDocument;

// The event of the program's own notifications: a type number and the
// document it concerns (null for none).
class CTqCustomEvent : public QEvent
{
public:
    // Command input for the request that waits in the event's document.
    static constexpr int kInputToken = 1264;

    CTqCustomEvent(int type, CTqDocument* pDocument)
        : QEvent(static_cast<QEvent::Type>(type)), m_pDocument(pDocument)
    {
    }

    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument;
};
