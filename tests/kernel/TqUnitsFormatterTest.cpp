#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbUserTimer.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kDegree = M_PI / 180.0;
constexpr int kRefused = TqResult::kError;
constexpr int kRead = TqResult::kSuccess;

// A drawing with the kit's header values and plain stored variables: what
// the formatter reads of a drawing, without the shell's database.
class CTqFormatterDatabase : public CTqDatabase
{
public:
#define TQ_FORMATTER_ACCESSORS(id, NAME, text, code, type, ...)        \
    type get##NAME() const override { return m_##NAME; }               \
    bool set##NAME(type value) override                                \
    {                                                                  \
        m_##NAME = value;                                              \
        return true;                                                   \
    }                                                                  \
    type m_##NAME{};
#define TQ_SYSVAR_drawing TQ_FORMATTER_ACCESSORS
#define TQ_SYSVAR_quasi TQ_FORMATTER_ACCESSORS
#include <TqSysVarTable.inc>
#undef TQ_FORMATTER_ACCESSORS

    bool setLASTPOINTImpl(const OdGePoint3d& point) override { return setLASTPOINT(point); }
    CTqUnitsFormatter* GetUnitsFormatter() const override { return nullptr; }
    CTqFileData* GetFileData() const override { return nullptr; }
    bool SaveFile(const CTqFileData*, bool) override { return false; }
    bool IsNewDrawing() const override { return true; }
    void SetVariablesDefault() override {}
    const std::vector<CTqDatabaseReactor*>& TqReactors() const override { return m_reactors; }
    void SetFileData(const CTqFileData&) override {}
    bool LockFile(bool) override { return false; }
    CTqDatabaseHistory* GetDatabaseHistory() const override { return nullptr; }

    // The header values the shell's database records for undo; stored
    // here through the kit without a record of their own.
    bool setDWGCODEPAGE(OdCodePageId value) override { return Store(odDbSetDWGCODEPAGE, value); }
    bool setTDUCREATE(OdDbDate value) override { return Store(odDbSetTDUCREATE, value); }
    bool setTDUUPDATE(OdDbDate value) override { return Store(odDbSetTDUUPDATE, value); }
    bool setTDINDWG(OdDbDate value) override { return Store(odDbSetTDINDWG, value); }
    bool setTDUSRTIMER(OdDbDate value) override { return Store(odDbSetTDUSRTIMER, value); }
    bool setPSTYLEMODE(bool value) override { return Store(odDbSetPSTYLEMODE, value); }
    bool setPUCSORG(OdGePoint3d value) override { return Store(odDbSetPUCSORG, value); }
    bool setPUCSXDIR(OdGeVector3d value) override { return Store(odDbSetPUCSXDIR, value); }
    bool setPUCSYDIR(OdGeVector3d value) override { return Store(odDbSetPUCSYDIR, value); }
    bool setUCSORG(OdGePoint3d value) override { return Store(odDbSetUCSORG, value); }
    bool setUCSXDIR(OdGeVector3d value) override { return Store(odDbSetUCSXDIR, value); }
    bool setUCSYDIR(OdGeVector3d value) override { return Store(odDbSetUCSYDIR, value); }
    OdString getUSERS1() const override { return getSysVar(L"USERS1")->getString(); }
    bool setUSERS1(const OdString& value) override { return SetText(L"USERS1", value); }
    OdString getUSERS2() const override { return getSysVar(L"USERS2")->getString(); }
    bool setUSERS2(const OdString& value) override { return SetText(L"USERS2", value); }
    OdString getUSERS3() const override { return getSysVar(L"USERS3")->getString(); }
    bool setUSERS3(const OdString& value) override { return SetText(L"USERS3", value); }
    OdString getUSERS4() const override { return getSysVar(L"USERS4")->getString(); }
    bool setUSERS4(const OdString& value) override { return SetText(L"USERS4", value); }
    OdString getUSERS5() const override { return getSysVar(L"USERS5")->getString(); }
    bool setUSERS5(const OdString& value) override { return SetText(L"USERS5", value); }
    short getBINDTYPE() const override { return getSysVar(L"BINDTYPE")->getInt16(); }
    bool setBINDTYPE(short value) override
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
        pValue->setInt16(value);
        setSysVar(L"BINDTYPE", pValue.get());
        return true;
    }
    void setCLAYER(OdDbHardPointerId layerId) override { OdDbDatabase::setCLAYER(layerId); }
    using CTqDatabase::setCLAYER;

