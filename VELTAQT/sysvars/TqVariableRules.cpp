#include "TqVariableRules.h"

#include <kit/OdDbObject.h>

#include <QDir>

bool CTqVariableRules::Accepts(const OdDbObjectId& value, Opens)
{
    return value.openObject(OdDb::kForRead, true) != nullptr;
}

bool CTqVariableRules::IsDirExists(const OdString& text)
{
    return QDir(text.toQString()).exists();
}
