#!/usr/bin/env python3
"""Prints the box ezdxf measures for every entity of a DXF file's model space
and first sheet.

Usage: extents_dxf.py <file>
One line per entity with a box:
"<handle> <type> minx miny minz maxx maxy maxz <approximate>", approximate 1
where ezdxf and the kit may rightly differ: a thickness off the z axis (which
ezdxf leaves out of its box and moves the entity in x or y), or a polyline
whose arcs have widths (ezdxf follows those bands in chords).
"""
import sys

import ezdxf
from ezdxf import bbox


def main(path):
    doc = ezdxf.readfile(path)
    layouts = [doc.modelspace()]
    if "Layout1" in doc.layouts:
        layouts.append(doc.layouts.get("Layout1"))
    for layout in layouts:
        for entity in layout:
            box = bbox.extents([entity], fast=False)
            if not box.has_data:
                continue
            thickness = entity.dxf.get("thickness", 0.0) if entity.dxf.hasattr("thickness") else 0.0
            extrusion = entity.dxf.get("extrusion", (0, 0, 1)) if entity.dxf.hasattr("extrusion") else (0, 0, 1)
            approximate = thickness != 0.0 and (extrusion[0] != 0.0 or extrusion[1] != 0.0)
            if entity.dxftype() == "LWPOLYLINE":
                approximate = approximate or any(
                    b != 0.0 and (s != 0.0 or e != 0.0 or entity.dxf.const_width != 0.0)
                    for _, _, s, e, b in entity.get_points("xyseb"))
            elif entity.dxftype() == "POLYLINE":
                approximate = approximate or any(
                    v.dxf.bulge != 0.0 for v in entity.vertices) and (
                    any(v.dxf.start_width != 0.0 or v.dxf.end_width != 0.0 for v in entity.vertices)
                    or entity.dxf.default_start_width != 0.0 or entity.dxf.default_end_width != 0.0)
            print("%s %s %.9g %.9g %.9g %.9g %.9g %.9g %d" % (
                entity.dxf.handle, entity.dxftype(), *box.extmin, *box.extmax, approximate))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
