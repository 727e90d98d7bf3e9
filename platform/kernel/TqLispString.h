#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <string>

// text as a LISP string literal, quotes included: a backslash, a double
// quote and the control characters the reader knows are escaped, so text
// taken from a drawing, a file name or the user reads back as one string
// and never ends the literal to run code of its own.
TQ_EXPORT CTqString TqLispStringLiteral(const CTqString& text);
// The same literal appended to out.
TQ_EXPORT void TqAppendLispString(std::wstring& out, const std::wstring& text);

// The LISP text that loads path: (load "path"), the path a string literal.
TQ_EXPORT CTqString TqLispLoadExpression(const CTqString& path);
