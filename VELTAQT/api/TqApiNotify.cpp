#include "TqApiNotify.h"

void TqNotifyExtensionInterface(int /*code*/, const CTqString& /*text*/)
{
    // The extension interface takes the notification here once it exists.
}
