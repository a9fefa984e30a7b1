#!/usr/bin/env python3
"""LibreOffice lays out the picture package that the header and footer
picture test keeps: an inline PNG in the body, a JPEG in the header and an
anchored PNG. Each image must reach the PDF, at the size the host asked
for: pdfimages reports its pixels and its resolution on the page, and
pixels / resolution is the size shown, in inches."""
import os
import shutil
import subprocess
import sys
import tempfile

import libreoffice

PACKAGE = "pictures_consumer.docx"
# (width px, height px, pixels per inch) of each image: 200 x 100 shown at
# 2 x 1 inches, 16 x 8 at 1 x 0.5 inches, 60 x 120 at 1 x 2 inches.
EXPECTED = [(200, 100, 100), (16, 8, 16), (60, 120, 60)]
TOLERANCE_PPI = 1


def main():
    pdfimages = shutil.which("pdfimages")
    if not libreoffice.find() or not pdfimages:
        print("soffice or pdfimages missing")
        return 77
    source = os.path.join(sys.argv[1], PACKAGE)
    if not os.path.exists(source):
        print(f"{source} was not written")
        return 1
    work = tempfile.mkdtemp(prefix="ooxml-pictures-")
    try:
        pdf = libreoffice.convert(source, "pdf", work)
        listing = subprocess.run([pdfimages, "-list", pdf], check=True, timeout=60,
                                 capture_output=True, text=True).stdout
    finally:
        shutil.rmtree(work, ignore_errors=True)

    # page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio;
    # soft masks (the transparent colour) are not images of their own.
    images = []
    for line in listing.splitlines()[2:]:
        fields = line.split()
        if len(fields) >= 14 and fields[2] == "image":
            images.append((int(fields[3]), int(fields[4]), int(fields[12]), int(fields[13])))
    print("images in the PDF (width, height, x-ppi, y-ppi):", images)

    failed = len(images) != len(EXPECTED)
    for width, height, ppi in EXPECTED:
        found = [image for image in images if image[:2] == (width, height)
                 and all(abs(p - ppi) <= TOLERANCE_PPI for p in image[2:])]
        if len(found) != 1:
            print(f"{width} x {height} pixels at {ppi} ppi: found {len(found)} times, want once")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
