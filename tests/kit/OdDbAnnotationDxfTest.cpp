#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"
#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb2dVertex.h>
#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDimension.h>
#include <kit/OdDbHatch.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLeader.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbViewport.h>
#include <kit/OdError.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

// Collects what a recovery reports.
class AuditTexts : public OdDbAuditInfo
{
public:
    void printError(const OdString& name, const OdString& value, const OdString& validation,
                    const OdString& defaultValue) override
    {
        OdDbAuditInfo::printError(name, value, validation, defaultValue);
        texts += value.toUtf8() + "\n";
    }
    std::string texts;
};

class AnnotationDxf : public KitWithDxfFolder<>
{
protected:
    OdDbDatabasePtr read(const QString& file) { return m_host.readFile(OdString(file)); }

    void write(OdDbDatabase* pDb, const QString& file)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }

    // The entities of the model space by their layer names (each fixture
    // entity has a layer of its own).
    static std::map<std::string, OdDbEntityPtr> byLayer(OdDbDatabase* pDb)
    {
        std::map<std::string, OdDbEntityPtr> found;
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        for (const OdDbObjectId& id : pModel->entityIds()) {
            const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
            if (!pEntity.isNull())
                found[pEntity->layer().toUtf8()] = pEntity;
        }
        return found;
    }
};

} // namespace

// Every fixture, in both versions, saves as read and after every entity was
// changed (so written from the kit's model) with the same entities,
// properties and geometry as ezdxf reads them from the input, and passes
// ezdxf's audit (the dimensions find their blocks).
TEST_F(AnnotationDxf, HatchesDimensionsLeadersAndPolylinesSurviveBothSaves)
{
    makeFixtures("make_annotation_fixtures.py");
    for (const char* name : {"hatches", "dimensions", "polylines"}) {
        for (const char* version : {"r2013", "r2000"}) {
            const QString base = QStringLiteral("%1_%2").arg(QString::fromUtf8(name), QString::fromUtf8(version));
            SCOPED_TRACE(base.toStdString());
            const QString input = path(base + QStringLiteral(".dxf"));
            const QString plain = path(base + QStringLiteral("_plain.dxf"));
            const QString changed = path(base + QStringLiteral("_changed.dxf"));
            ASSERT_EQ(DxfRoundTrip{}.run(m_host, input, plain, changed), "");
            for (const QString& saved : {plain, changed}) {
                SCOPED_TRACE(saved.toStdString());
                QString output;
                EXPECT_EQ(TqRunDxfScript("compare_dxf.py", {input, saved}, &output), 0) << output.toStdString();
                EXPECT_TRUE(output.contains(QStringLiteral("audit_errors=0"))) << output.toStdString();
                EXPECT_EQ(TqRunDxfScript("make_annotation_fixtures.py", {QStringLiteral("--compare"), input, saved},
                                         &output),
                          0)
                    << output.toStdString();
            }
        }
    }
}

