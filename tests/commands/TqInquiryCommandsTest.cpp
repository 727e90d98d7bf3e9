#include "TqEditCommandsFixture.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbText.h>
#include <kit/OdRxClass.h>

#include <kernel/TqDatabase.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <functional>

namespace {

using TqInquiryCommandsTest = TqEditCommandsFixture;

OdDbPolylinePtr square(double firstBulge, bool bClosed)
{
    const OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
    pPolyline->addVertexAt(0, OdGePoint2d(0, 0), firstBulge, 0.5, 1.0);
    pPolyline->addVertexAt(1, OdGePoint2d(10, 0));
    pPolyline->addVertexAt(2, OdGePoint2d(10, 10));
    pPolyline->addVertexAt(3, OdGePoint2d(0, 10));
    pPolyline->setClosed(bClosed);
    return pPolyline;
}

} // namespace

// The whole listing of a line: kind, layer, space, handle, then its
// geometry in the drawing's units.
TEST_F(TqInquiryCommandsTest, ListWritesALineWhole)
{
    AddLayer(L"WALLS");
    const OdDbObjectId id = AddLine(1, 1, 4, 5, L"WALLS");
    Type(L"LIST\nALL\n\n");
    EXPECT_TRUE(Idle());
    const QString handle = id.getHandle().ascii().toQString();
    EXPECT_EQ(TakeLines(), (QStringList{"LINE  Layer: \"WALLS\"",
                                        "    Space: Model space",
                                        "    Handle = " + handle,
                                        "    from point = 1.0000,1.0000,0.0000",
                                        "    to point = 4.0000,5.0000,0.0000",
                                        "    Length = 5.0000, Angle in XY Plane = 53",
                                        "    Delta X = 3.0000, Delta Y = 4.0000, Delta Z = 0.0000"}));
}

