#include "TqProgramSandbox.h"
#include "support/TqPythonScripts.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// What a job reads, sets and makes in a drawing is in the file it saves,
// where another program (ezdxf) finds it.
namespace {

// An empty drawing of ezdxf, at the path given.
const char kNewDrawing[] = R"(
import sys, ezdxf
ezdxf.new('R2018').saveas(sys.argv[1])
)";

// The images of model space as ezdxf reads them: definition's file, size in
// pixels, corner, pixel vectors and the corners of the frame; then what
// ezdxf's audit found.
const char kDescribeImages[] = R"(
import sys, ezdxf
def v(p):
    return ','.join('%g' % (round(c, 6) + 0.0) for c in p)
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() != 'IMAGE':
        print('not an image:', e.dxftype())
        continue
    d = e.image_def
    print(d.dxf.filename if d else 'no definition', v(tuple(e.dxf.image_size)[:2]), v(e.dxf.insert),
          v(e.dxf.u_pixel), v(e.dxf.v_pixel),
          ' '.join(sorted({v((p.x, p.y)) for p in e.boundary_path_wcs()})))
auditor = doc.audit()
print('audit', len(auditor.errors), len(auditor.fixes))
)";

QString runPython(const QStringList& arguments)
{
    QString output;
    const int code = TqRunPython(arguments, &output);
    EXPECT_EQ(code, 0) << output.toStdString();
    return output;
}

} // namespace

// A picture attached in a job is saved as an image linked to its definition
// (the file's path and pixel size), at the origin one unit a pixel, with
// the picture's whole frame.
TEST(PlandrelSavedData, AnImageAttachedInAJobIsSavedWithItsDefinitionAndFrame)
{
    Sandbox sandbox;
    const QString drawing = sandbox.Path("work/site.dxf");
    runPython({"-c", kNewDrawing, drawing});
    const QString picture = sandbox.Path("work/site.png");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture, "PNG"));
    const QString script = sandbox.Write("job.scr", {"_EDITIMAGE", "_Attach", picture, "QSAVE"});

    const ProgramRun run = sandbox.Run({"-b", script, drawing});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();

    const QString described = runPython({"-c", kDescribeImages, drawing});
    EXPECT_EQ(described.split('\n', Qt::SkipEmptyParts),
              QStringList({picture + " 40,20 0,0,0 1,0,0 0,1,0 0,0 0,20 40,0 40,20", "audit 0 0"}))
        << described.toStdString();
}
