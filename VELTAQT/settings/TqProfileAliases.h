#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QString>
#include <QStringList>

#include <map>

// The command aliases of a profile: every "*.xml" alias file of its alias
// folder read into one table, upper-cased alias -> upper-cased command. An
// alias file is a root element holding "record" elements with the
// attributes "alias" and "command"; beside each file its first-read state is
// kept as "<base>.bak" and "<base>.original".
class TQ_EXPORT CTqProfileAliases
{
public:
    using Table = std::map<CTqString, CTqString>;

    // Empties the table and reads the folder's alias files in name order,
    // ignoring case, so a later file's alias replaces an earlier one's. An
    // empty folder name reads nothing. Files refused for their nesting are
    // left out and named in Problems().
    void Load(const QString& folder);
    // What the last Load refused, one sentence per file.
    const QStringList& Problems() const { return m_problems; }
    // The command for a typed name (blanks, then line feeds trimmed, upper-
    // cased; also tried with a leading "_"), or the text unchanged.
    CTqString Resolve(const CTqString& text) const;
    const Table& GetTable() const { return m_table; }

    // Reads one alias file into table; true when it was read and parsed.
    // The ".bak" and ".original" copies are made only of a file that parsed.
    // A file nested deeper than the settings store's bound is refused before
    // it is parsed, with *pError saying so.
    static bool LoadFile(const QString& path, Table& table, QString* pError = nullptr);
    // As LoadFile, for a reader that only looks: no copies are made.
    static bool ReadFile(const QString& path, Table& table, QString* pError = nullptr);

private:
    Table m_table;
    QStringList m_problems;
};
