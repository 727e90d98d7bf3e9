#!/usr/bin/env python3
"""Writes a DXF file whose drawing refers to files of its own, made with ezdxf.

Usage: make_reference_fixtures.py <folder>
Makes references.dxf holding a raster image definition ("site.png", 640 by
480 pixels) with an image entity, a PDF underlay definition ("plan.pdf",
page "2") with its underlay, and a DGN underlay definition ("survey.dgn",
model "Default").
"""
import os
import sys

import ezdxf


def make(folder):
    doc = ezdxf.new("R2013")
    msp = doc.modelspace()
    image_def = doc.add_image_def(filename="site.png", size_in_pixel=(640, 480))
    msp.add_image(image_def, insert=(0, 0), size_in_units=(6.4, 4.8))
    pdf_def = doc.add_underlay_def(filename="plan.pdf", fmt="pdf", name="2")
    msp.add_underlay(pdf_def, insert=(10, 0), scale=1.0)
    doc.add_underlay_def(filename="survey.dgn", fmt="dgn", name="Default")
    doc.saveas(os.path.join(folder, "references.dxf"))


if __name__ == "__main__":
    make(sys.argv[1])
