#include "TqSnapGripCommand.h"

#include "TqEditSelection.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbUserIO.h>

#include <QCoreApplication>

#include <cmath>

namespace {

OdString Text(const char* text)
{
    return OdString(QCoreApplication::translate("CTqSnapGripCommand", text));
}

// Grips closer than this (drawing units) are the same grip.
constexpr double kSameGrip = 1e-9;

OdGePoint3d onCircle(const OdGePoint3d& center, double radius, double angle)
{
    return OdGePoint3d(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle),
                       center.z);
}

double angleTo(const OdGePoint3d& center, const OdGePoint3d& point)
{
    return std::atan2(point.y - center.y, point.x - center.x);
}

// The arc's midpoint angle, counter-clockwise from start to end.
double midAngle(const OdDbArc* pArc)
{
    double sweep = pArc->endAngle() - pArc->startAngle();
    while (sweep <= 0.0)
        sweep += 2.0 * M_PI;
    return pArc->startAngle() + sweep / 2.0;
}

} // namespace

CTqSnapGripCommand::CTqSnapGripCommand() : CTqDrawingCommand(L"SNAPGRIP", kUsePickset) {}

std::vector<OdGePoint3d> CTqSnapGripCommand::GripsOf(const OdDbEntity* pEntity)
{
    if (const OdDbLine* pLine = OdDbLine::cast(pEntity).get()) {
        const OdGePoint3d a = pLine->startPoint();
        const OdGePoint3d b = pLine->endPoint();
        return {a, b, OdGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2)};
    }
    if (const OdDbArc* pArc = OdDbArc::cast(pEntity).get()) {
        const OdGePoint3d c = pArc->center();
        const double r = pArc->radius();
        return {c, onCircle(c, r, pArc->startAngle()), onCircle(c, r, pArc->endAngle()),
                onCircle(c, r, midAngle(pArc))};
    }
    if (const OdDbCircle* pCircle = OdDbCircle::cast(pEntity).get()) {
        const OdGePoint3d c = pCircle->center();
        const double r = pCircle->radius();
        return {c, onCircle(c, r, 0.0), onCircle(c, r, M_PI / 2), onCircle(c, r, M_PI),
                onCircle(c, r, 3 * M_PI / 2)};
    }
    if (const OdDbPoint* pPoint = OdDbPoint::cast(pEntity).get())
        return {pPoint->position()};
    return {};
}

bool CTqSnapGripCommand::MoveGrip(OdDbEntity* pEntity, int index, const OdGePoint3d& point)
{
    if (OdDbLine* pLine = OdDbLine::cast(pEntity).get()) {
        const OdGePoint3d a = pLine->startPoint();
        const OdGePoint3d b = pLine->endPoint();
        switch (index) {
        case 0: pLine->setStartPoint(point); return true;
        case 1: pLine->setEndPoint(point); return true;
        case 2: {
            const OdGePoint3d mid((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
            const OdGeVector3d offset = point - mid;
            pLine->setStartPoint(a + offset);
            pLine->setEndPoint(b + offset);
            return true;
        }
        default: return false;
        }
    }
    if (OdDbArc* pArc = OdDbArc::cast(pEntity).get()) {
        switch (index) {
        case 0: pArc->setCenter(point); return true;
        case 1: pArc->setStartAngle(angleTo(pArc->center(), point)); return true;
        case 2: pArc->setEndAngle(angleTo(pArc->center(), point)); return true;
        case 3: pArc->setRadius(pArc->center().distanceTo(point)); return true;
        default: return false;
        }
    }
    if (OdDbCircle* pCircle = OdDbCircle::cast(pEntity).get()) {
        if (index == 0)
            pCircle->setCenter(point);
        else if (index >= 1 && index <= 4)
            pCircle->setRadius(pCircle->center().distanceTo(point));
        else
            return false;
        return true;
    }
    if (OdDbPoint* pPoint = OdDbPoint::cast(pEntity).get()) {
        if (index != 0)
            return false;
        pPoint->setPosition(point);
        return true;
    }
    return false;
}

void CTqSnapGripCommand::Run(OdDbUserIO* pIO, OdDbDatabase* /*pDb*/)
{
    const OdGePoint3d grip = pIO->getPoint(OdString());
    // The pickfirst set: the grips shown are its members'.
    const std::vector<OdDbObjectId> ids = CTqEditSelection::Ask(pIO, CTqEditSelection::Use::Change);
    OdDbObjectId owner;
    int index = -1;
    for (const OdDbObjectId& id : ids) {
        const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
        const std::vector<OdGePoint3d> grips = GripsOf(pEntity.get());
        for (size_t i = 0; i < grips.size() && index < 0; ++i) {
            if (grips[i].distanceTo(grip) <= kSameGrip) {
                owner = id;
                index = static_cast<int>(i);
            }
        }
        if (index >= 0)
            break;
    }
    if (index < 0) {
        pIO->putString(Text("This grip cannot be moved."));
        return;
    }
    const OdGePoint3d target = pIO->getPoint(Text("Specify stretch point:"),
                                             OdEd::kGptRubberBand);
    const OdDbEntityPtr pEntity = OdDbEntity::cast(owner.openObject(OdDb::kForWrite).get());
    if (pEntity.isNull() || !MoveGrip(pEntity.get(), index, target))
        pIO->putString(Text("This grip cannot be moved."));
}
