#include "TqTTFDatabase.h"

#include <kit/OdString.h>
#include <kit/OdTtfDescriptor.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>

#include <map>
#include <optional>

namespace {

QStringList systemFamilies()
{
    // Qt's font database needs a GUI application to reach the platform's.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QFontDatabase().families();
}

QStringList systemFontFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    folders << QStringLiteral("/usr/share/fonts") << QStringLiteral("/usr/local/share/fonts");
    QStringList unique;
    for (const QString& folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        if (!unique.contains(clean) && QFileInfo(clean).isDir())
            unique << clean;
    }
    return unique;
}

// Big-endian fields of a font file, read from the file mapped into memory
// (or read whole where it cannot be mapped): a damaged file may send the
// reader to thousands of places, which must not each cost a system call.
// Reads past the end give 0, so a cut file yields no face rather than
// garbage.
class FontBytes
{
public:
    explicit FontBytes(QFile& file)
    {
        const qint64 size = file.size();
        if (size <= 0)
            return;
        if (const uchar* pMapped = file.map(0, size)) {
            m_pData = pMapped;
            m_size = size;
        } else {
            m_copy = file.readAll();
            m_pData = reinterpret_cast<const uchar*>(m_copy.constData());
            m_size = m_copy.size();
        }
    }

    qint64 size() const { return m_size; }
    // Whether length bytes from offset lie inside the file.
    bool holds(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }
    QByteArray read(qint64 offset, qint64 length) const
    {
        if (!holds(offset, length))
            return {};
        return QByteArray(reinterpret_cast<const char*>(m_pData + offset), static_cast<int>(length));
    }
    quint32 u32(qint64 offset) const { return value(offset, 4); }
    quint16 u16(qint64 offset) const { return static_cast<quint16>(value(offset, 2)); }

private:
    quint32 value(qint64 offset, int size) const
    {
        if (!holds(offset, size))
            return 0;
        quint32 result = 0;
        for (int i = 0; i < size; ++i)
            result = (result << 8) | m_pData[offset + i];
        return result;
    }

    const uchar* m_pData = nullptr;
    qint64 m_size = 0;
    QByteArray m_copy;
};

constexpr quint32 tag(const char (&name)[5])
{
    return (quint32(quint8(name[0])) << 24) | (quint32(quint8(name[1])) << 16)
        | (quint32(quint8(name[2])) << 8) | quint32(quint8(name[3]));
}

// The family name of the face: the Windows English one, else any Windows
// one, else the Macintosh Roman one.
QString familyName(FontBytes& bytes, quint32 table)
{
    const quint16 count = bytes.u16(table + 2);
    const qint64 strings = qint64(table) + bytes.u16(table + 4);
    QString windows;
    QString mac;
    for (quint16 i = 0; i < count; ++i) {
        const qint64 record = qint64(table) + 6 + 12 * qint64(i);
        if (!bytes.holds(record, 12))
            break;
        if (bytes.u16(record + 6) != 1)
            continue;
        const quint16 platform = bytes.u16(record);
        const quint16 language = bytes.u16(record + 4);
        const QByteArray text = bytes.read(strings + bytes.u16(record + 10), bytes.u16(record + 8));
        if (platform == 3 && (windows.isEmpty() || language == 0x409)) {
            QString name;
            for (int c = 0; c + 1 < text.size(); c += 2)
                name += QChar(static_cast<char16_t>((quint8(text[c]) << 8) | quint8(text[c + 1])));
            windows = name;
        } else if (platform == 1 && mac.isEmpty()) {
            mac = QString::fromLatin1(text);
        }
    }
    return windows.isEmpty() ? mac : windows;
}

// Pitch (1 fixed, 2 variable) and family (high nibble) from the face's
// class as its OS/2 table gives it.
unsigned char pitchAndFamily(bool bFixed, int familyClass)
{
    unsigned char family = 0;
    if (bFixed)
        family = 0x30;
    else if ((familyClass >= 1 && familyClass <= 5) || familyClass == 7)
        family = 0x10;
    else if (familyClass == 8)
        family = 0x20;
    else if (familyClass == 10)
        family = 0x40;
    else if (familyClass == 9 || familyClass == 12)
        family = 0x50;
    return static_cast<unsigned char>(family | (bFixed ? 1 : 2));
}

