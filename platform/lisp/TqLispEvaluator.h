#pragma once

#include "TqLispError.h"
#include "TqLispValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CTqAPI;
class CTqLISPKernel;

// The evaluator of one engine: its symbol table (values and functions share
// it, bound dynamically), the special forms, calls and the guards that turn
// runaway recursion into an error. Errors leave it as CTqLispError, offered
// on the way out to the user's *error* function while the bindings of the
// failing call still hold. It watches the files its programs open and
// closes those still open when it goes.
class CTqLispEvaluator
{
public:
    explicit CTqLispEvaluator(CTqLISPKernel* pKernel);
    ~CTqLispEvaluator();
    CTqLispEvaluator(const CTqLispEvaluator&) = delete;
    CTqLispEvaluator& operator=(const CTqLispEvaluator&) = delete;

    // The symbol of that name, upper-cased; "nil" reads as nil itself.
    CTqLispValuePtr Intern(const std::wstring& name);
    const CTqLispValuePtr& T() const { return m_pT; }
    CTqLispValuePtr Bool(bool bValue) const { return bValue ? m_pT : nullptr; }
    // The value of a symbol that may not exist yet (nil then).
    CTqLispValuePtr ValueOf(const std::wstring& name) const;

    // Starts a run from the program: measures the stack of the thread it
    // runs on.
    void BeginRun();
    CTqLispValuePtr Eval(const CTqLispValuePtr& pExpression);
    // Calls a function value, a symbol naming one or a quoted lambda list.
    CTqLispValuePtr Apply(const CTqLispValuePtr& pFunction, const CTqLispArgs& args);
    // Reads and evaluates every expression of text; the value of the last.
    CTqLispValuePtr EvalText(const std::wstring& text);
    // Evaluates a .lsp file; relative names are taken against the folder of
    // the file being loaded, else the current folder. False when it cannot
    // be read.
    bool LoadFile(const std::wstring& name, CTqLispValuePtr& pValue);

    // One step of an evaluation: a call, or a turn of a loop. Every
    // kPollSteps steps the kernel may break the evaluation off (the user's
    // Esc), which ends it as cancelled; so an endless loop stays stoppable
    // while a step costs a count.
    void Step()
    {
        if (--m_nUntilPoll <= 0)
            Poll();
    }
    static constexpr int kPollSteps = 4096;

    // The exception being handled as an error of the dialect: a failure of
    // the program or the kit behind a built-in keeps its text. Only inside
    // a catch block.
    static CTqLispError CurrentError();
    // Calls the user's *error* function with the error's message, unless
    // the error was offered already (it is marked offered either way). An
    // error inside the handler is reported, not offered again. Never throws.
    void OfferError(CTqLispError& error);
    // "; error: MESSAGE" on the command line; nothing without one.
    void ReportError(const std::wstring& message) const;

    // Watches a file opened by a program, to close it with the engine.
    void Track(const std::shared_ptr<CTqLispFile>& pFile);
    // Closes every file still open, reporting those whose data could not
    // all be written.
    void CloseFiles();

    CTqLISPKernel* Kernel() const { return m_pKernel; }
    // The document's extension interface; an error when there is none.
    CTqAPI& Api() const;
    void Write(const std::wstring& text) const;

private:
    using SpecialForm = CTqLispValuePtr (CTqLispEvaluator::*)(const CTqLispValuePtr& pArgs);
    struct SpecialFormRow
    {
        const wchar_t* name;
        SpecialForm form;
    };
    // Each form's symbol carries its row's number, so a call finds its form
    // without a lookup by name.
    static const SpecialFormRow kSpecialForms[];

    void Poll();
    // Offers an error leaving a user function's frame, when the handler has
    // room to run there.
    void OfferInFrame(CTqLispError& error);
    CTqLispValuePtr EvalCall(const CTqLispValuePtr& pForm);
    CTqLispValuePtr Call(const CTqLispValuePtr& pFunction, const CTqLispArgs& args);
    CTqLispValuePtr CallUser(const CTqLispValuePtr& pFunction, const CTqLispArgs& args);
    CTqLispValuePtr EvalBody(const CTqLispValuePtr& pBody);
    CTqLispValuePtr MakeFunction(const CTqLispValuePtr& pDefinition);

    CTqLispValuePtr Quote(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr Setq(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr Defun(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr Lambda(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr If(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr Cond(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr While(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr Repeat(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr Foreach(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr Progn(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr And(const CTqLispValuePtr& pArgs);
    CTqLispValuePtr Or(const CTqLispValuePtr& pArgs);

    CTqLISPKernel* m_pKernel;
    std::unordered_map<std::wstring, CTqLispValuePtr> m_symbols;
    CTqLispValuePtr m_pT;
    std::vector<std::wstring> m_loadFolders;   // of the files being loaded, innermost last
    int m_nDepth = 0;
    int m_nUntilPoll = kPollSteps;
    std::uintptr_t m_stackLimit = 0;           // the lowest frame address allowed
    CTqLispValuePtr m_pErrorHandler;           // the symbol *ERROR*
    bool m_bInHandler = false;
    std::vector<std::weak_ptr<CTqLispFile>> m_files;   // opened by programs, maybe gone
};
