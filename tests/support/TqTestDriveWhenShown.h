#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Answers a real modal dialog without a timer and without asking which
// widget is modal: when a dialog of type Dialog is shown, drive(dialog) is
// queued, so it runs first thing in the dialog's own event loop however slow
// the display. A dialog that drive leaves open fails the test and is
// rejected, so a broken drive never leaves the test waiting for a person.
// Watches the whole application while it lives; declare it before the exec.
template <typename Dialog>
class CTqTestDriveWhenShown : public QObject
{
public:
    explicit CTqTestDriveWhenShown(std::function<void(Dialog&)> drive) : m_drive(std::move(drive))
    {
        qApp->installEventFilter(this);
    }
    ~CTqTestDriveWhenShown() override { qApp->removeEventFilter(this); }

    int ShownCount() const { return m_nShown; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Show)
            return false;
        auto* pDialog = dynamic_cast<Dialog*>(pWatched);
        if (!pDialog || !pDialog->isWindow())
            return false;
        ++m_nShown;
        const QPointer<QDialog> pShown(pDialog);
        QMetaObject::invokeMethod(
            this,
            [this, pShown] {
                if (!pShown)
                    return;
                m_drive(*static_cast<Dialog*>(pShown.data()));
                if (pShown && pShown->isVisible()) {
                    ADD_FAILURE() << "The dialog \"" << pShown->windowTitle().toStdString()
                                  << "\" stayed open after it was driven";
                    pShown->reject();
                }
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(Dialog&)> m_drive;
    int m_nShown = 0;
};
