#include "TqSysVarSignedXML.h"

#include <QFile>

namespace {

// The password setting's default: the one the shipped dictionary was
// enciphered with.
constexpr char kDefaultPassword[] = "{7C3E1F40-2B9A-4D61-8E07-6B8C3F2D1E74}";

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
    if (value.isEmpty())
        return QByteArray(kDefaultPassword, static_cast<int>(sizeof(kDefaultPassword) - 1));
    return value;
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
