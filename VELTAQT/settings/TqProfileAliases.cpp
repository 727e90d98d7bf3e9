#include "TqProfileAliases.h"

#include "TqSettingsImpl.h"

#include <kernel/TqTestUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace {

const QString kRecord = QStringLiteral("record");
const QString kAlias = QStringLiteral("alias");
const QString kCommand = QStringLiteral("command");

// Writes the document as the safety copy at path unless a file of that name
// is there already: the copy keeps the state in which the alias file was
// first read. A copy that cannot be written is left for the next load.
void writeCopyOnce(const QDomDocument& document, const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    QSaveFile copy(path);
    if (!copy.open(QIODevice::WriteOnly))
        return;
    QTextStream stream(&copy);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(false);
    document.save(stream, 4, QDomNode::EncodingFromTextStream);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        copy.cancelWriting();
        return;
    }
    copy.commit();
}

CTqString upperCased(const QString& text)
{
    CTqString result(text);
    result.makeUpper();
    return result;
}

} // namespace

void CTqProfileAliases::Load(const QString& folder)
{
    m_table.clear();
    m_problems.clear();
    // QDir("") is the working folder: reading it would take, and copy into
    // it, files that are no alias files of this profile.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QStringList entries = dir.entryList({QStringLiteral("*.xml")}, QDir::Files,
                                              QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries) {
        const QString path = QDir::toNativeSeparators(folder + QDir::separator() + entry);
        QString error;
        if (!LoadFile(path, m_table, &error) && !error.isEmpty()) {
            m_problems.append(
                QCoreApplication::translate("CTqProfileAliases",
                                            "The alias file \"%1\" was not read: %2.")
                    .arg(path, error));
        }
    }
}

CTqString CTqProfileAliases::Resolve(const CTqString& text) const
{
    CTqString name(text);
    // Blanks first, then line feeds: a blank between a line feed and the
    // name stays and the name is not found.
    name.trimLeft(L" ").trimRight(L" ");
    name.trimLeft(L"\n").trimRight(L"\n");
    name.makeUpper();
    auto found = m_table.find(name);
    if (found != m_table.end())
        return found->second;
    found = m_table.find(CTqString(L"_") + name);
    if (found != m_table.end())
        return found->second;
    return text;
}

namespace {

// Parses the alias file at path into document; false when it could not be
// read, is malformed or nests too deep (only the last sets *pError).
bool parseAliasFile(const QString& path, QDomDocument& document, QString* pError)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    // The document parser recurses per level: a file nested deep enough
    // would exhaust the stack before any alias is read.
    if (CTqSettingsImpl::CheckXml(bytes, pError) == CTqSettingsImpl::XmlShape::TooDeep)
        return false;
    if (pError)
        pError->clear();    // a malformed file adds nothing and is not reported
    return document.setContent(bytes, true);
}

void addRecords(const QDomDocument& document, CTqProfileAliases::Table& table)
{
    const QDomElement root = document.documentElement();
    for (QDomElement record = root.firstChildElement(); !record.isNull();
         record = record.nextSiblingElement()) {
        if (record.tagName() != kRecord)
            continue;
        table[upperCased(record.attribute(kAlias))] = upperCased(record.attribute(kCommand));
    }
}

} // namespace

bool CTqProfileAliases::LoadFile(const QString& path, Table& table, QString* pError)
{
    QDomDocument document;
    if (!parseAliasFile(path, document, pError))
        return false;
    // Copies are made only of a document that parsed: a copy of a damaged
    // file would be empty and, never overwritten, would stand for the file's
    // first state for good.
    if (!CTqTestUtils::IsATFMPWorker()) {
        const QFileInfo info(path);
        const QString stem = info.dir().filePath(info.completeBaseName());
        writeCopyOnce(document, stem + QStringLiteral(".bak"));
        writeCopyOnce(document, stem + QStringLiteral(".original"));
    }
    addRecords(document, table);
    return true;
}

bool CTqProfileAliases::ReadFile(const QString& path, Table& table, QString* pError)
{
    QDomDocument document;
    if (!parseAliasFile(path, document, pError))
        return false;
    addRecords(document, table);
    return true;
}
