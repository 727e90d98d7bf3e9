#!/usr/bin/env python3
"""Writes DXF files as older and simpler programs write them, made with ezdxf.

Usage: make_old_fixtures.py <folder>
Makes
- r12.dxf: an R12 file (no subclass markers, no block records, no OBJECTS
  section) with layers, linetypes and a text style, a block with an
  attribute definition and an insert with its attribute, 2D and 3D
  polylines, a polygon mesh, text, lines, circles, arcs, points, a solid,
  a trace and a 3D face;
- misplaced.dxf: an R2004 file whose entities put their common groups
  (layer, colour, linetype, lineweight, linetype scale, visibility, true
  colour, transparency) after their own subclass marker instead of under
  AcDbEntity, as several writers do.
"""
import os
import sys

import ezdxf

COMMON = {"8", "6", "62", "370", "48", "60", "420", "440"}


def make_r12(folder):
    doc = ezdxf.new("R12", setup=["linetypes"])
    doc.layers.add("Walls", color=1, linetype="DASHED")
    doc.layers.add("Doors", color=3)
    doc.styles.add("Narrow", font="txt.shx")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "Walls", "color": 5, "linetype": "DASHED"})
    msp.add_circle((5, 5), 2.5, dxfattribs={"layer": "Doors"})
    msp.add_arc((0, 0), 3, 15, 120)
    msp.add_point((7, 7))
    msp.add_solid([(0, 0), (1, 0), (1, 1), (0, 1)], dxfattribs={"color": 2})
    msp.add_trace([(2, 0), (3, 0), (3, 1), (2, 1)], dxfattribs={"layer": "Walls"})
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 1)])
    msp.add_text("Ground floor", dxfattribs={"height": 0.5, "insert": (1, 1), "style": "Narrow"})
    msp.add_polyline2d([(0, 0), (2, 0), (2, 2)], close=True, dxfattribs={"layer": "Walls"})
    msp.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 3)])
    mesh = msp.add_polymesh((3, 3))
    for i in range(3):
        for j in range(3):
            mesh.set_mesh_vertex((i, j), (i, j, i * j))
    block = doc.blocks.new("DOOR")
    block.add_line((0, 0), (0, 1))
    block.add_attdef("TAG", (0, -0.5), dxfattribs={"height": 0.2})
    insert = msp.add_blockref("DOOR", (3, 4), dxfattribs={"layer": "Doors"})
    insert.add_auto_attribs({"TAG": "D1"})
    doc.saveas(os.path.join(folder, "r12.dxf"))


def move_common_groups(text):
    """Moves each entity's common groups from its AcDbEntity part to just
    after its next subclass marker."""
    lines = text.splitlines()
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    out = []
    in_entities = False
    i = 0
    while i < len(pairs):
        code, value = pairs[i]
        if code == "2" and value in ("ENTITIES", "BLOCKS"):
            in_entities = True
        elif code == "0" and value == "ENDSEC":
            in_entities = False
        if not (in_entities and code == "100" and value == "AcDbEntity"):
            out.append(pairs[i])
            i += 1
            continue
        # The AcDbEntity part: keep what is not common, hold the rest.
        out.append(pairs[i])
        i += 1
        held = []
        while i < len(pairs) and pairs[i][0] not in ("0", "100"):
            (held if pairs[i][0] in COMMON else out).append(pairs[i])
            i += 1
        if i < len(pairs) and pairs[i][0] == "100" and pairs[i][1] not in ("AcDbBlockBegin", "AcDbBlockEnd"):
            out.append(pairs[i])
            i += 1
            out.extend(held)
        else:
            out.extend(held)
    return "\n".join("%s\n%s" % pair for pair in out) + "\n"


def make_misplaced(folder):
    doc = ezdxf.new("R2004", setup=["linetypes"])
    doc.layers.add("Walls", color=1)
    doc.layers.add("Doors", color=3, linetype="DASHED")
    msp = doc.modelspace()
    full = {"layer": "Walls", "color": 5, "linetype": "DASHED", "lineweight": 35,
            "ltscale": 2.5, "invisible": 1, "true_color": 0x123456, "transparency": 0x02000040}
    msp.add_line((0, 0), (10, 0), dxfattribs=full)
    msp.add_circle((5, 5), 2.5, dxfattribs={"layer": "Doors", "color": 3, "true_color": 0x00FF00})
    msp.add_arc((0, 0), 3, 15, 120, dxfattribs={"lineweight": 50, "linetype": "CENTER"})
    msp.add_point((7, 7), dxfattribs={"layer": "Doors", "transparency": 0x02000080})
    msp.add_text("Ground floor", dxfattribs={"height": 0.5, "insert": (1, 1), "layer": "Walls",
                                             "color": 1})
    msp.add_lwpolyline([(0, 0), (1, 0), (1, 1)], dxfattribs={"layer": "Doors", "color": 4})
    msp.add_polyline2d([(0, 0), (2, 0), (2, 2)], dxfattribs={"layer": "Walls", "ltscale": 0.5})
    block = doc.blocks.new("DOOR")
    block.add_line((0, 0), (0, 1), dxfattribs={"layer": "Doors", "color": 6})
    msp.add_blockref("DOOR", (3, 4), dxfattribs={"layer": "Walls", "color": 2})
    stream = __import__("io").StringIO()
    doc.write(stream)
    with open(os.path.join(folder, "misplaced.dxf"), "w", encoding="utf-8", newline="\n") as file:
        file.write(move_common_groups(stream.getvalue()))


if __name__ == "__main__":
    make_r12(sys.argv[1])
    make_misplaced(sys.argv[1])
