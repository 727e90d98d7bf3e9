#include "TqFileFormat.h"

#include "TqFileData.h"
#include "TqResources.h"

#include <QFile>

#include <cctype>

namespace {

constexpr int kNotRecoverable = CTqFileFormat::kNotRecoverable;
constexpr int kNotWritten = CTqFileFormat::kNotWritten;

// The native rows come first: a native suffix is looked up before any other.
// A template opens and recovers as a drawing, and is saved as a template; a
// shape file opens as one, but what its recovery makes is a drawing.
constexpr CTqFileFormat kFormats[] = {
    {"qcd", ETqFileReader::kNative, CTqFileData::kNative, CTqFileData::kNative, kNotWritten,
     false, true},
    {"vyr", ETqFileReader::kNative, CTqFileData::kNative, CTqFileData::kNative, kNotWritten,
     false, true},
    {"dwg", ETqFileReader::kKit, CTqFileData::kDrawing, CTqFileData::kDrawing,
     CTqFileData::kDrawing, false, true},
    {"dwt", ETqFileReader::kKit, CTqFileData::kDrawing, CTqFileData::kDrawing,
     CTqFileData::kTemplate, false, true},
    {"dws", ETqFileReader::kKit, CTqFileData::kStandards, CTqFileData::kStandards,
     CTqFileData::kStandards, false, true},
    {"dxf", ETqFileReader::kKit, CTqFileData::kDxf, CTqFileData::kDxf, CTqFileData::kDxf, false,
     true},
    {"dwf", ETqFileReader::kDwf, -1, kNotRecoverable, kNotWritten, false, false},
    {"shp", ETqFileReader::kShp, CTqFileData::kShp, CTqFileData::kDrawing, kNotWritten, false,
     true},
    {"dae", ETqFileReader::kCollada, CTqFileData::kCollada, CTqFileData::kCollada, kNotWritten,
     true, false},
};

} // namespace

bool TqIsNativeSuffix(const QString& suffix)
{
    const CTqResources* pResources = GetTqResources();
    if (!pResources || !pResources->IsNativeFormatEnabled() || suffix.isEmpty())
        return false;
    const QString own = pResources->GetNativeDrawingExtension().toQString();
    return suffix.compare(QStringLiteral("qcd"), Qt::CaseInsensitive) == 0
        || QString(QLatin1Char('.') + suffix).compare(own, Qt::CaseInsensitive) == 0;
}

const CTqFileFormat* TqFileFormatForSuffix(const QString& suffix)
{
    if (TqIsNativeSuffix(suffix))
        return &kFormats[0];
    for (const CTqFileFormat& format : kFormats) {
        if (format.reader != ETqFileReader::kNative
            && suffix.compare(QLatin1String(format.suffix), Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}

QStringList TqTrustedFileSuffixes()
{
    QStringList suffixes;
    for (const CTqFileFormat& format : kFormats) {
        if (format.bTrustedSuffix)
            suffixes.append(QLatin1String(format.suffix));
    }
    return suffixes;
}

bool TqGuessFileFormat(const QString& path, QString& format)
{
    format.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(100);
    QString kept;
    for (const char byte : head) {
        const QChar character = QChar::fromLatin1(byte);
        const bool bAscii = static_cast<unsigned char>(byte) < 128;
        if (bAscii ? (std::isalnum(static_cast<unsigned char>(byte)) != 0)
                   : character.isLetterOrNumber())
            kept.append(character);
    }
    if (kept.isEmpty())
        return false;
    if (kept.startsWith(QLatin1String("AC"), Qt::CaseInsensitive))
        format = QStringLiteral("dwg");
    else if (kept.contains(QLatin1String("AC"), Qt::CaseInsensitive))
        format = QStringLiteral("dxf");
    else if (kept.startsWith(QLatin1String("DWF"), Qt::CaseInsensitive))
        format = QStringLiteral("dwf");
    else if (kept.contains(QLatin1String("QOLV"), Qt::CaseInsensitive))
        format = QStringLiteral("vyr");
    return !format.isEmpty();
}
