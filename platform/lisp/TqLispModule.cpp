// The module's two entry points, looked up by name by the program's bridge.
#include "TqLispEngine.h"

extern "C" {

__attribute__((visibility("default"))) CTqLISP* CreateTqLISP()
{
    return new CTqLispEngine();
}

__attribute__((visibility("default"))) void DeleteTqLISP(CTqLISP* pEngine)
{
    delete pEngine;
}
}

static_assert(std::is_same_v<decltype(&CreateTqLISP), TqCreateLISPFunction>);
static_assert(std::is_same_v<decltype(&DeleteTqLISP), TqDeleteLISPFunction>);
