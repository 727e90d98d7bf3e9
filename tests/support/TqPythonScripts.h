#pragma once

#include <QString>
#include <QStringList>

// The DXF scripts of the tests (tests/kit/make_dxf_fixtures.py,
// audit_dxf.py ...) run with the interpreter python3-ezdxf is installed for:
// TQ_PYTHON when set, else the system's.
QString TqPython();
// Runs python with the arguments; the exit code (-1 when it did not end
// normally within two minutes), and the merged output in *pOutput.
int TqRunPython(const QStringList& arguments, QString* pOutput);
// Runs the named script of tests/kit with the arguments.
int TqRunDxfScript(const char* script, const QStringList& arguments, QString* pOutput);
