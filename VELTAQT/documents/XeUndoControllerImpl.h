#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDbUndoReactor.h>

#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>

// An unlimited in-memory undo controller whose records can be written to a
// folder as numbered files (1.und oldest, each file one record) and read
// back, so that undo can outlive the controller.
class TQ_EXPORT CXeUndoControllerImpl : public CTqUndoController, public CTqDbUndoReactor
{
    ODRX_DECLARE_MEMBERS(CXeUndoControllerImpl);

public:
    void pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options) override;
    bool hasData() const override;
    OdUInt32 popData(OdStreamBuf* pStream) override;
    // This controller offers no walk of its records: null.
    OdRxIteratorPtr newRecordStackIterator() const override;
    void clearData() override;
    // Replaces folder with one file per record (Store); a failure is told
    // on the command line.
    void StoreData(const CTqString& folder, CTqDatabase* pDatabase) override;
    // Appends the records of folder's files as the newest, stopping at the
    // first number missing.
    void LoadData(const CTqString& folder, CTqDatabase* pDatabase) override;
    const OdBinaryData& GetRecordData(OdUInt32 index) const override;
    OdUInt32 GetRecordCount() const override;

    // Whether StoreData may delete folder with everything in it: not an
    // empty or relative path, a file-system root or the home folder.
    static bool IsReplaceableFolder(const QString& folder);

    // Replaces folder with one file per record. The records are written to a
    // new sibling folder that takes folder's place only when every file was
    // written whole, so folder holds a complete history at every moment: the
    // old one until the switch, the new one after it. False with *pError
    // saying why when nothing was replaced; a folder that is not a safe one
    // to replace (see IsReplaceableFolder) is refused.
    bool Store(const QString& folder, QString* pError) const;

    // The file operations Store runs through. The program uses the file
    // system; a test puts in operations that fail as a full disk or a busy
    // folder does. An empty member restores the file system's.
    struct FileOperations
    {
        // Makes path holding exactly bytes; false with error set otherwise.
        std::function<bool(const QString& path, const QByteArray& bytes, QString& error)> write;
        // Moves a folder to a name that does not exist yet.
        std::function<bool(const QString& from, const QString& to)> rename;
    };
    static void SetFileOperations(FileOperations operations);

private:
    std::deque<OdBinaryData> m_records;
};
