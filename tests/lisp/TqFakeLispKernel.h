#pragma once

#include "TqFakeLispAPI.h"

#include <kernel/TqLISPKernel.h>

#include <string>
#include <vector>

// The engine's call-back as a recorder of the commands it registers; its
// extension interface is the fake one it holds.
class CTqFakeLispKernel : public CTqLISPKernel
{
public:
    int ZVCO_SetCommandState(const wchar_t* name, short state) override;
    int ZVCO_RegisterCmd(const wchar_t* name, short type) override;
    int ZVCO_UnregisterCmd(const wchar_t* name) override;
    int ZVCO_SetExtCmdHelp(const wchar_t* name, const wchar_t* helpFile,
                           const wchar_t* helpKey) override;
    void* LoadLib(const wchar_t* name) override;
    short GetZVERRNO() override { return m_nErrno; }
    void SetZVERRNO(short value) override { m_nErrno = value; }
    CTqLISP* GetTqLisp() override { return nullptr; }
    CTqAPI* GetTqAPI() override { return &m_api; }
    // Counts the polls; answers a break at poll m_nBreakAtPoll (0: never).
    bool PollUserBreak() override;

    CTqFakeLispAPI m_api;
    int m_nPolls = 0;
    int m_nBreakAtPoll = 0;
    std::vector<std::wstring> m_registered;   // names as the engine gave them
    short m_nErrno = 0;
};
