#pragma once

#include <kit/TqExport.h>

#include <kit/OdBinaryData.h>
#include <kit/OdTypes.h>

#include <QString>

#include <deque>
#include <functional>
#include <memory>

class QIODevice;
class QTemporaryFile;

// The spill file of an undo controller: records end to end, oldest first,
// each written as its bytes followed by its length (32-bit, little-endian),
// so that reading can go backwards from the end. The file holds only the
// records spilled and not yet loaded back; it is deleted with the dumper.
class TQ_EXPORT CTqUndoDiskDumper
{
public:
    enum Mode
    {
        kWrite = 0,
        kRead = 1,
    };
    // Writes size bytes to the device; true when all of them were written.
    using WriteFunction = std::function<bool(QIODevice& device, const char* data, qint64 size)>;

    CTqUndoDiskDumper();
    ~CTqUndoDiskDumper();
    CTqUndoDiskDumper(const CTqUndoDiskDumper&) = delete;
    CTqUndoDiskDumper& operator=(const CTqUndoDiskDumper&) = delete;

    // Most memory one load may bring back, each record counted as
    // recordMemory(length). A load brings back at least one record even
    // past the limit, so no record is stranded in the file.
    void SetLoadingLimit(OdUInt32 limit) { m_nLoadingLimit = limit; }
    // The folder of the file made next; empty (the default) is the current
    // profile's temporary folder.
    void SetFolder(const QString& folder) { m_folder = folder; }
    // Replaces the writing of the file (a test makes a full disk with it).
    void SetWriteFunction(WriteFunction write) { m_write = std::move(write); }

    // Opens the file, making it first when there is none; in read mode
    // loads records from its end up to the loading limit and cuts them off
    // the file. False when the file cannot be made or opened.
    bool Begin(Mode mode);
    // In write mode appends the waiting records; when they cannot all be
    // written the file is cut back to what it held before and the waiting
    // records are handed back as never taken (false). Closes the file.
    bool End();
    void PushRecord(const OdBinaryData& record);
    // The oldest loaded record; an empty record when none is loaded.
    OdBinaryData PopRecord();
    bool IsEmpty() const { return m_nCount == 0; }
    bool HasLoadedRecords() const { return !m_records.empty(); }
    // Deletes the file and forgets every record.
    void Clear();
    static OdUInt32 recordMemory(OdUInt32 length) { return length + 40; }
    bool CreateDumpFile();

    // The file's path; empty before the first spill and after Clear.
    QString FileName() const;
    OdUInt32 Count() const { return m_nCount; }

private:
    void Load();
    QString TemplateName() const;

    std::unique_ptr<QTemporaryFile> m_pFile;
    std::deque<OdBinaryData> m_records;
    Mode m_mode = kWrite;
    OdUInt32 m_nCount = 0;
    OdUInt32 m_nLoadingLimit = 0x05FFFFFF;
    QString m_folder;
    WriteFunction m_write;
};
