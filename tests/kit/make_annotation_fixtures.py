#!/usr/bin/env python3
"""Writes the DXF files of the kit's hatch, dimension, leader and polyline tests, made with ezdxf.

Usage: make_annotation_fixtures.py <folder>
Makes, each in R2013 and R2000 (<name>_r2013.dxf, <name>_r2000.dxf):
- hatches: a polyline boundary with bulges, an edge boundary of line, arc, ellipse and spline
  edges, the ANSI31 pattern with its definition lines, a solid fill with a gradient (plain solid in R2000, which has no gradients);
- dimensions: linear, aligned, radial, diameter, angular and ordinate, each rendered into its
  block, and a leader;
- polylines: 2D polylines with thickness, widths, bulges and an extrusion, a 3D polyline, a
  polygon mesh, a polyface mesh, and inserts with scale, rotation, extrusion and columns/rows.
Each entity sits on a layer of its own with a colour of its own.

Usage: make_annotation_fixtures.py --compare <original> <saved>
Compares what compare_dxf.py does not look at: every DXF attribute of the hatches, dimensions,
leaders, polylines with their vertices, inserts and viewports of each layout and block, the
hatches' boundary paths, patterns, gradients and seed points, the leaders' vertices. Prints
"<kind>=<matched>/<total>" and the first difference of each kind; exit 0 when all match.
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import Vec3


def layer(doc, name, color):
    doc.layers.add(name, color=color)
    return {"layer": name}


def hatches(doc):
    msp = doc.modelspace()
    # A polyline boundary with bulges, and a hole.
    h = msp.add_hatch(color=1, dxfattribs=layer(doc, "H_POLY", 1))
    h.paths.add_polyline_path([(0, 0, 0), (10, 0, 0.5), (10, 10, 0), (0, 10, -0.25)], is_closed=True,
                              flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    h.paths.add_polyline_path([(3, 3), (6, 3), (6, 6)], is_closed=True)
    h.set_seed_points([(1, 1), (2, 2)])
    # An edge boundary of every kind of edge.
    h = msp.add_hatch(color=2, dxfattribs=layer(doc, "H_EDGE", 2))
    path = h.paths.add_edge_path()
    path.add_line((20, 0), (30, 0))
    path.add_arc((30, 5), radius=5, start_angle=-90, end_angle=90)
    path.add_ellipse((25, 10), major_axis=(5, 0), ratio=0.5, start_angle=0, end_angle=180)
    path.add_spline(control_points=[(20, 10), (18, 7), (22, 3), (20, 0)], knot_values=[0, 0, 0, 0, 1, 1, 1, 1],
                    degree=3, weights=[1, 0.8, 0.8, 1], fit_points=[(20, 10), (20, 0)],
                    start_tangent=(0, -1), end_tangent=(0, -1))
    # A pattern with its definition lines, turned and scaled.
    h = msp.add_hatch(dxfattribs=layer(doc, "H_PATTERN", 3))
    h.dxf.color = 3
    h.set_pattern_fill("ANSI31", scale=2.0, angle=15.0)
    h.paths.add_polyline_path([(40, 0), (50, 0), (50, 10), (40, 10)], is_closed=True)
    h.dxf.elevation = (0, 0, 1.5)
    # A solid fill with a gradient.
    h = msp.add_hatch(dxfattribs=layer(doc, "H_GRADIENT", 4))
    h.dxf.color = 4
    if doc.dxfversion >= "AC1018":
        h.set_gradient((200, 10, 10), (10, 10, 200), rotation=30, name="CYLINDER")
    else:
        h.set_solid_fill(color=4)
    h.paths.add_polyline_path([(60, 0), (70, 0), (70, 10), (60, 10)], is_closed=True)


def dimensions(doc):
    msp = doc.modelspace()
    msp.add_line((0, -20), (10, -20))
    msp.add_linear_dim(base=(0, -15), p1=(0, -20), p2=(10, -20),
                       dxfattribs=layer(doc, "D_LINEAR", 1) | {"color": 1}).render()
    msp.add_aligned_dim(p1=(20, -20), p2=(30, -15), distance=2,
                        dxfattribs=layer(doc, "D_ALIGNED", 2) | {"color": 2}).render()
    msp.add_radius_dim(center=(40, -20), radius=4, angle=45,
                       dxfattribs=layer(doc, "D_RADIUS", 3) | {"color": 3}).render()
    msp.add_diameter_dim(center=(55, -20), radius=4, angle=30,
                         dxfattribs=layer(doc, "D_DIAMETER", 4) | {"color": 4}).render()
    msp.add_angular_dim_3p(base=(70, -12), center=(70, -20), p1=(75, -20), p2=(70, -15), text="right",
                           dxfattribs=layer(doc, "D_ANGULAR", 5) | {"color": 5}).render()
    msp.add_ordinate_x_dim(feature_location=(80, -20), offset=(2, 5), origin=(78, -25),
                           dxfattribs=layer(doc, "D_ORDINATE", 6) | {"color": 6}).render()
    leader = msp.add_leader([(0, -40), (5, -35), (8, -35)],
                            dxfattribs=layer(doc, "L_LEADER", 7) | {"color": 7})
    leader.dxf.has_arrowhead = 1
    leader.dxf.path_type = 0
    leader.dxf.annotation_type = 3
    leader.dxf.horizontal_direction = (1, 0, 0)


def polylines(doc):
    msp = doc.modelspace()
    p = msp.add_polyline2d([(0, 0, 0.5, 0.25, 0.3), (5, 0, 0.25, 0.5, -0.5), (5, 5, 0, 0, 0)],
                           format="xyseb", close=True,
                           dxfattribs=layer(doc, "P_2D", 1) | {"color": 1, "thickness": 2.0,
                                                               "default_start_width": 0.1,
                                                               "default_end_width": 0.2})
    p.dxf.elevation = (0, 0, 3.0)
    msp.add_polyline2d([(10, 0), (12, 3), (14, 0)],
                       dxfattribs=layer(doc, "P_EXTRUDED", 2) | {"color": 2, "extrusion": (0, 0, -1)})
    msp.add_polyline3d([(0, 10, 0), (1, 11, 1), (2, 10, 3)], close=True,
                       dxfattribs=layer(doc, "P_3D", 3) | {"color": 3})
    mesh = msp.add_polymesh(size=(3, 3), dxfattribs=layer(doc, "P_MESH", 4) | {"color": 4})
    for m in range(3):
        for n in range(3):
            mesh.set_mesh_vertex((m, n), (20 + m, n, math.sin(m + n)))
    face = msp.add_polyface(dxfattribs=layer(doc, "P_FACE", 5) | {"color": 5})
    face.append_face([(30, 0, 0), (31, 0, 0), (31, 1, 0), (30, 1, 0)])
    face.append_face([(31, 0, 0), (32, 0, 0), (32, 1, 1)])
    block = doc.blocks.new(name="TILE")
    block.add_line((0, 0), (1, 1))
    block.add_attdef("NO", (0, 0), dxfattribs={"height": 0.25})
    msp.add_blockref("TILE", (40, 0), dxfattribs=layer(doc, "I_SCALED", 6) | {
        "color": 6, "xscale": 2, "yscale": 3, "zscale": 4, "rotation": 30, "extrusion": Vec3(0, 1, 1).normalize()})
    msp.add_blockref("TILE", (50, 0), dxfattribs=layer(doc, "I_ARRAY", 7) | {
        "color": 7, "column_count": 3, "row_count": 2, "column_spacing": 1.5, "row_spacing": 2.5})
    ref = msp.add_blockref("TILE", (60, 0), dxfattribs=layer(doc, "I_ATTRIBS", 8) | {"color": 8})
    ref.add_auto_attribs({"NO": "7"})
    sheet = doc.layout("Layout1")
    sheet.add_viewport(center=(100, 80), size=(150, 100), view_center_point=(20, 0), view_height=40,
                       dxfattribs=layer(doc, "V_VIEWPORT", 9) | {"color": 9})


def make(folder):
    for name, fill in (("hatches", hatches), ("dimensions", dimensions), ("polylines", polylines)):
        for version in ("R2013", "R2000"):
            doc = ezdxf.new(version)
            fill(doc)
            doc.saveas(os.path.join(folder, "%s_%s.dxf" % (name, version.lower())))


KINDS = ("HATCH", "DIMENSION", "LEADER", "POLYLINE", "VERTEX", "INSERT", "VIEWPORT")


def rounded(value):
    if isinstance(value, float):
        return round(value, 9)
    if isinstance(value, (tuple, list)) or hasattr(value, "__iter__") and not isinstance(value, str):
        return tuple(rounded(v) for v in value)
    return value


def described(entity, other):
    """The entity's attributes (a default where only the other entity has a value), its geometry."""
    keys = set(entity.dxf.all_existing_dxf_attribs()) | set(other.dxf.all_existing_dxf_attribs())
    attribs = {k: rounded(entity.dxf.get(k, entity.dxf.get_default(k))) for k in keys
               if k not in ("handle", "owner")}
    if entity.dxftype() == "POLYLINE" and entity.dxf.flags & 64:
        # A polyface mesh's counts of vertices and faces are not compared here.
        attribs.pop("m_count", None)
        attribs.pop("n_count", None)
    if entity.dxftype() == "DIMENSION":
        attribs["geometry"] = entity.dxf.geometry     # the block by its name
    if entity.dxftype() == "HATCH":
        paths = []
        for path in entity.paths:
            described_path = [path.type, path.path_type_flags, rounded(getattr(path, "source_boundary_objects", []))]
            if hasattr(path, "vertices"):
                described_path += [path.is_closed, rounded([tuple(v) for v in path.vertices])]
            else:
                for edge in path.edges:
                    described_path.append(rounded(sorted((k, v) for k, v in vars(edge).items()
                                                         if not k.startswith("_"))))
            paths.append(described_path)
        attribs["paths"] = paths
        pattern = entity.pattern
        attribs["pattern"] = rounded([(l.angle, l.base_point, l.offset, l.dash_length_items)
                                      for l in pattern.lines]) if pattern else None
        gradient = entity.gradient
        attribs["gradient"] = rounded((gradient.color1, gradient.color2, gradient.one_color,
                                       gradient.rotation, gradient.centered, gradient.tint,
                                       gradient.name)) if gradient else None
        attribs["seeds"] = rounded([tuple(s) for s in entity.seeds])
    if entity.dxftype() == "LEADER":
        attribs["vertices"] = rounded([tuple(v) for v in entity.vertices])
    return attribs


