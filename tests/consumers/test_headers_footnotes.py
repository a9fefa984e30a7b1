#!/usr/bin/env python3
"""LibreOffice reads the three-page document with a footer page number,
footnotes and links that the headers and footnotes tests kept.

As PDF, pdftotext shows "Page 1" to "Page 3" on their pages and each
footnote's text at the foot of its own page; as HTML, the links of the body,
the footer and a footnote keep their targets. argv[1] is the folder of kept
packages.
"""
import html
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

import consumer_support
import libreoffice

FILE = "headers_footnotes_pages.docx"

FOOTNOTES = ["First footnote text.", "Second footnote text.", "Third footnote text."]
# The body target loses its control character (XML cannot hold it); the rest
# arrives as the host sent it.
LINKS = {
    'https://example.org/body target?q="quoted"&lt=<a>&caf\u00e9=\u20ac',
    "https://example.org/footer-target",
    "https://example.org/footnote-target",
}


def check_pages(pdf):
    failures = []
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    if pages != 3:
        return ["%d pages, expected 3" % pages]
    for page in range(1, 4):
        text = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-layout", pdf, "-"],
                              check=True, capture_output=True, text=True).stdout
        lines = [line.strip() for line in text.splitlines() if line.strip()]
        if not any(re.match(r"^Page %d\b" % page, line) for line in lines):
            failures.append("page %d: no footer 'Page %d' in %r" % (page, page, lines))
        for index, note in enumerate(FOOTNOTES):
            on_page = any(note in line for line in lines)
            if on_page != (index + 1 == page):
                failures.append("page %d: footnote %r %s" % (page, note, "present" if on_page else "missing"))
        # A footnote sits below the body text of its page.
        body = next((i for i, line in enumerate(lines) if "Body text of page %d" % page in line), None)
        note = next((i for i, line in enumerate(lines) if FOOTNOTES[page - 1] in line), None)
        if body is None or note is None or note < body:
            failures.append("page %d: footnote not at the foot of the page: %r" % (page, lines))
    return failures


def check_links(page):
    with open(page, encoding="utf-8", errors="replace") as f:
        hrefs = re.findall(r'<a\b[^>]*\bhref="([^"#][^"]*)"', f.read())
    found = {urllib.parse.unquote(html.unescape(href)) for href in hrefs}
    missing = LINKS - found
    return ["link %r not found in %r" % (link, sorted(found)) for link in sorted(missing)]


def check_libreoffice(path):
    if not libreoffice.find() or not shutil.which("pdftotext") or not shutil.which("pdfinfo"):
        return None
    failures = []
    with tempfile.TemporaryDirectory() as work:
        try:
            failures += check_pages(libreoffice.convert(path, "pdf", work))
            failures += check_links(libreoffice.convert(path, "html", work))
        except (subprocess.SubprocessError, OSError, RuntimeError) as error:
            failures.append("LibreOffice failed: %s" % error)
    return failures


if __name__ == "__main__":
    sys.exit(consumer_support.run_checks(FILE, {"LibreOffice with poppler-utils": check_libreoffice}))
