#pragma once

#include "TqString.h"

#include <memory>

// The description of one drawing file that its database holds: path, file
// type, the versions it was written in, whether it is read-only, and the
// advisory lock that keeps other sessions from editing the same drawing
// (CTqFileLockManager). A copy describes the same file; the lock belongs to
// the file, not to one description of it.
class CTqFileData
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

    // A description of path (may be empty: a drawing without a file yet), a
    // drawing, no versions, writable.
    static std::unique_ptr<CTqFileData> Create(const CTqString& path);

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

    // Takes (true) or releases (false) this session's lock on the file. False
    // when there is no file name, when the lock manager refuses (not
    // started, another session holds the file, the file cannot be opened),
    // or when releasing a lock this session does not hold.
    bool Lock(bool bLock);
    // Whether this session holds the lock on the file now.
    bool IsLocked() const;
    // Whether another session holds it.
    bool IsLockedByOther() const;

private:
    CTqString m_path;
    int m_fileType = kDrawing;
    int m_dwgVersion = 0;
    int m_nativeVersion = 0;
    bool m_bReadOnly = false;
};