// The hatches, dimensions and leader of the fixtures are read as their
// classes, with their boundaries, patterns, blocks and vertices.
TEST_F(AnnotationDxf, AnnotationsAreReadAsTheirClassesWithTheirGeometry)
{
    makeFixtures("make_annotation_fixtures.py");
    OdDbDatabasePtr pHatches = read(path(QStringLiteral("hatches_r2013.dxf")));
    auto hatches = byLayer(pHatches.get());

    const OdDbHatchPtr pPoly = OdDbHatch::cast(hatches["H_POLY"].get());
    ASSERT_FALSE(pPoly.isNull());
    ASSERT_EQ(pPoly->numLoops(), 2);
    EXPECT_EQ(pPoly->loopTypeAt(0), OdDbHatch::kLoopExternal | OdDbHatch::kLoopPolyline);
    std::vector<OdGePoint2d> vertices;
    std::vector<double> bulges;
    pPoly->getLoopAt(0, vertices, bulges);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[1], OdGePoint2d(10.0, 0.0));
    EXPECT_EQ(bulges, (std::vector<double>{0.0, 0.5, 0.0, -0.25}));
    EXPECT_EQ(pPoly->seedPoints().size(), 2u);
    EXPECT_TRUE(pPoly->isSolidFill());

    const OdDbHatchPtr pEdges = OdDbHatch::cast(hatches["H_EDGE"].get());
    ASSERT_FALSE(pEdges.isNull());
    ASSERT_EQ(pEdges->numLoops(), 1);
    EXPECT_THROW(pEdges->getLoopAt(0, vertices, bulges), OdError);
    const auto& edges = pEdges->loopAt(0).edges;
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[0].type, OdDbHatch::kLine);
    EXPECT_EQ(edges[1].type, OdDbHatch::kCirArc);
    EXPECT_DOUBLE_EQ(edges[1].radius, 5.0);
    EXPECT_EQ(edges[2].type, OdDbHatch::kEllArc);
    EXPECT_DOUBLE_EQ(edges[2].radius, 0.5);
    EXPECT_EQ(edges[3].type, OdDbHatch::kSpline);
    EXPECT_EQ(edges[3].knots.size(), 8u);
    EXPECT_EQ(edges[3].weights, (std::vector<double>{1.0, 0.8, 0.8, 1.0}));
    EXPECT_EQ(edges[3].fitPoints.size(), 2u);
    EXPECT_TRUE(edges[3].hasStartTangent && edges[3].hasEndTangent);

    const OdDbHatchPtr pPattern = OdDbHatch::cast(hatches["H_PATTERN"].get());
    ASSERT_FALSE(pPattern.isNull());
    EXPECT_EQ(pPattern->patternName(), OdString(L"ANSI31"));
    EXPECT_FALSE(pPattern->isSolidFill());
    EXPECT_DOUBLE_EQ(pPattern->patternScale(), 2.0);
    // The file's 15 degrees, in radians.
    EXPECT_DOUBLE_EQ(pPattern->patternAngle(), 15.0 * 3.14159265358979323846 / 180.0);
    EXPECT_DOUBLE_EQ(pPattern->elevation(), 1.5);
    EXPECT_EQ(pPattern->patternLines().size(), 1u);

    const OdDbHatchPtr pGradient = OdDbHatch::cast(hatches["H_GRADIENT"].get());
    ASSERT_FALSE(pGradient.isNull());
    EXPECT_TRUE(pGradient->isGradient());

    OdDbDatabasePtr pDimensions = read(path(QStringLiteral("dimensions_r2013.dxf")));
    auto dimensions = byLayer(pDimensions.get());
    const struct
    {
        const char* layer;
        int kind;
        const char* marker;
    } kinds[] = {
        {"D_LINEAR", 0, "AcDbAlignedDimension"},   {"D_ALIGNED", 0, "AcDbAlignedDimension"},
        {"D_RADIUS", 4, "AcDbRadialDimension"},    {"D_DIAMETER", 3, "AcDbDiametricDimension"},
        {"D_ANGULAR", 5, "AcDb3PointAngularDimension"}, {"D_ORDINATE", 6, "AcDbOrdinateDimension"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.layer);
        const OdDbDimensionPtr pDimension = OdDbDimension::cast(dimensions[kind.layer].get());
        ASSERT_FALSE(pDimension.isNull());
        EXPECT_EQ(pDimension->dimensionType() & 7, kind.kind);
        ASSERT_FALSE(pDimension->kindMarkers().empty());
        EXPECT_EQ(pDimension->kindMarkers()[0], OdString::fromUtf8(kind.marker));
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pDimension->dimBlockId().openObject().get());
        ASSERT_FALSE(pBlock.isNull());
        EXPECT_TRUE(pBlock->getName().left(2) == OdString(L"*D"));
        EXPECT_FALSE(pBlock->entityIds().empty());
        EXPECT_FALSE(pDimension->dimensionStyle().isNull());
    }
    const OdDbDimensionPtr pLinear = OdDbDimension::cast(dimensions["D_LINEAR"].get());
    EXPECT_EQ(pLinear->kindPoint(13), OdGePoint3d(0.0, -20.0, 0.0));
    EXPECT_EQ(pLinear->kindPoint(14), OdGePoint3d(10.0, -20.0, 0.0));
    EXPECT_EQ(pLinear->kindMarkers().size(), 2u);

    const OdDbLeaderPtr pLeader = OdDbLeader::cast(dimensions["L_LEADER"].get());
    ASSERT_FALSE(pLeader.isNull());
    ASSERT_EQ(pLeader->numVertices(), 3);
    EXPECT_EQ(pLeader->vertexAt(1), OdGePoint3d(5.0, -35.0, 0.0));
    EXPECT_TRUE(pLeader->hasArrowHead());
    EXPECT_EQ(pLeader->annotationType(), 3);
}

