#pragma once

#include "TqLispValue.h"

#include <kit/OdResBuf.h>

class CTqAPI;
struct zpk_resbufW;

// Values crossing to the program. The extension interface's nodes come from
// and go back to its own allocator.

// One node for a value sent as command input or a setting: strings 5005,
// integers 5003 when they fit 16 bits else 5010, reals 5001, a list of two or
// three numbers a point 5009 (Z 0 for two), nil an empty string (Enter).
// Anything else is a bad argument.
zpk_resbufW* TqLispToNode(CTqAPI& api, const CTqLispValuePtr& pValue);
// The value of a node the interface answered with; nil for a code it does
// not hold a value of.
CTqLispValuePtr TqLispFromNode(const zpk_resbufW& node);
// An evaluation's value as the kit's chain: integers 5003/5010, reals 5001,
// strings and symbols 5005, T 5021, nil 5019, a point 5009, another list
// 5016 ... 5017 (a dotted pair ends with 5018 instead), (princ)'s quiet value
// 5000.
OdResBufPtr TqLispToResBuf(const CTqLispValuePtr& pValue, const CTqLispValuePtr& pT);