private:
    template <typename StoreFn, typename T>
    bool Store(StoreFn store, const T& value)
    {
        store(*this, value);
        return true;
    }
    bool SetText(const OdChar* name, const OdString& value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
        pValue->setString(value);
        setSysVar(name, pValue.get());
        return true;
    }

    std::vector<CTqDatabaseReactor*> m_reactors;
};

class UnitsFormatter : public ::testing::Test
{
protected:
    // A header change tells the kit's reactors, so the kit runs.
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = OdRxObjectImpl<CTqFormatterDatabase>::createObject();
        m_formatter.SetTqDatabase(m_pDb.get());
    }
    void TearDown() override
    {
        m_formatter.SetTqDatabase(nullptr);
        m_pDb.release();
        m_kit.Stop();
    }

    void SetInt(const OdChar* name, int value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
        pValue->setInt16(OdInt16(value));
        m_pDb->setHeaderValue(name, pValue.get());
    }
    void SetReal(const OdChar* name, double value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
        pValue->setDouble(value);
        m_pDb->setHeaderValue(name, pValue.get());
    }
    void SetPoint(const OdChar* name, const OdGePoint3d& value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint3d);
        pValue->setPoint3d(value);
        m_pDb->setHeaderValue(name, pValue.get());
    }

    // The text, or "refused".
    std::string Distance(double value)
    {
        CTqString text;
        return m_formatter.FormatDistance(value, text) == kRead ? text.toQString().toStdString()
                                                                : "refused";
    }
    std::string Angle(double radians, int flag = 0)
    {
        CTqString text;
        return m_formatter.FormatAngle(radians, flag, text) == kRead
                   ? text.toQString().toStdString()
                   : "refused";
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdSmartPtr<CTqFormatterDatabase> m_pDb;
    CTqUnitsFormatter m_formatter;
};

constexpr double kNo = std::numeric_limits<double>::quiet_NaN();   // refused

struct LengthRead { int lunits; bool bDrawingUnits; const char* text; double expected; };
const LengthRead kLengthReads[] = {
    // Any form, whatever LUNITS says.
    {2, false, "18.5", 18.5},
    {2, false, " -18.5 ", -18.5},
    {2, false, "1.85E+01", 18.5},
    {2, false, ".5", 0.5},
    {2, false, "3/4", 0.75},
    {2, false, "18 1/2", 18.5},
    {2, false, "18-1/2", 18.5},
    {2, false, "-18 1/2", -18.5},
    {2, false, "18.5\"", 18.5},
    {2, false, "6 1/2\"", 6.5},
    {2, false, "1'", 12.0},
    {2, false, "1.5'", 18.0},
    {2, false, "1'6\"", 18.0},
    {2, false, "1'6", 18.0},
    {2, false, "1'-6.5\"", 18.5},
    {2, false, "1'-6 1/2\"", 18.5},
    {2, false, "1' 6-1/2\"", 18.5},
    {2, false, "-1'6\"", -18.0},
    // Refused texts.
    {2, false, "", kNo},
    {2, false, "abc", kNo},
    {2, false, "1/0", kNo},
    {2, false, "1''", kNo},
    {2, false, "1'2'", kNo},
    {2, false, "\"", kNo},
    {2, false, "1,5", kNo},
    {2, false, "--1", kNo},
    {2, false, "1e999", kNo},
    {2, false, "inf", kNo},
    // The drawing's own forms: a bare number always, each mode adds its own.
    {1, true, "1.85E+01", 18.5},
    {1, true, "3/4", kNo},
    {2, true, "18.5", 18.5},
    {2, true, "1'6\"", kNo},
    {2, true, "3/4", kNo},
    {3, true, "18.5", 18.5},
    {3, true, "1'-6.5\"", 18.5},
    {3, true, "1'-6 1/2\"", kNo},
    {3, true, "3/4", kNo},
    {4, true, "1'-6 1/2\"", 18.5},
    {4, true, "1'-6.5\"", 18.5},
    {4, true, "3/4", 0.75},
    {5, true, "18 1/2", 18.5},
    {5, true, "1'6\"", kNo},
};

TEST_F(UnitsFormatter, ReadsEachLengthFormWhereItsUnitsAllowIt)
{
    for (const LengthRead& row : kLengthReads) {
        SCOPED_TRACE(std::string("LUNITS ") + std::to_string(row.lunits) + " drawing units "
                     + std::to_string(row.bDrawingUnits) + " \"" + row.text + "\"");
        SetInt(L"LUNITS", row.lunits);
        double value = -777.0;
        const int result = m_formatter.StringToDistance(value, CTqString(row.text),
                                                        row.bDrawingUnits);
        if (std::isnan(row.expected)) {
            EXPECT_EQ(result, kRefused);
            EXPECT_EQ(value, -777.0) << "a refused text leaves the value as it was";
        } else {
            EXPECT_EQ(result, kRead);
            EXPECT_DOUBLE_EQ(value, row.expected);
        }
    }
}

