#!/usr/bin/env python3
"""Compares a DXF file the kit saved with the file it read, through ezdxf.

Usage: compare_dxf.py <original> <saved>
Reads both (the original with ezdxf's recover reader, as it may be old or
damaged; the saved one with the strict reader), audits the saved one, and
compares, per layout and block, the entities by type and by each property a
user sees: layer, colour, true colour, transparency, linetype, lineweight,
linetype scale, visibility, text and XDATA; then the names of the layers,
linetypes, text styles and blocks.

Prints one line per property: "<property>=<matched>/<total>", the first
difference of each, then "audit_errors=<n>"; exits 0 when everything
matches and the audit finds no error, 1 otherwise.
"""
import collections
import sys

import ezdxf
from ezdxf import recover

PROPERTIES = ("type_layer", "colour", "true_colour", "transparency", "linetype",
              "lineweight", "ltscale", "invisible", "text", "xdata")


def text_of(entity):
    kind = entity.dxftype()
    if kind in ("TEXT", "ATTRIB", "ATTDEF"):
        return entity.dxf.get("text", "")
    if kind == "MTEXT":
        return entity.text
    if kind == "DIMENSION":
        return entity.dxf.get("text", "")
    return ""


def xdata_of(entity):
    if entity.xdata is None:
        return ()
    out = []
    for app in sorted(entity.xdata.data):
        out.append((app, tuple((tag.code, str(tag.value)) for tag in entity.xdata.get(app))))
    return tuple(out)


def describe(entity):
    dxf = entity.dxf
    linetype = dxf.get("linetype", "BYLAYER")
    return {
        "type_layer": (entity.dxftype(), dxf.get("layer", "0").upper()),
        "colour": dxf.get("color", 256),
        "true_colour": dxf.get("true_color", None),
        "transparency": dxf.get("transparency", None),
        "linetype": linetype.upper(),
        "lineweight": dxf.get("lineweight", -1),
        "ltscale": round(dxf.get("ltscale", 1.0), 9),
        "invisible": dxf.get("invisible", 0),
        "text": text_of(entity),
        "xdata": xdata_of(entity),
    }


def entities_of(doc):
    """Per container (a layout or a block), each entity's properties."""
    out = collections.defaultdict(list)
    for block in doc.blocks:
        name = block.name.upper()
        if name.startswith("*PAPER_SPACE"):
            name = "*PAPER_SPACE"
        for entity in block:
            out[name].append(describe(entity))
            if entity.dxftype() == "INSERT":
                for attrib in entity.attribs:
                    out[name].append(describe(attrib))
    return out


def names(table):
    return sorted(entry.dxf.name.upper() for entry in table)


def compare(original_path, saved_path):
    original, _ = recover.readfile(original_path)
    saved = ezdxf.readfile(saved_path)
    auditor = saved.audit()
    before = entities_of(original)
    after = entities_of(saved)

    ok = True
    for prop in PROPERTIES:
        matched = 0
        total = 0
        first = None
        for container in sorted(set(before) | set(after)):
            # Each entity is matched by its type and its value of the
            # property: a multiset intersection per container.
            a = collections.Counter((d["type_layer"][0], repr(d[prop])) for d in before.get(container, []))
            b = collections.Counter((d["type_layer"][0], repr(d[prop])) for d in after.get(container, []))
            total += sum(a.values())
            common = a & b
            matched += sum(common.values())
            if a != b and first is None:
                missing = a - b
                extra = b - a
                first = "%s: read %s, saved %s" % (container, dict(list(missing.items())[:3]),
                                                    dict(list(extra.items())[:3]))
        extra_count = sum(len(v) for v in after.values()) - sum(len(v) for v in before.values())
        print("%s=%d/%d" % (prop, matched, total) + (" (%+d saved)" % extra_count if extra_count else ""))
        if first:
            print("  first difference: " + first)
        ok = ok and matched == total and extra_count == 0

    for label, table_a, table_b in (("layers", original.layers, saved.layers),
                                    ("linetypes", original.linetypes, saved.linetypes),
                                    ("styles", original.styles, saved.styles)):
        a = names(table_a)
        b = names(table_b)
        missing = sorted(set(a) - set(b))
        print("%s=%d/%d" % (label, len(a) - len(missing), len(a))
              + (" missing %s" % missing[:5] if missing else ""))
        ok = ok and not missing
    a = sorted(block.name.upper() for block in original.blocks if not block.name.upper().startswith("*PAPER_SPACE"))
    b = set(block.name.upper() for block in saved.blocks)
    missing = [name for name in a if name not in b]
    print("blocks=%d/%d" % (len(a) - len(missing), len(a)) + (" missing %s" % missing[:5] if missing else ""))
    ok = ok and not missing

    for error in auditor.errors[:10]:
        print("audit error:", error.code, error.message)
    print("audit_errors=%d" % len(auditor.errors))
    ok = ok and not auditor.has_errors
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(compare(sys.argv[1], sys.argv[2]))
