#pragma once

#include "TqFakeLispKernel.h"

#include <kernel/TqLISP.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

// The engine module as the program opens it: by path, through its two
// exported functions. Opened once per test process and kept open.
class CTqLispModuleUnderTest
{
public:
    static const CTqLispModuleUnderTest& Instance();

    CTqLISP* Create() const { return m_create(); }
    void Delete(CTqLISP* pEngine) const { m_delete(pEngine); }

    // An engine of its own, given back to the module when it goes.
    struct CDeleter
    {
        void operator()(CTqLISP* pEngine) const { Instance().Delete(pEngine); }
    };
    static std::unique_ptr<CTqLISP, CDeleter> MakeEngine()
    {
        return std::unique_ptr<CTqLISP, CDeleter>(Instance().Create());
    }

private:
    CTqLispModuleUnderTest();

    TqCreateLISPFunction m_create = nullptr;
    TqDeleteLISPFunction m_delete = nullptr;
};

// One engine from the module, bound to a fake program.
class TqLispEngineFixture : public ::testing::Test
{
protected:
    TqLispEngineFixture();
    ~TqLispEngineFixture() override;

    // Evaluates text; m_code is Evaluate's answer, m_pResult its chain.
    int Eval(const std::wstring& text, bool bWanted = true);
    // What (prin1 expression) writes, after clearing the output.
    std::wstring Printed(const std::wstring& expression);
    // The result chain as "code:value" items joined by spaces.
    static std::wstring Describe(const OdResBufPtr& pChain);

    CTqFakeLispKernel m_kernel;
    CTqLISP& m_engine;
    OdResBufPtr m_pResult;
    int m_code = 0;
};

// One row of the table tests: an expression, and what prin1 writes of its
// value or the message of the error it ends in.
struct TqLispCase
{
    const wchar_t* expression;
    const wchar_t* expected;
};

// Test names show the expression.
void PrintTo(const TqLispCase& row, std::ostream* pOut);

// Rows whose value prin1 prints as expected.
class TqLispValueTest : public TqLispEngineFixture, public ::testing::WithParamInterface<TqLispCase>
{
};

// Rows that end in the error expected: reported on the command line, the
// rest of the text not run and the engine still working.
class TqLispErrorTest : public TqLispEngineFixture, public ::testing::WithParamInterface<TqLispCase>
{
};
