#include "TqListCommand.h"

#include "TqDistCommand.h"
#include "TqEditSelection.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbSymbolTableRecord.h>
#include <kit/OdDbText.h>
#include <kit/OdDbUserIO.h>
#include <kit/OdRxClass.h>

#include <QCoreApplication>

#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqListCommand", text);
}

// Geometry lines sit under the entity's first line.
constexpr const char* kIndent = "    ";

// Writes the lines of one entity.
class EntityLines
{
public:
    EntityLines(OdDbUserIO* pIO, OdDbDatabase* pDb) : m_pIO(pIO), m_pDb(pDb) {}

    void Line(const QString& text) const
    {
        CTqDrawingCommand::PutLine(m_pIO, OdString(QLatin1String(kIndent) + text));
    }
    QString Distance(double value) const
    {
        return CTqDrawingCommand::FormatDistance(m_pDb, value).toQString();
    }
    QString Point(const OdGePoint3d& point) const
    {
        return CTqDrawingCommand::FormatPoint(m_pDb, point).toQString();
    }
    QString Angle(double radians) const
    {
        return CTqDrawingCommand::FormatAngle(m_pDb, radians).toQString();
    }
    // An area in square drawing units, as decimals to the drawing's
    // precision: feet and inches do not square.
    QString Area(double value) const
    {
        const OdResBufPtr pPrecision = CTqDrawingCommand::Variable(m_pDb, L"LUPREC");
        return QString::number(value, 'f', pPrecision.isNull() ? 4 : pPrecision->getInt16());
    }
    OdDbDatabase* Db() const { return m_pDb; }

private:
    OdDbUserIO* m_pIO;
    OdDbDatabase* m_pDb;
};

// A number without a unit (a bulge, a width factor).
QString plain(double value)
{
    return QString::number(value, 'f', 4);
}

// Where the entity lies: model space, paper space or the block it is in.
QString spaceOf(const OdDbEntity* pEntity, OdDbDatabase* pDb)
{
    const OdDbObjectId ownerId = pEntity->ownerId();
    if (ownerId == pDb->getModelSpaceId())
        return tr("Model space");
    const OdDbBlockTableRecordPtr pOwner =
        OdDbBlockTableRecord::cast(ownerId.openObject().get());
    if (pOwner.isNull())
        return tr("none");
    if (pOwner->isLayout())
        return tr("Paper space");
    return tr("Block \"%1\"").arg(pOwner->getName().toQString());
}

void listLine(const EntityLines& out, const OdDbLine* pLine)
{
    const OdGePoint3d from = pLine->startPoint();
    const OdGePoint3d to = pLine->endPoint();
    const OdGeVector3d delta = to - from;
    out.Line(tr("from point = %1").arg(out.Point(from)));
    out.Line(tr("to point = %1").arg(out.Point(to)));
    out.Line(tr("Length = %1, Angle in XY Plane = %2")
                 .arg(out.Distance(delta.length()),
                      out.Angle(CTqDistCommand::AngleInXYPlane(delta))));
    out.Line(CTqDistCommand::DeltaLine(out.Db(), delta).toQString());
}

void listCircle(const EntityLines& out, const OdDbCircle* pCircle)
{
    const double radius = pCircle->radius();
    out.Line(tr("center point = %1").arg(out.Point(pCircle->center())));
    out.Line(tr("radius = %1").arg(out.Distance(radius)));
    out.Line(tr("circumference = %1").arg(out.Distance(2.0 * M_PI * radius)));
    out.Line(tr("area = %1").arg(out.Area(M_PI * radius * radius)));
}

void listArc(const EntityLines& out, const OdDbArc* pArc)
{
    const double radius = pArc->radius();
    double sweep = std::fmod(pArc->endAngle() - pArc->startAngle(), 2.0 * M_PI);
    if (sweep <= 0.0)
        sweep += 2.0 * M_PI;
    out.Line(tr("center point = %1").arg(out.Point(pArc->center())));
    out.Line(tr("radius = %1").arg(out.Distance(radius)));
    out.Line(tr("start angle = %1").arg(out.Angle(pArc->startAngle())));
    out.Line(tr("end angle = %1").arg(out.Angle(pArc->endAngle())));
    out.Line(tr("length = %1").arg(out.Distance(radius * sweep)));
}

// The length of the segment from a to b with the bulge, and the area
// between it and its chord, signed as the bulge is (left of the way from
// a to b for a negative bulge).
void measureSegment(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, double& length,
                    double& bulgeArea)
{
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    if (bulge == 0.0 || chord == 0.0) {
        length = chord;
        bulgeArea = 0.0;
        return;
    }
    const double included = 4.0 * std::atan(bulge);
    const double radius = chord / (2.0 * std::sin(std::fabs(included) / 2.0));
    length = radius * std::fabs(included);
    bulgeArea = radius * radius / 2.0 * (included - std::sin(included));
}

