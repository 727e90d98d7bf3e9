#include "TqTestKitSession.h"

#include <kit/OdRxInit.h>

#include <gtest/gtest.h>

#include <utility>

TqTestKitSession::~TqTestKitSession()
{
    Stop();
}

void TqTestKitSession::Start(OdRxSystemServices* pServices, std::vector<KitClass> classes)
{
    if (m_bRunning) {
        ADD_FAILURE() << "the test's kit session was started twice";
        return;
    }
    odInitialize(pServices);
    m_bRunning = true;
    m_classes = std::move(classes);
    for (const KitClass& kitClass : m_classes)
        kitClass.rxInit();
}

void TqTestKitSession::Stop()
{
    if (!m_bRunning)
        return;
    for (auto it = m_classes.rbegin(); it != m_classes.rend(); ++it)
        it->rxUninit();
    m_classes.clear();
    m_bRunning = false;
    odUninitialize();
}
