#pragma once

#include <kit/TqExport.h>

#include "TqModule.h"

#include <functional>

// Module events: what happened to the documents (CTqModule's event
// numbers). An event is told to every loaded kernel module
// (CTqModule::OnEvent) in load order, then to the listeners in the order
// they were added; listeners follow the events without being a module.
class TQ_EXPORT CTqModuleEvents
{
public:
    using Listener = std::function<void(int id, const CTqModule::CTqEventData& data)>;

    static void Fire_Event(int id, const CTqModule::CTqEventData& data);

    // Returns the key RemoveListener takes.
    static int AddListener(Listener listener);
    static void RemoveListener(int key);
};
