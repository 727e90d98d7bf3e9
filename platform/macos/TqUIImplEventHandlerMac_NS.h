#pragma once

#include "TqUIImplEventHandlerMac_CG.h"

#include <kit/TqExport.h>

// The monitor for systems that offer no input tap: it never listens, so it
// records nothing and CheckEvents always says false. The long work that
// polls it goes on uninterrupted; the user's own break (Esc) reaches the
// program another way.
class TQ_EXPORT CTqUIImplEventHandlerMac_NS : public CTqUIImplEventHandlerMac_CG
{
public:
    void eventMonitorRunLoop() override;
};
