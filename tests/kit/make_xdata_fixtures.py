#!/usr/bin/env python3
"""Writes the DXF files of the tests on what an edited entity keeps, made
with ezdxf.

Usage: make_xdata_fixtures.py <folder>
Makes xdata.dxf: a line, circle, text, an insert with attributes, a polyface
mesh and a MESH, carrying extended data of two applications (text, reals,
integers, points, a handle, nested lists), true colours, transparency, an
extension dictionary with an XRECORD and persistent reactors;
missing_linetype.dxf: a line naming a linetype the table lacks; and
misplaced_mesh.dxf: xdata.dxf with the MESH's common groups after the mesh's
own subclass marker and no AcDbEntity marker, as some programs write them;
misplaced_mesh_marked.dxf the same with the AcDbEntity marker left in place.
"""
import os
import sys

import ezdxf


def xdata_one(target_handle):
    return [
        (1000, "first text"),
        (1040, 2.5),
        (1070, 7),
        (1071, 123456),
        (1010, (1.5, 2.5, 3.5)),
        (1005, target_handle),
        (1002, "{"),
        (1000, "inner"),
        (1002, "{"),
        (1041, 0.75),
        (1002, "}"),
        (1002, "}"),
    ]


def make(folder):
    doc = ezdxf.new("R2018", setup=["linetypes"])
    doc.appids.new("VQ_ONE")
    doc.appids.new("VQ_TWO")
    doc.layers.add("Walls", color=1)
    doc.layers.add("Meshes", color=4)
    msp = doc.modelspace()

    circle = msp.add_circle((5, 5), radius=2.5, dxfattribs={
        "layer": "Walls", "true_color": 0x20A0F0, "transparency": 0x0200007F})
    line = msp.add_line((0, 0), (10, 1), dxfattribs={
        "color": 3, "true_color": 0x102030, "transparency": 0x02000033,
        "lineweight": 35, "ltscale": 2.0, "linetype": "DASHED"})
    line.set_xdata("VQ_ONE", xdata_one(circle.dxf.handle))
    line.set_xdata("VQ_TWO", [(1000, "second"), (1042, 4.0), (1013, (0, 0, 1))])
    xdict = line.new_extension_dict()
    xrecord = xdict.add_xrecord("VQ_NOTE")
    xrecord.reset([(1, "kept"), (40, 1.25)])
    line.set_reactors([circle.dxf.handle])

    circle.set_xdata("VQ_TWO", [(1000, "circle"), (1070, -3)])
    text = msp.add_text("Label", dxfattribs={"height": 0.5, "insert": (1, 1),
                                             "true_color": 0xFF0000})
    text.set_xdata("VQ_ONE", [(1000, "on text"), (1003, "Walls")])

    block = doc.blocks.new(name="TAGGED")
    block.add_line((0, 0), (0, 1))
    block.add_attdef("TAG", (0, -0.5), dxfattribs={"height": 0.2})
    insert = msp.add_blockref("TAGGED", (3, 4), dxfattribs={"transparency": 0x02000010})
    insert.add_auto_attribs({"TAG": "D1"})
    insert.set_xdata("VQ_TWO", [(1000, "insert")])
    for attrib in insert.attribs:
        attrib.dxf.true_color = 0x00FF00
        attrib.set_xdata("VQ_ONE", [(1000, "attrib")])

    polyface = msp.add_polyface(dxfattribs={"layer": "Meshes", "true_color": 0x123456})
    polyface.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
    polyface.append_face([(1, 0, 0), (2, 0, 0), (2, 1, 0)])
    polyface.set_xdata("VQ_TWO", [(1000, "polyface")])

    mesh = msp.add_mesh(dxfattribs={"layer": "Meshes", "color": 2, "true_color": 0x0A0B0C,
                                    "transparency": 0x02000040, "lineweight": 50})
    with mesh.edit_data() as data:
        data.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
        data.faces = [(0, 1, 2, 3)]
    mesh.set_xdata("VQ_ONE", [(1000, "mesh"), (1010, (4, 5, 6))])

    doc.saveas(os.path.join(folder, "xdata.dxf"))

    # A linetype the table does not hold: the entity must stay whole. Apart,
    # as ezdxf's reading of the original already drops the name.
    other = ezdxf.new("R2018")
    other.modelspace().add_line((0, 5), (5, 5), dxfattribs={"linetype": "VQ_MISSING", "color": 6})
    other.saveas(os.path.join(folder, "missing_linetype.dxf"))

    misplace_mesh_groups(os.path.join(folder, "xdata.dxf"),
                         os.path.join(folder, "misplaced_mesh.dxf"), False)
    misplace_mesh_groups(os.path.join(folder, "xdata.dxf"),
                         os.path.join(folder, "misplaced_mesh_marked.dxf"), True)


def misplace_mesh_groups(source, target, keep_entity_marker):
    """Copies source with the MESH's common groups moved from their own
    subclass to after the mesh's subclass marker, its AcDbEntity marker
    kept or dropped, as some programs write them."""
    with open(source, encoding="utf8") as f:
        lines = f.read().split("\n")
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    out = []
    i = 0
    while i < len(pairs):
        if pairs[i] == ("0", "MESH"):
            end = i + 1
            while pairs[end][0] != "0":
                end += 1
            record = pairs[i:end]
            start = record.index(("100", "AcDbEntity"))
            stop = start + 1
            while record[stop][0] != "100":
                stop += 1
            common = record[start + 1:stop]
            rest = record[:start + 1 if keep_entity_marker else start] + record[stop:]
            marker = rest.index(("100", "AcDbSubDMesh"))
            out.extend(rest[:marker + 1] + common + rest[marker + 1:])
            i = end
            continue
        out.append(pairs[i])
        i += 1
    with open(target, "w", encoding="utf8") as f:
        f.write("\n".join("%s\n%s" % pair for pair in out) + "\n")


if __name__ == "__main__":
    make(sys.argv[1])
