#include "TqApiNotify.h"

void TqNotifyExtensionInterface(int /*code*/, const CTqString& /*text*/)
{
    // TODO(extension interface): the interface takes the notification here.
}
