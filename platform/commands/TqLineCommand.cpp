#include "TqLineCommand.h"

#include <kit/OdDbLine.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdRxObjectImpl.h>

#include <vector>

namespace {

// One line drawn by this run: its id and where it starts.
struct Segment
{
    OdDbObjectId id;
    OdGePoint3d start;
};

OdDbObjectId addLine(OdDbDatabase* pDb, const OdGePoint3d& from, const OdGePoint3d& to)
{
    const OdSmartPtr<OdDbLine> pLine = OdRxObjectImpl<OdDbLine>::createObject();
    pLine->setStartPoint(from);
    pLine->setEndPoint(to);
    return CTqDrawingCommand::AddEntity(pDb, pLine.get());
}

} // namespace

CTqLineCommand::CTqLineCommand()
    : CTqDrawingCommand(L"LINE")
{
}

void CTqLineCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    OdGePoint3d first;
    try {
        first = pIO->getPoint(L"Specify first point:", OdEd::kInpThrowEmpty);
    } catch (const OdEdEmptyInput&) {
        return;
    }
    OdGePoint3d last = first;
    std::vector<Segment> segments;
    for (;;) {
        // Close needs two points besides the one the line goes back to.
        const bool bCanClose = !segments.empty();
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
                addLine(pDb, last, first);
                pIO->setLASTPOINT(first);
                return;
            }
            if (segments.empty()) {
                pIO->putString(L"All segments already undone.");
                continue;
            }
            // The line goes; the next point starts where it started.
            last = segments.back().start;
            segments.back().id.safeOpenObject(OdDb::kForWrite)->erase();
            segments.pop_back();
            pIO->setLASTPOINT(last);
            continue;
        }
        segments.push_back({addLine(pDb, last, next), last});
        last = next;
    }
}
