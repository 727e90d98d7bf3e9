#include "TqProgramSandbox.h"
#include "support/TqPythonScripts.h"

#include <QStringList>

#include <gtest/gtest.h>

// A person's first session with the drawing commands, as a headless job:
// drawing with each command, typed coordinates, relative and polar points,
// keyword answers and Enter; then listing, measuring, moving, copying and
// erasing, undoing twice and redoing once, and saving. Another program
// reading the saved file finds exactly what the script implies.
namespace {

// An empty drawing in the oldest DXF form every reader takes.
const QStringList kEmptyDrawing{"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"};

// Each entity of model space on a line of its own, as the rows below write
// them, read by ezdxf.
const char kDescribe[] = R"(
import sys, ezdxf
def n(v):
    v = round(v, 6)
    return ('%g' % v) if v != 0 else '0'
def p(v):
    return n(v[0]) + ',' + n(v[1])
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    t = e.dxftype()
    d = e.dxf
    if t == 'LINE':
        print('LINE', p(d.start), p(d.end), d.layer)
    elif t == 'CIRCLE':
        print('CIRCLE', p(d.center), 'r' + n(d.radius), d.layer)
    elif t == 'ARC':
        print('ARC', p(d.center), 'r' + n(d.radius), n(d.start_angle) + '-' + n(d.end_angle), d.layer)
    elif t == 'LWPOLYLINE':
        print('PLINE', ' '.join(p(v) for v in e.get_points('xy')), 'closed' if e.closed else 'open', d.layer)
    elif t == 'TEXT':
        print('TEXT', p(d.insert), 'h' + n(d.height), repr(d.text), d.layer)
    else:
        print(t)
print('layers', ' '.join(sorted(l.dxf.name for l in doc.layers)))
)";

} // namespace

TEST(PlandrelDrawingJob, AJobDrawsEditsUndoesAndSavesWhatItsScriptSays)
{
    Sandbox sandbox;
    const QString drawing = sandbox.Write("first.dxf", kEmptyDrawing);
    const QString script = sandbox.Write("job.scr", {
        "-LAYER", "Make", "Walls", "",
        "LINE", "0,0", "100,0", "@0,50", "C",
        "-LAYER", "Set", "0", "",
        "CIRCLE", "50,25", "10",
        "ARC", "0,0", "50,50", "100,0",
        "PLINE", "200,0", "@10,0", "@10<90", "C",
        "-TEXT", "0,-20", "5", "0", "Hello world",
        "LIST", "L", "",
        "DIST", "0,0", "30,40",
        // The text, the last entity, moves by 10,10.
        "MOVE", "L", "", "0,0", "10,10",
        // The circle, wholly inside the window, is copied twice.
        "COPY", "W", "39,14", "61,36", "", "0,0", "100,0", "200,0", "",
        // The polyline, crossed at its first vertex, is erased ...
        "ERASE", "C", "199,-1", "201,1", "",
        // ... and comes back; the copies go and come back.
        "U", "U", "REDO",
        "QSAVE",
    });

    const ProgramRun run = sandbox.Run({"-b", script, drawing});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();

    // What LIST and DIST tell reaches standard output.
    EXPECT_TRUE(run.out.contains("TEXT")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("Hello world")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("Distance = 50")) << run.out.toStdString();

    QString described;
    ASSERT_EQ(TqRunPython({"-c", kDescribe, drawing}, &described), 0) << described.toStdString();
    const QStringList expected{
        "LINE 0,0 100,0 Walls",
        "LINE 100,0 100,50 Walls",
        "LINE 100,50 0,0 Walls",
        "CIRCLE 50,25 r10 0",
        "ARC 50,0 r50 0-180 0",
        "PLINE 200,0 210,0 210,10 closed 0",
        "TEXT 10,-10 h5 'Hello world' 0",
        "CIRCLE 150,25 r10 0",
        "CIRCLE 250,25 r10 0",
        "layers 0 Defpoints Walls",
    };
    EXPECT_EQ(described.split('\n', Qt::SkipEmptyParts), expected) << described.toStdString();
}

// A job whose drawing needs recovery says on standard error, beside the
// question it answered itself, every value the recovery left out with its
// line; the drawing opens recovered and the script runs.
TEST(PlandrelDrawingJob, ARecoveredDrawingsReportReachesStandardError)
{
    Sandbox sandbox;
    QStringList drawing{"  0", "SECTION", "  2", "ENTITIES"};
    for (const char* start : {"1,5", "2,5"}) {
        drawing << "  0" << "LINE" << "  8" << "0" << " 10" << start << " 20" << "0.0" << " 30"
                << "0.0" << " 11" << "4.0" << " 21" << "4.0" << " 31" << "0.0";
    }
    drawing << "  0" << "ENDSEC" << "  0" << "EOF";
    const QString path = sandbox.Write("commas.dxf", drawing);
    const QString script = sandbox.Write("job.scr", {"(princ \"ran\")"});

    const ProgramRun run = sandbox.Run({"-b", script, path});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Drawing file requires recovery")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("line 9: group 10 \"1,5\" is not a number"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("line 25: group 10 \"2,5\" is not a number"))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("ran"));
}
