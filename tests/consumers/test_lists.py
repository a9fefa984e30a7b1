#!/usr/bin/env python3
"""The bulleted and the numbered list the list tests kept come out as list items.

pandoc reads the package into its document model: the bullet items form one
bullet list, and the numbered items ordered lists that start at the host's
numbers. argv[1] is the folder of kept packages.
"""
import json
import os
import shutil
import subprocess
import sys

FILE = "lists_bulleted_numbered.docx"


def text(inlines):
    out = []
    for inline in inlines:
        if inline["t"] == "Str":
            out.append(inline["c"])
        elif inline["t"] == "Space":
            out.append(" ")
    return "".join(out)


def item_texts(blocks):
    """The text of each paragraph of a list item, also inside the block
    quote pandoc makes of the paragraph's own indent."""
    out = []
    for block in blocks:
        if block["t"] in ("Plain", "Para"):
            out.append(text(block["c"]))
        elif block["t"] == "BlockQuote":
            out.extend(item_texts(block["c"]))
    return out


def main():
    path = os.path.join(sys.argv[1], FILE)
    if not os.path.exists(path):
        print("missing " + path)
        return 1
    pandoc = shutil.which("pandoc")
    if not pandoc:
        print("pandoc not installed")
        return 77
    try:
        result = subprocess.run([pandoc, "-f", "docx", "-t", "json", path], check=True,
                                capture_output=True, timeout=120)
    except (subprocess.SubprocessError, OSError) as error:
        print("pandoc failed: %s" % error)
        return 1
    blocks = json.loads(result.stdout)["blocks"]
    bullets, ordered = [], []
    for block in blocks:
        if block["t"] == "BulletList":
            bullets.append([t for item in block["c"] for t in item_texts(item)])
        elif block["t"] == "OrderedList":
            start = block["c"][0][0]
            ordered.extend((start + i, t) for i, item in enumerate(block["c"][1])
                           for t in item_texts(item))
    failures = []
    if bullets != [["Apples", "Pears", "Plums"]]:
        failures.append("bullet lists %r, expected one with Apples, Pears, Plums" % bullets)
    if ordered != [(1, "First step"), (2, "Second step")]:
        failures.append("numbered items %r, expected 1 First step, 2 Second step" % ordered)
    for failure in failures:
        print(failure)
    print("pandoc: %s" % ("FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
