#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbMText.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdError.h>
#include <kit/OdMemoryStreamBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <string>

namespace {

struct Version
{
    const char* name;       // as the fixture script names it
    OdDb::DwgVersion number;
};
constexpr Version kVersions[] = {
    {"R12", OdDb::kDHL_1009},   {"R2000", OdDb::kDHL_1015}, {"R2004", OdDb::kDHL_1018},
    {"R2007", OdDb::kDHL_1021}, {"R2010", OdDb::kDHL_1024}, {"R2013", OdDb::kDHL_1027},
    {"R2018", OdDb::kDHL_1032},
};

void writeText(const QString& path, const char* text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

} // namespace

class OdDbDxfVersionsTest : public KitWithDxfFolder<>
{
protected:
    // The check of dxf_versions.py on a save: its lines of output.
    QStringList check(const char* version, const QString& original, const QString& saved)
    {
        QString output;
        EXPECT_EQ(TqRunDxfScript("dxf_versions.py", {"check", version, original, saved}, &output), 0)
            << output.toStdString();
        return output.split('\n', Qt::SkipEmptyParts);
    }

    OdDbDatabasePtr read(const QString& name) { return m_host.readFile(OdString(path(name))); }

    void write(OdDbDatabase* pDb, const QString& name, OdDb::DwgVersion version,
               OdDb::SaveType type = OdDb::kDxf)
    {
        OdWrFileBufPtr pOut = OdWrFileBuf::createObject(OdString(path(name)));
        pDb->writeFile(pOut.get(), type, version, false, 16);
    }
};

// ezdxf's drawings of every version, opened, every entity touched and
// saved in the same version: each save is in its version's form, ezdxf's
// audit finds no error, and each entity comes back with the groups it had.
TEST_F(OdDbDxfVersionsTest, EachVersionRoundTripsInItsOwnForm)
{
    makeFixtures("dxf_versions.py", {"make"});
    for (const Version& version : kVersions) {
        SCOPED_TRACE(version.name);
        const QString original = path(QString("v_%1.dxf").arg(version.name));
        const QString plain = path(QString("plain_%1.dxf").arg(version.name));
        const QString changed = path(QString("changed_%1.dxf").arg(version.name));
        DxfRoundTrip trip;
        trip.version = version.number;
        ASSERT_EQ(trip.run(m_host, original, plain, changed), "");
        for (const QString& saved : {plain, changed}) {
            SCOPED_TRACE(saved.toStdString());
            for (const QString& line : check(version.name, original, saved)) {
                if (line.startsWith("audit_errors=")) {
                    EXPECT_EQ(line, "audit_errors=0");
                }
                EXPECT_FALSE(line.startsWith("form:") || line.startsWith("missing")
                             || line.startsWith("group "))
                    << line.toStdString();
            }
        }
    }
}

// A drawing of a later version saved as R12 takes R12's forms: the
// lightweight polyline becomes a POLYLINE with its vertices, a paragraph
// text a TEXT per line, entities R12 has no form for are left out, and
// ezdxf reads the file without an audit error.
TEST_F(OdDbDxfVersionsTest, ALaterDrawingSavedAsR12TakesItsForms)
{
    makeFixtures("dxf_versions.py", {"make"});
    const QString original = path("v_R2018.dxf");
    DxfRoundTrip trip;
    trip.version = OdDb::kDHL_1009;
    ASSERT_EQ(trip.run(m_host, original, path("plain.dxf"), path("changed.dxf")), "");
    for (const char* saved : {"plain.dxf", "changed.dxf"}) {
        SCOPED_TRACE(saved);
        QStringList missing;
        for (const QString& line : check("R12", original, path(saved))) {
            if (line.startsWith("audit_errors=")) {
                EXPECT_EQ(line, "audit_errors=0");
            }
            EXPECT_FALSE(line.startsWith("form:")) << line.toStdString();
            if (line.startsWith("missing"))
                missing << line.section(' ', 2, 2);
            static const QRegularExpression place(R"(^group R12 VIEWPORT (10|40|41):)");
            EXPECT_FALSE(place.match(line).hasMatch()) << line.toStdString();
        }
        missing.removeDuplicates();
        missing.sort();
        EXPECT_EQ(missing, QStringList({"ELLIPSE", "HATCH", "LWPOLYLINE", "MTEXT", "SPLINE"}));
        // The polyline is there in R12's form, with its three vertices.
        QString text;
        QFile file(path(saved));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(file.readAll());
        EXPECT_EQ(text.count(QRegularExpression("\n *0\r?\nPOLYLINE\r?\n")), 2);
        EXPECT_EQ(text.count(QRegularExpression("\n *0\r?\nVERTEX\r?\n")), 3 + 3);
        // The sheet's viewport shows the same view, which R12 keeps in the
        // extended data list "MVIEW": after its brace and version come the
        // target, the direction, the twist, the height and the centre.
        QStringList values;
        const QStringList lines = text.split('\n');
        const int at = lines.indexOf("MVIEW");
        ASSERT_GE(at, 0);
        for (int i = at + 2; i < lines.size() && values.size() < 12; i += 2)
            values << lines[i].trimmed();
        EXPECT_EQ(values.mid(8), QStringList({"0.0", "20.0", "5.0", "5.0"}));
        // The paragraph is a text per line, and the dimension keeps its
        // measurement as a text of its block.
        for (const char* line : {"Line one", "Line two", "10"})
            EXPECT_TRUE(text.contains(QString("\n  1\n%1\n").arg(line))) << line;
    }
}

// A drawing the program made, with what a user draws first, saved in each
// version: each file is in its version's form and passes ezdxf's audit.
TEST_F(OdDbDxfVersionsTest, ANewDrawingSavesInEveryVersion)
{
    OdDbDatabasePtr pDb = m_host.createDatabase(true);
    OdDbBlockTableRecordPtr pModel = pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setEndPoint(OdGePoint3d(10.0, 5.0, 0.0));
    pModel->appendOdDbEntity(pLine.get());
    OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
    pPolyline->addVertexAt(0, OdGePoint2d(0.0, 0.0), 1.0);
    pPolyline->addVertexAt(1, OdGePoint2d(4.0, 0.0));
    pPolyline->addVertexAt(2, OdGePoint2d(4.0, 4.0));
    pModel->appendOdDbEntity(pPolyline.get());
    OdDbMTextPtr pText = OdDbMText::createObject();
    pText->setLocation(OdGePoint3d(1.0, 8.0, 0.0));
    pText->setTextHeight(2.5);
    pText->setContents(L"{\\fArial|b1;Bold}\\Psecond");
    pModel->appendOdDbEntity(pText.get());
    for (const Version& version : kVersions) {
        SCOPED_TRACE(version.name);
        const QString name = QString("new_%1.dxf").arg(version.name);
        write(pDb.get(), name, version.number);
        for (const QString& line : check(version.name, path(name), path(name))) {
            if (line.startsWith("audit_errors=")) {
                EXPECT_EQ(line, "audit_errors=0");
            }
            EXPECT_FALSE(line.startsWith("form:")) << line.toStdString();
        }
    }
    QFile file(path("new_R12.dxf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* line : {"Bold", "second"})
        EXPECT_TRUE(text.contains(QString("\n  1\n%1\n").arg(line))) << line;
}

// R12 has a binary form with codes of another width; the kit writes R12
// as text only, and says so before writing anything.
TEST_F(OdDbDxfVersionsTest, BinaryR12IsRefusedBeforeAnythingIsWritten)
{
    OdDbDatabasePtr pDb = m_host.createDatabase(true);
    OdSmartPtr<OdMemoryStreamBuf> pOut = OdRxObjectImpl<OdMemoryStreamBuf>::createObject();
    try {
        pDb->writeFile(pOut.get(), OdDb::kDxb, OdDb::kDHL_1009, false, 16);
        FAIL() << "written";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eUnsupportedDwgVersion);
    }
    EXPECT_EQ(pOut->length(), 0u);
}

// The header values a file lacks are those of its own unit system: read
// from its MEASUREMENT, else from its units, else from its limits. A
// metric drawing saved in a later version is metric there, its paper the
// sheet its limits give.
TEST_F(OdDbDxfVersionsTest, ValuesAFileLacksFollowItsUnitSystem)
{
    struct Row
    {
        const char* why;
        const char* header;     // variables of an R12 file
        OdDb::MeasurementValue measurement;
        double plimX;
        double plimY;
        int dimdec;             // not in the file: the unit system's
    };
    const Row rows[] = {
        {"metric limits", "9\n$LIMMAX\n10\n420.0\n20\n297.0\n", OdDb::kMetric, 420.0, 297.0, 2},
        {"imperial limits", "9\n$LIMMAX\n10\n12.0\n20\n9.0\n", OdDb::kEnglish, 12.0, 9.0, 4},
        {"metric units, small limits", "9\n$INSUNITS\n70\n4\n9\n$LIMMAX\n10\n12.0\n20\n9.0\n",
         OdDb::kMetric, 12.0, 9.0, 2},
        {"imperial units, large limits",
         "9\n$INSUNITS\n70\n1\n9\n$LIMMAX\n10\n420.0\n20\n297.0\n", OdDb::kEnglish, 420.0, 297.0,
         4},
        {"measurement named",
         "9\n$MEASUREMENT\n70\n0\n9\n$LIMMAX\n10\n420.0\n20\n297.0\n", OdDb::kEnglish, 420.0,
         297.0, 4},
        {"paper limits of its own",
         "9\n$LIMMAX\n10\n420.0\n20\n297.0\n9\n$PLIMMAX\n10\n297.0\n20\n210.0\n", OdDb::kMetric,
         297.0, 210.0, 2},
        {"no limits", "", OdDb::kEnglish, 12.0, 9.0, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const std::string text = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n")
                                 + row.header
                                 + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.0\n"
                                   "20\n0.0\n30\n0.0\n11\n1.0\n21\n1.0\n31\n0.0\n0\nENDSEC\n0\nEOF\n";
        writeText(path("old.dxf"), text.c_str());
        OdDbDatabasePtr pDb = read("old.dxf");
        EXPECT_EQ(pDb->getMEASUREMENT(), row.measurement);
        write(pDb.get(), "new.dxf", OdDb::kDHL_1032);
        const OdDbDatabasePtr pSaved = read("new.dxf");
        EXPECT_EQ(pSaved->getMEASUREMENT(), row.measurement);
        EXPECT_EQ(pSaved->getPLIMMAX(), OdGePoint2d(row.plimX, row.plimY));
        EXPECT_EQ(pSaved->headerValue(L"DIMDEC")->getInt16(), row.dimdec);
        EXPECT_EQ(pSaved->headerValue(L"LIMMAX")->getPoint2d(),
                  pDb->headerValue(L"LIMMAX")->getPoint2d());
    }
}
