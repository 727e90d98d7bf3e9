#include "TqIconHandler.h"

#include <atomic>

namespace {

std::atomic<CTqIconHandler*> s_pIconHandler{nullptr};

} // namespace

CTqIconHandler::~CTqIconHandler() = default;

void SetTqIconHandler(CTqIconHandler* pHandler)
{
    s_pIconHandler = pHandler;
}

CTqIconHandler* GetTqIconHandler()
{
    return s_pIconHandler;
}
