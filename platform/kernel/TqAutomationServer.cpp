#include "TqAutomationServer.h"

namespace {

bool s_bAutomationServer = false;

} // namespace

bool IsTqAutomationServer()
{
    return s_bAutomationServer;
}

void SetTqAutomationServer(bool bAutomation)
{
    s_bAutomationServer = bAutomation;
}
