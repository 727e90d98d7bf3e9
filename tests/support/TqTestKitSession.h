#pragma once

#include <vector>

class OdRxSystemServices;

// Runs the kit on a test's services: Start() in SetUp, Stop() in TearDown or
// left to the destructor, so a test that fails half-way never leaves the kit
// (or a class it registered) running into the next test. The classes given
// to Start() are registered after the kit starts and unregistered, last
// first, before it stops. A session stops only what it started, so a test
// that restarts the kit itself stays balanced.
class TqTestKitSession
{
public:
    // One class's registration with the running kit.
    struct KitClass
    {
        void (*rxInit)();
        void (*rxUninit)();
    };

    TqTestKitSession() = default;
    ~TqTestKitSession();
    TqTestKitSession(const TqTestKitSession&) = delete;
    TqTestKitSession& operator=(const TqTestKitSession&) = delete;

    void Start(OdRxSystemServices* pServices, std::vector<KitClass> classes = {});
    void Stop();   // nothing when not started
    bool IsRunning() const { return m_bRunning; }

private:
    std::vector<KitClass> m_classes;
    bool m_bRunning = false;
};
