#!/usr/bin/env python3
"""Drawings of every DXF version the kit writes, and the check of a save of one.

Usage:
  dxf_versions.py make <folder>
      Writes v_<version>.dxf for R12, R2000, R2004, R2007, R2010, R2013 and
      R2018 with ezdxf: the entities of the version (R12's own set; later
      versions add LWPOLYLINE, ELLIPSE, SPLINE, MTEXT and HATCH), a block with
      an ATTDEF, an INSERT with an ATTRIB, a rendered DIMENSION, and on the
      sheet a viewport and a LINE.
  dxf_versions.py check <version> <original> <saved>
      Reads the saved file with ezdxf and audits it; checks that it says the
      version, and for R12 that it has R12's forms only (no subclass markers,
      owners, CLASSES or OBJECTS section, BLOCK_RECORD table or LWPOLYLINE);
      then compares the entities of both files by handle, group by group as
      ezdxf reads them (a group left out counts as its default).
      Prints "audit_errors=<n>", "form: <fault>" per fault of form,
      "missing <version> <type> <handle>" per entity lost and
      "group <version> <type> <code>: <original> | <saved>" per group code
      whose values differ. Exits 0 when it could read both.
"""
import os
import sys

import ezdxf

VERSIONS = ("R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018")
ACADVER = {"R12": "AC1009", "R2000": "AC1015", "R2004": "AC1018", "R2007": "AC1021",
           "R2010": "AC1024", "R2013": "AC1027", "R2018": "AC1032"}


def make(folder):
    for version in VERSIONS:
        doc = ezdxf.new(version)
        msp = doc.modelspace()
        doc.layers.new("WALLS", dxfattribs={"color": 3})
        msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "WALLS", "color": 1})
        msp.add_point((1, 2))
        msp.add_circle((5, 5), 2)
        msp.add_arc((0, 0), 3, 10, 80)
        msp.add_solid([(0, 0), (1, 0), (1, 1), (0, 1)])
        msp.add_trace([(2, 0), (3, 0), (3, 1), (2, 1)])
        msp.add_text("Hello", dxfattribs={"height": 2.5, "insert": (1, 1)})
        msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 0)])
        msp.add_polyline2d([(0, 0), (3, 0), (3, 3)], close=True)
        block = doc.blocks.new("B1")
        block.add_circle((0, 0), 1)
        block.add_attdef("TAG", (0, 0), dxfattribs={"height": 1.0})
        insert = msp.add_blockref("B1", (10, 10))
        insert.add_attrib("TAG", "value", (10, 10), dxfattribs={"height": 1.0})
        dim = msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0))
        dim.render()
        sheet = doc.layout()
        sheet.add_viewport(center=(100, 100), size=(150, 100), view_center_point=(5, 5),
                           view_height=20)
        sheet.add_line((0, 0), (200, 0))
        if version != "R12":
            msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (4, 0), (4, 4)], dxfattribs={"closed": 1})
            msp.add_ellipse((0, 0), major_axis=(4, 0), ratio=0.5)
            msp.add_spline([(0, 0), (1, 2), (3, 1), (5, 3)])
            msp.add_mtext("Line one\\PLine two", dxfattribs={"char_height": 2.0})
            hatch = msp.add_hatch(color=2)
            hatch.paths.add_polyline_path([(0, 0), (5, 0), (5, 5)], is_closed=True)
        doc.saveas(os.path.join(folder, "v_%s.dxf" % version))


