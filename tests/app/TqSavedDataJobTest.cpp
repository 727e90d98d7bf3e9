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

// The header variables of the drawing test: every dimension variable, the
// hatch origin, and the line weight and multiline style of new entities.
// "make <drawing> <script>" writes a drawing of ezdxf giving each a value
// unlike a new drawing's, and a script that prints "Wrong NAME" for each
// the program does not read so and sets every other one (all but
// DIMSTYLE, whose change copies a style into the header) to another value;
// "check <drawing>" prints each whose value is not the one set last, then
// how many it checked.
const char kHeaderVariables[] = R"py(
import sys, math, ezdxf
from ezdxf.sections.headervars import HEADER_VAR_MAP

def rows():
    new = ezdxf.new('R2018').header
    rows = []
    for name in sorted(n for n in HEADER_VAR_MAP if n.startswith('$DIM')):
        value = new[name]
        if name == '$DIMSTYLE':
            rows.append((name, None, 'Wide', None))
        elif isinstance(value, str):
            rows.append((name, None, 'File' + name[1:], 'Job' + name[1:]))
        elif isinstance(value, float):
            rows.append((name, None, value + 0.75, value + 1.5))
        else:
            rows.append((name, None, value + 1, value + 2))
    rows += [('$CELWEIGHT', None, 35, 50), ('$CMLSTYLE', None, 'Dashed', 'Double'),
             ('$DIMMZF', 40, 150.0, 250.0), ('$DIMMZS', 1, 'cm', 'mm'),
             ('$DIMALTMZF', 40, 3.5, 4.5), ('$DIMALTMZS', 1, 'in', 'ft'),
             ('$HPORIGIN', 10, (1.5, -2.25), (3.0, 4.5))]
    return [(name, code, first, None if i % 2 == 0 else then)
            for i, (name, code, first, then) in enumerate(rows)]

def lisp(value):
    if isinstance(value, str):
        return '"%s"' % value
    if isinstance(value, tuple):
        return "'(%s)" % ' '.join(repr(float(c)) for c in value)
    return repr(value)

def same(got, expected):
    if isinstance(expected, tuple):
        return got is not None and len(got) >= 2 and all(
            math.isclose(g, e, abs_tol=1e-9) for g, e in zip(got, expected))
    if isinstance(expected, float):
        return isinstance(got, (int, float)) and math.isclose(got, expected, abs_tol=1e-9)
    return got == expected

if sys.argv[1] == 'make':
    doc = ezdxf.new('R2018')
    doc.dimstyles.new('Wide')
    raw = ''
    for name, code, first, then in rows():
        if code is None:
            doc.header[name] = first
        elif code == 10:
            raw += '  9\n%s\n 10\n%r\n 20\n%r\n' % (name, first[0], first[1])
        else:
            raw += '  9\n%s\n%3d\n%s\n' % (name, code, first)
    doc.saveas(sys.argv[2])
    with open(sys.argv[2]) as f:
        text = f.read()
    at = text.index('  0\nENDSEC\n')
    with open(sys.argv[2], 'w') as f:
        f.write(text[:at] + raw + text[at:])
    with open(sys.argv[3], 'w') as f:
        for name, code, first, then in rows():
            f.write('(if (not (equal (getvar "%s") %s 1e-9)) (princ "\\nWrong %s"))\n'
                    % (name[1:], lisp(first), name[1:]))
            if then is not None:
                f.write('(setvar "%s" %s)\n' % (name[1:], lisp(then)))
        f.write('QSAVE\n')
else:
    header = ezdxf.readfile(sys.argv[2]).header
    for name, code, first, then in rows():
        expected = first if then is None else then
        if not same(header.get(name), expected):
            print(name, repr(header.get(name)), 'is not', repr(expected))
    print('checked', len(rows()))
)py";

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

// Every dimension variable, the hatch origin, the line weight and the
// multiline style of a drawing answer by name in a job as its file gives
// them, take what the job sets, and are in the file it saves: those it set
// as set, the others as they were.
TEST(PlandrelSavedData, HeaderVariablesAreReadSetByNameAndSaved)
{
    Sandbox sandbox;
    const QString drawing = sandbox.Path("work/dims.dxf");
    const QString script = sandbox.Path("work/job.scr");
    runPython({"-c", kHeaderVariables, "make", drawing, script});

    const ProgramRun run = sandbox.Run({"-b", script, drawing});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("Wrong")) << run.out.toStdString();

    const QString checked = runPython({"-c", kHeaderVariables, "check", drawing});
    EXPECT_EQ(checked.trimmed(), QStringLiteral("checked 85")) << checked.toStdString();
}
