#pragma once

#include <kernel/TqAPI.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// The extension interface as a recorder: commands sent (one text per list,
// nodes as "code:value" joined by spaces), settings held in a map, text
// written to the command line.
class CTqFakeLispAPI : public CTqAPI
{
public:
    int zpk_cmdW(zpk_resbufW* pList) override;
    int zpk_getvarW(const wchar_t* name, zpk_resbufW* pResult) override;
    int zpk_setvarW(const wchar_t* name, const zpk_resbufW* pValue) override;
    int zpk_promptW(const wchar_t* text) override;
    int zpk_rtosW(double value, int mode, int precision, wchar_t* out,
                  unsigned long size) override;
    int zpk_angtosW(double angle, int mode, int precision, wchar_t* out,
                    unsigned long size) override;
    zpk_resbufW* zpk_newrbW(int type) override;
    int zpk_relrbW(zpk_resbufW* pList) override;

    // One node as "code:value".
    static std::wstring Describe(const zpk_resbufW& node);

    std::vector<std::wstring> m_commands;
    int m_nCommandAnswer = 5100;            // what every zpk_cmdW answers
    // Runs inside zpk_cmdW, as the command sent would; answers in its place.
    std::function<int()> m_onCommand;
    std::map<std::wstring, zpk_resbufW> m_variables;   // texts owned by the map
    std::set<std::wstring> m_readOnly;
    std::wstring m_output;
    int m_nNodesMade = 0;                   // through zpk_newrbW
    int m_nNodesReleased = 0;

    ~CTqFakeLispAPI() override;
    void SetVariable(const std::wstring& name, const zpk_resbufW& value);
};
