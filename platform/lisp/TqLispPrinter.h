#pragma once

#include "TqLispValue.h"

#include <string>

// A value as the dialect prints it: bQuoted as prin1 (strings in quotes with
// their escapes), else as princ.
std::wstring TqLispText(const CTqLispValuePtr& pValue, bool bQuoted);
// A real with six significant digits and always a decimal point.
std::wstring TqLispRealText(double value);
