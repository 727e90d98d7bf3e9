#pragma once

#include <kit/TqExport.h>

#include <memory>

// One entry of a drawing's named history (CTqHistoryStack). A stack keeps
// copies of what it is given, so every kind of entry copies itself.
class TQ_EXPORT CTqHistoryItem
{
public:
    virtual ~CTqHistoryItem();

    // A copy of this entry, of its own kind.
    virtual std::unique_ptr<CTqHistoryItem> Clone() const = 0;
};
