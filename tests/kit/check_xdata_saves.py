#!/usr/bin/env python3
"""Prints what ezdxf reads of a saved file, for the tests on what an edited
entity keeps.

Usage: check_xdata_saves.py <file>
Prints one line per polyface mesh, "polyface groups=71/72 vertices=N
faces=M" (its count groups, and what ezdxf counts of its vertices); one line
per LINE, "line linetype=NAME defined=0|1 reactors=TYPES xdict=KEY:TAGS";
one line per MESH, "mesh layer=NAME colour=N vertices=N faces=N xdata=APPS".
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
            reactors = ",".join(doc.entitydb[h].dxftype() for h in entity.get_reactors()
                                if h in doc.entitydb)
            xdict = ""
            if entity.has_extension_dict:
                for key, xrecord in entity.get_extension_dict().items():
                    tags = ",".join("%d:%s" % (tag.code, tag.value) for tag in xrecord.tags)
                    xdict += "%s:%s" % (key, tags)
            print("line linetype=%s defined=%d reactors=%s xdict=%s" % (
                name, int(name in doc.linetypes), reactors, xdict))
        elif entity.dxftype() == "MESH":
            xdata = ",".join(sorted(entity.xdata.data)) if entity.xdata else ""
            print("mesh layer=%s colour=%d vertices=%d faces=%d xdata=%s" % (
                entity.dxf.layer, entity.dxf.get("color", 256), len(entity.vertices),
                len(entity.faces), xdata))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
