#include "TqFakeLispKernel.h"

#include <algorithm>

int CTqFakeLispKernel::ZVCO_SetCommandState(const wchar_t* name, short)
{
    return std::find(m_registered.begin(), m_registered.end(), name) != m_registered.end() ? 1 : -1;
}

int CTqFakeLispKernel::ZVCO_RegisterCmd(const wchar_t* name, short)
{
    if (!name || !*name)
        return -1;
    m_registered.push_back(name);
    return 0;
}

int CTqFakeLispKernel::ZVCO_UnregisterCmd(const wchar_t* name)
{
    auto it = std::find(m_registered.begin(), m_registered.end(), name);
    if (it == m_registered.end())
        return -1;
    m_registered.erase(it);
    return 0;
}

int CTqFakeLispKernel::ZVCO_SetExtCmdHelp(const wchar_t*, const wchar_t*, const wchar_t*)
{
    return 0;
}

void* CTqFakeLispKernel::LoadLib(const wchar_t*)
{
    return nullptr;
}

bool CTqFakeLispKernel::PollUserBreak()
{
    ++m_nPolls;
    return m_nPolls == m_nBreakAtPoll;
}
