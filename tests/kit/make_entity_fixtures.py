#!/usr/bin/env python3
"""Entity fixtures of the kit's DXF tests, made with ezdxf, and a dump of
their geometry to compare a saved file with its original.

Usage: make_entity_fixtures.py make <folder>
         writes entities_r2018.dxf and entities_r2000.dxf: a lightweight
         polyline with bulges and widths, closed; a partial ellipse; splines
         by fit points and by control points with weights; multi-line text
         longer than 250 characters with formatting codes; attribute
         definitions in a block; point, solid and 3D face with thickness,
         extrusion and invisible edges; line, circle, arc and text with the
         groups they rarely use; each on its own layer.
       make_entity_fixtures.py dump <file>
         prints one line per entity of model space and the blocks: its
         handle, kind and geometry, values rounded to 9 places.
"""
import math
import os
import sys

import ezdxf

LONG_TEXT = (
    "{\\fArial|b1|i0;Heading} \\PThe first paragraph runs long enough that a writer must "
    "split it over several groups: \\C1;red words\\C256;, \\H2.5x;taller words\\H0.4x; and "
    "\\Lunderlined\\l text, a stacked fraction \\S1/2; and a degree sign %%d. "
    "\\PThe second paragraph carries on with plain words until the text is well past "
    "two hundred and fifty characters, so that the chunks of 250 are really tested "
    "and the last one ends here."
)


def add_entities(doc, with_modern):
    msp = doc.modelspace()
    for index, name in enumerate(
            ["Polylines", "Ellipses", "Splines", "Texts", "Points", "Solids",
             "Faces", "Lines", "Circles"]):
        doc.layers.add(name, color=index + 1)
    msp.add_lwpolyline(
        [(0, 0, 0.1, 0.3, 0.5), (4, 0, 0.3, 0.3, 0), (4, 3, 0, 0, -1), (0, 3, 0.2, 0.0, 0)],
        format="xyseb", close=True,
        dxfattribs={"layer": "Polylines", "elevation": 2.5, "thickness": 0.75,
                    "color": 30})
    msp.add_lwpolyline([(10, 0), (12, 1), (14, 0)],
                       dxfattribs={"layer": "Polylines", "const_width": 0.25,
                                   "extrusion": (0, 0, -1)})
    msp.add_ellipse((5, 5, 1), major_axis=(3, 1, 0), ratio=0.4, start_param=0.5,
                    end_param=4.0, dxfattribs={"layer": "Ellipses"})
    msp.add_ellipse((20, 5), major_axis=(0, 2), ratio=0.75, dxfattribs={"layer": "Ellipses",
                                                                       "color": 6})
    msp.add_spline([(0, 10), (2, 12), (5, 11), (8, 14)], degree=3,
                   dxfattribs={"layer": "Splines"})
    rational = msp.add_rational_spline(
        [(0, 20, 0), (3, 24, 0), (6, 19, 1), (9, 23, 0), (12, 20, 0)], [1, 2, 0.5, 1, 1],
        degree=3, dxfattribs={"layer": "Splines", "color": 2})
    rational.dxf.start_tangent = (1, 0, 0)
    rational.dxf.end_tangent = (0, -1, 0)
    text = msp.add_mtext(LONG_TEXT, dxfattribs={
        "layer": "Texts", "char_height": 0.4, "width": 12.5, "attachment_point": 5,
        "insert": (30, 30, 0), "line_spacing_factor": 1.5, "line_spacing_style": 2,
        "text_direction": (1, 1, 0)})
    if with_modern:
        text.set_bg_color(3, scale=1.4)
    msp.add_point((7, 7, 2), dxfattribs={"layer": "Points", "thickness": 1.5,
                                        "extrusion": (0, 1, 0), "angle": 15})
    msp.add_solid([(0, 40), (4, 40), (0, 43), (4, 44)],
                  dxfattribs={"layer": "Solids", "thickness": 2, "extrusion": (0, 0, -1)})
    msp.add_3dface([(0, 50, 0), (3, 50, 1), (3, 53, 2), (0, 53, 1)],
                   dxfattribs={"layer": "Faces", "invisible": 5})
    msp.add_line((0, 60, 0), (5, 65, 1), dxfattribs={"layer": "Lines", "thickness": 0.5,
                                                     "extrusion": (0, 0.6, 0.8)})
    msp.add_circle((10, 60), 2.5, dxfattribs={"layer": "Circles", "thickness": 3})
    msp.add_arc((20, 60), 3, 200, 340, dxfattribs={"layer": "Circles", "color": 4,
                                                  "extrusion": (0, 0, -1)})
    msp.add_text("Oblique and wide", dxfattribs={
        "layer": "Texts", "height": 0.6, "insert": (0, 70), "oblique": 15,
        "width": 1.4, "text_generation_flag": 2, "halign": 2, "valign": 1,
        "align_point": (8, 70), "thickness": 0.2})

    block = doc.blocks.new(name="TITLE")
    block.add_line((0, 0), (10, 0))
    block.add_attdef("OWNER", (0, -1), text="nobody", dxfattribs={
        "height": 0.3, "prompt": "Who owns the drawing?", "flags": 8,
        "layer": "Texts", "halign": 1, "valign": 2, "align_point": (5, -1),
        "field_length": 12})
    block.add_attdef("SHEET", (0, -2), dxfattribs={"height": 0.25, "flags": 1,
                                                  "prompt": "Sheet number", "rotation": 5})
    insert = msp.add_blockref("TITLE", (50, 0))
    insert.add_auto_attribs({"OWNER": "Office", "SHEET": "A-101"})


