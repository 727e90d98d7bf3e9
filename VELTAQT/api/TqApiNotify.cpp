#include "TqApiNotify.h"

void TqApiTakeNotification(int /*code*/, const CTqString& /*text*/)
{
    // TODO(extension interface): the interface takes the notification here.
}
