#!/usr/bin/env python3
"""Angle fixtures of the kit's DXF tests, made with ezdxf, and a dump of the
angle groups of a file as it holds them.

Usage: make_angle_fixtures.py make <degrees>... <folder>
         writes angles.dxf: for each value index v, on layer V<v> (records
         named V<v>), one of every object with angle groups in degrees:
         ARC, TEXT, MTEXT, POINT, INSERT with an ATTRIB (its block B<v>
         holding an ATTDEF), linear DIMENSION, HATCH (arc and elliptic
         arc edges, a user pattern), 2D POLYLINE with curve-fit tangents,
         VIEWPORT on the paper layout, VIEW and STYLE records. The k-th
         angle group of an object holds degrees[(v + k) % n], so groups
         that change places are told apart.
       make_angle_fixtures.py dump <file>
         prints one line per object on a V<v> layer (records named V<v>,
         attribute definitions in the B<v> blocks): its kind, layer or
         name, and its angle groups in the order of their codes, as text
         ("45.0"; an ASCII file's text as it stands, a binary file's reals
         as Python's shortest text), sorted; an XLINE's or RAY's base
         point and direction the same way.
       make_angle_fixtures.py lines <folder>
         writes lines.dxf: an XLINE and a RAY on layer V0.
"""
import re
import sys

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader, binary_tags_loader

ANGLE_CODES = {
    "ARC": (50, 51),
    "TEXT": (50, 51),
    "ATTRIB": (50, 51),
    "ATTDEF": (50, 51),
    "MTEXT": (50,),
    "POINT": (50,),
    "INSERT": (50,),
    "DIMENSION": (50, 51, 52, 53),
    "HATCH": (50, 51, 52, 53),
    "VERTEX": (50,),
    "VIEWPORT": (50, 51),
    "VIEW": (50,),
    "STYLE": (50,),
    "XLINE": (10, 20, 30, 11, 21, 31),
    "RAY": (10, 20, 30, 11, 21, 31),
}
NAME = re.compile(r"^[VB]\d+$")


def make(values, folder):
    n = len(values)

    def value(v, k):
        return values[(v + k) % n]

    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    for v in range(n):
        layer = "V%d" % v
        doc.layers.add(layer)
        attribs = {"layer": layer}
        x = 20.0 * v
        msp.add_arc((x, 0), 2, value(v, 0), value(v, 1), dxfattribs=attribs)
        msp.add_text("T", dxfattribs=dict(attribs, insert=(x, 5), rotation=value(v, 0),
                                          oblique=value(v, 1)))
        mtext = msp.add_mtext("M", dxfattribs=dict(attribs, insert=(x, 8)))
        mtext.dxf.rotation = value(v, 0)
        msp.add_point((x, 10), dxfattribs=dict(attribs, angle=value(v, 0)))

        block = doc.blocks.new("B%d" % v)
        block.add_circle((0, 0), 1)
        block.add_attdef("TAG", (0, 0), dxfattribs={"layer": layer, "rotation": value(v, 3),
                                                    "oblique": value(v, 4)})
        insert = msp.add_blockref("B%d" % v, (x, 12), dxfattribs=dict(attribs, rotation=value(v, 0)))
        insert.add_attrib("TAG", "A", (x, 12), dxfattribs={"layer": layer, "rotation": value(v, 1),
                                                         "oblique": value(v, 2)})

        dim = msp.add_linear_dim(base=(x, 20), p1=(x, 15), p2=(x + 5, 15), angle=value(v, 0),
                                 dxfattribs=attribs)
        dim.render()
        dim.dimension.dxf.oblique_angle = value(v, 1)
        dim.dimension.dxf.text_rotation = value(v, 2)

        hatch = msp.add_hatch(dxfattribs=attribs)
        path = hatch.paths.add_edge_path()
        path.add_line((x, 30), (x + 4, 30))
        path.add_arc((x + 4, 32), 2, value(v, 0), value(v, 1))
        path.add_ellipse((x, 32), (2, 0), 0.5, value(v, 2), value(v, 3))
        hatch.set_pattern_fill("USER", angle=0.0, pattern_type=0,
                               definition=[[0.0, (0, 0), (0, 1), []]])
        hatch.dxf.pattern_angle = value(v, 4)
        hatch.set_pattern_definition([[value(v, 5), (0, 0), (0, 1), []]])

        polyline = msp.add_polyline2d([(x, 40), (x + 2, 41), (x + 4, 40)], dxfattribs=attribs)
        for vertex in polyline.vertices:
            vertex.dxf.flags = vertex.dxf.flags | 2
            vertex.dxf.tangent = value(v, 0)
            vertex.dxf.layer = layer

        paper = doc.layout("Layout1")
        viewport = paper.add_viewport((50 + 60 * v, 50), (40, 30), (0, 0), 20, dxfattribs=attribs)
        viewport.dxf.view_twist_angle = value(v, 0)
        viewport.dxf.snap_angle = value(v, 1)

        view = doc.views.new(layer)
        view.dxf.view_twist = value(v, 0)
        doc.styles.new(layer, dxfattribs={"oblique": value(v, 0)})
    doc.saveas(folder + "/angles.dxf")


def make_lines(folder):
    doc = ezdxf.new("R2018")
    doc.layers.add("V0")
    msp = doc.modelspace()
    msp.add_xline((1, 2, 3), (0.6, 0.8, 0), dxfattribs={"layer": "V0"})
    msp.add_ray((-4, 5, 0), (0, 0, -1), dxfattribs={"layer": "V0"})
    doc.saveas(folder + "/lines.dxf")


def tags_of(file):
    with open(file, "rb") as stream:
        data = stream.read()
    if data.startswith(b"AutoCAD Binary DXF"):
        return [(tag.code, repr(float(tag.value)) if isinstance(tag.value, float) else str(tag.value))
                for tag in binary_tags_loader(data)]
    text = data.decode("utf-8", errors="replace")
    import io
    return [(tag.code, tag.value.strip() if isinstance(tag.value, str) else str(tag.value))
            for tag in ascii_tags_loader(io.StringIO(text))]


def dump(file):
    lines = []
    kind = None
    groups = []
    name = None
    table_name = None
    in_section = None

    def finish():
        if kind in ANGLE_CODES and name and NAME.match(name):
            if in_section == "BLOCKS" and kind not in ("ATTDEF", "VIEWPORT"):
                return
            if in_section == "TABLES" and kind not in ("VIEW", "STYLE"):
                return
            ordered = sorted(groups, key=lambda group: group[0])
            lines.append("%s %s %s" % (kind, name, " ".join("%d=%s" % group for group in ordered)))

    previous = None
    for code, value in tags_of(file):
        if code == 0:
            finish()
            kind, groups, name = value, [], None
            previous = code
            continue
        if previous == 0 and kind == "SECTION" and code == 2:
            in_section = value
        previous = code
        if kind in ("VIEW", "STYLE") and in_section == "TABLES" and code == 2:
            name = value
        elif code == 8 and in_section != "TABLES":
            name = value
        elif code in ANGLE_CODES.get(kind, ()):
            groups.append((code, value))
    finish()
    for line in sorted(lines):
        print(line)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "make":
        make([float(text) for text in sys.argv[2:-1]], sys.argv[-1])
    elif len(sys.argv) == 3 and sys.argv[1] == "lines":
        make_lines(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "dump":
        dump(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
