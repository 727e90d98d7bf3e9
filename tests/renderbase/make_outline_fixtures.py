#!/usr/bin/env python3
"""Drawings for the outline tests, made with ezdxf.

Usage: make_outline_fixtures.py <folder>
         writes outline.dxf: every entity in model space on a layer of its
         own, named as the tests' rows name it (a block reference's layer
         names the reference), and the blocks they insert.
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import Vec3

DOWN = (0, 0, -1)  # an extrusion that mirrors x in the plane


def on(name):
    return {"layer": name}


def add_texts(doc, msp):
    msp.add_text("AB", height=2, dxfattribs=on("text_left"))
    msp.add_text("AB", height=2, dxfattribs=on("text_center")).set_placement(
        (10, 0), align=ezdxf.enums.TextEntityAlignment.BOTTOM_CENTER)
    # Bottom centre in ezdxf is vertical 1; the plain centre on the base line:
    t = msp.add_text("AB", height=2, dxfattribs=on("text_center_base"))
    t.dxf.halign = 1
    t.dxf.valign = 0
    t.dxf.insert = (10, 0)
    t.dxf.align_point = (10, 0)
    t = msp.add_text("AB", height=2, dxfattribs=on("text_top_right"))
    t.dxf.halign = 2
    t.dxf.valign = 3
    t.dxf.insert = (10, 0)
    t.dxf.align_point = (10, 0)
    t = msp.add_text("AB", height=2, dxfattribs=on("text_middle"))
    t.dxf.halign = 4
    t.dxf.valign = 0
    t.dxf.insert = (10, 0)
    t.dxf.align_point = (10, 0)
    t = msp.add_text("AB", height=2, dxfattribs=on("text_aligned"))
    t.dxf.halign = 3
    t.dxf.insert = (0, 0)
    t.dxf.align_point = (6.4, 0)
    t = msp.add_text("AB", height=2, dxfattribs=on("text_fit"))
    t.dxf.halign = 5
    t.dxf.insert = (0, 0)
    t.dxf.align_point = (6.4, 0)
    msp.add_text("AB", height=2, dxfattribs={"layer": "text_wide", "width": 2})
    msp.add_text("AB", height=2, dxfattribs={"layer": "text_backward", "text_generation_flag": 2})
    msp.add_text("AB", height=2, dxfattribs={"layer": "text_upside_down",
                                              "text_generation_flag": 4})
    msp.add_text("AB", height=2, dxfattribs={"layer": "text_ocs", "insert": (1, 0),
                                              "extrusion": DOWN})
    msp.add_text("%%d%%p%%c%%%%%u1", height=1, dxfattribs=on("text_codes"))
    msp.add_text("AB", height=2, dxfattribs={"layer": "text_rotated", "rotation": 90})
    msp.add_text("AB", height=2, dxfattribs={"layer": "text_oblique", "oblique": 45})
    msp.add_attdef("TAG", insert=(0, 0), height=1, text="value",
                   dxfattribs=on("attdef_alone"))


def add_mtexts(msp):
    msp.add_mtext("aaa bbb ccc ddd", dxfattribs={
        "layer": "mtext_wrap", "char_height": 1, "width": 10, "insert": (0, 0),
        "attachment_point": 1})
    msp.add_mtext("{\\fArial|b1;A}\\~B\\\\C\\{\\}\\S1/2;\\U+00B0\\Pnext", dxfattribs={
        "layer": "mtext_codes", "char_height": 1, "insert": (0, 0), "attachment_point": 7})
    msp.add_mtext("AB\\PABCD", dxfattribs={
        "layer": "mtext_right", "char_height": 1, "insert": (10, 0), "attachment_point": 3,
        "line_spacing_factor": 2})
    msp.add_mtext("AB", dxfattribs={
        "layer": "mtext_direction", "char_height": 1, "insert": (0, 0), "attachment_point": 7,
        "text_direction": (0, 1, 0)})
    m = msp.add_mtext("AB", dxfattribs={
        "layer": "mtext_rotated", "char_height": 1, "insert": (0, 0), "attachment_point": 7})
    m.dxf.rotation = 90


def add_polylines(msp):
    msp.add_lwpolyline([(0, 0), (10, 0)], dxfattribs={"layer": "lw_width", "const_width": 2})
    msp.add_lwpolyline([(0, 0, 2, 0, 0), (10, 0, 0, 0, 0)], format="xyseb",
                       dxfattribs=on("lw_taper"))
    msp.add_lwpolyline([(0, 0, 1, 1, 1), (10, 0, 0, 0, 0)], format="xyseb",
                       dxfattribs=on("lw_band"))
    msp.add_lwpolyline([(0, 0, 0, 0, 0), (10, 0, 2, 2, 0), (10, 10, 0, 0, 0)], format="xyseb",
                       dxfattribs=on("lw_mixed"))
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 10)], dxfattribs={"layer": "lw_corner",
                                                                "const_width": 2})
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 10), (0, 10)], close=True,
                       dxfattribs={"layer": "lw_closed_wide", "const_width": 2})
    msp.add_lwpolyline([(1, 1), (3, 1)], dxfattribs={"layer": "lw_ocs", "extrusion": DOWN})
    msp.add_lwpolyline([(0, 0, 0, 0, 1), (10, 0, 0, 0, 0)], format="xyseb",
                       dxfattribs={"layer": "lw_bulge_ocs", "extrusion": DOWN})
    p = msp.add_polyline2d([(0, 0, 0, 0, 1), (10, 0, 0, 0, 0)], format="xyseb",
                           dxfattribs=on("pl2d_bulge"))
    p = msp.add_polyline2d([(0, 0, 1, 1, 0), (10, 0, 1, 1, 0)], format="xyseb",
                           dxfattribs=on("pl2d_width"))
    p = msp.add_polyline2d([], dxfattribs=on("pl2d_spline"))
    p.dxf.flags = p.dxf.flags | 4  # spline fit
    for point in [(0, 0), (5, 10), (10, 0)]:
        p.append_vertex(point, dxfattribs={"flags": 16})
    for point in [(0, 0), (5, 5), (10, 0)]:
        p.append_vertex(point, dxfattribs={"flags": 8})
    msp.add_polyline3d([(0, 0, 0), (10, 0, 5), (10, 10, 0)], close=True,
                       dxfattribs=on("pl3d"))
    face_mesh = msp.add_polyface(dxfattribs=on("polyface"))
    face_mesh.append_face([(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)])
    face_mesh.append_face([(10, 0, 0), (20, 0, 0), (20, 10, 0)])
    face_mesh.optimize()
    # The second face's edge from its second corner hidden: a negative index.
    faces = [v for v in face_mesh.vertices if v.is_face_record]
    faces[1].dxf.vtx1 = -abs(faces[1].dxf.vtx1)
    grid = msp.add_polymesh(size=(2, 3), dxfattribs=on("polymesh"))
    for i in range(2):
        for j in range(3):
            grid.set_mesh_vertex((i, j), (j * 5, i * 10, 0))


def add_curves(msp):
    msp.add_spline(dxfattribs=on("spline")).set_open_uniform(
        [(0, 0), (0, 10), (10, 10), (10, 0)], degree=3)
    msp.add_spline([(0, 0), (5, 5), (10, 0)], dxfattribs=on("spline_fit"))
    s = msp.add_spline(dxfattribs=on("spline_rational"))
    s.set_open_rational([(1, 0), (1, 1), (0, 1)], [1, math.sqrt(0.5), 1], degree=2)
    s = msp.add_spline(dxfattribs=on("spline_closed"))
    s.set_closed([(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)], degree=3)
    msp.add_ellipse((0, 0), major_axis=(10, 0), ratio=0.5, dxfattribs=on("ellipse"))
    msp.add_arc((5, 0), 2, 0, 90, dxfattribs={"layer": "arc_ocs", "extrusion": DOWN})
    msp.add_circle((5, 0), 2, dxfattribs={"layer": "circle_ocs", "extrusion": DOWN})
    msp.add_xline((1, 2), (3, 4), dxfattribs=on("xline"))
    msp.add_ray((1, 2), (0, -1), dxfattribs=on("ray"))


def add_hatches(doc, msp):
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_solid"))
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True, flags=1)
    h.paths.add_polyline_path([(3, 3), (7, 3), (7, 7), (3, 7)], is_closed=True, flags=16)
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_edges"))
    edges = h.paths.add_edge_path(flags=1)
    edges.add_line((0, 0), (10, 0))
    edges.add_arc((10, 5), 5, -90, 90)
    edges.add_line((10, 10), (0, 10))
    edges.add_line((0, 10), (0, 0))
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_clockwise"))
    edges = h.paths.add_edge_path(flags=1)
    edges.add_line((0, 0), (10, 0))
    # From (10, 0) clockwise under the x axis back to (0, 0).
    edges.add_arc((5, 0), 5, 180, 360, ccw=False)
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_ellipse_spline"))
    edges = h.paths.add_edge_path(flags=1)
    edges.add_ellipse((0, 0), major_axis=(10, 0), ratio=0.5, start_angle=0, end_angle=180)
    edges.add_spline(control_points=[(-10, 0), (-10, -5), (10, -5), (10, 0)], degree=3)
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_ocs"))
    h.dxf.extrusion = DOWN
    h.paths.add_polyline_path([(1, 0), (2, 0), (2, 1), (1, 1)], is_closed=True, flags=1)
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_pattern"))
    h.set_pattern_fill("ANSI31", scale=1)
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True, flags=1)
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_dashed"))
    h.set_pattern_fill("DASHES", definition=[[0, (0, 0), (0, 1), [2, -1]]])
    h.paths.add_polyline_path([(0, 0.5), (9, 0.5), (9, 9.5), (0, 9.5)], is_closed=True, flags=1)
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_island"))
    h.set_pattern_fill("LINES", definition=[[90, (0, 0), (-1, 0), []]])
    h.paths.add_polyline_path([(0.5, 0), (9.5, 0), (9.5, 10), (0.5, 10)], is_closed=True, flags=1)
    h.paths.add_polyline_path([(3.5, 3), (6.5, 3), (6.5, 7), (3.5, 7)], is_closed=True, flags=16)
    for name, style in [("hatch_normal", 0), ("hatch_outer", 1), ("hatch_ignore", 2)]:
        h = msp.add_hatch(color=1, dxfattribs={"layer": name, "hatch_style": style})
        h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True, flags=1)
        h.paths.add_polyline_path([(2, 2), (8, 2), (8, 8), (2, 8)], is_closed=True, flags=16)
        h.paths.add_polyline_path([(4, 4), (6, 4), (6, 6), (4, 6)], is_closed=True, flags=0)
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_dense"))
    h.set_pattern_fill("ANSI31", scale=0.0001)
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True, flags=1)
    h = msp.add_hatch(color=1, dxfattribs=on("hatch_gradient"))
    h.set_gradient((255, 0, 0), (0, 0, 255))
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True, flags=1)


def add_faces(msp):
    msp.add_solid([(0, 0), (10, 0), (0, 5), (10, 5)], dxfattribs=on("solid"))
    msp.add_solid([(0, 0), (10, 0), (5, 5)], dxfattribs=on("solid_triangle"))
    msp.add_solid([(0, 0), (2, 0), (0, 1), (2, 1)],
                  dxfattribs={"layer": "solid_ocs", "extrusion": DOWN})
    msp.add_trace([(0, 0), (10, 0), (0, 5), (10, 5)], dxfattribs=on("trace"))
    msp.add_3dface([(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)],
                   dxfattribs={"layer": "face", "invisible": 2})
    mesh = msp.add_mesh(dxfattribs=on("mesh"))
    with mesh.edit_data() as data:
        data.vertices = [(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0), (20, 0, 0)]
        data.faces = [(0, 1, 2, 3), (1, 4, 2)]


def add_annotations(doc, msp):
    style = doc.dimstyles.get("Standard")
    style.dxf.dimasz = 0.5
    style.dxf.dimscale = 2
    msp.add_leader([(0, 0), (10, 0), (10, 5)], dimstyle="Standard", dxfattribs=on("leader"))
    leader = msp.add_leader([(0, 0), (5, 5), (10, 0), (15, 5)], dimstyle="Standard",
                            dxfattribs=on("leader_splined"))
    leader.dxf.path_type = 1
    leader.dxf.has_arrowhead = 0
    dim = msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0), dimstyle="Standard",
                             dxfattribs=on("dimension"))
    dim.render()


def add_references(doc, msp):
    block = doc.blocks.new("B")
    block.add_line((0, 0), (1, 0))
    based = doc.blocks.new("BASED", base_point=(1, 1))
    based.add_line((1, 1), (2, 1))
    outer = doc.blocks.new("OUTER")
    outer.add_blockref("B", (1, 1), dxfattribs={"xscale": 2, "yscale": 2})
    msp.add_blockref("B", (10, 10), dxfattribs={"layer": "ins_scaled", "xscale": 2,
                                                 "yscale": 3})
    msp.add_blockref("B", (10, 10), dxfattribs={"layer": "ins_mirrored", "xscale": -2})
    msp.add_blockref("OUTER", (20, 0), dxfattribs={"layer": "ins_nested", "xscale": 3,
                                                    "yscale": 3})
    msp.add_blockref("B", (5, 0), dxfattribs={"layer": "ins_ocs", "extrusion": DOWN})
    msp.add_blockref("BASED", (0, 0), dxfattribs=on("ins_based"))
    msp.add_blockref("B", (0, 0), dxfattribs={"layer": "ins_array", "column_count": 2,
                                               "row_count": 2, "column_spacing": 5,
                                               "row_spacing": 4})
    msp.add_blockref("B", (10, 0), dxfattribs={"layer": "ins_rotated", "rotation": 90})
    msp.add_blockref("OUTER", (0, 0), dxfattribs={"layer": "ins_nested_rotated",
                                                   "rotation": 90, "xscale": -1})
    tagged = doc.blocks.new("TAGGED")
    tagged.add_line((0, 0), (1, 0))
    tagged.add_attdef("NAME", insert=(0, 1), height=1, text="default")
    tagged.add_attdef("FIXED", insert=(0, 3), height=1, text="fixed",
                      dxfattribs={"flags": 2})
    ref = msp.add_blockref("TAGGED", (0, 0), dxfattribs=on("ins_attributes"))
    ref.add_auto_attribs({"NAME": "given"})


def main():
    folder = sys.argv[1]
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    add_texts(doc, msp)
    add_mtexts(msp)
    add_polylines(msp)
    add_curves(msp)
    add_hatches(doc, msp)
    add_faces(msp)
    add_annotations(doc, msp)
    add_references(doc, msp)
    for entity in msp:
        name = entity.dxf.layer
        if name not in doc.layers:
            doc.layers.add(name)
    doc.saveas(os.path.join(folder, "outline.dxf"))


if __name__ == "__main__":
    main()
