#include "TqPrinters.h"

#include <kernel/TqString.h>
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

void PrintTo(const CTqString& text, std::ostream* out)
{
    PrintTo(static_cast<const OdString&>(text), out);
}