def groups_of(path):
    """The (code, value) pairs of an ASCII DXF file."""
    with open(path, "rb") as stream:
        lines = stream.read().decode("utf-8", "replace").splitlines()
    return [(int(lines[i].strip()), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]


# Names of table records, which DXF compares without case.
NAME_CODES = (6, 7, 8)


def normal(code, value):
    if isinstance(value, (tuple, list)) or hasattr(value, "xyz"):
        return tuple(normal(code, item) for item in value)
    if isinstance(value, float):
        return float("%.9g" % value)
    if isinstance(value, str) and code in NAME_CODES:
        return value.upper()
    return value


def entities_of(doc):
    """The entities of every layout and block by handle."""
    entities = {}
    for block in doc.blocks:
        for entity in block:
            entities[entity.dxf.handle] = entity
            for sub in getattr(entity, "vertices", []) if entity.dxftype() == "POLYLINE" else []:
                entities[sub.dxf.handle] = sub
            for sub in getattr(entity, "attribs", []) if entity.dxftype() == "INSERT" else []:
                entities[sub.dxf.handle] = sub
    return entities


def values_of(entity):
    """The value of each group code of the entity as ezdxf reads it, a
    group left out counting as its default."""
    values = {}
    for name, attribute in entity.DXFATTRIBS._attribs.items():
        # Only what the entity's version has: an R12 file's groups (71 of
        # an ATTRIB, say) stand for nothing of a later version.
        if name in ("handle", "owner") or attribute.code < 0 \
                or attribute.dxfversion > entity.doc.dxfversion:
            continue
        values[(attribute.code, name)] = normal(attribute.code,
                                                entity.dxf.get(name, attribute.default))
    kind = entity.dxftype()
    if kind == "LWPOLYLINE":
        values[(10, "points")] = normal(10, [tuple(point) for point in entity.get_points()])
    elif kind == "MTEXT":
        values[(1, "text")] = entity.text
    elif kind == "SPLINE":
        values[(10, "control_points")] = normal(10, [tuple(p) for p in entity.control_points])
        values[(11, "fit_points")] = normal(11, [tuple(p) for p in entity.fit_points])
    elif kind == "HATCH":
        values[(91, "paths")] = len(entity.paths)
    if entity.xdata is not None:
        values[(1001, "xdata")] = tuple((app, tuple((tag.code, str(tag.value)) for tag in entity.xdata.get(app)))
                             for app in sorted(entity.xdata.data))
    return values


def form_faults(version, groups):
    faults = []
    sections = [groups[i + 1][1] for i, (code, value) in enumerate(groups)
                if code == 0 and value == "SECTION"]
    acadver = [groups[i + 1][1] for i, (code, value) in enumerate(groups)
               if code == 9 and value == "$ACADVER"]
    if acadver != [ACADVER[version]]:
        faults.append("$ACADVER %s" % acadver)
    if version != "R12":
        return faults
    for name in ("CLASSES", "OBJECTS"):
        if name in sections:
            faults.append("a %s section" % name)
    for code, value in groups:
        if code == 100 or code == 330 or code == 102:
            faults.append("group %d %s" % (code, value))
            break
    for i, (code, value) in enumerate(groups):
        if code == 0 and value == "TABLE" and groups[i + 1][1] == "BLOCK_RECORD":
            faults.append("a BLOCK_RECORD table")
        if code == 0 and value == "LWPOLYLINE":
            faults.append("an LWPOLYLINE")
            break
    return faults


def check(version, original, saved):
    doc = ezdxf.readfile(saved)
    auditor = doc.audit()
    for error in auditor.errors:
        print("audit: %s %s" % (error.code, error.message))
    print("audit_errors=%d" % len(auditor.errors))
    saved_groups = groups_of(saved)
    for fault in form_faults(version, saved_groups):
        print("form: %s" % fault)
    before = entities_of(ezdxf.readfile(original))
    after = entities_of(doc)
    for handle, entity in sorted(before.items()):
        other = after.get(handle)
        if other is None or other.dxftype() != entity.dxftype():
            print("missing %s %s %s" % (version, entity.dxftype(), handle))
            continue
        mine = values_of(entity)
        theirs = values_of(other)
        for key in sorted(set(mine) | set(theirs)):
            if mine.get(key) != theirs.get(key):
                print("group %s %s %d: %s %s | %s" % (version, entity.dxftype(), key[0], key[1],
                                                      mine.get(key), theirs.get(key)))
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
        sys.exit(0)
    sys.exit(check(sys.argv[2], sys.argv[3], sys.argv[4]))
