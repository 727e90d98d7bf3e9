#include "TqSettingsImpl.h"

#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqUtils.h>
#include <kit/OdDxfCode.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace {

const QString q_strName = QStringLiteral("name");
const QString q_strType = QStringLiteral("type");
const QString q_strValue = QStringLiteral("value");
const QString q_strGroup = QStringLiteral("group");
const QString q_strSetting = QStringLiteral("setting");
const QString q_strSeparator = QStringLiteral("/");
const QString q_strSettings = QStringLiteral("settings");
const QString q_strListElement = QStringLiteral("list_element_");

struct SettingsSeams
{
    CTqSettingsImpl::FileNameResolver resolver;
    CTqSettingsImpl::XmlWarningSource warnings;
    CTqSettingsImpl::ProblemReporter reporter;
    QSettings::Format registeredFormat = QSettings::InvalidFormat;
    QSettings::Format offeredFormat = QSettings::InvalidFormat;
    CTqSettingsImpl* pCurrent = nullptr;
};

SettingsSeams& seams()
{
    static SettingsSeams s_seams;
    return s_seams;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("CTqSettingsImpl", text);
}

QString joinedKey(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + q_strSeparator + name;
}

// The tree path of group and key: the separator is left out when either is
// empty, so an empty group addresses a top-level key.
QString pathOf(const CTqString& group, const CTqString& key)
{
    return joinedKey(group.toQString(), key.toQString());
}

// ---------------------------------------------------------------- reading

// One open element of the file. Every child's key is the element's key, "/"
// and the child's name, so the children of a value are keys below it too.
// The key itself is not kept: the reader holds one path that grows and
// shrinks with the open elements.
struct ReadFrame
{
    int parentLength = 0;           // the path's length before this element
    bool bList = false;
    QVariantList items;             // a list's items, in file order
    bool bItemOfList = false;       // its value becomes an item of the parent list
};

QVariant valueOfElement(const QXmlStreamAttributes& attributes, int type)
{
    const QStringRef text = attributes.value(q_strValue);
    if (type == QMetaType::QByteArray)
        return QByteArray::fromBase64(text.toLatin1());
    QVariant value(text.toString());
    if (type != QMetaType::UnknownType && type != QMetaType::QString) {
        QVariant converted(value);
        if (converted.convert(type))
            value = converted;      // a text that does not convert stays text
    }
    return value;
}

// Closes the innermost element, whose key is the whole path.
void closeFrame(std::vector<ReadFrame>& frames, QString& path, QMap<QString, QVariant>& map)
{
    ReadFrame frame = std::move(frames.back());
    frames.pop_back();
    if (frame.bList)
        map.insert(path, frame.items);
    if (frame.bItemOfList && !frames.empty())
        frames.back().items.append(map.value(path));
    path.truncate(frame.parentLength);
}

QString nestingError()
{
    return translated("elements nested deeper than %1 levels")
        .arg(CTqSettingsImpl::kMaxXmlDepth);
}

// ---------------------------------------------------------------- writing

// Whether XML 1.0 can carry the character at all (a character reference
// does not help for the others): a value holding one would make the file
// unreadable from that point on.
bool isXmlCharacter(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The first character XML cannot carry, or -1.
qint64 firstNonXmlCharacter(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || !isXmlCharacter(c.unicode()))
            return c.unicode();
    }
    return -1;
}

// The file's elements before they are written, built key by key from the
// sorted map so that the first key through an element decides its place.
struct XmlElement
{
    QString name;
    bool bGroup = true;
    bool bHasType = false;
    bool bHasValue = false;
    QString type;
    QString value;
    std::vector<std::unique_ptr<XmlElement>> children;
    QHash<QString, XmlElement*> childByFoldedName;   // the first of each name

    XmlElement* child(const QString& part, bool bLast)
    {
        const QString folded = part.toCaseFolded();
        XmlElement*& pFound = childByFoldedName[folded];
        if (!pFound) {
            children.push_back(std::make_unique<XmlElement>());
            pFound = children.back().get();
            pFound->name = part;
            pFound->bGroup = !bLast;
        }
        return pFound;
    }
};

