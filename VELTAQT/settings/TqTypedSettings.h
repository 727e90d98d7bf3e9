#pragma once

#include <kit/TqExport.h>

#include <kernel/TqSettings.h>
#include <kernel/TqString.h>
#include <kit/OdDbTypes.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdString.h>

#include <QByteArray>
#include <QString>
#include <QVariant>

// Settings read and written as typed values by group and key, the way the
// program's own subsystems (the file locations, the variables) keep their
// values. A missing key or a value that does not convert reads as the type's
// empty value; texts carry path tokens on disk and full folders in memory.
// The program's settings file implements the two stored-value primitives.
class TQ_EXPORT CTqTypedSettings : public CTqSettings
{
public:
    using CTqSettings::Read;
    using CTqSettings::Write;

    // The instances are declared below the class.
    template <typename T>
    T Read(const CTqString& group, const CTqString& key);
    template <typename T>
    void Write(const CTqString& group, const CTqString& key, const T& value);

protected:
    // The stored variant as it is; an invalid one when the key is absent.
    virtual QVariant ReadValue(const CTqString& group, const CTqString& key) = 0;
    virtual void WriteValue(const CTqString& group, const CTqString& key,
                            const QVariant& value) = 0;

private:
    QString ReadText(const CTqString& group, const CTqString& key);
};

template <> bool CTqTypedSettings::Read<bool>(const CTqString&, const CTqString&);
template <> int CTqTypedSettings::Read<int>(const CTqString&, const CTqString&);
template <> short CTqTypedSettings::Read<short>(const CTqString&, const CTqString&);
template <> long long CTqTypedSettings::Read<long long>(const CTqString&, const CTqString&);
template <> double CTqTypedSettings::Read<double>(const CTqString&, const CTqString&);
template <> QByteArray CTqTypedSettings::Read<QByteArray>(const CTqString&, const CTqString&);
// The stored variant as it is; an invalid one when the key is absent.
template <> QVariant CTqTypedSettings::Read<QVariant>(const CTqString&, const CTqString&);
// Texts come back with their path tokens expanded to full folders.
template <> QString CTqTypedSettings::Read<QString>(const CTqString&, const CTqString&);
template <> OdString CTqTypedSettings::Read<OdString>(const CTqString&, const CTqString&);
// The text read as "x,y" or "x,y,z"; (0, 0) when it does not parse.
template <> OdGePoint2d CTqTypedSettings::Read<OdGePoint2d>(const CTqString&, const CTqString&);

template <>
void CTqTypedSettings::Write<bool>(const CTqString&, const CTqString&, const bool&);
template <>
void CTqTypedSettings::Write<int>(const CTqString&, const CTqString&, const int&);
template <>
void CTqTypedSettings::Write<short>(const CTqString&, const CTqString&, const short&);
template <>
void CTqTypedSettings::Write<unsigned short>(const CTqString&, const CTqString&,
                                            const unsigned short&);
template <>
void CTqTypedSettings::Write<unsigned int>(const CTqString&, const CTqString&,
                                          const unsigned int&);
template <>
void CTqTypedSettings::Write<long long>(const CTqString&, const CTqString&, const long long&);
template <>
void CTqTypedSettings::Write<unsigned long>(const CTqString&, const CTqString&,
                                           const unsigned long&);
template <>
void CTqTypedSettings::Write<double>(const CTqString&, const CTqString&, const double&);
// Texts are stored with known folders replaced by their path tokens.
template <>
void CTqTypedSettings::Write<QString>(const CTqString&, const CTqString&, const QString&);
template <>
void CTqTypedSettings::Write<OdString>(const CTqString&, const CTqString&, const OdString&);
template <>
void CTqTypedSettings::Write<QByteArray>(const CTqString&, const CTqString&, const QByteArray&);
// An unchanged copy of the variant.
template <>
void CTqTypedSettings::Write<QVariant>(const CTqString&, const CTqString&, const QVariant&);
// Kit enumerations and 8-bit values are stored as 32-bit integers.
template <>
void CTqTypedSettings::Write<OdDb::LineWeight>(const CTqString&, const CTqString&,
                                              const OdDb::LineWeight&);
template <>
void CTqTypedSettings::Write<OdDb::ProxyImage>(const CTqString&, const CTqString&,
                                              const OdDb::ProxyImage&);
template <>
void CTqTypedSettings::Write<signed char>(const CTqString&, const CTqString&,
                                         const signed char&);
