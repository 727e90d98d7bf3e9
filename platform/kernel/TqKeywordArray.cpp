#include "TqKeywordArray.h"

void CTqKeywordArray::push_back(const CTqString& globalName, const CTqString& localName)
{
    m_keywords.emplace_back(globalName, localName);
}
