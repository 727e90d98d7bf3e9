#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <utility>
#include <vector>

// The keywords of an input request: pairs of a global name (with its
// leading underscore) and the local name shown to the user.
class TQ_EXPORT CTqKeywordArray
{
public:
    void push_back(const CTqString& globalName, const CTqString& localName);
    void clear() { m_keywords.clear(); }
    std::size_t size() const { return m_keywords.size(); }
    bool empty() const { return m_keywords.empty(); }
    const CTqString& GetGlobal(std::size_t index) const { return m_keywords.at(index).first; }
    const CTqString& GetLocal(std::size_t index) const { return m_keywords.at(index).second; }
    bool operator==(const CTqKeywordArray& other) const { return m_keywords == other.m_keywords; }

private:
    std::vector<std::pair<CTqString, CTqString>> m_keywords;
};
