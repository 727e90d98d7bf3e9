#include "TqPlineCommand.h"

#include <kit/OdDbPolyline.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdRxObjectImpl.h>

CTqPlineCommand::CTqPlineCommand()
    : CTqDrawingCommand(L"PLINE")
{
}

void CTqPlineCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    OdGePoint3d start;
    try {
        start = pIO->getPoint(L"Specify start point:", OdEd::kInpThrowEmpty);
    } catch (const OdEdEmptyInput&) {
        return;
    }
    const double width = RealVariable(pDb, L"PLINEWID", 0.0);
    pIO->putString(L"Current line-width is " + FormatDistance(pDb, width));

    // The polyline is drawn from its second point on, so the view shows
    // it grow; until then only its start is known.
    OdDbObjectId polylineId;
    const auto open = [&polylineId] {
        return OdDbPolyline::cast(polylineId.safeOpenObject(OdDb::kForWrite));
    };
    for (;;) {
        const unsigned int nVertices = polylineId.isNull() ? 1 : open()->numVerts();
        const bool bCanClose = nVertices >= 2;
        OdGePoint3d next;
        try {
            next = pIO->getPoint(bCanClose ? L"Specify next point or [Close/Undo]:"
                                           : L"Specify next point or [Undo]:",
                                 OdEd::kInpThrowEmpty | OdEd::kGptRubberBand, nullptr,
                                 bCanClose ? L"Close Undo" : L"Undo");
        } catch (const OdEdEmptyInput&) {
            return;
        } catch (const OdEdKeyword& keyword) {
            if (bCanClose && keyword.keywordIndex() == 0) {
                open()->setClosed(true);
                return;
            }
            if (polylineId.isNull()) {
                pIO->putString(L"All segments already undone.");
                continue;
            }
            OdDbPolylinePtr pPolyline = open();
            if (pPolyline->numVerts() <= 2) {
                pPolyline->erase();
                polylineId = OdDbObjectId();
                pIO->setLASTPOINT(start);
            } else {
                pPolyline->removeVertexAt(pPolyline->numVerts() - 1);
                OdGePoint3d last;
                pPolyline->getPointAt(pPolyline->numVerts() - 1, last);
                pIO->setLASTPOINT(last);
            }
            continue;
        }
        const OdGePoint2d vertex(next.x, next.y);
        if (polylineId.isNull()) {
            const OdDbPolylinePtr pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
            pPolyline->setElevation(start.z);
            pPolyline->addVertexAt(0, OdGePoint2d(start.x, start.y));
            pPolyline->addVertexAt(1, vertex);
            pPolyline->setConstantWidth(width);
            polylineId = AddEntity(pDb, pPolyline.get());
        } else {
            OdDbPolylinePtr pPolyline = open();
            pPolyline->addVertexAt(pPolyline->numVerts(), vertex);
        }
    }
}
