#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"
#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbAttribute.h>
#include <kit/OdDbAttributeDefinition.h>
#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbFace.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbMText.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbSpline.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdError.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

class EntityClassesDxf : public KitWithDxfFolder<>
{
protected:
    // The geometry of every entity as ezdxf reads it from the file, a line
    // per entity.
    std::string geometryOf(const QString& file)
    {
        QString output;
        EXPECT_EQ(TqRunDxfScript("make_entity_fixtures.py", {"dump", file}, &output), 0)
            << output.toStdString();
        return output.toStdString();
    }

    void expectSameAsOriginal(const QString& original, const QString& saved)
    {
        QString output;
        EXPECT_EQ(TqRunDxfScript("compare_dxf.py", {original, saved}, &output), 0)
            << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("audit_errors=0"))) << output.toStdString();
    }

    OdDbDatabasePtr read(const QString& file) { return m_host.readFile(OdString(file)); }

    void write(OdDbDatabase* pDb, const QString& file)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }

    QByteArray bytesOf(const QString& file) const
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    void writeBytes(const QString& file, const QByteArray& bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    template <class T>
    OdSmartPtr<T> entity(OdDbDatabase* pDb, OdUInt64 handle)
    {
        return T::cast(OdDbObjectId(OdDbHandle(handle), pDb).openObject(OdDb::kForWrite).get());
    }
};

// The kinds of the entities of model space and the fixture's block, by
// runtime class ("AcDbPolyline") or, held as read, by DXF name.
std::map<std::string, int> kindsOf(OdDbDatabase* pDb)
{
    std::map<std::string, int> kinds;
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    for (const OdChar* name : {L"*Model_Space", L"TITLE"}) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pBlocks->getAt(name).openObject().get());
        if (pBlock.isNull())
            continue;
        for (const OdDbObjectId& id : pBlock->entityIds()) {
            const OdDbObjectPtr pObject = id.openObject();
            if (auto* pProxy = dynamic_cast<const OdDbProxyEntity*>(pObject.get()))
                ++kinds["held as read: " + pProxy->originalDxfName().toUtf8()];
            else
                ++kinds[pObject->isA()->name().toUtf8()];
        }
    }
    return kinds;
}

} // namespace

TEST_F(EntityClassesDxf, EveryKindIsReadAsItsClassAndSavesWithNothingLostBeforeOrAfterAChange)
{
    makeFixtures("make_entity_fixtures.py", {QStringLiteral("make")});
    const std::map<std::string, int> expected = {
        {"AcDbPolyline", 2}, {"AcDbEllipse", 2}, {"AcDbSpline", 2}, {"AcDbMText", 1},
        {"AcDbPoint", 1}, {"AcDbSolid", 1}, {"AcDbFace", 1}, {"AcDbLine", 2},
        {"AcDbCircle", 1}, {"AcDbArc", 1}, {"AcDbText", 1}, {"AcDbBlockReference", 1},
        {"AcDbAttributeDefinition", 2},
    };
    for (const char* name : {"entities_r2018.dxf", "entities_r2000.dxf"}) {
        SCOPED_TRACE(name);
        const QString input = path(name);
        EXPECT_EQ(kindsOf(read(input).get()), expected);

        const QString plain = input + ".plain.dxf";
        const QString changed = input + ".changed.dxf";
        ASSERT_EQ(DxfRoundTrip{}.run(m_host, input, plain, changed), "");
        const std::string original = geometryOf(input);
        for (const QString& saved : {plain, changed}) {
            SCOPED_TRACE(saved.toStdString());
            expectSameAsOriginal(input, saved);
            // The attribute's field length, the text's alignment, the
            // polyline's widths and the text's background are among what
            // the comparison above does not look at.
            EXPECT_EQ(geometryOf(saved), original);
        }
    }
}

