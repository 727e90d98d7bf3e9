#!/usr/bin/env python3
"""Writes the DXF files the kit's DXF tests read, made with ezdxf.

Usage: make_dxf_fixtures.py <folder>
Makes drawing.dxf (ASCII) and drawing_binary.dxf (binary DXF) holding lines,
arcs, circles, text, polylines, a block with attribute definitions and an
insert with attributes, layers, dictionaries, and objects the kit does not
model (a MESH entity, an XRECORD, a DICTIONARYVAR); and polyface.dxf
(R2000) with a polyface mesh of a quadrilateral and a triangle, whose face
records stand as the format describes them, without a vertex part.
"""
import os
import sys

import ezdxf


def make(folder):
    doc = ezdxf.new("R2013", setup=["linetypes"])
    doc.header["$INSUNITS"] = 4
    doc.header["$LTSCALE"] = 2.5
    doc.header["$TEXTSIZE"] = 0.35
    doc.layers.add("Walls", color=1)
    doc.layers.add("Doors", color=3, linetype="DASHED")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10.125, 0.1), dxfattribs={"layer": "Walls"})
    msp.add_line((1, 2, 3), (4, 5, 6), dxfattribs={"color": 5})
    msp.add_circle((5, 5), radius=2.5, dxfattribs={"layer": "Doors"})
    msp.add_arc((0, 0), radius=3, start_angle=15, end_angle=120)
    msp.add_text("Ground floor", dxfattribs={"height": 0.5, "insert": (1, 1)})
    msp.add_lwpolyline([(0, 0), (1, 0), (1, 1), (0, 1)], close=True)
    msp.add_polyline2d([(0, 0), (2, 0), (2, 2)], close=True)
    msp.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 3)])
    msp.add_point((7, 7, 0))

    block = doc.blocks.new(name="DOOR")
    block.add_line((0, 0), (0, 1))
    block.add_arc((0, 0), radius=1, start_angle=0, end_angle=90)
    block.add_attdef("TAG", (0, -0.5), dxfattribs={"height": 0.2})
    block.add_attdef("WIDTH", (0, -1), dxfattribs={"height": 0.2})
    insert = msp.add_blockref("DOOR", (3, 4), dxfattribs={"rotation": 30})
    insert.add_auto_attribs({"TAG": "D1", "WIDTH": "900"})
    msp.add_blockref("DOOR", (8, 4))

    # Objects and entities the kit does not model.
    mesh = msp.add_mesh()
    with mesh.edit_data() as data:
        data.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
        data.faces = [(0, 1, 2, 3)]
    rootdict = doc.rootdict
    company = rootdict.add_new_dict("VQ_COMPANY")
    xrecord = company.add_xrecord("SETTINGS")
    xrecord.reset([(1, "alpha"), (40, 3.25), (70, 7), (10, (1.5, 2.5, 3.5))])
    doc.set_modelspace_vport(height=20, center=(5, 5))
    rootdict.add_dict_var("VQ_VARIABLE", "value 42")

    doc.saveas(os.path.join(folder, "drawing.dxf"))
    doc.saveas(os.path.join(folder, "drawing_binary.dxf"), fmt="bin")

    doc = ezdxf.new("R2000")
    polyface = doc.modelspace().add_polyface(dxfattribs={"layer": "Faces", "color": 4})
    polyface.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
    polyface.append_face([(0, 0, 1), (1, 0, 1), (1, 1, 1)])
    doc.saveas(os.path.join(folder, "polyface.dxf"))


if __name__ == "__main__":
    make(sys.argv[1])