struct LengthWrite { int lunits; int luprec; double value; const char* text; };
const LengthWrite kLengthWrites[] = {
    {1, 4, 18.5, "1.8500E+01"},
    {1, 2, -0.00125, "-1.25E-03"},
    {2, 4, 18.5, "18.5000"},
    {2, 0, 18.6, "19"},
    {2, 2, -0.001, "0.00"},
    {3, 2, 18.5, "1'-6.50\""},
    {3, 2, 6.5, "6.50\""},
    {3, 2, 24.0, "2'"},
    {3, 2, -18.5, "-1'-6.50\""},
    {3, 0, 11.6, "1'"},   // rounding carries into the feet
    {4, 2, 18.5, "1'-6 1/2\""},
    {4, 4, 18.3125, "1'-6 5/16\""},
    {4, 3, 6.25, "6 1/4\""},
    {4, 1, 0.5, "1/2\""},
    {4, 0, 36.0, "3'"},
    {4, 2, 0.0, "0\""},
    {4, 2, -0.1, "0\""},
    {4, 4, -18.5, "-1'-6 1/2\""},
    {5, 2, 18.5, "18 1/2"},
    {5, 3, 0.75, "3/4"},
    {5, 4, 18.0, "18"},
    {5, 8, 1.0 / 256.0, "1/256"},
    {5, 2, -2.25, "-2 1/4"},
    // Refused: a precision or a mode the drawing cannot have, a length too
    // large to count in fractions.
    {2, 9, 1.0, "refused"},
    {6, 4, 1.0, "refused"},
    {0, 4, 1.0, "refused"},
    {4, 8, 1e300, "refused"},
};

TEST_F(UnitsFormatter, WritesLengthsInEachUnitMode)
{
    for (const LengthWrite& row : kLengthWrites) {
        SCOPED_TRACE(std::string("LUNITS ") + std::to_string(row.lunits) + " LUPREC "
                     + std::to_string(row.luprec) + " value " + std::to_string(row.value));
        SetInt(L"LUNITS", row.lunits);
        SetInt(L"LUPREC", row.luprec);
        EXPECT_EQ(Distance(row.value), row.text);
    }
    SetInt(L"LUNITS", 2);
    CTqString text(L"old");
    EXPECT_EQ(m_formatter.FormatDistance(kNo, text), kRefused);
    EXPECT_TRUE(text.isEmpty()) << "a refused value empties the text";
}

struct SuppressedWrite { int units; int precision; int zeroSuppression; double value; const char* text; };
const SuppressedWrite kSuppressedWrites[] = {
    // 0 leaves off zero feet and inches that are exactly zero, but a
    // fraction after the feet keeps its zero inch.
    {4, 2, 0, 12.5, "1'-0 1/2\""},
    {4, 2, 0, 0.5, "1/2\""},
    {4, 2, 0, 24.0, "2'"},
    {4, 2, 0, 3.75, "3 3/4\""},
    {4, 2, 0, -12.5, "-1'-0 1/2\""},
    {3, 2, 0, 12.5, "1'-0.50\""},
    {3, 2, 0, 24.0, "2'"},
    {3, 2, 0, 0.5, "0.50\""},
    // 1 writes both zeros.
    {4, 2, 1, 0.5, "0'-0 1/2\""},
    {4, 2, 1, 24.0, "2'-0\""},
    {4, 2, 1, 3.75, "0'-3 3/4\""},
    {3, 2, 1, 24.0, "2'-0.00\""},
    // 2 leaves off inches that are exactly zero, never the zero inch of a
    // fraction.
    {4, 2, 2, 24.0, "2'"},
    {4, 2, 2, 0.5, "0'-0 1/2\""},
    {4, 2, 2, 12.5, "1'-0 1/2\""},
    {3, 2, 2, 24.0, "2'"},
    {3, 2, 2, 24.004, "2'"},   // zero once rounded
    {3, 2, 2, 6.0, "0'-6.00\""},
    // 3 leaves off zero feet.
    {4, 2, 3, 3.75, "3 3/4\""},
    {4, 2, 3, 0.5, "1/2\""},
    {4, 2, 3, 24.0, "2'-0\""},
    {4, 2, 3, 12.5, "1'-0 1/2\""},
    {4, 2, 3, 0.0, "0\""},
    {3, 2, 3, 6.0, "6.00\""},
    {3, 2, 3, 24.0, "2'-0.00\""},
    // 4 and 8 take zeros off decimals, alone or with the feet and inch bits.
    {2, 4, 4, 0.5, ".5000"},
    {2, 4, 8, 12.5, "12.5"},
    {2, 4, 8, 12.0, "12"},
    {2, 4, 12, 0.5, ".5"},
    {2, 4, 12, 0.0, "0"},
    {2, 2, 12, -0.001, "0"},
    {2, 0, 8, 18.0, "18"},
    {1, 4, 8, 12.5, "1.25E+01"},
    {1, 4, 8, 10.0, "1E+01"},
    {3, 2, 8, 12.5, "1'-0.5\""},
    {3, 2, 8, 24.0, "2'"},
    {3, 2, 9, 24.0, "2'-0\""},
    {3, 2, 4, 12.5, "1'-.50\""},
    {3, 2, 11, 6.5, "6.5\""},
    {3, 2, 10, 24.0, "2'"},
    // Fractions have no decimal zeros to lose.
    {5, 2, 12, 18.5, "18 1/2"},
    {4, 2, 12, 12.5, "1'-0 1/2\""},
};

