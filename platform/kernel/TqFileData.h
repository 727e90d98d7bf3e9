#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QVariantMap>

#include <map>
#include <memory>

// The description of one drawing file that its database holds: path, file
// type, the versions it was written in, whether it is read-only, and the
// advisory lock that keeps other sessions from editing the same drawing
// (CTqFileLockManager). A copy describes the same file; the lock belongs to
// the file, not to one description of it.
class TQ_EXPORT CTqFileData
{
public:
    enum FileType
    {
        kDrawing = 0,
        kDxf = 1,
        kBinaryDxf = 2,
        kNative = 3,
        kDwf = 4,
        kTemplate = 5,
        kShp = 6,
        kStandards = 7,
        kCollada = 8,
    };

    // The version of a file in the program's native format.
    using VyrVersion = int;

    // A description of path (may be empty: a drawing without a file yet), a
    // drawing, no versions, writable.
    static std::unique_ptr<CTqFileData> Create(const CTqString& path);
    // The name of the next drawing made without a name in this session:
    // "Drawing1.dwg", "Drawing2.dwg" ...
    static CTqString GetAutoName();

    explicit CTqFileData(const CTqString& path = CTqString());
    CTqFileData(const CTqFileData& other) = default;
    CTqFileData& operator=(const CTqFileData& other) = default;

    CTqString GetFileName() const { return m_path; }
    void SetFileName(const CTqString& path) { m_path = path; }
    int GetFileType() const { return m_fileType; }
    void SetFileType(int fileType) { m_fileType = fileType; }
    int GetDwgVersion() const { return m_dwgVersion; }
    void SetDwgVersion(int version) { m_dwgVersion = version; }
    int GetNativeVersion() const { return m_nativeVersion; }
    void SetNativeVersion(int version) { m_nativeVersion = version; }
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool bReadOnly) { m_bReadOnly = bReadOnly; }
    // A drawing kept in cloud storage, with the storage's description of
    // it (the entry "file" holds the cloud file's fields, "_id" among them).
    bool IsCloudFile() const { return m_bCloudFile; }
    void SetCloudFile(bool bCloud) { m_bCloudFile = bCloud; }
    const QVariantMap& GetCloudMetadata() const { return m_cloudMetadata; }
    void SetCloudMetadata(const QVariantMap& metadata) { m_cloudMetadata = metadata; }

    // Takes (true) or releases (false) this session's lock on the file. False
    // when there is no file name, when the lock manager refuses (not
    // started, another session holds the file, the file cannot be opened),
    // or when releasing a lock this session does not hold.
    bool Lock(bool bLock);
    // Whether this session holds the lock on the file now.
    bool IsLocked() const;
    // Whether another session holds it.
    bool IsLockedByOther() const;

    // Named facts about the file ("placeholder": the drawing stands in for
    // one not at hand); empty when not set.
    void SetProperty(const CTqString& name, const CTqString& value);
    CTqString GetProperty(const CTqString& name) const;

private:
    CTqString m_path;
    int m_fileType = kDrawing;
    int m_dwgVersion = 0;
    int m_nativeVersion = 0;
    bool m_bReadOnly = false;
    bool m_bCloudFile = false;
    QVariantMap m_cloudMetadata;
    std::map<CTqString, CTqString> m_properties;
};
