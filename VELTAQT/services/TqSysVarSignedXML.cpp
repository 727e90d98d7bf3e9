#include "TqSysVarSignedXML.h"

#include <kernel/TqResources.h>

#include <QFile>

namespace {

// Bytes asked for per read; the file is small.
constexpr qint64 kReadBlockSize = 1024;

QByteArray& PasswordSetting()
{
    static QByteArray s_value;
    return s_value;
}

} // namespace

namespace TqSysVarSignedXML {

const QByteArray pubKey;

QByteArray password()
{
    const QByteArray& value = PasswordSetting();
    if (!value.isEmpty())
        return value;
    if (const CTqResources* pResources = GetTqResources())
        return pResources->GetVariableAliasPassword().toQString().toUtf8();
    return QByteArray();
}

void setPassword(const QByteArray& value)
{
    PasswordSetting() = value;
}

std::unique_ptr<QByteArray> tqLoadFile(const CTqString& path)
{
    QFile file(path.toQString());
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto pContent = std::make_unique<QByteArray>();
    char block[kReadBlockSize];
    for (;;) {
        const qint64 count = file.read(block, kReadBlockSize);
        if (count < 0)
            return nullptr;
        if (count == 0)
            break;
        pContent->append(block, static_cast<int>(count));
    }
    return pContent;
}

} // namespace TqSysVarSignedXML
