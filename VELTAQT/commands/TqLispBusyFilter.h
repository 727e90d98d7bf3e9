#pragma once

#include <QObject>

// Stands on the application while a running LISP evaluation lets pending
// events through, so that painting and timers go on but the user starts
// nothing meanwhile: keyboard and mouse input is swallowed, Esc and Ctrl+C
// set the user break, and the program's requests that would start a command
// (the main window's exit request, a posted expression) are held back until
// the outermost evaluation has ended.
class CTqLispBusyFilter : public QObject
{
public:
    // Installed on the application while it lives.
    CTqLispBusyFilter();
    ~CTqLispBusyFilter() override;
    CTqLispBusyFilter(const CTqLispBusyFilter&) = delete;
    CTqLispBusyFilter& operator=(const CTqLispBusyFilter&) = delete;

    // Posts the requests held back, in the order they came.
    static void ReleaseHeld();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
};
