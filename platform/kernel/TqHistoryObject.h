#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <memory>
#include <vector>

// A node of the program-wide tree of command records: a command with the
// commands that ran inside it and the arguments it was given. A node owns
// its children.
class CTqUnitsFormatter;

class TQ_EXPORT CTqHistoryObject
{
public:
    virtual ~CTqHistoryObject();

    CTqHistoryObject(const CTqHistoryObject&) = delete;
    CTqHistoryObject& operator=(const CTqHistoryObject&) = delete;

    CTqHistoryObject* GetParent() const { return m_pParent; }
    // Takes pChild over (null is ignored) and returns it.
    CTqHistoryObject* AddChild(CTqHistoryObject* pChild);
    std::size_t GetChildCount() const { return m_children.size(); }
    CTqHistoryObject* GetChild(std::size_t index) const;

    // The record as one line of text, values written with the drawing's
    // units formatter (may be null): what a crash report lists of the
    // commands a session ran.
    virtual CTqString ConvertToString(const CTqUnitsFormatter* pFormatter) const = 0;

protected:
    CTqHistoryObject() = default;

private:
    CTqHistoryObject* m_pParent = nullptr;
    std::vector<std::unique_ptr<CTqHistoryObject>> m_children;
};
