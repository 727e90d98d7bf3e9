#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqModule.h>
#include <kernel/TqRecentFiles.h>
#include <kernel/TqString.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CTqSettingsImpl;
class OdDbDatabase;

// The application-wide list of recently used drawings, most recent first,
// in native separators. The fixed profile holds it as a static run-time
// object, loads and saves it with its settings, and registers it as editor
// reactor, so every saved drawing comes to the front of the list. Pinned
// flags stay in the kernel's process-wide map (CTqPinnedFiles); the list
// takes a copy, changes it and hands it back whole. Abstract on its own:
// it is made as OdStaticRxObject<CTqRecentFilesImpl>, never counted away.
class TQ_EXPORT CTqRecentFilesImpl : public CTqRecentFiles,
                           public CTqDocumentManagerReactor,
                           public CTqEditorReactor
{
public:
    // Whether a database belongs to an open document of the program.
    using DocumentFinder = std::function<bool(OdDbDatabase* pDb)>;
    // The current profile's temporary-file extension, without the dot.
    using TempExtensionSource = std::function<QString()>;

    CTqRecentFilesImpl();

    static CTqString RecentFilesGroupName();
    static CTqString PinnedGroupName();
    static CTqString RecentFileName(int n);   // n from 1

    void Clear() override;
    void Add(const CTqString& path) override;
    void Remove(const CTqString& path) override;
    std::vector<CTqString> GetFileNames() override;

    // Replaces the list and the kernel's pinned flags by the stored ones,
    // all of them: no limit, existence or duplicate test.
    void Load(CTqSettingsImpl* pSettings);
    // Writes the list and a flag for every entry, after dropping the stored
    // groups, so entries removed since the last save disappear.
    void Save(CTqSettingsImpl* pSettings);

    // A saved drawing of an open document comes to the front, unless it is
    // one of the program's temporary saves.
    void saveComplete(OdDbDatabase* pDb, const OdString& actualName) override;

    // Seams for the document manager's finder and the temporary-file
    // extension: without a finder only the active document's database counts;
    // without a source the open-and-save preferences' default extension
    // applies.
    void SetDocumentFinder(DocumentFinder finder);
    void SetTempExtensionSource(TempExtensionSource source);

private:
    bool HasDocument(OdDbDatabase* pDb) const;
    QString TempExtension() const;

    QStringList m_files;
    DocumentFinder m_findDocument;
    TempExtensionSource m_tempExtension;
};
