#!/usr/bin/env python3
"""Writes the DXF files of the kit's tests of saves after an edit, made with ezdxf.

Usage: make_edit_fixtures.py <folder>
Makes
- touch_r12.dxf: an R12 file with a layer whose flags hold 64, a rendered
  linear dimension (definition points 13 and 14), a left-aligned text
  without an alignment point and a centred one with it;
- touch_r2000.dxf: the two texts again, a long multi-line text whose
  groups 3 are cut at 100 characters (not where the kit cuts), inside
  its inline codes, and a short one with inline and "%%" codes;
- rename_r2000.dxf, rename_r12.dxf: the layer OLDLAYER (linetype
  OLDDASH), the linetype OLDDASH, the text style OLDSTYLE and the
  dimension style OLDDIMS, named by a line (and one in lower case), a
  text, a multi-line text (R2000), a block with an attribute definition on
  the layer and its insert with the attribute, a dimension in the style
  and an unmodelled shape on the layer in the linetype; the dimension
  style's text style is OLDSTYLE (R2000).

Usage: make_edit_fixtures.py --names <file> <name>...
Reads the file with ezdxf and prints, one a line, every layer, linetype,
text style or dimension style an entity (attributes too) or a table record
names that is one of the names (letter case ignored), as
"<where> <attribute>=<value>"; nothing when none does.
"""
import os
import sys

import ezdxf

LONG = "".join("Line %02d of a long text, {\\H1.5x;bigger} and \\Pnext; " % i for i in range(12))


def rechunk(path, size):
    """Cuts every multi-line text's contents anew into 3 groups of size
    characters and a last 1 group."""
    with open(path, encoding="cp1252", newline="") as f:
        lines = f.read().split("\n")
    pairs = [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    out, i = [], 0
    while i < len(pairs):
        code, value = pairs[i]
        out.append((code, value))
        i += 1
        if code.strip() == "0" and value.strip() == "MTEXT":
            rest, text = [], ""
            while i < len(pairs) and pairs[i][0].strip() != "0":
                c, v = pairs[i]
                if c.strip() in ("1", "3"):
                    text += v
                    if c.strip() == "1":
                        rest.append(("TEXT", None))
                else:
                    rest.append((c, v))
                i += 1
            for c, v in rest:
                if c == "TEXT":
                    chunks = [text[k:k + size] for k in range(0, len(text), size)] or [""]
                    out.extend(("  3", chunk) for chunk in chunks[:-1])
                    out.append(("  1", chunks[-1]))
                else:
                    out.append((c, v))
    with open(path, "w", encoding="cp1252", newline="") as f:
        f.write("\n".join("%s\n%s" % pair for pair in out) + "\n")


def texts(msp):
    msp.add_text("Left", dxfattribs={"insert": (1, 1), "height": 0.5})
    centred = msp.add_text("Centred", dxfattribs={"height": 0.5})
    centred.set_pos((5, 5), align="CENTER")


def make_touch(folder):
    doc = ezdxf.new("R12")
    doc.layers.add("Refd", color=2).dxf.flags = 64
    msp = doc.modelspace()
    msp.add_linear_dim(base=(0, 3), p1=(1, 0), p2=(5, 2)).render()
    texts(msp)
    doc.saveas(os.path.join(folder, "touch_r12.dxf"))

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    texts(msp)
    msp.add_mtext(LONG, dxfattribs={"insert": (0, 10), "char_height": 0.3})
    msp.add_mtext("Temperature 20%%dC %%p 2, {\\LUnder}\\Pnext",
                  dxfattribs={"insert": (0, 20), "char_height": 0.3})
    path = os.path.join(folder, "touch_r2000.dxf")
    doc.saveas(path)
    rechunk(path, 100)


def make_rename(folder, version):
    doc = ezdxf.new(version)
    doc.linetypes.add("OLDDASH", pattern=[0.75, 0.5, -0.25], description="Old dashes __ __")
    doc.layers.add("OLDLAYER", color=3, linetype="OLDDASH")
    doc.styles.add("OLDSTYLE", font="romans.shx")
    dimstyle = doc.dimstyles.new("OLDDIMS")
    dimstyle.dxf.dimtxt = 0.4
    if version != "R12":
        dimstyle.dxf.dimtxsty = "OLDSTYLE"
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "OLDLAYER", "linetype": "OLDDASH"})
    msp.add_line((0, 1), (10, 1), dxfattribs={"layer": "oldlayer", "linetype": "olddash"})
    msp.add_text("Styled", dxfattribs={"style": "OLDSTYLE", "layer": "OLDLAYER", "height": 0.5})
    if version != "R12":
        msp.add_mtext("Styled\\Plines", dxfattribs={"style": "OLDSTYLE", "layer": "OLDLAYER",
                                                    "insert": (0, 5)})
    block = doc.blocks.new("TAGGED")
    block.add_line((0, 0), (1, 1), dxfattribs={"layer": "OLDLAYER"})
    block.add_attdef("TAG", (0, -0.5), dxfattribs={"height": 0.2, "style": "OLDSTYLE",
                                                    "layer": "OLDLAYER"})
    insert = msp.add_blockref("TAGGED", (3, 4), dxfattribs={"layer": "OLDLAYER"})
    insert.add_auto_attribs({"TAG": "T1"})
    for attrib in insert.attribs:
        attrib.dxf.style = "OLDSTYLE"
    msp.add_linear_dim(base=(0, 3), p1=(1, 0), p2=(5, 0), dimstyle="OLDDIMS",
                       dxfattribs={"layer": "OLDLAYER"}).render()
    msp.add_shape("SQUARE", (7, 7), 1.0, dxfattribs={"layer": "OLDLAYER", "linetype": "OLDDASH"})
    doc.saveas(os.path.join(folder, "rename_%s.dxf" % version.lower()))


def names(path, wanted):
    wanted = {name.upper() for name in wanted}
    doc = ezdxf.readfile(path)
    found = []

    def check(where, entity, attributes):
        for attribute in attributes:
            if not entity.dxf.is_supported(attribute):
                continue
            value = entity.dxf.get(attribute, None)
            if isinstance(value, str) and value.upper() in wanted:
                found.append("%s %s=%s" % (where, attribute, value))

    def entities(layout):
        for entity in layout:
            yield entity
            for attrib in getattr(entity, "attribs", []):
                yield attrib

    attributes = ("layer", "linetype", "style", "dimstyle")
    for block in doc.blocks:
        check("BLOCK " + block.name, block.block, attributes)
        for entity in entities(block):
            check(entity.dxftype() + " in " + block.name, entity, attributes)
    for table, kind in ((doc.layers, "LAYER"), (doc.linetypes, "LTYPE"), (doc.styles, "STYLE"),
                        (doc.dimstyles, "DIMSTYLE")):
        for record in table:
            check(kind, record, ("name", "linetype", "dimtxsty"))
    print("\n".join(found))


def main():
    if sys.argv[1] == "--names":
        names(sys.argv[2], sys.argv[3:])
        return
    folder = sys.argv[1]
    make_touch(folder)
    make_rename(folder, "R2000")
    make_rename(folder, "R12")


if __name__ == "__main__":
    main()
