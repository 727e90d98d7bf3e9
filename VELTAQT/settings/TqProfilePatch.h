#pragma once

#include <kit/TqExport.h>

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

class CTqMigrationSettings;
class CTqSettingsImpl;

// Changes a profile's settings by difference: the patch of a profile file
// against its base (what the migration carries to a newer version), applying
// such a patch to a profile file, and merging a shared override file into a
// profile while it loads. Works on the flat form of settings files: setting
// path ("group/sub/key", lower case) -> value.
class TQ_EXPORT CTqProfilePatch
{
public:
    using FlatSettings = QMap<QString, QVariant>;

    // pMain: the profile's main settings (its file and its in-memory values);
    // not owned.
    explicit CTqProfilePatch(CTqSettingsImpl* pMain);

    void CreatePatch(const QString& baseFile, const QString& patchFile,
                     const CTqMigrationSettings* pMigration);
    void ApplyPatch(const QString& patchFile);
    void Apply3PPatch(const QString& overrideFile);
    bool FindKey(const QString& path, const QSet<QString>& keys) const;

    // A settings file in flat form; empty when it cannot be read, the
    // settings before the fault when it is damaged.
    static FlatSettings ReadFlat(const QString& file);
    // Replaces the file as a whole through a temporary file, so a failure
    // leaves the old file as it was; false when it could not be written.
    static bool WriteFlat(const QString& file, const FlatSettings& settings);

private:
    enum class ReadResult
    {
        Read,         // parsed whole, or missing or empty (nothing to keep)
        Unreadable,   // exists but could not be opened or read
        Damaged       // settings holds what was parsed before the fault
    };
    static ReadResult ReadFlatChecked(const QString& file, FlatSettings& settings);

    // The include and exclude sets of CreatePatch's migration categories.
    static void AddCategoryPaths(const CTqMigrationSettings& migration,
                                 QSet<QString>& include, QSet<QString>& exclude);
    // Tool-matrix toolbars of the main settings whose "visible" is 0 or
    // missing; none when no toolbar has a "visible" key at all.
    QSet<QString> HiddenMatrixToolbars() const;

    CTqSettingsImpl* m_pMain;
};
