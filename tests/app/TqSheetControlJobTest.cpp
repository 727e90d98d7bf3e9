#include "TqProgramSandbox.h"
#include "support/TqPrinters.h"

#include <QFile>
#include <QMap>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace {

// The layouts a DXF file holds, by tab order: each LAYOUT object's name
// (group 1 of its AcDbLayout part, not the print settings' page name
// before it) under its group 71.
QStringList layoutsInTabOrder(const QString& dxfPath)
{
    QFile file(dxfPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine().trimmed();
    std::multimap<int, QString> byOrder;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] != "0" || lines[i + 1] != "LAYOUT")
            continue;
        bool bLayoutPart = false;
        QString name;
        int order = -1;
        for (int j = i + 2; j + 1 < lines.size() && lines[j] != "0"; j += 2) {
            if (lines[j] == "100")
                bLayoutPart = lines[j + 1] == "AcDbLayout";
            else if (bLayoutPart && lines[j] == "1")
                name = lines[j + 1];
            else if (bLayoutPart && lines[j] == "71")
                order = lines[j + 1].toInt();
        }
        byOrder.emplace(order, name);
    }
    QStringList names;
    for (const auto& [order, name] : byOrder)
        names << QString("%1=%2").arg(name).arg(order);
    return names;
}

} // namespace

// The sheet tabs' commands run from a script, as a headless job does them,
// and the saved drawing read back from its file has the sheets in the order
// the script asked for.
TEST(PlandrelSheetControlJob, AScriptsSheetChangesAreSavedInTabOrder)
{
    Sandbox sandbox;
    const QString drawing = sandbox.CopyDrawing(sandbox.Path("work") + "/plan.dxf");
    // The drawing opens with Model and Layout1; the script makes Layout1,
    // Layout2, Layout1(1), Details, then Details, Layout1, Layout2,
    // Layout1(1), and deletes Layout1, the sheet of the paper space.
    const QString script = sandbox.Write(
        "job.scr", {"_.SHEET_CONTROL", "_NEW", "Layout2",
                    "_.SHEET_CONTROL", "_NEW", "Details",
                    "_.SHEET_CONTROL", "_COPY", "Layout1", "Layout1(1)", "3",
                    "_.SHEET_CONTROL", "_TABORDER", "Details", "1",
                    "_.SHEET_CONTROL", "_DELETE", "Layout1",
                    // The test drawing is an R12 file, which has no layouts.
                    "_SAVEAS", "2018", "sheets.dxf"});

    const ProgramRun run = sandbox.Run({"-b", script, drawing});

    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(layoutsInTabOrder(sandbox.Path("work") + "/sheets.dxf"),
              QStringList({"Model=0", "Details=1", "Layout2=2", "Layout1(1)=3"}))
        << run.out.toStdString();
}

// A refused sheet command fails the job, and the drawing is not saved.
TEST(PlandrelSheetControlJob, ARefusedSheetCommandFailsTheJob)
{
    Sandbox sandbox;
    const QString drawing = sandbox.CopyDrawing(sandbox.Path("work") + "/plan.dxf");
    const QString script = sandbox.Write(
        "job.scr", {"_.SHEET_CONTROL", "_DELETE", "Model", "_SAVEAS", "2018", "sheets.dxf"});

    const ProgramRun run = sandbox.Run({"-b", script, drawing});

    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.OutLines().contains("The model layout cannot be deleted."))
        << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(sandbox.Path("work") + "/sheets.dxf"));
}
