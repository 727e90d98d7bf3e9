#pragma once

#include <kit/TqExport.h>

#include <QLocale>

// The system code page (Windows numbering) that goes with the language of
// the system locale, from which the services hub takes the kit's code page;
// 0 when the language has none.
unsigned int GetUnixACP();

// The same for a given language (Qt 5 numbering).
TQ_EXPORT unsigned int TqUnixCodePageOfLanguage(QLocale::Language language);
