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

void CTqUIMenuItemImpl::SplitMenuModifiers(const CTqString& text, CTqString& rest,
                                           bool& bDisabled, bool& bChecked)
{
    QString remaining = text.toQString();
    bDisabled = false;
    bChecked = false;
    for (;;) {
        if (remaining.startsWith(QLatin1Char('~'))) {
            bDisabled = true;
            remaining.remove(0, 1);
        } else if (remaining.startsWith(QLatin1String("!."))) {
            bChecked = true;
            remaining.remove(0, 2);
        } else {
            break;
        }
    }
    rest = CTqString(remaining);
}
