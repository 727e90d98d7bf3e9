#include "TqProfilePatch.h"

#include "TqMigrationSettings.h"
#include "TqSettingsImpl.h"

#include <export/TqPlotSettingsBase.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace {

const QString kMatrixToolbars = QStringLiteral("preferences_matrixtoolbar/toolbars/");
const QString kWindowToolbars = QStringLiteral("window/toolbars/");
const QString kVisibleSuffix = QStringLiteral("/visible");
const QString kWorkspaceName = QStringLiteral("current workspace/workspace name");
const QString kDisplayOptions = QStringLiteral("variables/displayoptions");
const QString kSupportPaths = QStringLiteral("files/support_paths");
const QString kHelpFile = QStringLiteral("files/help_file");

const QString kChanged = QStringLiteral("changed");
const QString kAdded = QStringLiteral("added");
const QString kRemoved = QStringLiteral("removed");

// Override keys whose texts are ";"-separated folder lists: an override adds
// its folders to the user's instead of taking them away.
const QSet<QString>& pathListKeys()
{
    static const QSet<QString> keys = {
        QStringLiteral("support_paths"),     QStringLiteral("workspace_path"),
        QStringLiteral("drivers_path"),      QStringLiteral("drawings_paths"),
        QStringLiteral("menus_paths"),       QStringLiteral("printer_config_path"),
        QStringLiteral("printer_desc_path"), QStringLiteral("color_book_path"),
        QStringLiteral("tool_palette_path"), QStringLiteral("texture_map_path"),
        QStringLiteral("fonts_paths"),       QStringLiteral("printer_style_sheet_path")};
    return keys;
}

void addAll(QSet<QString>& set, const QStringList& paths)
{
    for (const QString& path : paths)
        set.insert(path);
}

void addCategory(bool bChosen, const QStringList& paths, QSet<QString>& include,
                 QSet<QString>& exclude)
{
    addAll(bChosen ? include : exclude, paths);
}

// One entry of a folder list as compared: a trailing separator does not make
// another folder.
QString withoutTrailingSeparator(QString entry)
{
    if (entry.endsWith(QLatin1Char('\\')) || entry.endsWith(QLatin1Char('/')))
        entry.chop(1);
    return entry;
}

QStringList comparableEntries(const QString& list)
{
    QStringList entries = list.split(QLatin1Char(';'));
    for (QString& entry : entries)
        entry = withoutTrailingSeparator(entry);
    return entries;
}

// The user's support folders that the patch lacks go in front of the
// patch's, so a folder the user added keeps being searched.
QString mergedSupportPaths(const QString& patchText, const QString& currentText)
{
    const QStringList patchEntries = comparableEntries(patchText);
    QString merged = patchText;
    for (const QString& entry : comparableEntries(currentText)) {
        if (!patchEntries.contains(entry))
            merged = entry + QLatin1Char(';') + merged;
    }
    return merged;
}

} // namespace

CTqProfilePatch::CTqProfilePatch(CTqSettingsImpl* pMain)
    : m_pMain(pMain)
{
}

// ------------------------------------------------------------ flat files