QString textOfValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        return QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toBase64());
    default:
        return value.toString();
    }
}

// Adds key after key to the element tree; refuses a text XML cannot carry.
class XmlTreeBuilder
{
public:
    bool Add(XmlElement& parent, const QString& key, const QVariant& value)
    {
        const QVector<QStringRef> parts = key.splitRef(q_strSeparator, Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return true;    // a key of no name has no element to hold it
        XmlElement* pElement = &parent;
        for (int i = 0; i < parts.size(); ++i) {
            const QString part = parts.at(i).toString();
            if (!Check(part, key))
                return false;
            pElement = pElement->child(part, i + 1 == parts.size());
        }
        if (!value.isValid())
            return true;    // no value: the element only holds the keys below it
        pElement->bHasType = true;
        const int type = value.userType();
        if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
            // A text list is written as the general list it converts to:
            // the format keeps lists only as items.
            pElement->type = QString::fromLatin1(QVariant::typeToName(QMetaType::QVariantList));
            pElement->bHasValue = false;
            pElement->value.clear();
            const QVariantList items = value.toList();
            for (int n = 0; n < items.size(); ++n) {
                if (!Add(*pElement, q_strListElement + QString::number(n), items.at(n)))
                    return false;
            }
            return true;
        }
        pElement->type = QString::fromLatin1(QVariant::typeToName(type));
        pElement->value = textOfValue(value);
        pElement->bHasValue = true;
        return Check(pElement->value, key);
    }

    QString Error() const { return m_error; }

private:
    bool Check(const QString& text, const QString& key)
    {
        const qint64 code = firstNonXmlCharacter(text);
        if (code < 0)
            return true;
        m_error = translated("the setting \"%1\" holds the character U+%2, which the "
                             "settings file cannot carry")
                      .arg(key)
                      .arg(code, 4, 16, QLatin1Char('0'));
        return false;
    }

    QString m_error;
};

void writeElement(QXmlStreamWriter& xml, const XmlElement& element)
{
    // A start tag closed at once is written in the empty form "<.../>".
    xml.writeStartElement(element.bGroup ? q_strGroup : q_strSetting);
    xml.writeAttribute(q_strName, element.name);
    if (element.bHasType)
        xml.writeAttribute(q_strType, element.type);
    if (element.bHasValue)
        xml.writeAttribute(q_strValue, element.value);
    for (const std::unique_ptr<XmlElement>& pChild : element.children)
        writeElement(xml, *pChild);
    xml.writeEndElement();
}

// Whether the key is an item of a list that the map also holds, with the
// parts between them: "l/list_element_0" when "l" holds a list. The list's
// own value decides its items, so such a key left from an earlier read
// must not put an old item back into the file.
bool isItemOfStoredList(const QMap<QString, QVariant>& map, const QString& key)
{
    int slash = key.indexOf(QLatin1Char('/'));
    while (slash > 0) {
        const QString head = key.left(slash);
        const auto found = map.constFind(head);
        if (found != map.constEnd()) {
            const int type = found->userType();
            if ((type == QMetaType::QVariantList || type == QMetaType::QStringList)
                && key.midRef(slash + 1).startsWith(q_strListElement, Qt::CaseInsensitive))
                return true;
        }
        slash = key.indexOf(QLatin1Char('/'), slash + 1);
    }
    return false;
}

QString commentText(QString sentence)
{
    // Two hyphens in a row would end the comment early.
    while (sentence.contains(QLatin1String("--")))
        sentence.replace(QLatin1String("--"), QLatin1String("- -"));
    // The lines bring their own framing blanks.
    return sentence;
}

// A name without a separator is a profile's folder name, not a path.
bool isProfileName(const QString& nameOrPath)
{
    return !nameOrPath.contains(QLatin1Char('/')) && !nameOrPath.contains(QLatin1Char('\\'));
}

