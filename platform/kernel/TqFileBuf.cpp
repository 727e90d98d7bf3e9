#include "TqFileBuf.h"

#include "TqFileLockManager.h"

#include <kit/OdRxClassMacros.h>

#include <QFileInfo>

ODRX_DEFINE_MEMBERS(CTqFileBuf, OdFileBuf)

bool CTqFileBuf::Open(const OdString& name, OdUInt32 accessMode,
                      Oda::FileCreationDisposition creationDisposition,
                      Oda::FileShareMode shareMode)
{
    close();
    m_nOpenAccess = 0;
    m_bLockRefused = false;
    const QString path = name.toQString();
    if (shareMode != Oda::kShareDenyNo && QFileInfo(path).isFile())
        m_bLockRefused = CTqFileLockManager::Instance()->IsLockedByOther(path);
    // The other session is editing the drawing: what it saves would overwrite
    // ours, or ours its.
    if (m_bLockRefused && (accessMode & Oda::kFileWrite))
        return false;
    if (!open(name, accessMode, shareMode, creationDisposition))
        return false;
    m_nOpenAccess = accessMode;
    return true;
}
