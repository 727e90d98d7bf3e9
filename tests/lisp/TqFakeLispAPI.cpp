#include "TqFakeLispAPI.h"

#include <cwchar>
#include <string>

CTqFakeLispAPI::~CTqFakeLispAPI()
{
    for (auto& entry : m_variables) {
        if (entry.second.type == 5005)
            delete[] entry.second.value.text;
    }
}

std::wstring CTqFakeLispAPI::Describe(const zpk_resbufW& node)
{
    std::wstring text = std::to_wstring(node.type) + L":";
    wchar_t buffer[128];
    switch (node.type) {
    case 5001:
        std::swprintf(buffer, 128, L"%g", node.value.real);
        return text + buffer;
    case 5003:
        return text + std::to_wstring(node.value.shortInt);
    case 5010:
        return text + std::to_wstring(node.value.longInt);
    case 5005:
        return text + node.value.text;
    case 5009:
        std::swprintf(buffer, 128, L"%g,%g,%g", node.value.point[0], node.value.point[1],
                      node.value.point[2]);
        return text + buffer;
    default:
        return text + L"?";
    }
}

zpk_resbufW* CTqFakeLispAPI::zpk_newrbW(int type)
{
    ++m_nNodesMade;
    return CTqAPI::zpk_newrbW(type);
}

int CTqFakeLispAPI::zpk_relrbW(zpk_resbufW* pList)
{
    for (zpk_resbufW* pNode = pList; pNode; pNode = pNode->next)
        ++m_nNodesReleased;
    return CTqAPI::zpk_relrbW(pList);
}

int CTqFakeLispAPI::zpk_cmdW(zpk_resbufW* pList)
{
    std::wstring text;
    for (zpk_resbufW* pNode = pList; pNode; pNode = pNode->next) {
        text += (text.empty() ? L"" : L" ") + Describe(*pNode);
    }
    m_commands.push_back(text);
    return m_onCommand ? m_onCommand() : m_nCommandAnswer;
}

int CTqFakeLispAPI::zpk_getvarW(const wchar_t* name, zpk_resbufW* pResult)
{
    auto it = m_variables.find(name);
    if (it == m_variables.end())
        return -5001;
    zpk_resbufW* pNext = pResult->next;
    *pResult = it->second;
    pResult->next = pNext;
    if (it->second.type == 5005) {
        pResult->value.text = zpk_strmallocW(static_cast<int>(std::wcslen(it->second.value.text)));
        std::wcscpy(pResult->value.text, it->second.value.text);
    }
    return 5100;
}

int CTqFakeLispAPI::zpk_setvarW(const wchar_t* name, const zpk_resbufW* pValue)
{
    if (m_readOnly.count(name))
        return 5019;
    auto it = m_variables.find(name);
    if (it == m_variables.end() || it->second.type != pValue->type)
        return -5001;
    SetVariable(name, *pValue);
    return 5100;
}

void CTqFakeLispAPI::SetVariable(const std::wstring& name, const zpk_resbufW& value)
{
    auto it = m_variables.find(name);
    if (it != m_variables.end() && it->second.type == 5005)
        delete[] it->second.value.text;
    zpk_resbufW copy = value;
    copy.next = nullptr;
    if (value.type == 5005) {
        copy.value.text = new wchar_t[std::wcslen(value.value.text) + 1];
        std::wcscpy(copy.value.text, value.value.text);
    }
    m_variables[name] = copy;
}

int CTqFakeLispAPI::zpk_promptW(const wchar_t* text)
{
    m_output += text;
    return 5100;
}

int CTqFakeLispAPI::zpk_rtosW(double value, int mode, int precision, wchar_t* out,
                              unsigned long size)
{
    std::swprintf(out, size, L"%d:%.*f", mode, precision, value);
    return 5100;
}

int CTqFakeLispAPI::zpk_angtosW(double, int, int, wchar_t*, unsigned long)
{
    return -5001;
}
