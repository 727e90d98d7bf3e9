#include "TqUIMenuItem.h"

#include <QString>

CTqUIMenuItem::~CTqUIMenuItem() = default;

void CTqUIMenuItem::SplitMenuModifiers(const CTqString& text, CTqString& rest, bool& bDisabled,
                                       bool& bChecked)
{
    QString remaining = text.toQString();
    bDisabled = false;
    bChecked = false;
    for (;;) {
        if (remaining.startsWith(QLatin1Char('~'))) {
            bDisabled = true;
            remaining.remove(0, 1);
        } else if (remaining.startsWith(QLatin1String("!."))) {
            bChecked = true;
            remaining.remove(0, 2);
        } else {
            break;
        }
    }
    rest = CTqString(remaining);
}
