#include "TqFileData.h"

#include "TqFileLockManager.h"

std::unique_ptr<CTqFileData> CTqFileData::Create(const CTqString& path)
{
    return std::make_unique<CTqFileData>(path);
}

CTqFileData::CTqFileData(const CTqString& path) : m_path(path) {}

bool CTqFileData::Lock(bool bLock)
{
    if (m_path.isEmpty())
        return false;
    CTqFileLockManager* pManager = CTqFileLockManager::Instance();
    return bLock ? pManager->Lock(m_path.toQString()) : pManager->Unlock(m_path.toQString());
}

bool CTqFileData::IsLocked() const
{
    return !m_path.isEmpty() && CTqFileLockManager::Instance()->IsLockedHere(m_path.toQString());
}

bool CTqFileData::IsLockedByOther() const
{
    return !m_path.isEmpty()
           && CTqFileLockManager::Instance()->IsLockedByOther(m_path.toQString());
}
