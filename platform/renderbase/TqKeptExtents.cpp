#include "TqKeptExtents.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdRxObjectImpl.h>

// Told of every change of the watched database; any of them may move the
// extents, so each one forgets them.
class CTqKeptExtents::CWatcher : public OdDbDatabaseReactor
{
public:
    bool bKept = false;
    OdGeExtents2d extents;

    void objectAppended(const OdDbDatabase*, const OdDbObject*) override { bKept = false; }
    void objectUnAppended(const OdDbDatabase*, const OdDbObject*) override { bKept = false; }
    void objectReAppended(const OdDbDatabase*, const OdDbObject*) override { bKept = false; }
    void objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) override { bKept = false; }
    void objectModified(const OdDbDatabase*, const OdDbObject*) override { bKept = false; }
    void objectErased(const OdDbDatabase*, const OdDbObject*, bool) override { bKept = false; }
};

CTqKeptExtents::~CTqKeptExtents()
{
    if (m_pWatcher)
        m_pWatcher->bKept = false;
}

OdGeExtents2d CTqKeptExtents::Get(OdDbDatabase* pDatabase,
                                  const std::function<OdGeExtents2d()>& compute)
{
    if (!pDatabase)
        return compute();
    if (m_pWatched != pDatabase) {
        // The database watched before may be gone: it is left alone, and
        // its watcher stays idle there.
        if (m_pWatcher)
            m_pWatcher->bKept = false;
        OdSmartPtr<CWatcher> pWatcher = OdRxObjectImpl<CWatcher>::createObject();
        m_pWatcher = pWatcher.get();
        m_pReactor = pWatcher;
        pDatabase->addReactor(m_pWatcher);
        m_pWatched = pDatabase;
    }
    if (!m_pWatcher->bKept) {
        m_pWatcher->extents = compute();
        m_pWatcher->bKept = true;
    }
    return m_pWatcher->extents;
}
