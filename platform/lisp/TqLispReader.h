#pragma once

#include "TqLispValue.h"

#include <string>

// Reads the expressions of a text one at a time, interning symbols in the
// evaluator's table. A malformed text throws the dialect's reader errors.
class CTqLispReader
{
public:
    CTqLispReader(const std::wstring& text, CTqLispEvaluator& evaluator);

    // The next top-level expression into pExpression; false at the end.
    bool Next(CTqLispValuePtr& pExpression);

private:
    void SkipBlanks();
    CTqLispValuePtr Read(int depth);
    CTqLispValuePtr ReadList(int depth);
    CTqLispValuePtr ReadString();
    CTqLispValuePtr ReadAtom();

    const std::wstring& m_text;
    std::size_t m_nPos = 0;
    CTqLispEvaluator& m_evaluator;
};
