#pragma once

#include <kit/TqExport.h>

#include <kit/OdTypes.h>

class CTqHistoryItem;

// A named memory of a drawing that commands keep from one command to the
// next (the drawing's CTqDatabaseHistory hands them out by name): the last
// in is the first out. Each kind of stack takes its own kind of entry.
class TQ_EXPORT CTqHistoryStack
{
public:
    virtual ~CTqHistoryStack();

    virtual bool IsEmpty() = 0;
    // The newest entry. An empty stack has none: OdError(eInvalidIndex).
    virtual CTqHistoryItem& Top() = 0;
    // Drops the newest entry; OdError(eInvalidIndex) on an empty stack.
    virtual void Pop() = 0;
    // Keeps a copy of item as the newest entry. An entry of another kind
    // than the stack keeps is refused with OdError(eNotThatKindOfClass).
    virtual void Push(CTqHistoryItem& item) = 0;
    virtual OdUInt32 GetStackDepth() = 0;
};
