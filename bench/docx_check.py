"""Checks that a .docx holds W(N), with the shared check-docx.py's own
readers (LibreOffice's text export, python-docx) and criteria, except that
header and footer parts are found by their content types in
[Content_Types].xml rather than by names of the form word/header<digits>.xml:
a package may name its parts freely, and this library names them after their
relationship ids (word/headerhId0.xml).

check(bench_dir, n, path, profile) -> "ok: ..." or "FAIL: ..."
"""
import importlib.machinery
import importlib.util
import os
import re
import xml.etree.ElementTree as ET
import zipfile

HEADER_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"
FOOTER_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"
MAIN_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"
TYPES = "{http://schemas.openxmlformats.org/package/2006/content-types}"
PAGE_FIELD = re.compile(r"(instrText[^>]*>\s*PAGE\b|w:instr=\"\s*PAGE\b)")


def load_script(path, name):
    """A Python script without the .py suffix (run-peers, check-docx.py),
    loaded as the module `name`."""
    loader = importlib.machinery.SourceFileLoader(name, path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(name, loader))
    loader.exec_module(module)
    return module


def load_checker(bench_dir):
    return load_script(os.path.join(bench_dir, "check-docx.py"), "check_docx")


def parts_of_type(package, content_type):
    types = ET.fromstring(package.read("[Content_Types].xml"))
    return [o.get("PartName").lstrip("/") for o in types.iter(TYPES + "Override")
            if o.get("ContentType") == content_type]


def check_package(cd, n, path):
    problems = []
    with zipfile.ZipFile(path) as package:
        names = package.namelist()
        headers = [package.read(x).decode("utf-8") for x in parts_of_type(package, HEADER_TYPE)]
        footers = [package.read(x).decode("utf-8") for x in parts_of_type(package, FOOTER_TYPE)]
        main = (parts_of_type(package, MAIN_TYPE) or ["word/document.xml"])[0]
        inline = package.read(main).decode("utf-8").count("<wp:inline")
        media = [x for x in names if x.startswith("word/media/")]
    if not any(cd.W.HEADER_TEXT in h and PAGE_FIELD.search(h) for h in headers):
        problems.append("no header part with the header text and a PAGE field")
    if not any(cd.W.FOOTER_TEXT in f for f in footers):
        problems.append("no footer part with the footer text")
    expected = cd.W.counts(n)["pictures"]
    if inline != expected:
        problems.append("%d inline drawings (wp:inline), expected %d" % (inline, expected))
    return len(media), problems


def check(bench_dir, n, path, profile):
    cd = load_checker(bench_dir)
    found, problems = cd.check_text(n, cd.libreoffice_text(path, profile))
    paragraphs, more = cd.check_python_docx(n, path)
    problems += more
    media, more = check_package(cd, n, path)
    problems += more
    summary = "%d/%d body paragraphs in order; python-docx: %d paragraphs; %d media parts" % (
        found, n, paragraphs, media)
    return ("FAIL: " + summary + "; " + "; ".join(problems)) if problems else "ok: " + summary
