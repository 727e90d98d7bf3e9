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

CTqString CTqFileData::GetAutoName()
{
    static int s_nNext = 0;
    return CTqString(QStringLiteral("Drawing%1.dwg").arg(++s_nNext));
}

void CTqFileData::SetProperty(const CTqString& name, const CTqString& value)
{
    m_properties[name] = value;
}

CTqString CTqFileData::GetProperty(const CTqString& name) const
{
    const auto found = m_properties.find(name);
    return found == m_properties.end() ? CTqString() : found->second;
}
