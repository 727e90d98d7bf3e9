#pragma once

#include <string>

// C++ literals of table cells, for the generators that turn the checked-in
// tables into code. Plain standard C++: the generators run before any
// library of the tree exists.

// A real as a double literal: the cell's digits, with ".0" added where they
// would otherwise read as an integer.
inline std::string RealLiteral(const std::string& text)
{
    return text.find_first_of(".eE") == std::string::npos ? text + ".0" : text;
}

// A text as a wide string literal, with quotes and backslashes escaped.
inline std::string WideStringLiteral(const std::string& text)
{
    std::string literal = "L\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            literal += '\\';
        literal += c;
    }
    return literal + "\"";
}
