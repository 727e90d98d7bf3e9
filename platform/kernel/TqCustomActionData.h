#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

// One item of data of a custom action a document's action recorder is told
// of: a text (a layout's old or new name ...). Copied by value.
class TQ_EXPORT CTqCustomActionData
{
public:
    CTqCustomActionData() = default;
    explicit CTqCustomActionData(const CTqString& text) : m_text(text) {}

    const CTqString& GetString() const { return m_text; }

    friend bool operator==(const CTqCustomActionData& a, const CTqCustomActionData& b)
    {
        return a.m_text == b.m_text;
    }
    friend bool operator!=(const CTqCustomActionData& a, const CTqCustomActionData& b)
    {
        return !(a == b);
    }

private:
    CTqString m_text;
};
