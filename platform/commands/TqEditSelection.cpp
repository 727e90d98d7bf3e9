#include "TqEditSelection.h"

#include "TqDrawingCommand.h"

#include <kit/OdDbEntity.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbSelectionSet.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdGeMatrix3d.h>

#include <QCoreApplication>

#include <map>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqEditSelection", text);
}

// Whether the layer is locked, each layer opened once however many of the
// selected entities lie on it.
class LockedLayers
{
public:
    bool IsLocked(const OdDbObjectId& layerId)
    {
        const auto found = m_known.find(layerId);
        if (found != m_known.end())
            return found->second;
        const OdDbLayerTableRecordPtr pLayer =
            OdDbLayerTableRecord::cast(layerId.openObject().get());
        const bool bLocked = !pLayer.isNull() && pLayer->isLocked();
        m_known.emplace(layerId, bLocked);
        return bLocked;
    }

private:
    std::map<OdDbObjectId, bool> m_known;
};

} // namespace

std::vector<OdDbObjectId> CTqEditSelection::Ask(OdDbUserIO* pIO, Use use)
{
    const OdDbSelectionSetPtr pSet = pIO->select(OdString(tr("Select objects:")));
    std::vector<OdDbObjectId> ids;
    if (pSet.isNull())
        return ids;
    ids.reserve(pSet->numEntities());
    LockedLayers layers;
    int nLocked = 0;
    for (const OdDbObjectId& id : pSet->objectIdArray()) {
        const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
        if (pEntity.isNull())
            continue;
        if (use == Use::Change && layers.IsLocked(pEntity->layerId())) {
            ++nLocked;
            continue;
        }
        ids.push_back(id);
    }
    if (nLocked == 1)
        CTqDrawingCommand::PutLine(pIO, OdString(tr("1 was on a locked layer.")));
    else if (nLocked > 1)
        CTqDrawingCommand::PutLine(
            pIO, OdString(tr("%1 were on a locked layer.").arg(nLocked)));
    return ids;
}

int CTqEditSelection::TransformAll(const std::vector<OdDbObjectId>& ids,
                                   const OdGeMatrix3d& xform)
{
    int nUnchanged = 0;
    for (const OdDbObjectId& id : ids) {
        const OdDbEntityPtr pEntity = OdDbEntity::cast(id.safeOpenObject(OdDb::kForWrite).get());
        if (pEntity.isNull() || pEntity->transformBy(xform) != eOk)
            ++nUnchanged;
    }
    return nUnchanged;
}

void CTqEditSelection::ReportUnchanged(OdDbUserIO* pIO, int count)
{
    if (count == 1)
        CTqDrawingCommand::PutLine(
            pIO, OdString(tr("1 object cannot be transformed and was left as it was.")));
    else if (count > 1)
        CTqDrawingCommand::PutLine(
            pIO, OdString(tr("%1 objects cannot be transformed and were left as they were.")
                              .arg(count)));
}
