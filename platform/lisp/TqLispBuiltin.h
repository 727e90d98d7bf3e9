#pragma once

#include "TqLispValue.h"

#include <vector>

using TqLispFunction = CTqLispValuePtr (*)(CTqLispEvaluator& evaluator, const CTqLispArgs& args);

// One row of the built-in table: the name (upper case), how many arguments
// it takes (maxArgs -1: any number) and the function, which receives them
// evaluated and checked for count.
struct TqLispBuiltin
{
    const wchar_t* name;
    int minArgs;
    int maxArgs;
    TqLispFunction function;
};

// The table, one section per file: a new built-in is a row in its section
// and its function beside it.
extern const std::vector<TqLispBuiltin> kTqLispNumberBuiltins;
extern const std::vector<TqLispBuiltin> kTqLispGeometryBuiltins;
extern const std::vector<TqLispBuiltin> kTqLispListBuiltins;
extern const std::vector<TqLispBuiltin> kTqLispStringBuiltins;
extern const std::vector<TqLispBuiltin> kTqLispProgramBuiltins;
extern const std::vector<TqLispBuiltin> kTqLispFileBuiltins;
