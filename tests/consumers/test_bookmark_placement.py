#!/usr/bin/env python3
"""LibreOffice follows the links to the bookmarks that waited for a
paragraph: those of a text box that gave way to a floating picture, of
containers that ended without another paragraph of the host's, and of a
bookmark given just before a table (tests/host/bookmarks_test.cpp keeps the
packages).

In LibreOffice's HTML export of each package every link to "#name" must lead
to an anchor of that name on the same page. The HTML export shows no anchor
for a bookmark at the very start of the first paragraph of a table cell,
header or text box, nor in an empty paragraph there, although LibreOffice
reads it: such a link must then lead to a bookmark of LibreOffice's own ODF
export of the document. LibreOffice's reading keeps only the first of two
bookmarks at one place, and reads no text box that holds nothing but an
empty paragraph: the documents that show those are listed in KNOWN_LOST.
argv[1] is the folder of kept packages.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import zipfile

import libreoffice

PATTERNS = ["bookmarks_text_box_replaced_*.docx", "bookmarks_container_ends_*.docx",
            "bookmarks_before_a_table_*.docx"]
# Document -> the bookmark LibreOffice loses when it reads it, and why.
KNOWN_LOST = {
    "bookmarks_text_box_replaced_paragraph_before_the_bookmark": ("a", "second bookmark at one place"),
    "bookmarks_container_ends_empty_text_box": ("a", "a text box of one empty paragraph"),
}


def convert_all(packages, target, work):
    profile = os.path.join(work, "profile")
    # One LibreOffice for all of them: each start takes seconds.
    subprocess.run([libreoffice.find(), f"-env:UserInstallation=file://{profile}", "--headless",
                    "--convert-to", target, "--outdir", work] + packages,
                   check=True, timeout=600, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def odf_bookmarks(path):
    with zipfile.ZipFile(path) as odf:
        text = "".join(odf.read(name).decode("utf-8", "replace") for name in ("content.xml", "styles.xml"))
    return set(re.findall(r'<text:bookmark(?:-start)? [^>]*text:name="([^"]*)"', text))


def check(name, work):
    html = os.path.join(work, name + ".html")
    if not os.path.exists(html):
        return ["LibreOffice wrote no HTML"]
    with open(html, encoding="utf-8-sig", errors="replace") as f:
        page = f.read()
    targets = re.findall(r'<a\s[^>]*href="#([^"]*)"', page)
    if not targets:
        return ["no link in the page"]
    anchors = set(re.findall(r'<a\s[^>]*name="([^"]*)"', page)) | set(re.findall(r'\sid="([^"]*)"', page))
    odt = os.path.join(work, name + ".odt")
    kept = odf_bookmarks(odt) if os.path.exists(odt) else set()
    failures = []
    for target in targets:
        if target in anchors:
            continue
        if target in kept:
            print("%s: #%s is a bookmark LibreOffice reads; its HTML export shows no anchor there" % (name, target))
        elif KNOWN_LOST.get(name, ("",))[0] == target:
            print("%s: #%s: LibreOffice does not read it (%s)" % (name, target, KNOWN_LOST[name][1]))
        else:
            failures.append("link to #%s: no such anchor in the page, no such bookmark in LibreOffice" % target)
    return failures


def main():
    packages = sorted(path for pattern in PATTERNS for path in glob.glob(os.path.join(sys.argv[1], pattern)))
    if not packages:
        print("missing the packages of tests/host/bookmarks_test.cpp")
        return 1
    if not libreoffice.find():
        print("LibreOffice: not installed, skipped")
        return 77
    failed = False
    with tempfile.TemporaryDirectory() as work:
        convert_all(packages, "html", work)
        convert_all(packages, "odt", work)
        for path in packages:
            name = os.path.splitext(os.path.basename(path))[0]
            failures = check(name, work)
            for failure in failures:
                print("%s: %s" % (name, failure))
            print("%s: %s" % (name, "FAILED" if failures else "ok"))
            failed = failed or bool(failures)
    print("LibreOffice: %s" % ("FAILED" if failed else "ok"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
