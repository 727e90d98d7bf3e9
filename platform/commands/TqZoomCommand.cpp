#include "TqZoomCommand.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdEdOtherInput.h>
#include <kit/OdEdPointTracker.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

OdString Text(const char* text)
{
    return OdString(QCoreApplication::translate("CTqZoomCommand", text));
}

// The options of the first request, in the order of their indices.
enum Option
{
    kAll,
    kExtents,
    kPrevious,
    kScale,
    kWindow,
    kFit,   // the extents, as a middle-button double click asks; not offered
};
const OdChar* const kOptions = L"All Extents Previous Scale Window Fit";

OdGePoint3d HeaderPoint(const OdDbDatabase* pDb, const OdChar* name)
{
    const OdResBufPtr pValue = pDb->headerValue(name);
    if (pValue->restype() == OdResBuf::kRtPoint2d) {
        const OdGePoint2d point = pValue->getPoint2d();
        return OdGePoint3d(point.x, point.y, 0.0);
    }
    return pValue->getPoint3d();
}

} // namespace

CTqZoomCommand::CTqZoomCommand() : CTqViewCommand(L"ZOOM") {}

void CTqZoomCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const OdDbViewportTableRecordPtr pRecord = ActiveRecord(pIO, pDb);
    for (;;) {
        OdGePoint3d corner;
        int option = -1;
        OdString typed;
        try {
            corner = pIO->getPoint(Text("Specify corner of window, enter a scale factor (nX or "
                                        "nXP), or [All/Extents/Previous/Scale/Window]:"),
                                   OdEd::kInpThrowEmpty | OdEd::kInpThrowOther, nullptr,
                                   kOptions);
        } catch (const OdEdKeyword& keyword) {
            option = keyword.keywordIndex();
        } catch (const OdEdOtherInput& other) {
            typed = other.string();
        } catch (const OdEdEmptyInput&) {
            return;
        }

        if (!typed.isEmpty()) {
            if (ZoomScale(pIO, pRecord.get(), typed))
                return;
            pIO->putError(
                Text("Requires a point, a scale factor (n, nX or nXP) or an option keyword."));
            continue;
        }
        switch (option) {
        case -1:
            ZoomWindow(pIO, pRecord.get(), corner);
            return;
        case kAll:
        case kExtents:
        case kFit:
            ZoomExtents(pDb, pRecord.get(), option == kAll);
            return;
        case kPrevious:
            if (!ShowPrevious(pRecord.get()))
                pIO->putString(Text("No previous view saved."));
            return;
        case kScale:
            AskScale(pIO, pRecord.get());
            return;
        case kWindow:
            try {
                corner = pIO->getPoint(Text("Specify first corner:"), OdEd::kInpThrowEmpty);
            } catch (const OdEdEmptyInput&) {
                return;
            }
            ZoomWindow(pIO, pRecord.get(), corner);
            return;
        default:
            return;
        }
    }
}

void CTqZoomCommand::ZoomWindow(OdDbUserIO* pIO, OdDbViewportTableRecord* pRecord,
                                const OdGePoint3d& first) const
{
    const OdSmartPtr<OdEdPointTracker> pFrame = pIO->createRectFrame(first);
    OdGePoint3d second;
    try {
        second = pIO->getPoint(Text("Specify opposite corner:"), OdEd::kInpThrowEmpty, nullptr,
                               OdString(), pFrame.get());
    } catch (const OdEdEmptyInput&) {
        return;
    }
    const View view = ViewOf(pRecord);
    const double width = std::fabs(second.x - first.x);
    const double height = std::max(std::fabs(second.y - first.y), width / view.aspect);
    if (!(height > 0.0)) {
        pIO->putError(Text("A window needs two different corners."));
        return;
    }
    Show(pRecord, OdGePoint2d((first.x + second.x) / 2.0, (first.y + second.y) / 2.0), height);
}

void CTqZoomCommand::ZoomExtents(OdDbDatabase* pDb, OdDbViewportTableRecord* pRecord,
                                 bool bWithLimits) const
{
    // Measured now, from the entities, and kept in EXTMIN and EXTMAX.
    pDb->updateExt();
    OdGeExtents3d box(HeaderPoint(pDb, L"EXTMIN"), HeaderPoint(pDb, L"EXTMAX"));
    if (bWithLimits || !box.isValidExtents()) {
        OdGeExtents3d limits;
        limits.comparingSet(HeaderPoint(pDb, L"LIMMIN"), HeaderPoint(pDb, L"LIMMAX"));
        box.addExt(limits);
    }
    ShowBox(pRecord, box);
}

bool CTqZoomCommand::ZoomScale(OdDbUserIO* pIO, OdDbViewportTableRecord* pRecord,
                               const OdString& text) const
{
    double factor = 0.0;
    try {
        factor = pIO->zoomScale(text);
    } catch (const OdError& error) {
        if (error.code() == eInvalidInput)
            return false;
        throw;
    }
    const View view = ViewOf(pRecord);
    Show(pRecord, view.center, view.height / factor);
    return true;
}

void CTqZoomCommand::AskScale(OdDbUserIO* pIO, OdDbViewportTableRecord* pRecord) const
{
    for (;;) {
        OdString text;
        try {
            text = pIO->getString(Text("Enter a scale factor (nX or nXP):"), OdEd::kInpThrowEmpty);
        } catch (const OdEdEmptyInput&) {
            return;
        }
        if (text.isEmpty() || ZoomScale(pIO, pRecord, text))
            return;
        pIO->putError(Text("Requires a scale factor (n, nX or nXP)."));
    }
}
