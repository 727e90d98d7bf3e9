#include "TqPanCommand.h"

#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>

#include <QCoreApplication>

namespace {

OdString Text(const char* text)
{
    return OdString(QCoreApplication::translate("CTqPanCommand", text));
}

} // namespace

CTqPanCommand::CTqPanCommand(const OdChar* name) : CTqViewCommand(name) {}

void CTqPanCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const OdDbViewportTableRecordPtr pRecord = ActiveRecord(pIO, pDb);
    OdGePoint3d base;
    try {
        base = pIO->getPoint(Text("Specify base point or displacement:"), OdEd::kInpThrowEmpty);
    } catch (const OdEdEmptyInput&) {
        return;
    }
    OdGeVector3d displacement;
    try {
        const OdGePoint3d second =
            pIO->getPoint(Text("Specify second point:"),
                          OdEd::kInpThrowEmpty | OdEd::kGptRubberBand);
        displacement = second - base;
    } catch (const OdEdEmptyInput&) {
        displacement = base.asVector();
    }
    if (displacement.x == 0.0 && displacement.y == 0.0)
        return;
    // The drawing moves by the displacement: the view's centre the other way.
    const View view = ViewOf(pRecord.get());
    Show(pRecord.get(),
         OdGePoint2d(view.center.x - displacement.x, view.center.y - displacement.y), view.height);
}