def entities_of(doc):
    """The entities of the compared kinds, by layout or block, in file order."""
    found = {}
    for block in doc.blocks:
        items = []
        for entity in block:
            if entity.dxftype() in KINDS:
                items.append(entity)
                if entity.dxftype() == "POLYLINE":
                    items.extend(entity.vertices)
        found[block.name.upper()] = items
    return found


def compare(original, saved):
    before = entities_of(ezdxf.readfile(original))
    after = entities_of(ezdxf.readfile(saved))
    totals = {}
    firsts = {}
    for name, items in before.items():
        others = after.get(name, [])
        for i, entity in enumerate(items):
            kind = entity.dxftype()
            matched, total = totals.get(kind, (0, 0))
            other = others[i] if i < len(others) and others[i].dxftype() == kind else None
            a = described(entity, other or entity)
            b = described(other, entity) if other else None
            if a == b:
                matched += 1
            elif kind not in firsts:
                if b is None:
                    firsts[kind] = "%s: %s #%d missing" % (name, kind, i)
                else:
                    diff = sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))
                    firsts[kind] = "%s: %s #%d: %s" % (name, kind, i, "; ".join(
                        "%s read %r saved %r" % (k, a.get(k), b.get(k)) for k in diff)[:600])
            totals[kind] = (matched, total + 1)
    ok = True
    for kind in sorted(totals):
        matched, total = totals[kind]
        print("%s=%d/%d" % (kind, matched, total))
        if kind in firsts:
            ok = False
            print("  first difference: " + firsts[kind])
    return 0 if ok else 1


if __name__ == "__main__":
    if sys.argv[1] == "--compare":
        sys.exit(compare(sys.argv[2], sys.argv[3]))
    make(sys.argv[1])