TEST_F(UnitsFormatter, WritesLengthsWithTheZeroSuppressionAskedFor)
{
    for (const SuppressedWrite& row : kSuppressedWrites) {
        SCOPED_TRACE(std::string("units ") + std::to_string(row.units) + " precision "
                     + std::to_string(row.precision) + " suppression "
                     + std::to_string(row.zeroSuppression) + " value "
                     + std::to_string(row.value));
        CTqString text;
        ASSERT_EQ(m_formatter.FormatReal(row.value, row.units, row.precision,
                                         row.zeroSuppression, text),
                  kRead);
        EXPECT_EQ(text.toQString().toStdString(), row.text);
        // Whatever is left off, the length reads back.
        double read = 0.0;
        ASSERT_EQ(m_formatter.StringToDistance(read, text, false), kRead);
        EXPECT_NEAR(read, row.value, row.units == 4 || row.units == 5 ? 0.25 : 0.01);
    }
}

TEST_F(UnitsFormatter, EveryLengthWrittenReadsBackInTheDrawingsUnits)
{
    const double values[] = {0.0, 0.5, 6.25, 11.99, 12.0, 18.5, 123.4375, -47.75, 1000.0};
    for (int lunits = 1; lunits <= 5; ++lunits) {
        for (int luprec = 0; luprec <= 8; ++luprec) {
            SetInt(L"LUNITS", lunits);
            SetInt(L"LUPREC", luprec);
            // The largest rounding error of the written form.
            const double step = lunits == 4 || lunits == 5 ? std::ldexp(1.0, -luprec)
                                                           : std::pow(10.0, -luprec);
            for (double value : values) {
                const std::string text = Distance(value);
                SCOPED_TRACE("LUNITS " + std::to_string(lunits) + " LUPREC "
                             + std::to_string(luprec) + " \"" + text + "\"");
                double read = 0.0;
                ASSERT_EQ(m_formatter.StringToDistance(read, CTqString(text.c_str()), true), kRead);
                // Scientific rounds to significant digits, not places.
                const double tolerance =
                    lunits == 1 ? std::fabs(value) * step + 1e-12 : step / 2.0 + 1e-12;
                EXPECT_NEAR(read, value, tolerance);
            }
        }
    }
}

struct AngleRead { int aunits; const char* text; double degrees; };
const AngleRead kAngleReads[] = {
    {0, "45.5", 45.5},
    {0, "-30", -30.0},
    {0, "45d30'", 45.5},
    {0, "50g", kNo},
    {1, "45d30'15\"", 45.504166666666667},
    {1, "45d", 45.0},
    {1, "-45d30'", -45.5},
    {1, "45d60'", kNo},
    {1, "45d30'60\"", kNo},
    {2, "50", 45.0},
    {2, "50g", 45.0},
    {2, "45d", kNo},
    {3, "0.7853981633974483", 45.0},
    {3, "0.7853981633974483r", 45.0},
    {3, "50g", kNo},
    {4, "45", 45.0},
    {4, "N 45d E", 45.0},
    {4, "N45E", 45.0},
    {4, "n 30d w", 120.0},
    {4, "S 45d30' W", 224.5},
    {4, "S 10d E", 280.0},
    {4, "N", 90.0},
    {4, "E", 0.0},
    {4, "W", 180.0},
    {4, "S", 270.0},
    {4, "N 91d E", kNo},
    {4, "-N 45d E", kNo},
    {4, "N 45d", kNo},
    {0, "N 45d E", kNo},
    // Any unit: every marked form, a bare number in degrees.
    {-1, "30", 30.0},
    {-1, "50g", 45.0},
    {-1, "3.141592653589793r", 180.0},
    {-1, "45d30'", 45.5},
    {-1, "N 45d W", 135.0},
    {-1, "", kNo},
    {-1, "45x", kNo},
    {-1, "r", kNo},
    {5, "45", kNo},
    {-2, "45", kNo},
};

