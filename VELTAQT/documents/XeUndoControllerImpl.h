#pragma once

#include <kernel/TqDatabase.h>
#include <kernel/TqDbUndoReactor.h>

#include <QString>

#include <deque>

// An unlimited in-memory undo controller whose records can be written to a
// folder as numbered files (1.und oldest, each file one record) and read
// back, so that undo can outlive the controller.
class CXeUndoControllerImpl : public CTqUndoController, public CTqDbUndoReactor
{
    ODRX_DECLARE_MEMBERS(CXeUndoControllerImpl);

public:
    void pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options) override;
    bool hasData() const override;
    OdUInt32 popData(OdStreamBuf* pStream) override;
    // This controller offers no walk of its records: null.
    OdRxIteratorPtr newRecordStackIterator() const override;
    void clearData() override;
    // Replaces folder with one file per record. A folder that is not a safe
    // one to replace (see IsReplaceableFolder) is left alone and nothing is
    // written; so is everything when folder cannot be made.
    void StoreData(const CTqString& folder, CTqDatabase* pDatabase) override;
    // Appends the records of folder's files as the newest, stopping at the
    // first number missing.
    void LoadData(const CTqString& folder, CTqDatabase* pDatabase) override;
    const OdBinaryData& GetRecordData(OdUInt32 index) const override;
    OdUInt32 GetRecordCount() const override;

    // Whether StoreData may delete folder with everything in it: not an
    // empty or relative path, a file-system root or the home folder.
    static bool IsReplaceableFolder(const QString& folder);

private:
    std::deque<OdBinaryData> m_records;
};