QString damagedCopyName(const QString& fileName, int n)
{
    const QString base = fileName + QLatin1String(".damaged");
    return n == 0 ? base : base + QLatin1Char('.') + QString::number(n);
}

} // namespace

// ------------------------------------------------------------ construction

CTqSettingsImpl::CTqSettingsImpl(QSettings::Scope scope, const CTqString& nameOrPath,
                                 bool bBackupCopy)
    : m_name(nameOrPath), m_scope(scope), m_bBackupCopy(bBackupCopy)
{
    const QString given = nameOrPath.toQString();
    const auto resolved = [&]() {
        return seams().resolver ? seams().resolver(scope, nameOrPath, bBackupCopy).toQString()
                                : QString();
    };
    // A profile's folder name (empty for the fixed profile) names a file in
    // the profiles folder and nowhere else: taken as a path it would be any
    // file of that name in whatever folder the program was started from.
    if (isProfileName(given)) {
        m_fileName = resolved();
        return;
    }
    if (QFileInfo(given).isFile()) {
        m_fileName = given;
        return;
    }
    m_fileName = resolved();
    if (m_fileName.isEmpty())
        m_fileName = given;
}

CTqSettingsImpl::~CTqSettingsImpl()
{
    if (seams().pCurrent == this)
        seams().pCurrent = nullptr;
}

void CTqSettingsImpl::OnCreate()
{
    SettingsSeams& s = seams();
    if (s.registeredFormat == QSettings::InvalidFormat) {
        s.registeredFormat = QSettings::registerFormat(
            QStringLiteral("xml"), &CTqSettingsImpl::ReadXmlFile,
            &CTqSettingsImpl::WriteXmlFile, Qt::CaseInsensitive);
    }
    s.offeredFormat = s.registeredFormat;
}

void CTqSettingsImpl::OnDestroy()
{
    seams().offeredFormat = QSettings::InvalidFormat;
}

QSettings::Format CTqSettingsImpl::XmlFormat()
{
    return seams().offeredFormat;
}

void CTqSettingsImpl::SetFileNameResolver(FileNameResolver resolver)
{
    seams().resolver = std::move(resolver);
}

void CTqSettingsImpl::SetXmlWarningSource(XmlWarningSource source)
{
    seams().warnings = std::move(source);
}

void CTqSettingsImpl::SetProblemReporter(ProblemReporter reporter)
{
    seams().reporter = std::move(reporter);
}

CTqSettingsImpl* GetSettingsImpl()
{
    return seams().pCurrent;
}

void SetCurrentSettingsImpl(CTqSettingsImpl* pSettings)
{
    seams().pCurrent = pSettings;
    SetTqCurrentSettings(pSettings);
}

// ------------------------------------------------------------ load and save

void CTqSettingsImpl::BeginLoad()
{
    SyncRead();     // a problem was reported there; the tree holds what could be read
}

bool CTqSettingsImpl::EndSave()
{
    return SyncWrite();
}

void CTqSettingsImpl::Fail(const QString& problem)
{
    m_lastError = problem;
    if (seams().reporter)
        seams().reporter(problem);
    else
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
}

bool CTqSettingsImpl::FileStamp::operator==(const FileStamp& other) const
{
    return bExists == other.bExists && device == other.device && inode == other.inode
        && size == other.size && seconds == other.seconds && nanoseconds == other.nanoseconds;
}

