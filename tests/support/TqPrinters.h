#pragma once

#include <iosfwd>

class OdString;
class QString;

// Lets GoogleTest print kit and Qt values in failure messages.
void PrintTo(const OdString& text, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);
