#pragma once

#include <kit/TqExport.h>

#include <QString>

class QWidget;

// The helpers the shell calls for macOS window and process services, with
// their nearest Linux meaning.
class TQ_EXPORT CTqUtilsMacNative
{
public:
    // A Linux desktop has no per-process hide; the shell's hidden start keeps
    // its windows hidden itself, so there is nothing to do here.
    static void ShowHideThisProcess(bool bShow);
    static bool IsDockMenuQuitItemEnabled();   // true: there is no dock to disable it in
    // Linux has no window levels: every window is at level 0 and setting one
    // changes nothing.
    static int GetWindowLevel(const QWidget* pWindow);
    static void SetWindowLevel(QWidget* pWindow, int level);
    static QString homePath();   // QDir::homePath
};