bool readFace(FontBytes& bytes, quint32 offset, CTqTTFStyle& style)
{
    const quint16 tables = bytes.u16(offset + 4);
    quint32 name = 0;
    quint32 os2 = 0;
    quint32 post = 0;
    for (quint16 i = 0; i < tables; ++i) {
        const qint64 record = qint64(offset) + 12 + 16 * qint64(i);
        if (!bytes.holds(record, 16))
            break;
        const quint32 tableTag = bytes.u32(record);
        if (tableTag == tag("name"))
            name = bytes.u32(record + 8);
        else if (tableTag == tag("OS/2"))
            os2 = bytes.u32(record + 8);
        else if (tableTag == tag("post"))
            post = bytes.u32(record + 8);
    }
    if (!name)
        return false;
    style.faceName = familyName(bytes, name);
    if (style.faceName.isEmpty())
        return false;
    int familyClass = 0;
    if (os2) {
        const quint16 selection = bytes.u16(os2 + 62);
        style.bItalic = (selection & 0x01) != 0;
        style.bBold = (selection & 0x20) != 0 || bytes.u16(os2 + 4) >= 700;
        familyClass = bytes.u16(os2 + 30) >> 8;
    }
    const bool bFixed = post && bytes.u32(post + 12) != 0;
    style.pitchAndFamily = pitchAndFamily(bFixed, familyClass);
    return true;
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

const std::vector<CTqTTFStyle>& CTqTTFDatabase::getStyles()
{
    if (!m_bStylesRead) {
        m_styles = m_styleSource ? m_styleSource() : ReadFontFolders(systemFontFolders());
        m_bStylesRead = true;
    }
    return m_styles;
}

const CTqTTFStyle* CTqTTFDatabase::findByDescriptor(const OdTtfDescriptor& descriptor,
                                                   bool bCollectionFace)
{
    const QString typeface = descriptor.typeface().toQString();
    const bool bByFile = bCollectionFace && !descriptor.fileName().isEmpty();
    if (typeface.isEmpty() && !bByFile)
        return nullptr;

    std::vector<const CTqTTFStyle*> fitting;
    for (const CTqTTFStyle& style : getStyles()) {
        if (typeface.isEmpty() || style.faceName.compare(typeface, Qt::CaseInsensitive) == 0)
            fitting.push_back(&style);
    }
    if (bByFile) {
        std::vector<const CTqTTFStyle*> inFile;
        for (const CTqTTFStyle* pStyle : fitting) {
            if (isFromFile(*pStyle, descriptor.fileName()))
                inFile.push_back(pStyle);
        }
        if (!inFile.empty() || typeface.isEmpty())
            fitting.swap(inFile);
    }

    const CTqTTFStyle* pBest = nullptr;
    int bestScore = -1;
    for (const CTqTTFStyle* pStyle : fitting) {
        const int score = (pStyle->bBold == descriptor.isBold() ? 1 : 0)
            + (pStyle->bItalic == descriptor.isItalic() ? 1 : 0);
        if (score > bestScore) {
            pBest = pStyle;
            bestScore = score;
        }
    }
    return pBest;
}

bool CTqTTFDatabase::isFromFile(const CTqTTFStyle& style, const OdString& fileName) const
{
    const QString name = QFileInfo(fileName.toQString()).fileName();
    return !name.isEmpty() && name.compare(style.fileName, Qt::CaseInsensitive) == 0;
}

void CTqTTFDatabase::SetStyleSource(StyleSource source)
{
    m_styleSource = std::move(source);
    m_styles.clear();
    m_bStylesRead = false;
}

std::vector<CTqTTFStyle> CTqTTFDatabase::ReadFontFolders(const QStringList& folders)
{
    static const QStringList kPatterns = {QStringLiteral("*.ttf"), QStringLiteral("*.ttc"),
                                          QStringLiteral("*.otf"), QStringLiteral("*.otc")};
    std::vector<CTqTTFStyle> styles;
    for (const QString& folder : folders) {
        QStringList files;
        QDirIterator it(folder, kPatterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // The same order on every machine and every run.
        files.sort();
        for (const QString& file : files) {
            std::vector<CTqTTFStyle> faces = ReadFontFile(file);
            styles.insert(styles.end(), faces.begin(), faces.end());
        }
    }
    return styles;
}

std::vector<CTqTTFStyle> CTqTTFDatabase::ReadFontFile(const QString& path)
{
    std::vector<CTqTTFStyle> styles;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return styles;
    FontBytes bytes(file);
    std::vector<quint32> offsets;
    if (bytes.u32(0) == tag("ttcf")) {
        const quint32 count = bytes.u32(8);
        // A count beyond what the file could hold is damage, not faces.
        for (quint32 i = 0; i < count && bytes.holds(12 + 4 * qint64(i), 4); ++i)
            offsets.push_back(bytes.u32(12 + 4 * qint64(i)));
    } else {
        offsets.push_back(0);
    }
    const QFileInfo info(path);
    // A damaged collection may name one place many times; it is read once.
    std::map<quint32, std::optional<CTqTTFStyle>> faces;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        auto found = faces.find(offsets[i]);
        if (found == faces.end()) {
            CTqTTFStyle style;
            style.fileName = info.fileName();
            style.fullPath = info.absoluteFilePath();
            found = faces.emplace(offsets[i], readFace(bytes, offsets[i], style)
                                                  ? std::optional<CTqTTFStyle>(style)
                                                  : std::nullopt)
                        .first;
        }
        if (found->second) {
            styles.push_back(*found->second);
            styles.back().faceIndex = static_cast<int>(i);
        }
    }
    return styles;
}
