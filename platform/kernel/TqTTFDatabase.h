#pragma once

#include <kit/TqExport.h>

#include <QStringList>

#include <functional>

// The catalogue of TrueType font families the system offers, as the
// system's font configuration lists them (through Qt's font database).
class TQ_EXPORT CTqTTFDatabase
{
public:
    // Where the family names come from; by default Qt's font database.
    using FamilySource = std::function<QStringList()>;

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

    CTqTTFDatabase(const CTqTTFDatabase&) = delete;
    CTqTTFDatabase& operator=(const CTqTTFDatabase&) = delete;

private:
    CTqTTFDatabase() = default;

    FamilySource m_source;
    QStringList m_familyNames;
};