def make(folder):
    for version, name, modern in (("R2018", "entities_r2018.dxf", True),
                                  ("R2000", "entities_r2000.dxf", False)):
        doc = ezdxf.new(version)
        add_entities(doc, modern)
        doc.saveas(os.path.join(folder, name))


def number(value):
    value = round(float(value), 9)
    return "0" if value == 0 else repr(value)


def values(value):
    if isinstance(value, (list, tuple)) or hasattr(value, "__iter__") and not isinstance(value, str):
        return "(" + ",".join(values(v) for v in value) + ")"
    if isinstance(value, (int, float)):
        return number(value)
    return str(value)


GEOMETRY = {
    "LWPOLYLINE": ["elevation", "thickness", "const_width", "flags", "extrusion"],
    "ELLIPSE": ["center", "major_axis", "ratio", "start_param", "end_param", "extrusion"],
    "SPLINE": ["degree", "flags", "start_tangent", "end_tangent", "extrusion"],
    "MTEXT": ["insert", "char_height", "width", "attachment_point", "flow_direction",
              "style", "text_direction", "line_spacing_style", "line_spacing_factor",
              "bg_fill", "bg_fill_color", "box_fill_scale", "extrusion"],
    "POINT": ["location", "thickness", "extrusion", "angle"],
    "SOLID": ["vtx0", "vtx1", "vtx2", "vtx3", "thickness", "extrusion"],
    "3DFACE": ["vtx0", "vtx1", "vtx2", "vtx3", "invisible"],
    "LINE": ["start", "end", "thickness", "extrusion"],
    "CIRCLE": ["center", "radius", "thickness", "extrusion"],
    "ARC": ["center", "radius", "start_angle", "end_angle", "thickness", "extrusion"],
    "TEXT": ["insert", "align_point", "height", "rotation", "oblique", "width", "style",
             "text_generation_flag", "halign", "valign", "thickness", "extrusion"],
    "ATTDEF": ["insert", "align_point", "height", "rotation", "halign", "valign", "tag",
               "prompt", "flags", "field_length", "style"],
    "ATTRIB": ["insert", "height", "tag", "flags", "field_length"],
}


def describe(entity):
    kind = entity.dxftype()
    parts = [entity.dxf.handle, kind]
    aligned = kind in ("TEXT", "ATTDEF", "ATTRIB") and (entity.dxf.halign or entity.dxf.valign)
    for name in GEOMETRY.get(kind, []):
        # A text on the left of its base line has no alignment point.
        if name == "align_point" and not aligned:
            continue
        # Defaults stand for missing groups, so a writer may spell them out.
        value = entity.dxf.get(name, entity.dxf.get_default(name))
        if value is not None:
            parts.append(name + "=" + values(value))
    if kind == "LWPOLYLINE":
        parts.append("points=" + values(entity.get_points("xyseb")))
    elif kind == "SPLINE":
        parts.append("knots=" + values(entity.knots))
        parts.append("weights=" + values(entity.weights))
        parts.append("control=" + values(entity.control_points))
        parts.append("fit=" + values(entity.fit_points))
    elif kind in ("MTEXT", "TEXT", "ATTDEF", "ATTRIB"):
        parts.append("text=" + (entity.text if kind == "MTEXT" else entity.dxf.text))
    return " ".join(parts)


def dump(path):
    doc = ezdxf.readfile(path)
    for layout in [doc.modelspace()] + [b for b in doc.blocks if not b.name.startswith("*")]:
        for entity in layout:
            print(describe(entity))
            if entity.dxftype() == "INSERT":
                for attrib in entity.attribs:
                    print(describe(attrib))


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        dump(sys.argv[2])
