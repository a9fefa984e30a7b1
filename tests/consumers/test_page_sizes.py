#!/usr/bin/env python3
"""LibreOffice lays out the three-section package that the sections test
keeps (portrait Letter, landscape Letter, A4 in two columns): each page of
the PDF it makes must have the size its section asked for."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import libreoffice

PACKAGE = "sections_page_sizes.docx"
# Page sizes in points (twips / 20), in page order.
EXPECTED = [(612.0, 792.0), (792.0, 612.0), (595.3, 841.9)]
TOLERANCE = 0.5


def main():
    pdfinfo = shutil.which("pdfinfo")
    if not libreoffice.find() or not pdfinfo:
        print("soffice or pdfinfo missing")
        return 77
    source = os.path.join(sys.argv[1], PACKAGE)
    if not os.path.exists(source):
        print(f"{source} was not written")
        return 1
    work = tempfile.mkdtemp(prefix="ooxml-page-sizes-")
    try:
        pdf = libreoffice.convert(source, "pdf", work)
        info = subprocess.run([pdfinfo, "-f", "1", "-l", "3", pdf], check=True, timeout=60,
                              capture_output=True, text=True).stdout
    finally:
        shutil.rmtree(work, ignore_errors=True)

    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    sizes = [(float(w), float(h)) for w, h in
             re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)]
    failed = pages != len(EXPECTED) or len(sizes) != len(EXPECTED)
    for number, (got, want) in enumerate(zip(sizes, EXPECTED), 1):
        ok = all(abs(g - w) <= TOLERANCE for g, w in zip(got, want))
        failed |= not ok
        print(f"page {number}: {got[0]} x {got[1]} pts, want {want[0]} x {want[1]}"
              f"{'' if ok else '  <- wrong'}")
    if pages != len(EXPECTED):
        print(f"{pages} pages, want {len(EXPECTED)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
