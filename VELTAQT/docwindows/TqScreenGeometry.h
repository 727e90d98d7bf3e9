#pragma once

#include <kit/TqExport.h>

#include <QRect>
#include <QVector>

// The screens the drawing tabs' popups place themselves on: each screen's
// geometry in desktop coordinates, the primary one and the whole desktop.
// Read from Qt's screens unless a test set its own arrangement.
class TQ_EXPORT CTqScreenGeometry
{
public:
    static int ScreenCount();
    // The geometry of screen index; the primary screen's for -1 or an index
    // with no screen; an empty rectangle when there is no screen at all.
    static QRect Geometry(int index);
    static int PrimaryScreen();
    // The rectangle spanning every screen.
    static QRect Desktop();
    // The index of the screen whose columns hold x (left <= x <= right + 1),
    // -1 when none does.
    static int ScreenAt(int x);

    // Replaces Qt's screens with these (the first listed is the primary one
    // unless primary says otherwise); an empty list goes back to Qt's.
    static void SetForTest(const QVector<QRect>& screens, int primary = 0);
};