CTqSettingsImpl::FileStamp CTqSettingsImpl::StampOf(const QString& fileName)
{
    FileStamp stamp;
    struct stat status = {};
    if (fileName.isEmpty() || ::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return stamp;
    stamp.bExists = true;
    stamp.device = static_cast<quint64>(status.st_dev);
    stamp.inode = static_cast<quint64>(status.st_ino);
    stamp.size = static_cast<qint64>(status.st_size);
    stamp.seconds = static_cast<qint64>(status.st_mtim.tv_sec);
    stamp.nanoseconds = static_cast<qint64>(status.st_mtim.tv_nsec);
    return stamp;
}

void CTqSettingsImpl::NoteInStep(const FileStamp& stamp, const QByteArray& bytes)
{
    m_bInStep = stamp.bExists;
    m_stepBytes = bytes;
    m_stepStamp = stamp;
}

bool CTqSettingsImpl::SyncRead()
{
    const CTqIncrementalTimerHelper timing("settings::read");
    m_lastError.clear();
    m_storage.clear();
    m_bInStep = false;
    // Taken before the read: a change made meanwhile makes the next write go ahead.
    const FileStamp stamp = StampOf(m_fileName);
    QFile file(m_fileName);
    if (!stamp.bExists) {
        ForgetReadProblem();
        return true;    // the first SyncWrite creates it
    }
    QByteArray bytes;
    bool bRead = file.open(QIODevice::ReadOnly);
    if (bRead) {
        bytes = file.readAll();
        bRead = file.error() == QFileDevice::NoError;
    }
    const QString fileName = QDir::toNativeSeparators(m_fileName);
    if (!bRead) {
        // What could not be read cannot be copied either: the file must not
        // be replaced until it can.
        m_bDamagedCopyPending = true;
        m_damagedBytes.clear();
        FailOnRead(QStringLiteral("unreadable:") + file.errorString(),
                   translated("The settings file \"%1\" could not be read: %2. It will not "
                              "be replaced until it can be read.")
                       .arg(fileName, file.errorString()));
        return false;
    }
    if (bytes.isEmpty()) {
        ForgetReadProblem();
        NoteInStep(stamp, bytes);
        return true;    // nothing was kept in it, so nothing can be lost
    }

    QMap<QString, QVariant> map;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const bool bWhole = ReadXml(buffer, map, &error);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        m_storage.setValue(it.key(), it.value());
    if (bWhole) {
        ForgetReadProblem();
        NoteInStep(stamp, bytes);
        return true;
    }

    const QString problemKey = QStringLiteral("damaged:")
        + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    QString problem = translated("The settings file \"%1\" is damaged (%2); the %3 settings "
                                 "read before the fault were kept.")
                          .arg(fileName, error)
                          .arg(map.size());
    if (problemKey == m_reportedReadProblem) {
        m_lastError = problem;      // reported, and copied aside if it could be, before
        return false;
    }
    QString copy;
    QString copyError;
    if (CopyDamagedAside(bytes, &copy, &copyError)) {
        m_bDamagedCopyPending = false;
        m_damagedBytes.clear();
        problem += QLatin1Char(' ')
            + translated("The damaged file was copied to \"%1\".")
                  .arg(QDir::toNativeSeparators(copy));
    } else {
        m_bDamagedCopyPending = true;
        m_damagedBytes = bytes;
        problem += QLatin1Char(' ')
            + translated("It could not be copied aside (%1), so it will not be replaced until "
                         "it can be.")
                  .arg(copyError);
    }
    FailOnRead(problemKey, problem);
    return false;
}

void CTqSettingsImpl::FailOnRead(const QString& problemKey, const QString& problem)
{
    if (problemKey == m_reportedReadProblem) {
        m_lastError = problem;
        return;
    }
    m_reportedReadProblem = problemKey;
    Fail(problem);
}

void CTqSettingsImpl::ForgetReadProblem()
{
    // Whatever was damaged is gone: nothing is left to keep aside.
    m_reportedReadProblem.clear();
    m_bDamagedCopyPending = false;
    m_damagedBytes.clear();
}

bool CTqSettingsImpl::CopyDamagedAside(const QByteArray& bytes, QString* pCopy,
                                       QString* pError) const
{
    constexpr int kMaxCopies = 1000;
    for (int n = 0; n < kMaxCopies; ++n) {
        const QString name = damagedCopyName(m_fileName, n);
        if (QFileInfo::exists(name))
            continue;
        QFile copy(name);
        // NewOnly: another process taking the same name meanwhile is not overwritten.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(name))
                continue;
            *pError = copy.errorString();
            return false;
        }
        const bool bWritten = copy.write(bytes) == bytes.size() && copy.flush();
        copy.close();
        if (!bWritten || copy.error() != QFileDevice::NoError) {
            *pError = copy.errorString();
            copy.remove();
            return false;
        }
        *pCopy = name;
        return true;
    }
    *pError = translated("no free name after %1 copies").arg(kMaxCopies);
    return false;
}

