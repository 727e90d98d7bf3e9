#pragma once

#include "TqString.h"

#include <string>

// text as a LISP string literal, quotes included: a backslash, a double
// quote and the control characters the reader knows are escaped, so text
// taken from a drawing, a file name or the user reads back as one string
// and never ends the literal to run code of its own.
CTqString TqLispStringLiteral(const CTqString& text);
// The same literal appended to out.
void TqAppendLispString(std::wstring& out, const std::wstring& text);

// The LISP text that loads path: (load "path"), the path a string literal.
CTqString TqLispLoadExpression(const CTqString& path);
