#include "TqHalfSpinButton.h"

void CTqHalfSpinButton::enterEvent(QEvent* /*pEvent*/)
{
    // TODO(drawing tab strip): hide the popup.
}
