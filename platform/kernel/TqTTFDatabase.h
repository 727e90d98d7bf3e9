#pragma once

#include <kit/TqExport.h>

#include "TqTTFStyle.h"

#include <QStringList>

#include <functional>
#include <vector>

class OdString;
class OdTtfDescriptor;

// The catalogue of TrueType fonts the system offers: the family names, as
// the system's font configuration lists them (through Qt's font database),
// and the styles (faces) of the font files in the system's font folders,
// read from the files' own tables the first time a style is asked for.
class TQ_EXPORT CTqTTFDatabase
{
public:
    // Where the family names come from; by default Qt's font database.
    using FamilySource = std::function<QStringList()>;
    // Where the styles come from; by default the system's font folders.
    using StyleSource = std::function<std::vector<CTqTTFStyle>()>;

    static CTqTTFDatabase& instance();

    // Reads the family names again. False, with the names empty, when the
    // font configuration yields no family (or there is no GUI application
    // to ask).
    bool loadFontConfig();
    // The names of the last load, sorted; empty before the first.
    QStringList getFamilyNames() const { return m_familyNames; }

    // Lets a test decide what the system offers; an empty source restores
    // Qt's font database.
    void SetFamilySource(FamilySource source);

    // The styles, read on first use.
    const std::vector<CTqTTFStyle>& getStyles();
    // The style of the face a descriptor describes; null when none fits.
    // With a typeface: a face of that family (ignoring case); with
    // bCollectionFace, one from the descriptor's file when the file has
    // one. Without a typeface only bCollectionFace finds anything: a face
    // of the descriptor's file. Among the fitting faces the one whose bold
    // and italic marks match best, the first listed on a tie. The pointer
    // lasts until the styles are read again.
    const CTqTTFStyle* findByDescriptor(const OdTtfDescriptor& descriptor, bool bCollectionFace);
    // Whether the style is a face of the file fileName names (by the file's
    // name, ignoring case and any folder).
    bool isFromFile(const CTqTTFStyle& style, const OdString& fileName) const;

    // Lets a test give the catalogue; an empty source restores the system's
    // font folders. Either way the styles are read again on next use.
    void SetStyleSource(StyleSource source);

    // The faces of the font files (".ttf", ".ttc", ".otf", ".otc", any
    // case) in the folders and below; files that are no font give none.
    static std::vector<CTqTTFStyle> ReadFontFolders(const QStringList& folders);
    // The faces of one font file, empty when it is none.
    static std::vector<CTqTTFStyle> ReadFontFile(const QString& path);

    CTqTTFDatabase(const CTqTTFDatabase&) = delete;
    CTqTTFDatabase& operator=(const CTqTTFDatabase&) = delete;

private:
    CTqTTFDatabase() = default;

    FamilySource m_source;
    QStringList m_familyNames;
    StyleSource m_styleSource;
    std::vector<CTqTTFStyle> m_styles;
    bool m_bStylesRead = false;
};