bool CTqSettingsImpl::SyncWrite()
{
    const CTqIncrementalTimerHelper timing("settings::write");
    m_lastError.clear();
    if (m_fileName.isEmpty()) {
        Fail(translated("The settings of profile \"%1\" were not saved: there is no folder "
                        "for profiles to save them in.")
                 .arg(m_name.toQString()));
        return false;
    }
    // The file is as this object last read or wrote it; whether its content
    // would change is for the bytes below to tell.
    const bool bFileAsKnown =
        !m_bDamagedCopyPending && m_bInStep && StampOf(m_fileName) == m_stepStamp;
    m_bInStep = false;
    const QString target = QDir::toNativeSeparators(m_fileName);
    if (m_bDamagedCopyPending && QFileInfo::exists(m_fileName)) {
        QByteArray bytes = m_damagedBytes;
        QString error;
        bool bHaveBytes = !bytes.isEmpty();
        if (!bHaveBytes) {
            QFile file(m_fileName);
            bHaveBytes = file.open(QIODevice::ReadOnly);
            if (bHaveBytes)
                bytes = file.readAll();
            bHaveBytes = bHaveBytes && file.error() == QFileDevice::NoError;
            if (!bHaveBytes)
                error = file.errorString();
        }
        QString copy;
        if (!bHaveBytes || !CopyDamagedAside(bytes, &copy, &error)) {
            Fail(translated("The settings were not saved to \"%1\": the damaged file there "
                            "could not be copied aside (%2). The file keeps its previous "
                            "content.")
                     .arg(target, error));
            return false;
        }
        m_bDamagedCopyPending = false;
        m_damagedBytes.clear();
    }
    QMap<QString, QVariant> map;
    const QStringList keys = m_storage.allKeys();
    for (const QString& key : keys)
        map.insert(key, m_storage.value(key));

    QByteArray bytes;
    QString error;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (WriteXml(buffer, map, &error)) {
        // Nothing changed, or what changed was changed back.
        if (bFileAsKnown && bytes == m_stepBytes) {
            NoteInStep(m_stepStamp, bytes);
            return true;
        }
        QSaveFile file(m_fileName);
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
        } else if (file.write(bytes) != bytes.size()) {
            error = file.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            error = file.errorString();
        } else {
            // The damaged file, if there was one, is replaced now.
            ForgetReadProblem();
            NoteInStep(StampOf(m_fileName), bytes);
            return true;
        }
    }
    Fail(translated("The settings were not saved to \"%1\": %2. The file keeps its "
                    "previous content.")
             .arg(target, error));
    return false;
}

// ------------------------------------------------------------ the XML format

bool CTqSettingsImpl::ReadXmlFile(QIODevice& device, QMap<QString, QVariant>& map)
{
    // Callers may hand over a file they have not opened; reading opens it, as
    // the DOM parser would.
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return false;
    return ReadXml(device, map, nullptr);
}

bool CTqSettingsImpl::WriteXmlFile(QIODevice& device, const QMap<QString, QVariant>& map)
{
    return WriteXml(device, map, nullptr);
}