TEST_F(UnitsFormatter, ReadsEachAngleFormWhereItsUnitsAllowIt)
{
    for (const AngleRead& row : kAngleReads) {
        SCOPED_TRACE(std::string("aunits ") + std::to_string(row.aunits) + " \"" + row.text
                     + "\"");
        double radians = -777.0;
        const int result = m_formatter.StringToAngle(radians, CTqString(row.text), row.aunits);
        if (std::isnan(row.degrees)) {
            EXPECT_EQ(result, kRefused);
            EXPECT_EQ(radians, -777.0);
        } else {
            EXPECT_EQ(result, kRead);
            EXPECT_NEAR(radians, row.degrees * kDegree, 1e-12);
        }
    }
}

// The direction a typed angle names, and what an angle request and an
// orientation request make of it.
struct Direction
{
    double angbase;
    int angdir;
    const char* text;
    double direction;   // degrees, as the formatter reads it
    double angle;       // what an angle request returns
    double orientation; // what an orientation request returns
};
const Direction kDirections[] = {
    {0, 0, "30", 30, 30, 30},
    {0, 1, "30", -30, 330, 330},
    {90, 0, "30", 120, 30, 120},
    {90, 1, "0", 90, 0, 90},
    {90, 1, "-90", 180, 90, 180},
    {90, 1, "180", -90, 180, 270},
    {90, 1, "90", 0, 270, 0},
    // A bearing names its direction whatever ANGBASE and ANGDIR say.
    {90, 1, "N 45d E", 45, 315, 45},
    {30, 0, "E", 0, 330, 0},
};

TEST_F(UnitsFormatter, TypedAnglesAreMeasuredFromAngbaseInAngdirsSense)
{
    SetInt(L"AUNITS", 4);
    for (const Direction& row : kDirections) {
        SCOPED_TRACE(std::string("ANGBASE ") + std::to_string(row.angbase) + " ANGDIR "
                     + std::to_string(row.angdir) + " \"" + row.text + "\"");
        SetReal(L"ANGBASE", row.angbase * kDegree);
        SetInt(L"ANGDIR", row.angdir);
        double angle = 0.0;
        double orientation = 0.0;
        ASSERT_EQ(m_formatter.StringToAngle(angle, CTqString(row.text), 4), kRead);
        ASSERT_EQ(m_formatter.StringToOrientation(orientation, CTqString(row.text), 4), kRead);
        EXPECT_NEAR(angle, row.direction * kDegree, 1e-12);
        EXPECT_NEAR(orientation, row.direction * kDegree, 1e-12);
        const bool bAngdir = row.angdir == 1;
        EXPECT_NEAR(CTqUtils::getRemAngleOf(angle, bAngdir, row.angbase * kDegree),
                    row.angle * kDegree, 1e-12);
        EXPECT_NEAR(CTqUtils::getOrientationOf(orientation, bAngdir, row.angbase * kDegree),
                    row.orientation * kDegree, 1e-12);
    }
}

struct AngleWrite { int aunits; int auprec; double degrees; int flag; const char* text; };
const AngleWrite kAngleWrites[] = {
    {0, 0, 45.4, 0, "45"},
    {0, 2, 45.504, 0, "45.50"},
    {0, 2, -0.001, 0, "0.00"},
    {1, 0, 45.6, 0, "46d"},
    {1, 2, 45.5, 0, "45d30'"},
    {1, 4, 45.504166666666667, 0, "45d30'15\""},
    {1, 6, 45.50425, 0, "45d30'15.30\""},
    {1, 2, 59.9999, 0, "60d0'"},   // rounding carries into the degrees
    {1, 2, -45.5, 0, "-45d30'"},
    {2, 2, 45.0, 0, "50.00g"},
    {2, 0, -90.0, 0, "-100g"},
    {3, 4, 45.0, 0, "0.7854r"},
    {4, 2, 45.0, 0, "N 45d0' E"},
    {4, 0, 120.0, 0, "N 30d W"},
    {4, 4, 224.5, 0, "S 45d30'0\" W"},
    {4, 0, 280.0, 0, "S 10d E"},
    {4, 0, -80.0, 0, "S 10d E"},
    {4, 0, 90.0, 0, "N"},
    {4, 0, 0.0, 0, "E"},
    {4, 0, 180.0, 0, "W"},
    {4, 0, 270.0, 0, "S"},
    {4, 0, 359.7, 0, "E"},
    {4, 2, 45.5, CTqUnitsFormatter::kAngleNotDirection, "45d30'"},
    {5, 0, 45.0, 0, "refused"},
};

