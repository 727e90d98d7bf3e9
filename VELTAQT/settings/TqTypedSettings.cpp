#include "TqTypedSettings.h"

#include "TqSystemFilesImpl.h"

#include <kernel/TqUnitsFormatter.h>
#include <kit/OdGePoint3d.h>

namespace {

// T's value of the variant: unchanged when it holds a T, converted by Qt's
// rules otherwise, T's empty value when that fails.
template <typename T>
T convertedTo(const QVariant& value)
{
    const int type = qMetaTypeId<T>();
    if (value.userType() == type)
        return value.value<T>();
    QVariant copy(value);
    if (copy.convert(type))
        return copy.value<T>();
    return T();
}

} // namespace

QString CTqTypedSettings::ReadText(const CTqString& group, const CTqString& key)
{
    CTqString text(convertedTo<QString>(ReadValue(group, key)));
    CTqSystemFilesImpl::ConvertToFullPath(text);
    return text.toQString();
}

template <>
bool CTqTypedSettings::Read<bool>(const CTqString& group, const CTqString& key)
{
    return convertedTo<bool>(ReadValue(group, key));
}

template <>
int CTqTypedSettings::Read<int>(const CTqString& group, const CTqString& key)
{
    return convertedTo<int>(ReadValue(group, key));
}

template <>
short CTqTypedSettings::Read<short>(const CTqString& group, const CTqString& key)
{
    return convertedTo<short>(ReadValue(group, key));
}

template <>
long long CTqTypedSettings::Read<long long>(const CTqString& group, const CTqString& key)
{
    return convertedTo<qlonglong>(ReadValue(group, key));
}

template <>
double CTqTypedSettings::Read<double>(const CTqString& group, const CTqString& key)
{
    return convertedTo<double>(ReadValue(group, key));
}

template <>
QByteArray CTqTypedSettings::Read<QByteArray>(const CTqString& group, const CTqString& key)
{
    return convertedTo<QByteArray>(ReadValue(group, key));
}

template <>
QVariant CTqTypedSettings::Read<QVariant>(const CTqString& group, const CTqString& key)
{
    QVariant value = ReadValue(group, key);
    if (value.userType() == qMetaTypeId<QVariant>())
        value = value.value<QVariant>();
    return value;
}

template <>
QString CTqTypedSettings::Read<QString>(const CTqString& group, const CTqString& key)
{
    return ReadText(group, key);
}

template <>
OdString CTqTypedSettings::Read<OdString>(const CTqString& group, const CTqString& key)
{
    return OdString(ReadText(group, key));
}

template <>
OdGePoint2d CTqTypedSettings::Read<OdGePoint2d>(const CTqString& group, const CTqString& key)
{
    OdGePoint3d point(0.0, 0.0, 0.0);
    CTqUnitsFormatter().StringToPoint(CTqString(ReadText(group, key)), point);
    return OdGePoint2d(point.x, point.y);
}

template <>
void CTqTypedSettings::Write<bool>(const CTqString& group, const CTqString& key,
                                  const bool& value)
{
    WriteValue(group, key, QVariant(value));
}

template <>
void CTqTypedSettings::Write<int>(const CTqString& group, const CTqString& key, const int& value)
{
    WriteValue(group, key, QVariant(value));
}

template <>
void CTqTypedSettings::Write<short>(const CTqString& group, const CTqString& key,
                                   const short& value)
{
    WriteValue(group, key, QVariant::fromValue<short>(value));
}

template <>
void CTqTypedSettings::Write<unsigned short>(const CTqString& group, const CTqString& key,
                                            const unsigned short& value)
{
    WriteValue(group, key, QVariant::fromValue<unsigned short>(value));
}

template <>
void CTqTypedSettings::Write<unsigned int>(const CTqString& group, const CTqString& key,
                                          const unsigned int& value)
{
    WriteValue(group, key, QVariant(value));
}

template <>
void CTqTypedSettings::Write<long long>(const CTqString& group, const CTqString& key,
                                       const long long& value)
{
    WriteValue(group, key, QVariant(static_cast<qlonglong>(value)));
}

template <>
void CTqTypedSettings::Write<unsigned long>(const CTqString& group, const CTqString& key,
                                           const unsigned long& value)
{
    WriteValue(group, key, QVariant::fromValue<unsigned long>(value));
}

template <>
void CTqTypedSettings::Write<double>(const CTqString& group, const CTqString& key,
                                    const double& value)
{
    WriteValue(group, key, QVariant(value));
}

template <>
void CTqTypedSettings::Write<QString>(const CTqString& group, const CTqString& key,
                                     const QString& value)
{
    CTqString text(value);
    CTqSystemFilesImpl::ConvertFromFullPath(text);
    WriteValue(group, key, QVariant(text.toQString()));
}

template <>
void CTqTypedSettings::Write<OdString>(const CTqString& group, const CTqString& key,
                                      const OdString& value)
{
    Write<QString>(group, key, value.toQString());
}

template <>
void CTqTypedSettings::Write<QByteArray>(const CTqString& group, const CTqString& key,
                                        const QByteArray& value)
{
    WriteValue(group, key, QVariant(value));
}

template <>
void CTqTypedSettings::Write<QVariant>(const CTqString& group, const CTqString& key,
                                      const QVariant& value)
{
    WriteValue(group, key, value);
}

template <>
void CTqTypedSettings::Write<OdDb::LineWeight>(const CTqString& group, const CTqString& key,
                                              const OdDb::LineWeight& value)
{
    Write<int>(group, key, static_cast<int>(value));
}

template <>
void CTqTypedSettings::Write<OdDb::ProxyImage>(const CTqString& group, const CTqString& key,
                                              const OdDb::ProxyImage& value)
{
    Write<int>(group, key, static_cast<int>(value));
}

template <>
void CTqTypedSettings::Write<signed char>(const CTqString& group, const CTqString& key,
                                         const signed char& value)
{
    Write<int>(group, key, static_cast<int>(value));
}
