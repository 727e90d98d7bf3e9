#!/usr/bin/env python3
"""Reads a DXF file with ezdxf and audits it.

Usage: audit_dxf.py <file>
Prints one line per audit error and per fix, then "errors=<n> entities=<n>";
exits 0 when the file reads and the audit finds no error, 1 otherwise.
"""
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for error in auditor.errors:
        print("error:", error.code, error.message)
    for fix in auditor.fixes:
        print("fix:", fix.code, fix.message)
    count = len(doc.modelspace())
    print("errors=%d entities=%d" % (len(auditor.errors), count))
    return 1 if auditor.has_errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