// Edits of a hatch, a leader, a dimension and an insert reach the saved file, and what the edits did
// not touch is there as before.
TEST_F(AnnotationDxf, EditsAreSavedWithTheRestIntact)
{
    makeFixtures("make_annotation_fixtures.py");
    OdDbDatabasePtr pDb = read(path(QStringLiteral("dimensions_r2013.dxf")));
    auto dimensions = byLayer(pDb.get());
    OdDbLeaderPtr pLeader = OdDbLeader::cast(dimensions["L_LEADER"].get());
    ASSERT_FALSE(pLeader.isNull());
    pLeader->setVertexAt(1, OdGePoint3d(6.0, -34.0, 0.0));
    const OdDbDimensionPtr pLinear = OdDbDimension::cast(dimensions["D_LINEAR"].get());
    ASSERT_FALSE(pLinear.isNull());
    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(pLinear->dimBlockId().openObject().get());
    ASSERT_FALSE(pBlock.isNull());
    pLinear->setDimensionText(L"<> mm");
    const QString dimensionsOut = path(QStringLiteral("dimensions_edited.dxf"));
    write(pDb.get(), dimensionsOut);

    pDb = read(path(QStringLiteral("hatches_r2013.dxf")));
    auto hatches = byLayer(pDb.get());
    OdDbHatchPtr pPattern = OdDbHatch::cast(hatches["H_PATTERN"].get());
    ASSERT_FALSE(pPattern.isNull());
    pPattern->setPatternScale(3.0);
    EXPECT_THROW(pPattern->setPatternScale(0.0), OdError);
    const QString hatchesOut = path(QStringLiteral("hatches_edited.dxf"));
    write(pDb.get(), hatchesOut);

    pDb = read(path(QStringLiteral("polylines_r2013.dxf")));
    auto polylines = byLayer(pDb.get());
    OdDbBlockReferencePtr pArray = OdDbBlockReference::cast(polylines["I_ARRAY"].get());
    ASSERT_FALSE(pArray.isNull());
    EXPECT_EQ(pArray->columnCount(), 3);
    EXPECT_EQ(pArray->rowCount(), 2);
    pArray->setRowSpacing(4.0);
    const QString polylinesOut = path(QStringLiteral("polylines_edited.dxf"));
    write(pDb.get(), polylinesOut);

    const char* kCheck =
        "import sys, ezdxf\n"
        "from ezdxf import audit\n"
        "dims, hatches, polys = (ezdxf.readfile(f) for f in sys.argv[1:4])\n"
        "for doc in (dims, hatches, polys):\n"
        "    auditor = doc.audit()\n"
        "    print('errors', len(auditor.errors))\n"
        "leader = dims.modelspace().query('LEADER')[0]\n"
        "print([tuple(round(c, 6) for c in v) for v in leader.vertices])\n"
        "linear = dims.modelspace().query('DIMENSION[layer==\"D_LINEAR\"]')[0]\n"
        "print(linear.dxf.geometry, len(dims.blocks.get(linear.dxf.geometry)), linear.dxf.text)\n"
        "pattern = hatches.modelspace().query('HATCH[layer==\"H_PATTERN\"]')[0]\n"
        "print(pattern.dxf.pattern_name, pattern.dxf.pattern_scale, pattern.dxf.pattern_angle,\n"
        "      len(pattern.pattern.lines), len(pattern.paths))\n"
        "array = polys.modelspace().query('INSERT[layer==\"I_ARRAY\"]')[0]\n"
        "print(array.dxf.column_count, array.dxf.row_count, array.dxf.column_spacing, array.dxf.row_spacing)\n";
    QString output;
    ASSERT_EQ(TqRunPython({QStringLiteral("-c"), QString::fromUtf8(kCheck), dimensionsOut, hatchesOut, polylinesOut},
                          &output),
              0)
        << output.toStdString();
    EXPECT_EQ(output.trimmed().toStdString(),
              std::string("errors 0\nerrors 0\nerrors 0\n"
                          "[(0.0, -40.0, 0.0), (6.0, -34.0, 0.0), (8.0, -35.0, 0.0)]\n")
                  + pBlock->getName().toUtf8() + " " + std::to_string(pBlock->entityIds().size())
                  + " <> mm\n"
                    "ANSI31 3.0 15.0 1 1\n"
                    "3 2 1.5 4.0");
}

