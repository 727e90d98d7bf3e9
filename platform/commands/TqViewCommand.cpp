#include "TqViewCommand.h"

#include "TqViewHistory.h"

#include <kit/OdAbstractViewPE.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdError.h>
#include <kit/OdGsView.h>

#include <QCoreApplication>

#include <cmath>

namespace {

OdString Text(const char* text)
{
    return OdString(QCoreApplication::translate("CTqViewCommand", text));
}

void Remember(OdDbViewportTableRecord* pRecord)
{
    CTqViewHistory::Of(pRecord, true)->Push({pRecord->centerPoint(), pRecord->height()});
}

} // namespace

CTqViewCommand::CTqViewCommand(const OdChar* name) : CTqDrawingCommand(name, kTransparent) {}

OdDbViewportTableRecordPtr CTqViewCommand::ActiveRecord(OdDbUserIO* pIO, OdDbDatabase* pDb) const
{
    OdString refusal;
    OdDbViewportTableRecordPtr pRecord;
    if (pDb->getActiveLayoutBTRId() != pDb->getModelSpaceId()) {
        // A sheet's view has no record of its own yet.
        refusal = Text("%1 works in model space only.");
    } else {
        pRecord = OdDbViewportTableRecord::cast(
            pDb->getActiveViewportId().openObject(OdDb::kForWrite).get());
        if (pRecord.isNull())
            refusal = Text("The drawing has no active viewport for %1 to change.");
    }
    if (!refusal.isEmpty()) {
        refusal = OdString(refusal.toQString().arg(localName().toQString()));
        pIO->putError(refusal);
        throw OdError(eNotApplicable, refusal);
    }
    return pRecord;
}

CTqViewCommand::View CTqViewCommand::ViewOf(const OdDbViewportTableRecord* pRecord)
{
    View view;
    view.center = pRecord->centerPoint();
    view.height = pRecord->height();
    view.aspect = pRecord->aspectRatio() > 0.0 ? pRecord->aspectRatio() : 1.0;
    return view;
}

void CTqViewCommand::Show(OdDbViewportTableRecord* pRecord, const OdGePoint2d& center,
                          double height)
{
    if (!(height > 0.0) || !std::isfinite(height) || !std::isfinite(center.x)
        || !std::isfinite(center.y))
        throw OdError(eInvalidInput, OdString(L"a view of no size cannot be shown"));
    Remember(pRecord);
    pRecord->setCenterPoint(center);
    pRecord->setHeight(height);
}

void CTqViewCommand::ShowBox(OdDbViewportTableRecord* pRecord, const OdGeExtents3d& box)
{
    const OdAbstractViewPEPtr pView = OdAbstractViewPE::cast(pRecord);
    if (pView.isNull())
        throw OdError(eNotApplicable, OdString(L"the viewport record has no view protocol"));
    if (!box.isValidExtents())
        throw OdError(eInvalidExtents, OdString(L"no box to show"));
    Remember(pRecord);
    pView->zoomExtents(pRecord, &box, OdGsView::kExtentsMargin);
}

bool CTqViewCommand::ShowPrevious(OdDbViewportTableRecord* pRecord)
{
    const OdSmartPtr<CTqViewHistory> pHistory = CTqViewHistory::Of(pRecord, false);
    CTqViewHistory::View previous;
    if (pHistory.isNull() || !pHistory->Pop(previous))
        return false;
    pRecord->setCenterPoint(previous.center);
    pRecord->setHeight(previous.height);
    return true;
}
