#include <kernel/TqPaperProperties.h>

#include <kit/OdDbPlotSettings.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PaperCase
{
    const char* label;
    double width, height;                       // millimetres
    double left, bottom, right, top;            // margins
    OdDbPlotSettings::PlotPaperUnits units;
    OdDbPlotSettings::PlotRotation rotation;
    // Expected upper corner of the printable area (its lower one is the
    // origin), and the paper's lower corner; no printable area: upper (0, 0).
    double printableX, printableY;
    double paperX, paperY;
    bool bPaper;
};

const PaperCase kPapers[] = {
    {"A4 upright in millimetres", 210, 297, 5, 10, 5, 10, OdDbPlotSettings::kMillimeters,
     OdDbPlotSettings::k0degrees, 200, 277, -5, -10, true},
    {"turned a quarter: sides and margins swap", 210, 297, 5, 10, 5, 10,
     OdDbPlotSettings::kMillimeters, OdDbPlotSettings::k90degrees, 277, 200, -10, -5, true},
    {"in inches", 254, 127, 25.4, 0, 0, 0, OdDbPlotSettings::kInches,
     OdDbPlotSettings::k180degrees, 9, 5, -1, 0, true},
    {"margins leave nothing to print", 100, 100, 60, 0, 60, 0, OdDbPlotSettings::kMillimeters,
     OdDbPlotSettings::k0degrees, 0, 0, -60, 0, true},
    {"no paper", 0, 297, 0, 0, 0, 0, OdDbPlotSettings::kMillimeters,
     OdDbPlotSettings::k0degrees, 0, 0, 0, 0, false},
};

TEST(PaperProperties, cornersOfThePrintableAreaAndThePaper)
{
    for (const PaperCase& row : kPapers) {
        SCOPED_TRACE(row.label);
        OdDbPlotSettings settings;
        settings.setPlotPaperSize(row.width, row.height);
        settings.setPlotPaperMargins(row.left, row.bottom, row.right, row.top);
        settings.setPlotPaperUnits(row.units);
        settings.setPlotRotation(row.rotation);
        OdArray<OdGePoint3d> printable;
        OdArray<OdGePoint3d> paper;
        printable.append(OdGePoint3d(7, 7, 7));     // what was there goes
        GetPaperProperties(&settings, printable, paper);

        if (row.printableX > 0) {
            ASSERT_EQ(printable.size(), 4u);
            EXPECT_EQ(printable[0], OdGePoint3d(0, 0, 0));
            EXPECT_EQ(printable[2], OdGePoint3d(row.printableX, row.printableY, 0));
        } else {
            EXPECT_TRUE(printable.isEmpty());
        }
        if (row.bPaper) {
            ASSERT_EQ(paper.size(), 4u);
            EXPECT_EQ(paper[0], OdGePoint3d(row.paperX, row.paperY, 0));
        } else {
            EXPECT_TRUE(paper.isEmpty());
        }
    }
    OdArray<OdGePoint3d> printable;
    OdArray<OdGePoint3d> paper;
    GetPaperProperties(nullptr, printable, paper);
    EXPECT_TRUE(printable.isEmpty() && paper.isEmpty());
}

} // namespace
