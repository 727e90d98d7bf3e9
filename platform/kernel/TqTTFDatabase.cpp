#include "TqTTFDatabase.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

QStringList systemFamilies()
{
    // Qt's font database needs a GUI application to reach the platform's.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QFontDatabase().families();
}

} // namespace

CTqTTFDatabase& CTqTTFDatabase::instance()
{
    static CTqTTFDatabase database;
    return database;
}

bool CTqTTFDatabase::loadFontConfig()
{
    QStringList names = m_source ? m_source() : systemFamilies();
    names.removeAll(QString());
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    m_familyNames = names;
    return !m_familyNames.isEmpty();
}

void CTqTTFDatabase::SetFamilySource(FamilySource source)
{
    m_source = std::move(source);
}
