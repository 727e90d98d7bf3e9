#pragma once

#include "TqLispValue.h"

#include <string>

// Checks of built-in arguments; a failure throws the dialect's "bad argument
// type: <predicate>: <value>".
[[noreturn]] void TqLispBadType(const wchar_t* predicate, const CTqLispValuePtr& pValue);
const std::wstring& TqLispString(const CTqLispValuePtr& pValue);
std::int32_t TqLispInteger(const CTqLispValuePtr& pValue);
double TqLispNumber(const CTqLispValuePtr& pValue);
const CTqLispValuePtr& TqLispSymbol(const CTqLispValuePtr& pValue);
// The items of a proper list (nil: none).
CTqLispArgs TqLispItems(const CTqLispValuePtr& pList);
// The numbers of a list of two or three numbers, else false.
bool TqLispPoint(const CTqLispValuePtr& pValue, double point[3]);
