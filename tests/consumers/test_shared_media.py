#!/usr/bin/env python3
"""Readers of the packages in which one image is stored once and shown four
times (tests/host/shared_media_test.cpp, written in file and in memory
mode): a 1 x 0.5 inch picture in the header and three 2 x 1 inch pictures
in the body, all of one blue 200 x 100 pixel PNG in one media part.

LibreOffice draws every picture: its PDF holds four 200 x 100 images, and
its first page rendered at 72 dots per inch (one pixel a point) shows four
blue rectangles of those sizes, one above the other. python-docx resolves
each picture's relationship, in the body and in the header, to the one
image part. argv[1] is the folder of kept packages.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import consumer_support
import libreoffice

FILES = ["shared_media_file.docx", "shared_media_memory.docx"]
BLUE = (0x30, 0x70, 0xC0)
# (width, height) in points of the header's picture, then the body's three.
SIZES = [(72, 36), (144, 72), (144, 72), (144, 72)]
TOLERANCE_PT = 3
MEDIA_PART = "/word/media/image1.png"


def runs(flags):
    """(start, length) of every run of true values."""
    out, start = [], None
    for i, flag in enumerate(flags + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            out.append((start, i - start))
            start = None
    return out


def blue_rectangles(pdf, work):
    """(width, height) of each blue rectangle down the first page, found
    along the column that crosses all four pictures."""
    subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "72", "-singlefile", pdf,
                    os.path.join(work, "page")], check=True, capture_output=True, timeout=120)
    width, height, rgb = consumer_support.read_ppm(os.path.join(work, "page.ppm"))

    def blue(x, y):
        at = (y * width + x) * 3
        return consumer_support.near(tuple(rgb[at:at + 3]), BLUE)

    # The pictures start at the left margin (72 points), the header's is an
    # inch wide: a column a little inside the margin crosses every one.
    column = 72 + 36
    found = []
    for top, length in runs([blue(column, y) for y in range(height)]):
        row = top + length // 2
        across = [length for _, length in runs([blue(x, row) for x in range(width)])]
        found.append((max(across), length))
    return found


def check_libreoffice(path):
    if not libreoffice.find() or not shutil.which("pdfimages") or not shutil.which("pdftoppm"):
        return None
    failures = []
    with tempfile.TemporaryDirectory() as work:
        try:
            pdf = libreoffice.convert(path, "pdf", work)
            listing = subprocess.run(["pdfimages", "-list", pdf], check=True, timeout=60,
                                     capture_output=True, text=True).stdout
            rectangles = blue_rectangles(pdf, work)
        except (subprocess.SubprocessError, OSError, RuntimeError) as error:
            return ["LibreOffice failed: %s" % error]
    images = [line.split()[3:5] for line in listing.splitlines()[2:]
              if len(line.split()) > 4 and line.split()[2] == "image"]
    if images != [["200", "100"]] * 4:
        failures.append("images in the PDF (width, height): %r, want four of 200 x 100" % images)
    print("blue rectangles on page 1 (width, height):", rectangles)
    if len(rectangles) != len(SIZES) or any(
            abs(w - ew) > TOLERANCE_PT or abs(h - eh) > TOLERANCE_PT
            for (w, h), (ew, eh) in zip(rectangles, SIZES)):
        failures.append("blue rectangles %r, want %r" % (rectangles, SIZES))
    return failures


def check_python_docx(path):
    try:
        import docx
    except ImportError:
        return None
    try:
        document = docx.Document(path)
    except Exception as error:  # python-docx raises what its parts raise
        return ["python-docx cannot open the package: %r" % error]
    blip = "{http://schemas.openxmlformats.org/drawingml/2006/main}blip"
    embed = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}embed"
    header = document.sections[0].header
    pictures = []  # (story, relationship id, the image part it resolves to)
    for story, part in (("body", document.part), ("header", header.part)):
        for element in part.element.iter(blip):
            rid = element.get(embed)
            pictures.append((story, rid, part.related_parts.get(rid)))
    failures = []
    stories = [(story, rid) for story, rid, _ in pictures]
    if stories != [("body", "prId1"), ("body", "prId3"), ("body", "prId4"), ("header", "prId2")]:
        failures.append("pictures %r" % stories)
    parts = {id(image): image for _, _, image in pictures if image is not None}
    if len(parts) != 1 or len(pictures) != 4 or any(image is None for _, _, image in pictures):
        failures.append("the pictures resolve to %d image parts, want all four to one" % len(parts))
    else:
        image = next(iter(parts.values()))
        if image.partname != MEDIA_PART or (image.image.px_width, image.image.px_height) != (200, 100):
            failures.append("image part %s of %d x %d pixels" % (
                image.partname, image.image.px_width, image.image.px_height))
    if len(document.inline_shapes) != 3:
        failures.append("%d inline shapes in the body, want 3" % len(document.inline_shapes))
    media = sorted(str(part.partname) for part in document.part.package.iter_parts()
                   if str(part.partname).startswith("/word/media/"))
    if media != [MEDIA_PART]:
        failures.append("media parts %r" % media)
    return failures


def main():
    codes = [consumer_support.run_checks(name, {"LibreOffice with poppler-utils": check_libreoffice,
                                                "python-docx": check_python_docx})
             for name in FILES]
    if 1 in codes:
        return 1
    return 77 if all(code == 77 for code in codes) else 0


if __name__ == "__main__":
    sys.exit(main())
