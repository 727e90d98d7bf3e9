#include "TqExtensionNotify.h"

namespace {

TqExtensionNotifyReceiver s_receiver = nullptr;

} // namespace

void TqNotifyExtensionInterface(int code, const CTqString& text)
{
    if (s_receiver)
        s_receiver(code, text);
}

void SetTqExtensionNotifyReceiver(TqExtensionNotifyReceiver receiver)
{
    s_receiver = receiver;
}

TqExtensionNotifyReceiver GetTqExtensionNotifyReceiver()
{
    return s_receiver;
}