void listPolyline(const EntityLines& out, const OdDbPolyline* pPolyline)
{
    const unsigned int count = pPolyline->numVerts();
    out.Line(pPolyline->isClosed() ? tr("Closed") : tr("Open"));
    if (pPolyline->getConstantWidth() != 0.0)
        out.Line(tr("Constant width = %1").arg(out.Distance(pPolyline->getConstantWidth())));
    double length = 0.0;
    double twiceArea = 0.0;
    double bulgeAreas = 0.0;
    for (unsigned int index = 0; index < count; ++index) {
        OdGePoint3d point;
        pPolyline->getPointAt(index, point);
        double startWidth = 0.0;
        double endWidth = 0.0;
        pPolyline->getWidthsAt(index, startWidth, endWidth);
        const double bulge = pPolyline->getBulgeAt(index);
        out.Line(tr("at point = %1, start width = %2, end width = %3, bulge = %4")
                     .arg(out.Point(point), out.Distance(startWidth), out.Distance(endWidth),
                          plain(bulge)));
        const bool bLast = index + 1 == count;
        if (bLast && !pPolyline->isClosed())
            break;
        OdGePoint2d a;
        OdGePoint2d b;
        pPolyline->getPointAt(index, a);
        pPolyline->getPointAt(bLast ? 0 : index + 1, b);
        double segmentLength = 0.0;
        double segmentArea = 0.0;
        measureSegment(a, b, bulge, segmentLength, segmentArea);
        length += segmentLength;
        twiceArea += a.x * b.y - b.x * a.y;
        bulgeAreas += segmentArea;
    }
    if (pPolyline->isClosed()) {
        out.Line(tr("area = %1").arg(out.Area(std::fabs(twiceArea / 2.0 + bulgeAreas))));
        out.Line(tr("perimeter = %1").arg(out.Distance(length)));
    } else {
        out.Line(tr("length = %1").arg(out.Distance(length)));
    }
}

void listText(const EntityLines& out, const OdDbText* pText)
{
    out.Line(tr("Style = \"%1\"")
                 .arg(OdDbSymbolTableRecord::nameOf(pText->textStyle()).toQString()));
    out.Line(tr("start point = %1").arg(out.Point(pText->position())));
    out.Line(tr("height = %1").arg(out.Distance(pText->height())));
    out.Line(tr("text = %1").arg(pText->textString().toQString()));
    out.Line(tr("rotation angle = %1").arg(out.Angle(pText->rotation())));
    out.Line(tr("width scale factor = %1").arg(plain(pText->widthFactor())));
}

} // namespace

CTqListCommand::CTqListCommand() : CTqDrawingCommand(L"LIST", kUsePickset) {}

void CTqListCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    for (const OdDbObjectId& id : CTqEditSelection::Ask(pIO, CTqEditSelection::Use::Read)) {
        const OdDbEntityPtr pEntity = OdDbEntity::cast(id.safeOpenObject().get());
        if (!pEntity.isNull())
            ListEntity(pIO, pDb, pEntity.get());
    }
}

void CTqListCommand::ListEntity(OdDbUserIO* pIO, OdDbDatabase* pDb, const OdDbEntity* pEntity)
{
    const EntityLines out(pIO, pDb);
    PutLine(pIO, OdString(tr("%1  Layer: \"%2\"")
                              .arg(pEntity->isA()->dxfName().toQString(),
                                   pEntity->layer().toQString())));
    out.Line(tr("Space: %1").arg(spaceOf(pEntity, pDb)));
    out.Line(tr("Handle = %1").arg(pEntity->objectId().getHandle().ascii().toQString()));
    // An arc is a circle to the kit's classes: ask for it first.
    if (const OdDbArc* pArc = OdDbArc::cast(pEntity).get())
        listArc(out, pArc);
    else if (const OdDbCircle* pCircle = OdDbCircle::cast(pEntity).get())
        listCircle(out, pCircle);
    else if (const OdDbLine* pLine = OdDbLine::cast(pEntity).get())
        listLine(out, pLine);
    else if (const OdDbPolyline* pPolyline = OdDbPolyline::cast(pEntity).get())
        listPolyline(out, pPolyline);
    else if (const OdDbText* pText = OdDbText::cast(pEntity).get())
        listText(out, pText);
    else if (const OdDbPoint* pPoint = OdDbPoint::cast(pEntity).get())
        out.Line(tr("at point = %1").arg(out.Point(pPoint->position())));
}
