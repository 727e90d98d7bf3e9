#include "KitWithDxfFolder.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdWrFileBuf.h>

#include <QString>

#include <gtest/gtest.h>

namespace {

// The header of a drawing file (argument 1) as ezdxf reads it, against what
// ezdxf knows of the DXF header: every dimension variable, the line weight
// and multiline style of new entities present under its group code and,
// in a metric drawing (argument 2), at the value of ezdxf's new drawings
// (which are metric) but for the style's name; a line for each that is
// not, then the hatch origin and its group code.
const char kCheck[] = R"(
import sys, math, ezdxf
from ezdxf.sections.headervars import HEADER_VAR_MAP
header = ezdxf.readfile(sys.argv[1]).header
new = ezdxf.new('R2018').header
names = sorted(n for n in HEADER_VAR_MAP if n.startswith('$DIM')) + ['$CELWEIGHT', '$CMLSTYLE']
for name in names:
    if name not in header.hdrvars:
        print(name, 'missing')
        continue
    var = header.hdrvars[name]
    if var.code != HEADER_VAR_MAP[name].code:
        print(name, 'group', var.code, 'not', HEADER_VAR_MAP[name].code)
    expected = new[name]
    if sys.argv[2] == 'metric' and name != '$DIMSTYLE' and var.value != expected and not (
            isinstance(expected, float) and math.isclose(var.value, expected, rel_tol=1e-9)):
        print(name, repr(var.value), 'not', repr(expected))
origin = header.hdrvars.get('$HPORIGIN')
print('HPORIGIN', origin.value if origin else None, 'group', origin.code if origin else None)
)";

using HeaderDxf = KitWithDxfFolder<>;

} // namespace

// A new drawing's header carries every dimension variable of the DXF
// header, the line weight, multiline style and hatch origin, under the
// group codes files have them and, in a metric drawing, at the values of
// another program's new metric drawing.
TEST_F(HeaderDxf, ANewDrawingsHeaderCarriesTheDimensionVariablesAsFilesHaveThem)
{
    const struct
    {
        OdDb::MeasurementValue measurement;
        const char* name;
    } cases[] = {{OdDb::kEnglish, "imperial"}, {OdDb::kMetric, "metric"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const OdDbDatabasePtr pDb = m_host.createDatabase(true, row.measurement);
        const QString file = path(QStringLiteral("%1.dxf").arg(QString::fromUtf8(row.name)));
        {
            OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
            pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
        }
        QString output;
        ASSERT_EQ(TqRunPython({QStringLiteral("-c"), QString::fromUtf8(kCheck), file,
                               QString::fromUtf8(row.name)}, &output), 0)
            << output.toStdString();
        EXPECT_EQ(output.trimmed(), QStringLiteral("HPORIGIN (0.0, 0.0) group 10"))
            << output.toStdString();
    }
}
