#pragma once

#include <kernel/TqString.h>

#include <ostream>

// GoogleTest would print a CTqString byte by byte; show its text instead.
inline void PrintTo(const CTqString& text, std::ostream* out)
{
    *out << "L\"" << text.toUtf8() << '"';
}