TEST_F(UnitsFormatter, WritesAnglesInEachUnitMode)
{
    for (const AngleWrite& row : kAngleWrites) {
        SCOPED_TRACE(std::string("AUNITS ") + std::to_string(row.aunits) + " AUPREC "
                     + std::to_string(row.auprec) + " degrees " + std::to_string(row.degrees));
        SetInt(L"AUNITS", row.aunits);
        SetInt(L"AUPREC", row.auprec);
        EXPECT_EQ(Angle(row.degrees * kDegree, row.flag), row.text);
    }
    SetInt(L"AUNITS", 1);
    SetInt(L"AUPREC", 9);
    EXPECT_EQ(Angle(1.0), "refused");
    SetInt(L"AUPREC", 0);
    EXPECT_EQ(Angle(kNo), "refused");
}

TEST_F(UnitsFormatter, EveryAngleWrittenReadsBackInTheDrawingsUnits)
{
    const double degrees[] = {0.0, 1.25, 45.0, 89.999, 123.456, 200.0, 271.5, 359.0};
    for (int aunits = 0; aunits <= 4; ++aunits) {
        for (int auprec = 0; auprec <= 8; ++auprec) {
            SetInt(L"AUNITS", aunits);
            SetInt(L"AUPREC", auprec);
            const double stepDegrees = aunits == 1 || aunits == 4
                                           ? (auprec == 0   ? 1.0
                                              : auprec <= 2 ? 1.0 / 60
                                              : 1.0 / 3600 * std::pow(10.0, -std::max(0, auprec - 4)))
                                       : aunits == 2 ? 0.9 * std::pow(10.0, -auprec)
                                       : aunits == 3 ? std::pow(10.0, -auprec) / kDegree
                                                     : std::pow(10.0, -auprec);
            for (double value : degrees) {
                const std::string text = Angle(value * kDegree);
                SCOPED_TRACE("AUNITS " + std::to_string(aunits) + " AUPREC "
                             + std::to_string(auprec) + " \"" + text + "\"");
                double read = 0.0;
                ASSERT_EQ(m_formatter.StringToAngle(read, CTqString(text.c_str()), aunits), kRead);
                // A bearing comes back as the same direction, maybe a turn away.
                const double turns = std::remainder(read / kDegree - value, 360.0);
                EXPECT_NEAR(turns, 0.0, stepDegrees / 2.0 + 1e-9);
            }
        }
    }
}

struct PointRead
{
    const char* text;
    int flags;
    OdGePoint3d expected;
    bool bRead;
};

TEST_F(UnitsFormatter, ReadsAbsoluteRelativeAndPolarPoints)
{
    const OdGePoint3d base(10.0, 20.0, 5.0);
    const double root2 = std::sqrt(2.0);
    const PointRead rows[] = {
        {"1,2", 0, {1, 2, 0}, true},
        {" 1 , 2 , 3 ", 0, {1, 2, 3}, true},
        {"1'6\",-3/4", 0, {18, -0.75, 0}, true},
        {"@1,2", 0, {11, 22, 5}, true},
        {"@1,2,-5", 0, {11, 22, 0}, true},
        {"@", 0, {10, 20, 5}, true},
        {"@2<90", 0, {10, 22, 5}, true},
        {"@1'<180", 0, {-2, 20, 5}, true},
        {"@2<45d", 0, {10 + root2, 20 + root2, 5}, true},
        {"@1<N 45d E", 0, {10 + root2 / 2, 20 + root2 / 2, 5}, true},
        {"@1<50g", 0, {10 + root2 / 2, 20 + root2 / 2, 5}, true},
        {"5<90", 0, {0, 5, 0}, true},
        {"@1,2", CTqUnitsFormatter::kNoRelative, {}, false},
        {"@1<0", CTqUnitsFormatter::kNoRelative, {}, false},
        {"1", 0, {}, false},
        {"1,2,3,4", 0, {}, false},
        {"1,,2", 0, {}, false},
        {"@1<", 0, {}, false},
        {"@<45", 0, {}, false},
        {"@1,x", 0, {}, false},
        {"", 0, {}, false},
    };
    for (const PointRead& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        OdGePoint3d point(7, 7, 7);
        const int result = m_formatter.StringToPoint(point, CTqString(row.text), row.flags, &base);
        EXPECT_EQ(result, row.bRead ? kRead : kRefused);
        const OdGePoint3d expected = row.bRead ? row.expected : OdGePoint3d();
        EXPECT_NEAR(point.x, expected.x, 1e-12);
        EXPECT_NEAR(point.y, expected.y, 1e-12);
        EXPECT_NEAR(point.z, expected.z, 1e-12);
    }
}

