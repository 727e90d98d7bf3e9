// Opens a DXF file with the kit and saves it as read and after every entity
// was changed (DxfRoundTrip), for comparing the kit's saves with the input
// outside the tests (compare_dxf.py).
//
// Usage: dxf_roundtrip [--recover] [--binary] <input> <plain output> <changed output>
// A recovery's report goes to the standard error, a line each.

#include "../DxfRoundTrip.h"

#include "support/TqTestKitSession.h"

#include <kit/OdDbHostAppServices.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    DxfRoundTrip roundTrip;
    roundTrip.recover = arguments.removeAll(QStringLiteral("--recover")) > 0;
    if (arguments.removeAll(QStringLiteral("--binary")) > 0)
        roundTrip.type = OdDb::kDxb;
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: dxf_roundtrip [--recover] [--binary] <input> <plain output> <changed output>\n");
        return 2;
    }
    OdStaticRxObject<OdRxSystemServices> services;
    TqTestKitSession kit;
    kit.Start(&services);
    std::string error;
    std::vector<OdString> report;
    {
        OdStaticRxObject<OdDbHostAppServices> host;
        error = roundTrip.run(host, arguments[0], arguments[1], arguments[2], &report);
    }
    for (const OdString& line : report)
        std::fprintf(stderr, "%s\n", line.toUtf8().c_str());
    kit.Stop();
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
