#include "OdDbDictionaryVar.h"

#include "OdDbDwgFiler.h"
#include "OdRxClassMacros.h"

#include <QString>

ODRX_DEFINE_MEMBERS(OdDbDictionaryVar, OdDbObject)

namespace {

// QString's number conversions always use the C locale.
QString shortestText(double value)
{
    for (int digits : {15, 16, 17}) {
        const QString text = QString::number(value, 'g', digits);
        if (text.toDouble() == value)
            return text;
    }
    return QString::number(value, 'g', 17);     // NaN: its own text
}

} // namespace

void OdDbDictionaryVar::setSchema(OdInt16 schema)
{
    if (schema == m_nSchema)
        return;
    setField(m_nSchema, schema);
}

void OdDbDictionaryVar::setValue(const OdString& value)
{
    if (value == m_value)
        return;
    setField(m_value, value);
}

void OdDbDictionaryVar::setValue(double value)
{
    setValue(OdString(shortestText(value)));
}

void OdDbDictionaryVar::setValue(int value)
{
    setValue(OdString(QString::number(value)));
}

bool OdDbDictionaryVar::valueAs(double& value) const
{
    bool ok = false;
    const double number = m_value.toQString().trimmed().toDouble(&ok);
    if (ok)
        value = number;
    return ok;
}

bool OdDbDictionaryVar::valueAs(int& value) const
{
    bool ok = false;
    const int number = m_value.toQString().trimmed().toInt(&ok, 10);
    if (ok)
        value = number;
    return ok;
}

void OdDbDictionaryVar::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrInt16(m_nSchema);
    pFiler->wrString(m_value);
}

void OdDbDictionaryVar::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    const OdInt16 schema = pFiler->rdInt16();
    m_value = pFiler->rdString();
    m_nSchema = schema;
}