TEST_F(UnitsFormatter, RelativePointsWithoutABaseStartAtLastpoint)
{
    m_pDb->setLASTPOINT(OdGePoint3d(3.0, 4.0, 0.0));
    OdGePoint3d point;
    ASSERT_EQ(m_formatter.StringToPoint(point, CTqString("@1,1"), 0, nullptr), kRead);
    EXPECT_EQ(point, OdGePoint3d(4.0, 5.0, 0.0));

    CTqUnitsFormatter unbound;
    ASSERT_EQ(unbound.StringToPoint(point, CTqString("@1,1"), 0, nullptr), kRead);
    EXPECT_EQ(point, OdGePoint3d(1.0, 1.0, 0.0)) << "without a drawing the base is the origin";
}

TEST_F(UnitsFormatter, PolarAnglesFollowTheDrawingsAngularUnitsAndAngbase)
{
    const OdGePoint3d origin;
    OdGePoint3d point;
    SetInt(L"AUNITS", 3);
    ASSERT_EQ(m_formatter.StringToPoint(point, CTqString("@2<1.5707963267948966"), 0, &origin),
              kRead);
    EXPECT_NEAR(point.x, 0.0, 1e-12);
    EXPECT_NEAR(point.y, 2.0, 1e-12);
    // A marked form of another unit is still read.
    ASSERT_EQ(m_formatter.StringToPoint(point, CTqString("@2<180d"), 0, &origin), kRead);
    EXPECT_NEAR(point.x, -2.0, 1e-12);

    SetInt(L"AUNITS", 0);
    SetReal(L"ANGBASE", 90.0 * kDegree);
    SetInt(L"ANGDIR", 1);
    ASSERT_EQ(m_formatter.StringToPoint(point, CTqString("@2<90"), 0, &origin), kRead);
    EXPECT_NEAR(point.x, 2.0, 1e-12) << "90 clockwise from north is east";
    EXPECT_NEAR(point.y, 0.0, 1e-12);
}

TEST_F(UnitsFormatter, ConvertsBetweenWorldAndTheDrawingsUcs)
{
    // A UCS turned a quarter about Z and moved to (10, 0, 0).
    SetPoint(L"UCSORG", OdGePoint3d(10.0, 0.0, 0.0));
    SetPoint(L"UCSXDIR", OdGePoint3d(0.0, 2.0, 0.0));   // not of unit length
    SetPoint(L"UCSYDIR", OdGePoint3d(-1.0, 0.0, 0.0));
    const struct { OdGePoint3d ucs; OdGePoint3d world; } rows[] = {
        {{0, 0, 0}, {10, 0, 0}},
        {{1, 0, 0}, {10, 1, 0}},
        {{0, 1, 0}, {9, 0, 0}},
        {{1, 2, 3}, {8, 1, 3}},
    };
    for (const auto& row : rows) {
        OdGePoint3d world;
        OdGePoint3d ucs;
        ASSERT_EQ(m_formatter.UcsToWorld(row.ucs, world), kRead);
        ASSERT_EQ(m_formatter.WorldToUcs(row.world, ucs), kRead);
        EXPECT_TRUE(world.isEqualTo(row.world)) << world.x << "," << world.y << "," << world.z;
        EXPECT_TRUE(ucs.isEqualTo(row.ucs)) << ucs.x << "," << ucs.y << "," << ucs.z;
    }

    // A relative point is added in the UCS to the world base taken into it.
    const OdGePoint3d base(10.0, 1.0, 0.0);   // (1, 0, 0) in the UCS
    OdGePoint3d point;
    ASSERT_EQ(m_formatter.StringToPoint(point, CTqString("@1,0"), 0, &base), kRead);
    EXPECT_TRUE(point.isEqualTo(OdGePoint3d(2.0, 0.0, 0.0)));

    // Axes that span no plane give no coordinate system.
    SetPoint(L"UCSYDIR", OdGePoint3d(0.0, -3.0, 0.0));
    OdGePoint3d untouched(7.0, 7.0, 7.0);
    EXPECT_EQ(m_formatter.UcsToWorld(OdGePoint3d(), untouched), kRefused);
    EXPECT_EQ(m_formatter.WorldToUcs(OdGePoint3d(), untouched), kRefused);
    EXPECT_EQ(untouched, OdGePoint3d(7.0, 7.0, 7.0));
    EXPECT_EQ(m_formatter.StringToPoint(point, CTqString("@1,0"), 0, &base), kRefused);
}