TEST_F(EntityClassesDxf, TheGeometryOfTheFileIsWhatTheClassesGive)
{
    makeFixtures("make_entity_fixtures.py", {QStringLiteral("make")});
    const OdDbDatabasePtr pDb = read(path("entities_r2018.dxf"));

    const OdDbPolylinePtr pClosed = entity<OdDbPolyline>(pDb.get(), 0x38);
    ASSERT_FALSE(pClosed.isNull());
    EXPECT_EQ(pClosed->numVerts(), 4u);
    EXPECT_TRUE(pClosed->isClosed());
    EXPECT_DOUBLE_EQ(pClosed->getBulgeAt(0), 0.5);
    EXPECT_DOUBLE_EQ(pClosed->getBulgeAt(2), -1.0);
    double startWidth = 0.0;
    double endWidth = 0.0;
    pClosed->getWidthsAt(0, startWidth, endWidth);
    EXPECT_DOUBLE_EQ(startWidth, 0.1);
    EXPECT_DOUBLE_EQ(endWidth, 0.3);
    OdGePoint3d corner;
    pClosed->getPointAt(2, corner);
    EXPECT_TRUE(corner.isEqualTo(OdGePoint3d(4, 3, 2.5))) << "the elevation lifts the vertices";
    EXPECT_THROW(pClosed->getPointAt(4, corner), OdError);
    const OdDbPolylinePtr pFlipped = entity<OdDbPolyline>(pDb.get(), 0x39);
    pFlipped->getPointAt(1, corner);
    EXPECT_TRUE(corner.isEqualTo(OdGePoint3d(-12, 1, 0))) << "a normal of -z mirrors x";
    EXPECT_DOUBLE_EQ(pFlipped->getConstantWidth(), 0.25);

    const OdDbEllipsePtr pArc = entity<OdDbEllipse>(pDb.get(), 0x3A);
    ASSERT_FALSE(pArc.isNull());
    EXPECT_DOUBLE_EQ(pArc->radiusRatio(), 0.4);
    EXPECT_TRUE(pArc->majorAxis().isEqualTo(OdGeVector3d(3, 1, 0)));
    EXPECT_TRUE(pArc->pointAtParam(0.0).isEqualTo(OdGePoint3d(8, 6, 1)));
    EXPECT_TRUE(pArc->pointAtParam(1.5707963267948966).isEqualTo(OdGePoint3d(4.6, 6.2, 1)));

    const OdDbSplinePtr pFitted = entity<OdDbSpline>(pDb.get(), 0x3C);
    ASSERT_FALSE(pFitted.isNull());
    EXPECT_EQ(pFitted->numFitPoints(), 4);
    OdGePoint3d fit;
    EXPECT_TRUE(pFitted->getFitPointAt(2, fit));
    EXPECT_TRUE(fit.isEqualTo(OdGePoint3d(5, 11, 0)));
    EXPECT_FALSE(pFitted->getFitPointAt(4, fit));
    const OdDbSplinePtr pRational = entity<OdDbSpline>(pDb.get(), 0x3D);
    EXPECT_EQ(pRational->degree(), 3);
    EXPECT_TRUE(pRational->isRational());
    EXPECT_EQ(pRational->numControlPoints(), 5);
    EXPECT_EQ(pRational->knots().size(), 9u);
    ASSERT_EQ(pRational->weights().size(), 5u);
    EXPECT_DOUBLE_EQ(pRational->weights()[1], 2.0);
    EXPECT_TRUE(pRational->hasStartTangent());
    EXPECT_TRUE(pRational->endTangent().isEqualTo(OdGeVector3d(0, -1, 0)));

    const OdDbMTextPtr pText = entity<OdDbMText>(pDb.get(), 0x3E);
    ASSERT_FALSE(pText.isNull());
    EXPECT_GT(pText->contents().getLength(), 250) << "the chunks are joined";
    EXPECT_EQ(pText->contents().left(20), OdString(L"{\\fArial|b1|i0;Headi"));
    EXPECT_TRUE(pText->contents().right(10) == OdString(L"ends here.")) << pText->contents().toUtf8();
    EXPECT_EQ(pText->attachment(), OdDbMText::kMiddleCenter);
    EXPECT_DOUBLE_EQ(pText->width(), 12.5);
    EXPECT_DOUBLE_EQ(pText->lineSpacingFactor(), 1.5);
    EXPECT_TRUE(pText->direction().isEqualTo(OdGeVector3d(1, 1, 0)));

    const OdDbAttributeDefinitionPtr pOwner = entity<OdDbAttributeDefinition>(pDb.get(), 0x4A);
    ASSERT_FALSE(pOwner.isNull());
    EXPECT_EQ(pOwner->tag(), OdString(L"OWNER"));
    EXPECT_EQ(pOwner->prompt(), OdString(L"Who owns the drawing?"));
    EXPECT_EQ(pOwner->textString(), OdString(L"nobody"));
    EXPECT_TRUE(pOwner->isPreset());
    EXPECT_EQ(pOwner->fieldLength(), 12);
    EXPECT_EQ(pOwner->verticalMode(), 2) << "74 in the definition's section";
    EXPECT_EQ(entity<OdDbAttribute>(pDb.get(), 0x4E)->fieldLength(), 12);
}

