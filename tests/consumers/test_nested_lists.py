#!/usr/bin/env python3
"""The bulleted list three levels deep that the list tests kept, as readers
take it.

LibreOffice's text export puts a bullet, not a number, in front of every
item at its level's indent; python-docx reads each paragraph's level; pandoc
reads the list as list items nested by level. argv[1] is the folder of kept
packages.
"""
import json
import shutil
import subprocess
import sys

import consumer_support

FILE = "lists_nested.docx"
ITEMS = [(0, "Fruit"), (1, "Apples"), (2, "Cox"), (2, "Gala"), (1, "Pears"), (0, "Vegetables")]


def check_libreoffice(path):
    lines = consumer_support.libreoffice_text(path)
    if lines is None:
        return None
    if isinstance(lines, str):
        return [lines]
    lines = [line for line in lines if line.strip()]
    if len(lines) != len(ITEMS):
        return ["text %r, expected %d items" % (lines, len(ITEMS))]
    failures = []
    indents = {}
    for line, (level, text) in zip(lines, ITEMS):
        words = line.split()
        # A bullet is one character that is neither a letter nor a digit; a
        # level the list did not define came out as "1.", "2.", ...
        if len(words) != 2 or words[1] != text or len(words[0]) != 1 or words[0].isalnum():
            failures.append("item %r: line %r, expected a bullet and the text" % (text, line))
            continue
        indent = len(line) - len(line.lstrip())
        indents.setdefault(level, set()).add(indent)
    found = [sorted(indents.get(level, ())) for level in range(3)]
    if not failures and not (all(len(f) == 1 for f in found) and found[0] < found[1] < found[2]):
        failures.append("indents by level %r, expected one per level, deeper levels further in" % found)
    return failures


def check_python_docx(path):
    try:
        import docx
    except ImportError:
        return None
    levels = []
    for paragraph in docx.Document(path).paragraphs:
        p_pr = paragraph._p.pPr
        num_pr = p_pr.numPr if p_pr is not None else None
        levels.append((num_pr.ilvl.val if num_pr is not None and num_pr.ilvl is not None else None,
                       paragraph.text))
    return [] if levels == ITEMS else ["levels %r, expected %r" % (levels, ITEMS)]


def text(inlines):
    return "".join(i["c"] if i["t"] == "Str" else " " if i["t"] == "Space" else "" for i in inlines)


def nested_items(blocks, level, out):
    """(level, text) of every paragraph of the bullet lists in `blocks`,
    also inside the block quote pandoc makes of a paragraph's own indent."""
    for block in blocks:
        if block["t"] == "BulletList":
            for item in block["c"]:
                nested_items(item, level + 1, out)
        elif block["t"] in ("Plain", "Para"):
            out.append((level, text(block["c"])))
        elif block["t"] == "BlockQuote":
            nested_items(block["c"], level, out)
    return out


def check_pandoc(path):
    pandoc = shutil.which("pandoc")
    if not pandoc:
        return None
    try:
        result = subprocess.run([pandoc, "-f", "docx", "-t", "json", path], check=True,
                                capture_output=True, timeout=120)
    except (subprocess.SubprocessError, OSError) as error:
        return ["pandoc failed: %s" % error]
    blocks = json.loads(result.stdout)["blocks"]
    if [block["t"] for block in blocks] != ["BulletList"]:
        return ["blocks %r, expected one bullet list" % [block["t"] for block in blocks]]
    items = nested_items(blocks, -1, [])
    return [] if items == ITEMS else ["list items by depth %r, expected %r" % (items, ITEMS)]


if __name__ == "__main__":
    sys.exit(consumer_support.run_checks(FILE, {
        "LibreOffice": check_libreoffice,
        "python-docx": check_python_docx,
        "pandoc": check_pandoc,
    }))
