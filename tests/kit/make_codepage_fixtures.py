#!/usr/bin/env python3
"""Writes DXF files whose text is not ASCII, made with ezdxf, for the kit's
code-page tests.

Usage: make_codepage_fixtures.py <folder>
Makes one drawing (layers, a block with an attribute definition, inserts with
attributes, TEXT, MTEXT and XDATA, all named and written in the script's
language) in these files:
  cyrillic_r2000.dxf   R2000, $DWGCODEPAGE ANSI_1251, text in windows-1251
  japanese_r2000.dxf   R2000, $DWGCODEPAGE ANSI_932, text in Shift_JIS
  cyrillic_r2018.dxf   R2018 (UTF-8), $DWGCODEPAGE ANSI_1251
  escapes_r2000.dxf    R2000, ANSI_1252, its Cyrillic and Japanese text as
                       "\\U+XXXX" escapes
  utf8_r2000.dxf       R2000 labelled ANSI_1252 with its text in UTF-8, as
                       many writers make them
"""
import os
import re
import sys

import ezdxf

CYRILLIC = {
    "layer": "Стены",
    "block": "Дверь",
    "tag": "НОМЕР",
    "text": "Первый этаж",
    "mtext": "План\\Pэтажа",
    "value": "Д1",
    "xdata": "заметка",
}
JAPANESE = {
    "layer": "壁",
    "block": "扉",
    "tag": "番号",
    "text": "一階の平面図",
    "mtext": "平面\\P図面",
    "value": "扉一",
    "xdata": "メモ～",
}
# Cyrillic and Japanese in one ANSI_1252 drawing. (No character past U+FFFF:
# ezdxf reads its two escaped halves as two characters.)
MIXED = {
    "layer": "Стены",
    "block": "扉",
    "tag": "НОМЕР",
    "text": "Café 一階",
    "mtext": "План\\P図面",
    "value": "Д1",
    "xdata": "メモ",
}


def make_drawing(version, names, encoding):
    doc = ezdxf.new(version)
    doc.encoding = encoding
    doc.layers.add(names["layer"], color=1)
    doc.appids.new("VQ_NOTES")
    block = doc.blocks.new(name=names["block"])
    block.add_line((0, 0), (0, 1), dxfattribs={"layer": names["layer"]})
    block.add_attdef(names["tag"], (0, -0.5), dxfattribs={"height": 0.2})
    msp = doc.modelspace()
    insert = msp.add_blockref(names["block"], (3, 4), dxfattribs={"layer": names["layer"]})
    insert.add_auto_attribs({names["tag"]: names["value"]})
    msp.add_blockref(names["block"], (8, 4))
    text = msp.add_text(names["text"], dxfattribs={"layer": names["layer"], "height": 0.5})
    text.set_xdata("VQ_NOTES", [(1000, names["xdata"]), (1040, 2.5)])
    msp.add_mtext(names["mtext"], dxfattribs={"char_height": 0.3, "insert": (0, 5)})
    return doc


def upper_escapes(path):
    # The DXF form spells the escapes' digits in capitals; ezdxf writes
    # them small, and characters past U+FFFF as eight digits.
    with open(path, "rb") as f:
        data = f.read().decode("cp1252")

    def halves(match):
        value = int(match.group(1), 16)
        if value <= 0xFFFF:
            return "\\U+%04X" % value
        value -= 0x10000
        return "\\U+%04X\\U+%04X" % (0xD800 + (value >> 10), 0xDC00 + (value & 0x3FF))

    data = re.sub(r"\\U\+([0-9a-fA-F]{8}|[0-9a-fA-F]{4})", halves, data)
    with open(path, "wb") as f:
        f.write(data.encode("cp1252"))


def make(folder):
    make_drawing("R2000", CYRILLIC, "cp1251").saveas(os.path.join(folder, "cyrillic_r2000.dxf"))
    make_drawing("R2000", JAPANESE, "cp932").saveas(os.path.join(folder, "japanese_r2000.dxf"))
    doc = make_drawing("R2018", CYRILLIC, "cp1251")
    doc.saveas(os.path.join(folder, "cyrillic_r2018.dxf"))
    escapes = os.path.join(folder, "escapes_r2000.dxf")
    make_drawing("R2000", MIXED, "cp1252").saveas(escapes)
    upper_escapes(escapes)
    make_drawing("R2000", MIXED, "cp1252").saveas(os.path.join(folder, "utf8_r2000.dxf"),
                                                  encoding="utf-8")


if __name__ == "__main__":
    make(sys.argv[1])
