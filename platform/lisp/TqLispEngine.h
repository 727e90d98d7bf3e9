#pragma once

#include "TqLispEvaluator.h"
#include "TqLispValue.h"

#include <kernel/TqLISP.h>

#include <functional>
#include <memory>

// One document's LISP engine: its own evaluator and symbols, bound to the
// document's bridge. Every error is reported on the command line (by the
// user's *error* function when there is one) and turned into a result code;
// nothing is thrown back to the program. Files left open close with it.
class CTqLispEngine : public CTqLISP
{
public:
    CTqLispEngine();
    ~CTqLispEngine() override;

    void Initialize(CTqLISPKernel* pKernel) override;
    void RunStartup() override;
    int Evaluate(const CTqString& text, OdResBufPtr& pResult, bool bWanted) override;
    int EvaluatePrinted(const CTqString& text, OdResBufPtr& pResult,
                        CTqString& printed) override;
    void Shutdown() override;

private:
    // Runs work; an error or a cancel goes to the user's *error* function,
    // or is reported when there is none. 0, -1 or -20.
    int Run(const std::function<void()>& work, OdResBufPtr& pResult);

    std::unique_ptr<CTqLispEvaluator> m_pEvaluator;
};