// An edit changes what it edits and nothing else, in the file another
// program reads; undoing it gives the entity back as read.
TEST_F(EntityClassesDxf, AnEditIsSavedWithEverythingElseIntactAndUndoes)
{
    makeFixtures("make_entity_fixtures.py", {QStringLiteral("make")});
    const QString input = path("entities_r2018.dxf");
    const OdDbDatabasePtr pDb = read(input);
    pDb->startUndoRecord();
    entity<OdDbPolyline>(pDb.get(), 0x38)->setPointAt(1, OdGePoint2d(5.5, -1));
    entity<OdDbEllipse>(pDb.get(), 0x3A)->setRadiusRatio(0.25);
    entity<OdDbSpline>(pDb.get(), 0x3C)->setFitPointAt(2, OdGePoint3d(5, 12.5, 0));
    entity<OdDbMText>(pDb.get(), 0x3E)->setContents(L"Short now");
    entity<OdDbAttributeDefinition>(pDb.get(), 0x4A)->setPrompt(L"Owner");
    entity<OdDbPoint>(pDb.get(), 0x3F)->setThickness(4);
    entity<OdDbFace>(pDb.get(), 0x41)->makeEdgeVisibleAt(0);
    write(pDb.get(), path("edited.dxf"));

    std::string expected = geometryOf(input);
    const std::pair<const char*, const char*> edits[] = {
        {"(4.0,0,0.3,0.3,0)", "(5.5,-1.0,0.3,0.3,0)"},
        {"ratio=0.4 ", "ratio=0.25 "},
        {"(5.0,11.0,0)", "(5.0,12.5,0)"},
        {"prompt=Who owns the drawing?", "prompt=Owner"},
        {"thickness=1.5", "thickness=4.0"},
        {"invisible=5.0", "invisible=4.0"},
    };
    for (const auto& [before, after] : edits) {
        const std::size_t at = expected.find(before);
        ASSERT_NE(at, std::string::npos) << before;
        expected.replace(at, std::strlen(before), after);
    }
    const std::size_t text = expected.find("text={\\fArial");
    ASSERT_NE(text, std::string::npos);
    expected.replace(text, expected.find('\n', text) - text, "text=Short now");
    EXPECT_EQ(geometryOf(path("edited.dxf")), expected);

    pDb->undo();
    write(pDb.get(), path("undone.dxf"));
    EXPECT_EQ(geometryOf(path("undone.dxf")), geometryOf(input));
    expectSameAsOriginal(input, path("undone.dxf"));
}

// A group of a modelled subclass that its class has no member for is
// written back after the modelled ones when the entity was changed.
TEST_F(EntityClassesDxf, GroupsAClassDoesNotModelSurviveAChange)
{
    const QByteArray input =
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLINE\n5\n20\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
        "1\nkept by a line\n"
        "0\nARC\n5\n21\n100\nAcDbEntity\n8\n0\n100\nAcDbCircle\n10\n0\n20\n0\n30\n0\n40\n2\n"
        "1\nkept by a circle\n100\nAcDbArc\n50\n0\n51\n90\n1\nkept by an arc\n"
        "0\nTEXT\n5\n22\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n0\n20\n0\n30\n0\n40\n1\n1\nwords\n"
        "3\nkept by a text\n100\nAcDbText\n73\n0\n3\nkept by its second section\n"
        "0\nPOINT\n5\n23\n100\nAcDbEntity\n8\n0\n100\nAcDbPoint\n10\n1\n20\n2\n30\n3\n1\nkept by a point\n"
        "0\nSOLID\n5\n24\n100\nAcDbEntity\n8\n0\n100\nAcDbTrace\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
        "12\n0\n22\n1\n32\n0\n13\n1\n23\n1\n33\n0\n1\nkept by a solid\n"
        "0\n3DFACE\n5\n25\n100\nAcDbEntity\n8\n0\n100\nAcDbFace\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
        "12\n0\n22\n1\n32\n0\n13\n0\n23\n1\n33\n0\n1\nkept by a face\n"
        "0\nLWPOLYLINE\n5\n26\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n90\n2\n70\n0\n10\n0\n20\n0\n"
        "10\n1\n20\n1\n1\nkept by a polyline\n"
        "0\nELLIPSE\n5\n27\n100\nAcDbEntity\n8\n0\n100\nAcDbEllipse\n10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n"
        "40\n0.5\n41\n0\n42\n1\n1\nkept by an ellipse\n"
        "0\nSPLINE\n5\n28\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n1\n72\n4\n73\n2\n74\n0\n"
        "40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n1\nkept by a spline\n"
        "0\nMTEXT\n5\n29\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n10\n0\n20\n0\n30\n0\n40\n1\n1\nwords\n"
        "90\n1\n63\n2\n45\n1.5\n"
        "0\nENDSEC\n0\nEOF\n";
    writeBytes(path("kept.dxf"), input);
    const OdDbDatabasePtr pDb = read(path("kept.dxf"));
    for (const auto& [kind, count] : kindsOf(pDb.get()))
        EXPECT_EQ(kind.find("held as read"), std::string::npos) << kind;
    TqChangeEveryEntity(pDb.get());
    write(pDb.get(), path("out.dxf"));
    const QByteArray saved = bytesOf(path("out.dxf"));
    for (const char* kept :
         {"kept by a line", "kept by a circle", "kept by an arc", "kept by a text",
          "kept by its second section", "kept by a point", "kept by a solid", "kept by a face",
          "kept by a polyline", "kept by an ellipse", "kept by a spline", "\n 90\n1\n 63\n2\n 45\n1.5"}) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(saved.contains(kept)) << saved.toStdString();
    }
}

