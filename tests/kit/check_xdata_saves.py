#!/usr/bin/env python3
"""Prints what ezdxf reads of a saved file, for the tests on what an edited
entity keeps.

Usage: check_xdata_saves.py <file>
Prints one line per polyface mesh, "polyface vertices=N faces=M" as ezdxf
counts them from the groups 71 and 72 and from the vertices, and one line
per LINE, "line linetype=NAME defined=0|1".
"""
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        if entity.dxftype() == "POLYLINE" and entity.is_poly_face_mesh:
            faces = list(entity.faces())
            vertices = [v for v in entity.vertices if v.is_poly_face_mesh_vertex]
            print("polyface groups=%d/%d vertices=%d faces=%d" % (
                entity.dxf.m_count, entity.dxf.n_count, len(vertices), len(faces)))
        elif entity.dxftype() == "LINE":
            name = entity.dxf.get("linetype", "BYLAYER")
            print("line linetype=%s defined=%d" % (name, int(name in doc.linetypes)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
