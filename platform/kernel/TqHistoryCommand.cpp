#include "TqHistoryCommand.h"

#include <QStringList>

CTqHistoryCommand* CTqHistoryCommand::Create(const CTqString& localName,
                                             const CTqString& globalName, int flags)
{
    return new CTqHistoryCommand(localName, globalName, flags);
}

CTqHistoryCommand::CTqHistoryCommand(const CTqString& localName, const CTqString& globalName,
                                     int flags)
    : m_localName(localName), m_globalName(globalName), m_nFlags(flags)
{
}

CTqString CTqHistoryCommand::ConvertToString(const CTqUnitsFormatter* pFormatter) const
{
    QStringList parts;
    const CTqString& name = m_localName.isEmpty() ? m_globalName : m_localName;
    if (!name.isEmpty())
        parts << name.toQString();
    for (std::size_t i = 0; i < GetChildCount(); ++i) {
        const CTqHistoryObject* pChild = GetChild(i);
        const QString text = pChild->ConvertToString(pFormatter).toQString();
        parts << (dynamic_cast<const CTqHistoryCommand*>(pChild)
                      ? QLatin1Char('(') + text + QLatin1Char(')')
                      : text);
    }
    return CTqString(parts.join(QLatin1Char(' ')));
}
