#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QPoint>

#include <vector>

// The program's small hint windows near the cursor, one per kind: showing
// a kind again replaces its text, an empty text hides it. Every call is
// kept in order, so what the user was shown can be read back (the program
// shows a real tooltip only where there is a widget application).
class TQ_EXPORT CTqToolTip
{
public:
    enum Kind
    {
        kSnapToolTip = 4,   // the name of the snap under the cursor
    };
    // The texts a tooltip can show, by number: the snap names of the
    // intersection trackers.
    enum Text
    {
        kExtendedIntersectionText = 5,
        kApparentIntersectionText = 7,
    };

    struct Shown
    {
        int kind;
        QPoint position;   // global pixels
        CTqString text;    // empty: hidden
    };

    static void ShowToolTip(int kind, const QPoint& position, const CTqString& text);
    static CTqString GetToolTipText(int text);

    // Every ShowToolTip since the last ClearShown, first first.
    static const std::vector<Shown>& GetShown();
    static void ClearShown();
};
