#!/usr/bin/env python3
"""LibreOffice reads the page with frames and a form that the text box tests
kept: a light blue page colour, a white text box with two paragraphs and an
outline, a rule line, a text input and a check box.

As PDF, pdftotext shows the text box's two paragraphs, one after the other,
and the first page rendered at 72 dots per inch (one pixel a point) is light
blue in its margin, white inside the text box and dark along the rule line;
as ODT, the text input is a text form field named "Name" holding its
default text and the check box a check box form field. argv[1] is the
folder of kept packages.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

import consumer_support
import libreoffice

FILE = "frames_forms_page.docx"
PAGE_COLOR = (0xA0, 0xC0, 0xE0)
WHITE = (0xFF, 0xFF, 0xFF)


def check_text(pdf):
    text = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-layout", pdf, "-"],
                          check=True, capture_output=True, text=True).stdout
    lines = [line.strip() for line in text.splitlines() if line.strip()]
    first = next((i for i, line in enumerate(lines) if "Boxed first line" in line), None)
    second = next((i for i, line in enumerate(lines) if "Boxed second line" in line), None)
    if first is None or second is None or second <= first:
        return ["the text box's paragraphs are not on the page in order: %r" % lines]
    return []


def check_pixels(pdf, work):
    subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "72", "-singlefile", pdf,
                    os.path.join(work, "page")], check=True, capture_output=True, timeout=120)
    width, height, rgb = consumer_support.read_ppm(os.path.join(work, "page.ppm"))

    def pixel(x, y):
        at = (y * width + x) * 3
        return tuple(rgb[at:at + 3])

    failures = []
    # Letter size with one-inch margins: the bottom margin is empty page.
    for x, y in [(20, 20), (width - 20, height - 20), (width // 2, height - 30)]:
        if not consumer_support.near(pixel(x, y), PAGE_COLOR):
            failures.append("page colour at (%d, %d) is %r" % (x, y, pixel(x, y)))
    # The text box: 144 to 432 points across, 144 to 216 down; its bottom
    # right corner holds no text.
    if not consumer_support.near(pixel(420, 205), WHITE):
        failures.append("text box fill at (420, 205) is %r" % (pixel(420, 205),))
    # The rule line: 1 point thick, 288 points down, from 72 to 540 across.
    column = [pixel(300, y) for y in range(283, 294)]
    if not any(sum(p) < 200 for p in column):
        failures.append("no rule line at x 300 near y 288: %r" % column)
    return failures


def check_form(odt):
    with zipfile.ZipFile(odt) as package:
        content = package.read("content.xml").decode("utf-8")
    failures = []
    text_field = re.search(r'<field:fieldmark-start\b[^>]*text:name="Name"[^>]*'
                           r'field:type="vnd\.oasis\.opendocument\.field\.FORMTEXT"[^>]*/>'
                           r'(.*?)<field:fieldmark-end/>', content)
    if not text_field or "Jane" not in text_field.group(1):
        failures.append("no text form field \"Name\" holding \"Jane\"")
    if not re.search(r'<field:fieldmark\b[^>]*field:type="vnd\.oasis\.opendocument\.field\.'
                     r'FORMCHECKBOX"', content):
        failures.append("no check box form field")
    return failures


def check_libreoffice(path):
    if not libreoffice.find() or not shutil.which("pdftotext") or not shutil.which("pdftoppm"):
        return None
    failures = []
    with tempfile.TemporaryDirectory() as work:
        try:
            pdf = libreoffice.convert(path, "pdf", work)
            failures += check_text(pdf)
            failures += check_pixels(pdf, work)
            failures += check_form(libreoffice.convert(path, "odt", work))
        except (subprocess.SubprocessError, OSError, RuntimeError, zipfile.BadZipFile) as error:
            failures.append("LibreOffice failed: %s" % error)
    return failures


if __name__ == "__main__":
    sys.exit(consumer_support.run_checks(FILE, {"LibreOffice with poppler-utils": check_libreoffice}))