// Values no such entity can hold are refused with an error naming the
// group; the entity is then held as read, so nothing is lost, and a
// recovering read says why.
TEST_F(EntityClassesDxf, ImpossibleValuesKeepTheEntityAsReadAndNameTheGroup)
{
    struct Case
    {
        const char* why;
        const char* kind;
        const char* groups;     // after the entity's subclass marker
        const char* named;      // in the recovery report
    };
    const Case cases[] = {
        {"a negative vertex count", "LWPOLYLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n",
         "90\n-1\n70\n0\n", "group 90"},
        {"a vertex count other than the vertices", "LWPOLYLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n",
         "90\n3\n70\n0\n10\n0\n20\n0\n10\n1\n20\n1\n", "group 90"},
        {"a degree of 0", "SPLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n",
         "70\n8\n71\n0\n72\n0\n73\n0\n74\n0\n", "group 71"},
        {"a knot count other than the knots", "SPLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n",
         "70\n8\n71\n1\n72\n5\n73\n2\n74\n0\n40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n",
         "group 72"},
        {"knots that do not fit the control points", "SPLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n",
         "70\n8\n71\n3\n72\n4\n73\n2\n74\n0\n40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n",
         "groups 40"},
        {"an ellipse ratio above 1", "ELLIPSE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbEllipse\n",
         "10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n40\n1.5\n", "group 40"},
        {"an attachment point of 12", "MTEXT\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n",
         "10\n0\n20\n0\n30\n0\n40\n1\n71\n12\n1\nwords\n", "group 71"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        const QByteArray input = QByteArray("0\nSECTION\n2\nENTITIES\n0\n") + row.kind + row.groups
                                 + "0\nENDSEC\n0\nEOF\n";
        writeBytes(path("bad.dxf"), input);
        const OdDbDatabasePtr pDb = read(path("bad.dxf"));
        const OdDbProxyEntityPtr pKept = entity<OdDbProxyEntity>(pDb.get(), 0x30);
        ASSERT_FALSE(pKept.isNull());
        TqChangeEveryEntity(pDb.get());
        write(pDb.get(), path("bad_out.dxf"));
        QByteArray groups(row.groups);
        EXPECT_TRUE(bytesOf(path("bad_out.dxf")).replace(' ', "").contains(groups))
            << "the groups are written back as read";

        const OdFileBufPtr pStream = OdRxObjectImpl<OdFileBuf>::createObject();
        ASSERT_TRUE(pStream->open(OdString(path("bad.dxf")), Oda::kFileRead, Oda::kShareDenyNo,
                                  Oda::kOpenExisting));
        OdDbAuditInfo audit;
        m_host.recoverFile(pStream.get(), &audit);
        std::string report;
        for (const OdString& line : audit.lines())
            report += line.toUtf8() + "\n";
        EXPECT_NE(report.find(row.named), std::string::npos) << report;
    }
}
