#include "TqPrinters.h"

#include <kit/OdString.h>

#include <QString>

#include <ostream>

void PrintTo(const OdString& text, std::ostream* out)
{
    *out << "L\"" << text.toUtf8() << '"';
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