TEST_F(UnitsFormatter, RealsAndIntegers)
{
    const struct { const char* text; int bUnits; int bSigned; double expected; } reals[] = {
        {"2.5", 0, 0, 2.5},
        {"1.5E+01", 0, 0, 15.0},
        {"-2.5", 0, 0, kNo},
        {"+2.5", 0, 0, kNo},
        {"-2.5", 0, 1, -2.5},
        {"1'6\"", 0, 1, kNo},
        {"3/4", 0, 1, kNo},
        {"1'6\"", 1, 0, 18.0},
        {"-3/4", 1, 1, -0.75},
        {"-3/4", 1, 0, kNo},
        {"2,5", 1, 1, kNo},
        {"nan", 1, 1, kNo},
    };
    for (const auto& row : reals) {
        SCOPED_TRACE(std::string("\"") + row.text + "\" units " + std::to_string(row.bUnits)
                     + " signed " + std::to_string(row.bSigned));
        double value = -777.0;
        const int result =
            m_formatter.StringToReal(value, CTqString(row.text), row.bUnits, row.bSigned);
        EXPECT_EQ(result, std::isnan(row.expected) ? kRefused : kRead);
        EXPECT_EQ(value, std::isnan(row.expected) ? -777.0 : row.expected);
    }

    const struct { const char* text; int expected; bool bRead; } ints[] = {
        {" 42 ", 42, true},
        {"-2147483648", -2147483647 - 1, true},
        {"2147483648", 0, false},
        {"4.5", 0, false},
        {"", 0, false},
    };
    for (const auto& row : ints) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        int value = -777;
        EXPECT_EQ(m_formatter.StringToInt(value, CTqString(row.text)), row.bRead ? kRead : kRefused);
        EXPECT_EQ(value, row.bRead ? row.expected : -777);
    }
}

TEST_F(UnitsFormatter, PointsAreWrittenCoordinateByCoordinateInTheDrawingsUnits)
{
    SetInt(L"LUNITS", 4);
    SetInt(L"LUPREC", 1);
    CTqString text;
    ASSERT_EQ(m_formatter.FormatPoint(OdGePoint3d(18.5, -6.0, 12.0), true, text), kRead);
    EXPECT_EQ(text, CTqString(L"1'-6 1/2\",-6\",1'"));
    ASSERT_EQ(m_formatter.FormatPoint(OdGePoint3d(18.5, -6.0, 12.0), false, text), kRead);
    EXPECT_EQ(text, CTqString(L"1'-6 1/2\",-6\""));
    // What is written reads back.
    OdGePoint3d point;
    ASSERT_EQ(m_formatter.StringToPoint(point, text, 0, nullptr), kRead);
    EXPECT_EQ(point, OdGePoint3d(18.5, -6.0, 0.0));
}

TEST(UnitsFormatterWithoutDrawing, WritesDecimalsWithTheDefaultPrecisions)
{
    const CTqUnitsFormatter formatter;
    CTqString text;
    ASSERT_EQ(formatter.FormatDistance(18.5, text), kRead);
    EXPECT_EQ(text, CTqString(L"18.5000"));
    ASSERT_EQ(formatter.FormatAngle(M_PI / 4.0, 0, text), kRead);
    EXPECT_EQ(text, CTqString(L"45"));
    ASSERT_EQ(formatter.FormatPoint(OdGePoint3d(1.0, 2.0, 3.0), false, text), kRead);
    EXPECT_EQ(text, CTqString(L"1.0000,2.0000"));
    double radians = 0.0;
    ASSERT_EQ(formatter.StringToAngle(radians, CTqString("90"), 0), kRead);
    EXPECT_DOUBLE_EQ(radians, M_PI / 2.0);
}

} // namespace
