#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QFlags>

// One entry of the file-search cache: the name that was searched, the full
// path found (empty for a miss), whether it was found, and whether a miss was
// already reported. Assignment re-tests the file, so a cached hit whose file
// has gone since is copied as a miss; the copy constructor copies as is.
class TQ_EXPORT CTqResolvedFileData
{
public:
    enum class Flag
    {
        Found = 0x1,      // the search found the file
        Reported = 0x2,   // a miss the user was already told of
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    CTqResolvedFileData() = default;
    CTqResolvedFileData(const CTqString& requestedPath, const CTqString& resolvedPath,
                        Flags flags);
    CTqResolvedFileData(const CTqResolvedFileData& other) = default;
    CTqResolvedFileData& operator=(const CTqResolvedFileData& other);

    // Found, and the resolved file is still there.
    bool IsValid() const;

    const CTqString& RequestedPath() const { return m_requestedPath; }
    const CTqString& ResolvedPath() const { return m_resolvedPath; }
    bool IsFound() const { return m_bFound; }
    bool IsReported() const { return m_bReported; }
    void SetReported(bool bReported) { m_bReported = bReported; }

private:
    CTqString m_requestedPath;
    CTqString m_resolvedPath;
    bool m_bFound = false;
    bool m_bReported = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CTqResolvedFileData::Flags)
