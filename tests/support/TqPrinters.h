#pragma once

#include <iosfwd>

class CTqString;
class OdString;
class QString;

// Lets GoogleTest print kit and Qt values in failure messages.
void PrintTo(const OdString& text, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);
// Without its own printer a CTqString would print as a pointer or byte by byte.
void PrintTo(const CTqString& text, std::ostream* out);
