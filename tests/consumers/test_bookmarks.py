#!/usr/bin/env python3
"""Real consumers follow the links inside the contents example, which
ooxml-replay made of examples/contents.jsonl (a table of contents linking to
its headings, a cross-reference, a link back to the contents).

LibreOffice's HTML export has each link point at an anchor of the same page;
python-docx finds each bookmark by name in the paragraph it marks; pandoc
reads the links as internal links ("#name") to identifiers of the document.
argv[1] is the folder of kept packages.
"""
import json
import os
import re
import shutil
import subprocess
import sys

from consumer_support import libreoffice_converted, run_checks

FILE = "replay-contents.docx"

# Bookmark name -> the text of the paragraph it marks.
BOOKMARKS = {
    "contents": "Contents",
    "intro": "1. Introduction",
    "scope": "1.1 Scope",
    "findings": "2. Findings",
    "use": "2.1 Use of the path",
    "costs": "2.2 Costs & benefits",
    "next": "3. Next steps",
    "Appendix__counts": "Appendix: counts",
}
# The links of the document, in order: (text, bookmark).
LINKS = [("1. Introduction", "intro"), ("1.1 Scope", "scope"), ("2. Findings", "findings"),
         ("2.1 Use of the path", "use"), ("2.2 Costs & benefits", "costs"), ("3. Next steps", "next"),
         ("2.2", "costs"), ("appendix", "Appendix__counts"), ("Back to the contents", "contents")]


def check_libreoffice(path):
    converted = libreoffice_converted(path, "html")
    if converted is None:
        return None
    page, error = converted
    if error:
        return [error]
    targets = [target for target in re.findall(r'<a\s[^>]*href="([^"]*)"', page)]
    anchors = set(re.findall(r'<a\s[^>]*name="([^"]*)"', page)) | set(re.findall(r'\sid="([^"]*)"', page))
    failures = []
    internal = [target[1:] for target in targets if target.startswith("#")]
    if internal != [bookmark for _, bookmark in LINKS]:
        failures.append("links to %r, expected %r" % (internal, [bookmark for _, bookmark in LINKS]))
    failures += ["link to #%s: no such anchor in the page" % name for name in internal if name not in anchors]
    return failures


def check_python_docx(path):
    try:
        import docx
    except ImportError:
        return None
    from docx.text.paragraph import Paragraph
    document = docx.Document(path)
    body = document.element.body
    failures = []
    for name, text in BOOKMARKS.items():
        found = body.xpath('.//w:bookmarkStart[@w:name="%s"]' % name)
        if len(found) != 1:
            failures.append("bookmark %r found %d times" % (name, len(found)))
            continue
        marked = Paragraph(found[0].getparent(), document).text
        if marked != text:
            failures.append("bookmark %r marks %r, expected %r" % (name, marked, text))
    anchors = [link.get(docx.oxml.ns.qn("w:anchor")) for link in body.xpath(".//w:hyperlink")]
    if anchors != [bookmark for _, bookmark in LINKS]:
        failures.append("w:anchor values %r" % anchors)
    return failures


def inline_text(inlines):
    text = []
    for inline in inlines:
        kind, content = inline["t"], inline.get("c")
        if kind == "Str":
            text.append(content)
        elif kind == "Space":
            text.append(" ")
        elif kind in ("Emph", "Strong", "Underline", "SmallCaps", "Strikeout"):
            text.append(inline_text(content))
        elif kind in ("Span", "Link"):
            text.append(inline_text(content[1]))
    return "".join(text)


def walk(node, visit):
    if isinstance(node, dict):
        visit(node)
        for value in node.values():
            walk(value, visit)
    elif isinstance(node, list):
        for value in node:
            walk(value, visit)


def check_pandoc(path):
    pandoc = shutil.which("pandoc")
    if not pandoc:
        return None
    try:
        ast = json.loads(subprocess.run([pandoc, "-f", "docx", "-t", "json", path], check=True,
                                        capture_output=True, timeout=120).stdout)
    except (subprocess.SubprocessError, OSError, ValueError) as error:
        return ["pandoc failed: %s" % error]
    links, identifiers = [], set()

    def visit(node):
        kind = node.get("t")
        if kind == "Link":
            attributes, inlines, (target, _) = node["c"]
            links.append((inline_text(inlines), target))
        elif kind in ("Header", "Span", "Div"):
            attributes = node["c"][1] if kind == "Header" else node["c"][0]
            identifiers.add(attributes[0])

    walk(ast["blocks"], visit)
    failures = []
    if [text for text, _ in links] != [text for text, _ in LINKS]:
        failures.append("link texts %r" % [text for text, _ in links])
    for text, target in links:
        # pandoc names a heading's bookmark after the heading itself.
        if not target.startswith("#") or target[1:] not in identifiers:
            failures.append("link %r to %r: not an internal link to an identifier of the document" % (text, target))
    return failures


def main():
    if not os.path.exists(os.path.join(sys.argv[1], FILE)):
        # Built without the tools: tests/host/replay_test.cpp wrote nothing.
        print("no replayed package " + FILE)
        return 77
    return run_checks(FILE, {
        "LibreOffice": check_libreoffice,
        "python-docx": check_python_docx,
        "pandoc": check_pandoc,
    })


if __name__ == "__main__":
    sys.exit(main())