bool CTqSettingsImpl::ReadXml(QIODevice& device, QMap<QString, QVariant>& map,
                              QString* pError)
{
    CTqIncrementalTimerHelper timing("CTqSettingsImpl::ReadXmlFile");
    QXmlStreamReader xml(&device);
    xml.setNamespaceProcessing(false);
    // An explicit stack of bounded depth, and one path for all keys: neither
    // the call stack nor the memory grows with the square of the nesting.
    std::vector<ReadFrame> frames;
    QString path;
    bool bSeenDocumentElement = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (frames.size() >= static_cast<std::size_t>(kMaxXmlDepth)) {
                xml.raiseError(nestingError());
                break;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            ReadFrame frame;
            frame.parentLength = path.size();
            if (!frames.empty()) {
                const QStringRef name = attributes.value(q_strName);
                if (!path.isEmpty())
                    path += q_strSeparator;
                path += name;
                // Only the list's items belong to it; anything else below a
                // list is a key of its own.
                frame.bItemOfList = frames.back().bList
                    && name.startsWith(q_strListElement, Qt::CaseInsensitive);
            }
            bSeenDocumentElement = true;
            if (attributes.hasAttribute(q_strType)) {
                const int type =
                    QVariant::nameToType(attributes.value(q_strType).toLatin1().constData());
                if (type == QMetaType::QVariantList)
                    frame.bList = true;
                else
                    map.insert(path, valueOfElement(attributes, type));
            }
            frames.push_back(std::move(frame));
        } else if (token == QXmlStreamReader::EndElement) {
            if (!frames.empty())
                closeFrame(frames, path, map);
        }
    }
    // A file broken off inside lists keeps the items read so far.
    while (!frames.empty())
        closeFrame(frames, path, map);
    if (!xml.hasError() && bSeenDocumentElement)
        return true;
    if (pError) {
        if (xml.hasError()) {
            *pError = translated("line %1, column %2: %3")
                          .arg(xml.lineNumber())
                          .arg(xml.columnNumber())
                          .arg(xml.errorString());
        } else {
            *pError = translated("no settings element");
        }
    }
    return false;
}

CTqSettingsImpl::XmlShape CTqSettingsImpl::CheckXml(const QByteArray& bytes, QString* pError)
{
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxXmlDepth) {
                if (pError) {
                    *pError = translated("line %1: %2").arg(xml.lineNumber()).arg(nestingError());
                }
                return XmlShape::TooDeep;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (!xml.hasError())
        return XmlShape::WellFormed;
    if (pError) {
        *pError = translated("line %1, column %2: %3")
                      .arg(xml.lineNumber())
                      .arg(xml.columnNumber())
                      .arg(xml.errorString());
    }
    return XmlShape::Malformed;
}

bool CTqSettingsImpl::WriteXml(QIODevice& device, const QMap<QString, QVariant>& map,
                               QString* pError)
{
    CTqIncrementalTimerHelper timing("CTqSettingsImpl::WriteXmlFile");
    XmlElement root;
    root.name = q_strSettings;
    XmlTreeBuilder builder;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (isItemOfStoredList(map, it.key()))
            continue;
        if (!builder.Add(root, it.key(), it.value())) {
            if (pError)
                *pError = builder.Error();
            return false;
        }
    }

    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    if (seams().warnings) {
        const QStringList sentences = seams().warnings();
        for (const QString& sentence : sentences)
            xml.writeComment(commentText(sentence));
    }
    xml.writeStartElement(q_strSettings);
    for (const std::unique_ptr<XmlElement>& pChild : root.children)
        writeElement(xml, *pChild);
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError()) {
        if (pError)
            *pError = device.errorString();
        return false;
    }
    return true;
}

// ------------------------------------------------------------ typed access

QVariant CTqSettingsImpl::ReadValue(const CTqString& group, const CTqString& key)
{
    return m_storage.valueIn(group.toQString(), key.toQString());
}

void CTqSettingsImpl::WriteValue(const CTqString& group, const CTqString& key,
                                 const QVariant& value)
{
    m_storage.setValueIn(group.toQString(), key.toQString(), value);
}

// ------------------------------------------------------------ kernel interface

bool CTqSettingsImpl::HasGroup(const CTqString& group)
{
    return m_storage.hasGroup(group.toQString());
}

bool CTqSettingsImpl::HasGroup(const CTqString& group, const CTqString& subgroup)
{
    m_storage.beginGroup(group.toQString());
    const bool bFound = m_storage.hasGroup(subgroup.toQString());
    m_storage.endGroup();
    return bFound;
}

bool CTqSettingsImpl::HasKey(const CTqString& group, const CTqString& key)
{
    return m_storage.containsIn(group.toQString(), key.toQString());
}

