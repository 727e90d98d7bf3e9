#include "TqCircleCommand.h"

#include <kit/OdDbCircle.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdRxObjectImpl.h>

namespace {

constexpr const OdChar* kRadiusVariable = L"CIRCLERAD";

// A request's default as the prompt shows it: " <25.0000>".
OdString defaultPiece(OdDbDatabase* pDb, double value)
{
    return L" <" + CTqDrawingCommand::FormatDistance(pDb, value) + L">";
}

// A distance the user must give: Enter gives the default when there is
// one, and asks again when there is none.
double askDistance(OdDbUserIO* pIO, OdDbDatabase* pDb, const OdString& prompt,
                   const OdString& keywords, double defaultValue)
{
    const bool bHasDefault = defaultValue > 0.0;
    const OdString shown =
        prompt + (bHasDefault ? defaultPiece(pDb, defaultValue) : OdString()) + L":";
    const int options = OdEd::kGdsFromLastPoint | OdEd::kInpNonZero | OdEd::kInpNonNegative
                        | (bHasDefault ? 0 : OdEd::kInpThrowEmpty);
    for (;;) {
        try {
            return pIO->getDist(shown, options, defaultValue, keywords);
        } catch (const OdEdEmptyInput&) {
        }
    }
}

// The radius from the centre just given: typed, or shown by a point, or
// as a diameter. The default is the last circle's radius, when there was
// one.
double askRadius(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const double previous = CTqDrawingCommand::RealVariable(pDb, kRadiusVariable, 0.0);
    try {
        return askDistance(pIO, pDb, L"Specify radius of circle or [Diameter]", L"Diameter",
                           previous);
    } catch (const OdEdKeyword&) {
    }
    return askDistance(pIO, pDb, L"Specify diameter of circle", OdString(), 2.0 * previous) / 2.0;
}

} // namespace

CTqCircleCommand::CTqCircleCommand()
    : CTqDrawingCommand(L"CIRCLE")
{
}

void CTqCircleCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    OdGePoint3d center;
    double radius = 0.0;
    try {
        center = pIO->getPoint(L"Specify center point for circle or [3P/2P]:", 0, nullptr,
                               L"3P 2P");
        pIO->setLASTPOINT(center);
        radius = askRadius(pIO, pDb);
    } catch (const OdEdKeyword& keyword) {
        if (keyword.keywordIndex() == 1) {
            const OdGePoint3d a = pIO->getPoint(L"Specify first end point of circle's diameter:");
            const OdGePoint3d b = pIO->getPoint(L"Specify second end point of circle's diameter:",
                                                OdEd::kGptRubberBand);
            center = a + (b - a) * 0.5;
            radius = a.distanceTo(b) / 2.0;
        } else {
            const OdGePoint3d a = pIO->getPoint(L"Specify first point on circle:");
            const OdGePoint3d b = pIO->getPoint(L"Specify second point on circle:",
                                                OdEd::kGptRubberBand);
            for (;;) {
                const OdGePoint3d c = pIO->getPoint(L"Specify third point on circle:");
                if (CircleThrough(a, b, c, center, radius))
                    break;
                pIO->putString(L"The three points lie on one line: no circle passes through them.");
            }
        }
        if (radius <= 0.0) {
            pIO->putString(L"The points coincide: a circle needs a radius.");
            return;
        }
    }
    const OdSmartPtr<OdDbCircle> pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
    pCircle->setCenter(center);
    pCircle->setRadius(radius);
    AddEntity(pDb, pCircle.get());
    SetRealVariable(pDb, kRadiusVariable, radius);
}
