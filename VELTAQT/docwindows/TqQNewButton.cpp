#include "TqQNewButton.h"

void CTqQNewButton::enterEvent(QEvent* /*pEvent*/)
{
    // TODO(drawing tab strip): hide the popup.
}