// The geometry LIST writes of each kind, after the three lines every
// entity has; an entity on a locked layer is listed too.
TEST_F(TqInquiryCommandsTest, ListMeasuresEachKind)
{
    struct Row
    {
        const char* why;
        std::function<OdDbEntityPtr()> make;
        QStringList geometry;
    };
    const Row rows[] = {
        {"a circle",
         [] {
             const OdDbCirclePtr p = OdDbCircle::createObject();
             p->setCenter(OdGePoint3d(1, 2, 0));
             p->setRadius(2);
             return OdDbEntityPtr(p);
         },
         {"center point = 1.0000,2.0000,0.0000", "radius = 2.0000", "circumference = 12.5664",
          "area = 12.5664"}},
        {"a quarter arc",
         [] {
             const OdDbArcPtr p = OdDbArc::createObject();
             p->setRadius(2);
             p->setStartAngle(M_PI / 2);
             p->setEndAngle(M_PI);
             return OdDbEntityPtr(p);
         },
         {"center point = 0.0000,0.0000,0.0000", "radius = 2.0000", "start angle = 90",
          "end angle = 180", "length = 3.1416"}},
        {"an arc over the x axis measures the way round",
         [] {
             const OdDbArcPtr p = OdDbArc::createObject();
             p->setRadius(1);
             p->setStartAngle(1.5 * M_PI);
             p->setEndAngle(0.5 * M_PI);
             return OdDbEntityPtr(p);
         },
         {"center point = 0.0000,0.0000,0.0000", "radius = 1.0000", "start angle = 270",
          "end angle = 90", "length = 3.1416"}},
        {"a closed polyline whose first side bulges out: a half circle more",
         [] { return OdDbEntityPtr(square(1.0, true)); },
         {"Closed",
          "at point = 0.0000,0.0000,0.0000, start width = 0.5000, end width = 1.0000, bulge = 1.0000",
          "at point = 10.0000,0.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "at point = 10.0000,10.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "at point = 0.0000,10.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "area = 139.2699", "perimeter = 45.7080"}},
        {"a closed polyline whose first side bulges in: a half circle less",
         [] { return OdDbEntityPtr(square(-1.0, true)); },
         {"Closed",
          "at point = 0.0000,0.0000,0.0000, start width = 0.5000, end width = 1.0000, bulge = -1.0000",
          "at point = 10.0000,0.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "at point = 10.0000,10.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "at point = 0.0000,10.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "area = 60.7301", "perimeter = 45.7080"}},
        {"an open polyline: its length, no closing side",
         [] { return OdDbEntityPtr(square(0.0, false)); },
         {"Open",
          "at point = 0.0000,0.0000,0.0000, start width = 0.5000, end width = 1.0000, bulge = 0.0000",
          "at point = 10.0000,0.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "at point = 10.0000,10.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "at point = 0.0000,10.0000,0.0000, start width = 0.0000, end width = 0.0000, bulge = 0.0000",
          "length = 30.0000"}},
        {"a text",
         [this] {
             const OdDbTextPtr p = OdDbText::createObject();
             p->setTextStyle(Db()->getTextStyleStandardId());
             p->setPosition(OdGePoint3d(2, 3, 0));
             p->setHeight(2.5);
             p->setRotation(M_PI / 2);
             p->setTextString(L"Door 1");
             return OdDbEntityPtr(p);
         },
         {"Style = \"Standard\"", "start point = 2.0000,3.0000,0.0000", "height = 2.5000",
          "text = Door 1", "rotation angle = 90", "width scale factor = 1.0000"}},
        {"a point",
         [] {
             const OdDbPointPtr p = OdDbPoint::createObject();
             p->setPosition(OdGePoint3d(1, 2, 3));
             return OdDbEntityPtr(p);
         },
         {"at point = 1.0000,2.0000,3.0000"}},
        {"another kind: only what every entity has",
         [] {
             const OdDbEllipsePtr p = OdDbEllipse::createObject();
             p->setMajorAxis(OdGeVector3d(2, 0, 0));
             p->setRadiusRatio(0.5);
             return OdDbEntityPtr(p);
         },
         {}},
    };
    AddLayer(L"LOCKED", true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdDbEntityPtr pEntity = row.make();
        const OdDbObjectId id = AddEntity(pEntity.get());
        pEntity->setLayer(OdString(L"LOCKED"));
        TakeLines();
        Type(L"LIST\nL\n\n");
        EXPECT_TRUE(Idle());
        const QStringList lines = TakeLines();
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], pEntity->isA()->dxfName().toQString() + "  Layer: \"LOCKED\"");
        EXPECT_EQ(lines[2], "    Handle = " + id.getHandle().ascii().toQString());
        QStringList geometry;
        for (const QString& line : lines.mid(3))
            geometry << line.mid(4);
        EXPECT_EQ(geometry, row.geometry);
        pEntity->erase();
    }
}

// DIST writes the distance, the angles and the deltas in the drawing's
// units; ID writes the coordinates of a point, which becomes the last
// point.
TEST_F(TqInquiryCommandsTest, DistAndIdWriteInTheDrawingsUnits)
{
    struct Row
    {
        const char* why;
        OdInt16 lunits;
        OdInt16 luprec;
        const wchar_t* typed;
        QStringList lines;
    };
    const Row rows[] = {
        {"in the plane", 2, 4, L"DIST\n0,0\n3,4\n",
         {"Distance = 5.0000, Angle in XY Plane = 53, Angle from XY Plane = 0",
          "Delta X = 3.0000, Delta Y = 4.0000, Delta Z = 0.0000"}},
        {"backwards and down", 2, 4, L"DIST\n1,1,1\n0,1,0\n",
         {"Distance = 1.4142, Angle in XY Plane = 180, Angle from XY Plane = -45",
          "Delta X = -1.0000, Delta Y = 0.0000, Delta Z = -1.0000"}},
        {"the second point relative to the first", 2, 2, L"DIST\n5,5\n@0,-2\n",
         {"Distance = 2.00, Angle in XY Plane = 270, Angle from XY Plane = 0",
          "Delta X = 0.00, Delta Y = -2.00, Delta Z = 0.00"}},
        {"architectural units", 4, 4, L"DIST\n0,0\n12,16\n",
         {"Distance = 1'-8\", Angle in XY Plane = 53, Angle from XY Plane = 0",
          "Delta X = 1', Delta Y = 1'-4\", Delta Z = 0\""}},
        {"ID", 2, 4, L"ID\n1,2.5\n", {"X = 1.0000     Y = 2.5000     Z = 0.0000"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        SetHeader(L"LUNITS", row.lunits);
        SetHeader(L"LUPREC", row.luprec);
        TakeLines();
        Type(row.typed);
        EXPECT_TRUE(Idle());
        EXPECT_EQ(TakeLines(), row.lines);
    }
    EXPECT_EQ(static_cast<CTqDatabase*>(Db())->getLASTPOINT(), OdGePoint3d(1, 2.5, 0));
}
