#pragma once

#include <kit/TqExport.h>

class CTqModalEventLoop;

// The program's application-wide event filter as the subsystems below the
// application see it: the input engine's nested wait loops register with it
// so that it hands them the events of their document, and a posted program
// event makes sure it is on the application object before it is delivered.
// The application's filter implements it and registers itself as it is made.
class TQ_EXPORT CTqApplicationEventFilter
{
public:
    virtual ~CTqApplicationEventFilter();

    // Puts the filter on the running application object, once.
    virtual void Install() = 0;
    // A loop registers as it is made and unregisters as it goes (not
    // owned). The first registration installs the filter.
    virtual void RegisterModalLoop(CTqModalEventLoop* pLoop) = 0;
    virtual void UnregisterModalLoop(CTqModalEventLoop* pLoop) = 0;
};

// The registered filter; null before the application's filter is made and
// after it is gone. Not owned.
TQ_EXPORT CTqApplicationEventFilter* GetTqApplicationEventFilter();
TQ_EXPORT void SetTqApplicationEventFilter(CTqApplicationEventFilter* pFilter);
