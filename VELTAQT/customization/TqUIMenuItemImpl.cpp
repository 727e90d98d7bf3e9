#include "TqUIMenuItemImpl.h"

#include <algorithm>

CTqUIMenuItemImpl::CTqUIMenuItemImpl(const CTqString& name, std::vector<CTqString> aliases)
    : m_name(name), m_aliases(std::move(aliases))
{
}

bool CTqUIMenuItemImpl::HasAlias(const CTqString& alias) const
{
    return std::any_of(m_aliases.begin(), m_aliases.end(),
                       [&alias](const CTqString& own) { return own.iCompare(alias) == 0; });
}