CTqProfilePatch::ReadResult CTqProfilePatch::ReadFlatChecked(const QString& file,
                                                             FlatSettings& settings)
{
    settings.clear();
    QFile device(file);
    if (file.isEmpty() || !device.exists())
        return ReadResult::Read;
    if (!device.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    QByteArray bytes = device.readAll();
    if (device.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    if (bytes.isEmpty())
        return ReadResult::Read;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return CTqSettingsImpl::ReadXmlFile(buffer, settings) ? ReadResult::Read
                                                          : ReadResult::Damaged;
}

CTqProfilePatch::FlatSettings CTqProfilePatch::ReadFlat(const QString& file)
{
    FlatSettings settings;
    ReadFlatChecked(file, settings);
    return settings;
}

bool CTqProfilePatch::WriteFlat(const QString& file, const FlatSettings& settings)
{
    if (file.isEmpty())
        return false;
    QSaveFile device(file);
    if (!device.open(QIODevice::WriteOnly))
        return false;
    if (!CTqSettingsImpl::WriteXmlFile(device, settings)) {
        device.cancelWriting();
        return false;
    }
    return device.commit();
}

// ------------------------------------------------------------ membership

bool CTqProfilePatch::FindKey(const QString& path, const QSet<QString>& keys) const
{
    if (keys.isEmpty())
        return false;
    const bool bTopLevelMode =
        m_pMain && m_pMain->Read<int>(CTqString(QStringLiteral("preferences_system")),
                                      CTqString(QStringLiteral("toplevelmode"))) != 0;
    if (path.startsWith(kMatrixToolbars) && !bTopLevelMode) {
        // Without top-level documents the tool matrix is one panel whose
        // toolbars are shown and hidden together: their visibility never
        // travels on its own.
        if (path.endsWith(kVisibleSuffix))
            return true;
        const int slash = path.indexOf(QLatin1Char('/'), kMatrixToolbars.size());
        if (slash >= 0 && keys.contains(path.left(slash)))
            return true;
    }
    return keys.contains(path);
}

// ------------------------------------------------------------ patches

void CTqProfilePatch::AddCategoryPaths(const CTqMigrationSettings& migration,
                                       QSet<QString>& include, QSet<QString>& exclude)
{
    QStringList drawingSupport = {
        QStringLiteral("files/drawings_paths"),     QStringLiteral("files/template_dwg_path"),
        QStringLiteral("files/xref_path"),          QStringLiteral("files/font_file_map"),
        QStringLiteral("files/wblock_path"),        QStringLiteral("files/linetypes_path"),
        QStringLiteral("files/multiline_style_path"), QStringLiteral("files/color_book_path")};
    // Print settings are a folder of their own only when they are kept as files.
    if (CTqPlotSettingsBase::defaultStorageType() == CTqPlotSettingsBase::kFolderStorage)
        drawingSupport << QStringLiteral("files/print_settings_path");
    addCategory(migration.GetDrawingSupportFolders(), drawingSupport, include, exclude);

    addCategory(migration.GetSystemFolders(),
                {QStringLiteral("files/custom_dictionary"), QStringLiteral("files/fonts_paths"),
                 QStringLiteral("files/help_file"), QStringLiteral("files/log_file_path"),
                 QStringLiteral("files/alt_tablet_menu_file"),
                 QStringLiteral("files/custom_icon_path"),
                 QStringLiteral("files/default_internet_url"),
                 QStringLiteral("files/drivers_path"),
                 QStringLiteral("files/smartnew_template_file"),
                 QStringLiteral("files/temp_path"), QStringLiteral("files/texture_map_path"),
                 QStringLiteral("files/tool_palette_path")},
                include, exclude);

    addCategory(migration.GetPrintStyles(),
                {QStringLiteral("files/page_setup_overrides_template_path"),
                 QStringLiteral("files/plot_log_file_path"),
                 QStringLiteral("files/plot_style_tables_path"),
                 QStringLiteral("files/post_script_prolog_file"),
                 QStringLiteral("files/print_file"),
                 QStringLiteral("files/print_spool_executable"),
                 QStringLiteral("files/print_spooler_path"),
                 QStringLiteral("files/printer_config_path"),
                 QStringLiteral("files/printer_desc_path"),
                 QStringLiteral("files/printer_style_sheet_path"), kSupportPaths},
                include, exclude);

    addCategory(migration.GetUserInterface(), {kWorkspaceName}, include, exclude);

    addAll(include, {QStringLiteral("cip/cipbuilds"), QStringLiteral("cip/cipconfirm"),
                     QStringLiteral("cip/cipguid")});
    // Folders of the new installation's own menus and aliases never come
    // from the old version.
    addAll(exclude, {QStringLiteral("files/alias_path"), QStringLiteral("files/menus_paths"),
                     QStringLiteral("files/enterprise_menu_file"),
                     QStringLiteral("files/menu_file"), QStringLiteral("files/workspace_path"),
                     QStringLiteral("files/vsta_templates"), QStringLiteral("files/plot_file")});
}

QSet<QString> CTqProfilePatch::HiddenMatrixToolbars() const
{
    QSet<QString> hidden;
    const QString group = kMatrixToolbars.left(kMatrixToolbars.size() - 1);
    if (!m_pMain || !m_pMain->HasGroup(CTqString(group)))
        return hidden;
    const CTqString visible(QStringLiteral("visible"));
    bool bAnyVisibleKey = false;
    for (const CTqString& name : m_pMain->GetGroups(CTqString(group))) {
        const QString toolbar = kMatrixToolbars + name.toQString();
        if (m_pMain->HasKey(CTqString(toolbar), visible)) {
            bAnyVisibleKey = true;
            if (m_pMain->Read<int>(CTqString(toolbar), visible) == 0)
                hidden.insert(toolbar);
        } else {
            hidden.insert(toolbar);
        }
    }
    // Toolbars that were never shown or hidden have no visibility to keep.
    if (!bAnyVisibleKey)
        hidden.clear();
    return hidden;
}

void CTqProfilePatch::CreatePatch(const QString& baseFile, const QString& patchFile,
                                  const CTqMigrationSettings* pMigration)
{
    if (!m_pMain)
        return;
    const FlatSettings current = ReadFlat(m_pMain->FileName());
    const FlatSettings base = ReadFlat(baseFile);

    QSet<QString> include;
    QSet<QString> exclude;
    if (pMigration)
        AddCategoryPaths(*pMigration, include, exclude);
    exclude.unite(HiddenMatrixToolbars());

    const bool bPreferences = !pMigration || pMigration->GetPreferencesAndSystemVariables();
    const bool bUserInterface = pMigration && pMigration->GetUserInterface();

    FlatSettings patch;
    for (auto it = current.constBegin(); it != current.constEnd(); ++it) {
        const QString& path = it.key();
        const bool bWindow = path.startsWith(QStringLiteral("window/"));
        if (bPreferences && FindKey(path, exclude))
            continue;
        if (pMigration && !pMigration->GetUserInterface() && bWindow)
            continue;
        if (!bPreferences && !((bUserInterface && bWindow) || FindKey(path, include)))
            continue;

        QVariant value = it.value();
        const bool bWorkspace = path.compare(kWorkspaceName, Qt::CaseInsensitive) == 0;
        if (path == kDisplayOptions) {
            value = QVariant(value.toLongLong());
        } else if (path == kWorkspaceName
                   && value.toString() == QStringLiteral("Classic Default")) {
            value = QVariant(QStringLiteral("Classic"));
        }
        // The workspace is always named anew: the new version must select it
        // even when its own profile names the same one.
        const QString section = base.contains(path) && !bWorkspace ? kChanged : kAdded;
        patch.insert(section + QLatin1Char('/') + path, value);
    }

    for (auto it = base.constBegin(); it != base.constEnd(); ++it) {
        const QString& path = it.key();
        if (current.contains(path))
            continue;
        if (path.startsWith(kMatrixToolbars)) {
            patch.insert(kRemoved + QLatin1Char('/') + path, QVariant(it.value().toInt()));
        } else if (path.startsWith(kWindowToolbars) && path.endsWith(kVisibleSuffix)) {
            // A toolbar the user closed has lost its key; it must stay closed.
            patch.insert(kChanged + QLatin1Char('/') + path, QVariant(false));
        }
    }

    if (!WriteFlat(patchFile, patch))
        qWarning("The profile patch \"%s\" could not be written.",
                 qPrintable(QDir::toNativeSeparators(patchFile)));
}

void CTqProfilePatch::ApplyPatch(const QString& patchFile)
{
    if (!m_pMain)
        return;
    const QString profileFile = m_pMain->FileName();
    FlatSettings current;
    const ReadResult result = ReadFlatChecked(profileFile, current);
    if (result != ReadResult::Read) {
        // Writing back what could be read would throw away the rest of the
        // user's settings; the profile keeps its file until it can be read.
        qWarning("The profile file \"%s\" is %s; the settings patch \"%s\" was not applied.",
                 qPrintable(QDir::toNativeSeparators(profileFile)),
                 result == ReadResult::Damaged ? "damaged" : "unreadable",
                 qPrintable(QDir::toNativeSeparators(patchFile)));
        return;
    }
    const FlatSettings patch = ReadFlat(patchFile);

    // A window layout without a version cannot be merged into another one:
    // the patch's layout replaces the current one as a whole.
    const bool bPatchesWindow = std::any_of(
        patch.keyBegin(), patch.keyEnd(),
        [](const QString& path) { return path.startsWith(QStringLiteral("changed/window")); });
    if (bPatchesWindow && !patch.contains(QStringLiteral("changed/window/version"))) {
        for (auto it = current.begin(); it != current.end();) {
            if (it.key().startsWith(QStringLiteral("window")))
                it = current.erase(it);
            else
                ++it;
        }
    }

    for (auto it = patch.constBegin(); it != patch.constEnd(); ++it) {
        if (it.key().startsWith(kRemoved))
            current.remove(it.key().mid(kRemoved.size() + 1));
    }

    for (auto it = patch.constBegin(); it != patch.constEnd(); ++it) {
        QString path;
        if (it.key().startsWith(kAdded))
            path = it.key().mid(kAdded.size() + 1);
        else if (it.key().startsWith(kChanged))
            path = it.key().mid(kChanged.size() + 1);
        else
            continue;
        auto found = current.find(path);
        if (path == kSupportPaths && found != current.end()) {
            found.value() = mergedSupportPaths(it.value().toString(), found.value().toString());
        } else {
            current.insert(path, it.value());
        }
    }

    // The help file belongs to the installed version, never to the old one.
    current.insert(kHelpFile, QString());

    if (!WriteFlat(profileFile, current))
        qWarning("The profile file \"%s\" could not be written.",
                 qPrintable(QDir::toNativeSeparators(profileFile)));
}

void CTqProfilePatch::Apply3PPatch(const QString& overrideFile)
{
    if (!m_pMain)
        return;
    const FlatSettings overrides = ReadFlat(overrideFile);
    for (auto it = overrides.constBegin(); it != overrides.constEnd(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('/'));
        if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
            continue;
        const CTqString group(parts[0]);
        const CTqString key(parts[1]);
        QVariant value = it.value();
        if (value.type() == QVariant::String && pathListKeys().contains(parts[1])) {
            const QString currentText = m_pMain->Read<QString>(group, key);
            if (!currentText.isEmpty()) {
                QString text = value.toString();
                const QStringList overrideEntries = text.split(QLatin1Char(';'));
                for (const QString& entry : currentText.split(QLatin1Char(';'))) {
                    if (!overrideEntries.contains(entry))
                        text += QLatin1Char(';') + entry;
                }
                value = QVariant(text);
            }
        }
        m_pMain->Write<QVariant>(group, key, value);
    }
}
