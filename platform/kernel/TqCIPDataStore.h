#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

// The usage-data collector's store: entries counted under a category and a
// key, sent together at the commit.
class TQ_EXPORT CTqCIPDataStore
{
public:
    virtual ~CTqCIPDataStore();

    // Counts count occurrences of value under category and key.
    virtual void add(const CTqString& category, const CTqString& key, const CTqString& value,
                     int count) = 0;
    // Hands the entries added since the last commit to the collector.
    virtual void commit() = 0;
};
