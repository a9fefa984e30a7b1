#!/usr/bin/env python3
"""Real consumers read the tables the nesting test kept, 65 deep as the host
sent them: python-docx finds 64 nested tables, the innermost cell holding the
text of the 65th level, whose table was flattened into it; LibreOffice
converts the document to text with every level's text in reading order.
argv[1] is the folder of kept packages.
"""
import sys

from consumer_support import check_libreoffice_words, run_checks

FILE = "nesting_65.docx"
LIMIT, DEPTH = 64, 65
WORDS = ([w for level in range(1, DEPTH + 1) for w in ("open", str(level))]
         + [w for level in range(DEPTH, 0, -1) for w in ("close", str(level))])


def check_python_docx(path):
    try:
        import docx
    except ImportError:
        return None
    document = docx.Document(path)
    tables, depth, cell = document.tables, 0, None
    while len(tables) == 1:
        depth += 1
        cell = tables[0].cell(0, 0)
        tables = cell.tables
    failures = []
    if depth != LIMIT:
        failures.append("%d nested tables, expected %d" % (depth, LIMIT))
    texts = [p.text for p in cell.paragraphs if p.text] if cell is not None else []
    innermost = ["open 64", "open 65", "close 65", "close 64"]
    if texts != innermost:
        failures.append("innermost cell %r, expected %r" % (texts, innermost))
    return failures


def main():
    return run_checks(FILE, {
        "python-docx": check_python_docx,
        "LibreOffice": lambda path: check_libreoffice_words(path, WORDS),
    })


if __name__ == "__main__":
    sys.exit(main())
