#include "TqProfileAliases.h"

#include <kernel/TqTestUtils.h>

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
    // QDir("") is the working folder: reading it would take, and copy into
    // it, files that are no alias files of this profile.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QStringList entries = dir.entryList({QStringLiteral("*.xml")}, QDir::Files,
                                              QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries)
        LoadFile(QDir::toNativeSeparators(folder + QDir::separator() + entry), m_table);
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

bool CTqProfileAliases::LoadFile(const QString& path, Table& table)
{
    QFile file(path);
    QDomDocument document;
    const bool bParsed = file.open(QIODevice::ReadOnly) && document.setContent(&file, true);
    file.close();
    if (!bParsed)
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

    const QDomElement root = document.documentElement();
    for (QDomElement record = root.firstChildElement(); !record.isNull();
         record = record.nextSiblingElement()) {
        if (record.tagName() != kRecord)
            continue;
        table[upperCased(record.attribute(kAlias))] = upperCased(record.attribute(kCommand));
    }
    return true;
}
