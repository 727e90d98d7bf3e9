#include "TqViewRecordLink.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>

#include <cmath>
#include <utility>

// Hears the changes of the watched record; what the link writes itself is
// no change to be told of.
class CTqViewRecordLink::CWatcher : public OdDbDatabaseReactor
{
public:
    OdDbObjectId recordId;
    std::function<void()> changed;
    bool bStoring = false;

    void objectModified(const OdDbDatabase*, const OdDbObject* pObject) override
    {
        if (!bStoring && changed && pObject->objectId() == recordId)
            changed();
    }
};

CTqViewRecordLink::CTqViewRecordLink(const OdDbObjectId& recordId, std::function<void()> changed)
    : m_pDatabase(recordId.database()), m_recordId(recordId)
{
    if (!m_pDatabase)
        return;
    m_pWatcher = OdRxObjectImpl<CWatcher>::createObject();
    m_pWatcher->recordId = recordId;
    m_pWatcher->changed = std::move(changed);
    m_pDatabase->addReactor(m_pWatcher.get());
}

CTqViewRecordLink::~CTqViewRecordLink()
{
    if (m_pWatcher)
        m_pDatabase->removeReactor(m_pWatcher.get());
}

bool CTqViewRecordLink::Apply(OdGsView& view) const
{
    const OdDbViewportTableRecordPtr pRecord =
        OdDbViewportTableRecord::cast(m_recordId.openObject().get());
    if (pRecord.isNull() || !(pRecord->height() > 0.0) || !std::isfinite(pRecord->height()))
        return false;
    const OdGePoint2d center = pRecord->centerPoint();
    view.setView(OdGePoint3d(center.x, center.y, 0.0), pRecord->height());
    return true;
}

void CTqViewRecordLink::Store(const OdGsView& view)
{
    const double height = view.fieldHeight();
    const double aspect = static_cast<double>(view.deviceWidth()) / view.deviceHeight();
    const OdGePoint3d& target = view.target();
    if (!m_pWatcher || !(height > 0.0) || !std::isfinite(height) || !std::isfinite(target.x)
        || !std::isfinite(target.y))
        return;
    const OdDbViewportTableRecordPtr pRecord =
        OdDbViewportTableRecord::cast(m_recordId.openObject(OdDb::kForWrite).get());
    if (pRecord.isNull())
        return;
    m_pWatcher->bStoring = true;
    pRecord->setShownView(OdGePoint2d(target.x, target.y), height, aspect);
    m_pWatcher->bStoring = false;
}
