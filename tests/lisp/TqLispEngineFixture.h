#pragma once

#include "TqFakeLispKernel.h"

#include <lisp/TqLispEngine.h>

#include <gtest/gtest.h>

#include <string>

// One engine bound to a fake program.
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
    CTqLispEngine m_engine;
    OdResBufPtr m_pResult;
    int m_code = 0;
};
