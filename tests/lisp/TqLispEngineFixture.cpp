#include "TqLispEngineFixture.h"

#include <QString>

#include <cstdlib>
#include <cwchar>
#include <iostream>

#include <dlfcn.h>

CTqLispModuleUnderTest::CTqLispModuleUnderTest()
{
    void* pModule = dlopen(TQ_LISP_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (pModule) {
        m_create = reinterpret_cast<TqCreateLISPFunction>(dlsym(pModule, "CreateTqLISP"));
        m_delete = reinterpret_cast<TqDeleteLISPFunction>(dlsym(pModule, "DeleteTqLISP"));
    }
    if (!m_create || !m_delete) {
        // Nothing in this binary can run without it.
        std::cerr << "cannot use the LISP engine module " << TQ_LISP_MODULE_PATH << ": "
                  << (pModule ? "its exports are missing" : dlerror()) << std::endl;
        std::abort();
    }
}

const CTqLispModuleUnderTest& CTqLispModuleUnderTest::Instance()
{
    static const CTqLispModuleUnderTest s_module;
    return s_module;
}

TqLispEngineFixture::TqLispEngineFixture() : m_engine(*CTqLispModuleUnderTest::Instance().Create())
{
    m_engine.Initialize(&m_kernel);
}

TqLispEngineFixture::~TqLispEngineFixture()
{
    m_engine.Shutdown();
    CTqLispModuleUnderTest::Instance().Delete(&m_engine);
}

int TqLispEngineFixture::Eval(const std::wstring& text, bool bWanted)
{
    m_pResult = OdResBufPtr();
    m_code = m_engine.Evaluate(CTqString(text), m_pResult, bWanted);
    return m_code;
}

std::wstring TqLispEngineFixture::Printed(const std::wstring& expression)
{
    m_kernel.m_api.m_output.clear();
    Eval(L"(prin1 " + expression + L")");
    return m_kernel.m_api.m_output;
}

std::wstring TqLispEngineFixture::Describe(const OdResBufPtr& pChain)
{
    std::wstring text;
    wchar_t buffer[128];
    for (OdResBufPtr pNode = pChain; pNode; pNode = pNode->next()) {
        if (!text.empty())
            text += L' ';
        text += std::to_wstring(pNode->restype());
        switch (pNode->restype()) {
        case OdResBuf::kRtDouble:
            std::swprintf(buffer, 128, L":%g", pNode->getDouble());
            text += buffer;
            break;
        case OdResBuf::kRtInt16:
        case OdResBuf::kRtInt32:
            text += L":" + std::to_wstring(pNode->getInt32());
            break;
        case OdResBuf::kRtString:
            text += L":" + std::wstring(pNode->getString().c_str());
            break;
        case OdResBuf::kRtPoint3d: {
            const OdGePoint3d point = pNode->getPoint3d();
            std::swprintf(buffer, 128, L":%g,%g,%g", point.x, point.y, point.z);
            text += buffer;
            break;
        }
        default:
            break;
        }
    }
    return text;
}

void PrintTo(const TqLispCase& row, std::ostream* pOut)
{
    *pOut << QString::fromWCharArray(row.expression).toStdString();
}

TEST_P(TqLispValueTest, PrintsTheValue)
{
    const TqLispCase& row = GetParam();
    EXPECT_EQ(Printed(row.expression), row.expected) << row.expression;
    EXPECT_EQ(m_code, 0) << row.expression;
}

TEST_P(TqLispErrorTest, ReportsTheLineAndEndsTheEvaluation)
{
    const TqLispCase& row = GetParam();
    EXPECT_EQ(Eval(std::wstring(row.expression) + L" (setq reached T)"), -1) << row.expression;
    EXPECT_EQ(m_kernel.m_api.m_output, std::wstring(L"\n; error: ") + row.expected)
        << row.expression;
    EXPECT_EQ(Describe(m_pResult), L"-5001");
    m_kernel.m_api.m_output.clear();
    EXPECT_EQ(Printed(L"(list reached (+ 1 1))"), L"(nil 2)");
}
