#pragma once

#include <kit/TqExport.h>

// The service that would let add-ins written for the Windows application
// framework share the program's message loop and resources. That framework
// does not exist here, so the service is present but empty: loading it
// succeeds, it never counts as initialised, and there is no framework
// object to pass messages, idle time or resource handles to.
class TQ_EXPORT CTqMFCUIImpl
{
public:
    virtual ~CTqMFCUIImpl() = default;

    // True: there is nothing to load, and that is no failure.
    virtual bool Load() { return true; }
    virtual void Unload() {}
    virtual bool IsInitialized() const { return false; }
    virtual void Initialize() {}
    virtual void Uninitialize() {}

    // Each would go to the framework object; without one nothing is
    // handled.
    virtual void SetResourceHandle(void* /*handle*/) {}
    virtual bool PreTranslateMessage(void** /*message*/) { return false; }
    virtual bool OnIdle(int /*count*/) { return false; }
    virtual bool IsIdleMessage(void** /*message*/) { return false; }
    // The framework object; there is none.
    virtual void* GetTqMFCUI() const { return nullptr; }
};