// A hatch or leader whose counts do not match its groups, or with an edge
// of an unknown type, is kept as read, group for group; recovery reports
// the group at fault.
TEST_F(AnnotationDxf, BadCountsAndUnknownEdgesAreKeptAsReadAndNamed)
{
    const std::string head = "0\nSECTION\n2\nENTITIES\n";
    const std::string tail = "0\nENDSEC\n0\nEOF\n";
    const std::string hatch = "0\nHATCH\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbHatch\n"
                              "10\n0\n20\n0\n30\n0\n2\nSOLID\n70\n1\n71\n0\n";
    const std::string lineEdge = "72\n1\n10\n0\n20\n0\n11\n1\n21\n0\n";
    const struct
    {
        const char* name;
        std::string entity;
        const char* named;
    } cases[] = {
        {"negative loop count", hatch + "91\n-1\n75\n0\n76\n1\n98\n0\n", "group 91"},
        {"fewer edges than counted",
         hatch + "91\n1\n92\n0\n93\n3\n" + lineEdge + lineEdge + "97\n0\n75\n0\n76\n1\n98\n0\n", "group 72"},
        {"unknown edge type", hatch + "91\n1\n92\n0\n93\n1\n72\n7\n10\n0\n20\n0\n97\n0\n75\n0\n76\n1\n98\n0\n",
         "group 72"},
        {"leader vertex count",
         "0\nLEADER\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbLeader\n3\nStandard\n71\n1\n72\n0\n73\n3\n"
         "76\n3\n10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n",
         "group 76"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("bad.dxf"));
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(head + c.entity + tail));
        }
        OdDbDatabasePtr pDb = read(file);
        const OdDbObjectPtr pObject = OdDbObjectId(OdDbHandle(OdUInt64(0x2A)), pDb.get()).openObject();
        const OdDbProxyEntityPtr pKept = OdDbProxyEntity::cast(pObject.get());
        ASSERT_FALSE(pKept.isNull());
        write(pDb.get(), path(QStringLiteral("bad_saved.dxf")));
        QFile saved(path(QStringLiteral("bad_saved.dxf")));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const std::string text = saved.readAll().toStdString();
        const std::string body = c.entity.substr(c.entity.find("100\nAcDbHatch") != std::string::npos
                                                     ? c.entity.find("100\nAcDbHatch")
                                                     : c.entity.find("100\nAcDbLeader"));
        std::string savedBody;
        // The saved groups without the writer's padding of the codes.
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            std::string line = text.substr(at, end - at);
            line.erase(0, line.find_first_not_of(' '));
            savedBody += line + "\n";
            at = end + 1;
        }
        EXPECT_NE(savedBody.find(body), std::string::npos) << savedBody;

        const OdFileBufPtr pStream = OdRxObjectImpl<OdFileBuf>::createObject();
        ASSERT_TRUE(pStream->open(OdString(file), Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting));
        AuditTexts audit;
        pDb = m_host.recoverFile(pStream.get(), &audit);
        EXPECT_NE(audit.texts.find(c.named), std::string::npos) << audit.texts;
    }
}

// Undo gives a hatch its loops back: every field goes through the undo
// records.
TEST_F(AnnotationDxf, UndoRestoresAHatchsLoopsAndPattern)
{
    makeFixtures("make_annotation_fixtures.py");
    OdDbDatabasePtr pDb = read(path(QStringLiteral("hatches_r2013.dxf")));
    OdDbHatchPtr pHatch = OdDbHatch::cast(byLayer(pDb.get())["H_EDGE"].get());
    ASSERT_FALSE(pHatch.isNull());
    const auto before = pHatch->loopAt(0).edges;
    pDb->startUndoRecord();
    pHatch->removeLoopAt(0);
    pHatch->setPattern(OdDbHatch::kUserDefined, L"_USER", {});
    EXPECT_EQ(pHatch->numLoops(), 0);
    pDb->undo();
    ASSERT_EQ(pHatch->numLoops(), 1);
    const auto& after = pHatch->loopAt(0).edges;
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[3].knots, before[3].knots);
    EXPECT_EQ(after[3].controlPoints, before[3].controlPoints);
    EXPECT_EQ(after[2].endPoint, before[2].endPoint);
    EXPECT_EQ(pHatch->patternName(), OdString(L"SOLID"));
}
