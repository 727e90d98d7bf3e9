#include "TqResolvedFileData.h"

#include <QFile>

CTqResolvedFileData::CTqResolvedFileData(const CTqString& requestedPath,
                                         const CTqString& resolvedPath, Flags flags)
    : m_requestedPath(requestedPath),
      m_resolvedPath(resolvedPath),
      m_bFound(flags.testFlag(Flag::Found)),
      m_bReported(flags.testFlag(Flag::Reported))
{
}

CTqResolvedFileData& CTqResolvedFileData::operator=(const CTqResolvedFileData& other)
{
    if (this == &other)
        return *this;
    m_requestedPath = other.m_requestedPath;
    m_resolvedPath = other.m_resolvedPath;
    m_bReported = other.m_bReported;
    m_bFound = other.m_bFound && QFile::exists(other.m_resolvedPath.toQString());
    return *this;
}

bool CTqResolvedFileData::IsValid() const
{
    return m_bFound && QFile::exists(m_resolvedPath.toQString());
}
