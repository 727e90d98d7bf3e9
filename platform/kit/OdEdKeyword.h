#pragma once

#include "TqExport.h"

#include "OdString.h"

// A keyword answer to a prompt, thrown by the user-input adapters in place of
// the value the prompt asked for. The index is the keyword's position in the
// prompt's keyword list.
class TQ_EXPORT OdEdKeyword
{
public:
    OdEdKeyword(int index, const OdString& keyword)
        : m_index(index)
        , m_keyword(keyword)
    {
    }
    virtual ~OdEdKeyword() = default;

    int keywordIndex() const { return m_index; }
    const OdString& keyword() const { return m_keyword; }

private:
    int m_index;
    OdString m_keyword;
};
