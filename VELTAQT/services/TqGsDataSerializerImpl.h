#pragma once

#include <kit/TqExport.h>

#include "TqGsModelDataCleanerOnTimer.h"

#include <kernel/TqGsDataSerializer.h>

#include <QString>

#include <map>
#include <memory>

class QTemporaryFile;

// Puts the graphics cache of a drawing that stops being active into a
// temporary file of the profile's temporary folder and reads it back when
// the drawing is activated again. A document has at most one file; the file
// goes when its entry goes. Does nothing until init, which also removes
// the files earlier runs left behind. GUI thread only.
class TQ_EXPORT CTqGsDataSerializerImpl : public CTqGsDataSerializer
{
public:
    CTqGsDataSerializerImpl();
    ~CTqGsDataSerializerImpl() override;

    // Chooses the folder and the file-name prefix, deletes the leftovers of
    // earlier runs there and switches the swap on; the swap stays off when
    // the current profile names no temporary folder.
    void init();
    bool IsEnabled() const { return m_bEnabled; }

    void Serialize(CTqDocument* pDocument) override;
    void Deserialize(CTqDocument* pDocument) override;
    bool IsSerialized(CTqDocument* pDocument) const override;

    // The document's model lets go of what it put on disk.
    void CleanUpSerializedData(CTqDocument* pDocument);
    // Drops the document's graphics so that they are built again, and has
    // its active view refreshed.
    void RecalculateGsData(CTqDocument* pDocument);

    CTqGsModelDataCleanerOnTimer* getGsModelDataCleanerOnTimer() { return &m_cleaner; }

    // The file of the document's cache; empty while it has none.
    QString FileNameOf(CTqDocument* pDocument) const;
    // The folder (with its separator) and the prefix of the files; empty
    // until init.
    const QString& Folder() const { return m_folder; }
    const QString& Prefix() const { return m_prefix; }

private:
    std::map<CTqDocument*, std::shared_ptr<QTemporaryFile>> m_files;   // caches on disk
    CTqGsModelDataCleanerOnTimer m_cleaner;
    bool m_bEnabled = false;
    QString m_prefix;   // the application name's first four characters and "filedump"
    QString m_folder;   // ends with the separator
};
