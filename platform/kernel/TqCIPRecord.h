#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

// The usage-data collector's record that recorders write to: entries of a
// category, a key, an index and a value, sent together at Submit.
class TQ_EXPORT CTqCIPRecord
{
public:
    virtual ~CTqCIPRecord();

    virtual void SetValue(const CTqString& category, const CTqString& key, int index,
                          const CTqString& value) = 0;
    // Hands the values set since the last submission to the collector.
    virtual void Submit() = 0;
};