std::vector<CTqString> CTqSettingsImpl::GetGroups(const CTqString& group)
{
    const QStringList names = m_storage.childGroupsIn(group.toQString());
    return std::vector<CTqString>(names.cbegin(), names.cend());
}

std::vector<CTqString> CTqSettingsImpl::GetKeys(const CTqString& group)
{
    const QStringList keys = m_storage.childKeysIn(group.toQString());
    return std::vector<CTqString>(keys.cbegin(), keys.cend());
}

CTqSettings::ValueType CTqSettingsImpl::GetType(const CTqString& group, const CTqString& key)
{
    switch (Read<QVariant>(group, key).userType()) {
    case QMetaType::Int: return kInteger32;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return kInteger64;
    case QMetaType::Double: return kReal;
    case QMetaType::QString: return kString;
    case QMetaType::QByteArray: return kBinaryData;
    default: return kNoValue;
    }
}

OdResBufPtr CTqSettingsImpl::Read(const CTqString& group, const CTqString& key, ValueType type)
{
    constexpr int kInt64Code = 160;
    constexpr int kBinaryChunkCode = 310;
    const QVariant value = Read<QVariant>(group, key);
    OdResBufPtr pResult;
    switch (value.userType()) {
    case QMetaType::Int:
        pResult = OdResBuf::newRb(OdResBuf::kRtInt32);
        pResult->setInt32(value.toInt());
        return pResult;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        pResult = OdResBuf::newRb(kInt64Code);
        pResult->setInt64(value.toLongLong());
        return pResult;
    case QMetaType::Double:
        pResult = OdResBuf::newRb(OdResBuf::kRtDouble);
        pResult->setDouble(value.toDouble());
        return pResult;
    case QMetaType::QString:
        // As stored: the kernel's callers get the path tokens, not the folders.
        pResult = OdResBuf::newRb(OdResBuf::kRtString);
        pResult->setString(OdString(value.toString()));
        return pResult;
    case QMetaType::QByteArray:
        pResult = OdResBuf::newRb(kBinaryChunkCode);
        pResult->setBinaryChunk(CTqUtils::ConvertToBinaryData(value.toByteArray()));
        return pResult;
    default:
        break;
    }
    // The empty value of the asked kind.
    switch (type) {
    case kInteger32: return OdResBuf::newRb(OdResBuf::kRtInt32);
    case kInteger64: return OdResBuf::newRb(kInt64Code);
    case kReal: return OdResBuf::newRb(OdResBuf::kRtDouble);
    case kString: return OdResBuf::newRb(OdResBuf::kRtString);
    case kBinaryData: return OdResBuf::newRb(kBinaryChunkCode);
    default: return OdResBuf::newRb(OdResBuf::kRtNone);
    }
}

void CTqSettingsImpl::Write(const CTqString& group, const CTqString& key,
                            const OdResBufPtr& pValue)
{
    if (pValue.isNull())
        return;
    switch (OdDxfCode::_getType(pValue->restype())) {
    case OdDxfCode::String:
        Write<QString>(group, key, pValue->getString().toQString());
        break;
    case OdDxfCode::Bool:
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
        Write<int>(group, key, pValue->getInt32());
        break;
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        Write<double>(group, key, pValue->getDouble());
        break;
    case OdDxfCode::BinaryChunk:
        Write<QByteArray>(group, key, CTqUtils::ConvertToByteArray(pValue->getBinaryChunk()));
        break;
    case OdDxfCode::Integer64:
        Write<long long>(group, key, pValue->getInt64());
        break;
    default:
        break;      // names, points, handles and object ids are not settings
    }
}

void CTqSettingsImpl::RemoveKey(const CTqString& group, const CTqString& key)
{
    if (group.isEmpty() && key.isEmpty()) {
        m_storage.clear();
        return;
    }
    m_storage.remove(pathOf(group, key));
}

bool CTqSettingsImpl::RemoveGroup(const CTqString& group)
{
    return m_storage.removeGroup(group.toQString());
}

bool CTqSettingsImpl::IsEmpty() const
{
    return m_storage.allKeys().isEmpty();
}
