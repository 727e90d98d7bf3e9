#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QString>

// Resource texts made fit for the places Qt puts them.
class TQ_EXPORT CTqUtilsResources
{
public:
    // White space trimmed at both ends and every inner run made one blank.
    static QString resourceStringSimplified(const CTqString& text);
    // Fit for a reverse-DNS name (organisation domain, property-list
    // identifiers): simplified, lower-cased, and only ASCII letters, digits,
    // '-' and '.' kept; every other character is dropped.
    static QString resourceStringUrl4PList(const CTqString& text);
};
