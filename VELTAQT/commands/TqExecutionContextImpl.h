#pragma once

#include <kit/TqExport.h>

#include <kernel/TqExecutionContext.h>

#include <deque>

// A stack of parsers in which typed input, menu macros, scripts and LISP
// driven input run. The program has one of type kApplication from kit
// start to kit stop; a nested run (a command that sends input while it
// runs) pushes a second parser on the same stack.
class TQ_EXPORT CTqExecutionContextImpl : public CTqExecutionContext
{
    Q_OBJECT
public:
    explicit CTqExecutionContextImpl(CTqExecutionContext::Type type);
    // Parsers still on the stack belong to the runs that pushed them.
    ~CTqExecutionContextImpl() override;

    // The parser on top; null when the stack is empty.
    CTqExpressionParser* GetTqExpressionParser() const override;
    // Runs pParser's tokens and deletes it: the answer is the last token's
    // result, -5001 when a token left none, 5000 when there was no token.
    OdResBufPtr Run(CTqExpressionParser* pParser) override;
    ExecutionMode GetExecutionMode() const override { return m_mode; }
    void SetExecutionMode(ExecutionMode mode) override { m_mode = mode; }

    std::size_t GetStackDepth() const { return m_parsers.size(); }

private:
    std::deque<CTqExpressionParser*> m_parsers;     // top = back; not owned
    ExecutionMode m_mode = kNormal;
};
