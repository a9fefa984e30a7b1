#!/usr/bin/env python3
"""Real consumers read the 5 x 4 table that the table tests kept.

python-docx reads back the grid (column count and widths), the cell texts
row by row, the cell spanning two columns, the cell merged over two rows and
the nested 2 x 2 table; LibreOffice converts the document to text with every
cell's text in reading order, the nested table's inside its cell.
argv[1] is the folder of kept packages.
"""
import sys

from consumer_support import check_libreoffice_words, run_checks

FILE = "tables_consumers.docx"
EMU_PER_TWIP = 635
WIDTHS = [2000, 2500, 1500, 3000]  # twips

# Cell texts of the layout grid, row by row: a spanned or merged cell is
# read in every grid position it covers.
GRID = [
    ["R0C0", "R0C1", "R0C2", "R0C3"],
    ["R1C0-1", "R1C0-1", "R1C2", "R1C3"],
    ["R2C0", "R2C1", "R2C2", "R2C3"],
    ["R3C0", "R3C1", "R3C2", "R3C3"],
    ["R4C0", "R4C1", "R4C2", "R3C3"],
]
NESTED = [["N0C0", "N0C1"], ["N1C0", "N1C1"]]
# The document's words in reading order.
WORDS = (["Before", "the", "table"]
         + ["R0C0", "R0C1", "R0C2", "R0C3", "R1C0-1", "R1C2", "R1C3", "R2C0", "R2C1"]
         + [text for row in NESTED for text in row]
         + ["R2C2", "R2C3", "R3C0", "R3C1", "R3C2", "R3C3", "R4C0", "R4C1", "R4C2"]
         + ["After", "the", "table"])


def cell_text(cell):
    # A cell ending with a nested table ends with an empty paragraph too.
    return "\n".join(p.text for p in cell.paragraphs if p.text)


def check_python_docx(path):
    try:
        import docx
    except ImportError:
        return None
    document = docx.Document(path)
    if len(document.tables) != 1:
        return ["%d tables in the body, expected 1" % len(document.tables)]
    table = document.tables[0]
    failures = []
    widths = [column.width for column in table.columns]
    if widths != [w * EMU_PER_TWIP for w in WIDTHS]:
        failures.append("grid widths %r, expected %r" % (widths, [w * EMU_PER_TWIP for w in WIDTHS]))
    grid = [[cell_text(cell) for cell in row.cells] for row in table.rows]
    if grid != GRID:
        failures.append("cells %r, expected %r" % (grid, GRID))
    if table.cell(1, 0)._tc is not table.cell(1, 1)._tc:
        failures.append("row 1: columns 0 and 1 are not one cell")
    if table.cell(3, 3)._tc is not table.cell(4, 3)._tc:
        failures.append("column 3: rows 3 and 4 are not one cell")
    if table.cell(3, 2)._tc is table.cell(4, 2)._tc:
        failures.append("column 2: rows 3 and 4 read as one cell")
    nested = table.cell(2, 1).tables
    if len(nested) != 1:
        failures.append("%d tables in cell (2, 1), expected 1" % len(nested))
    else:
        inner = [[cell_text(cell) for cell in row.cells] for row in nested[0].rows]
        if inner != NESTED:
            failures.append("nested cells %r, expected %r" % (inner, NESTED))
    return failures


def main():
    return run_checks(FILE, {
        "python-docx": check_python_docx,
        "LibreOffice": lambda path: check_libreoffice_words(path, WORDS),
    })


if __name__ == "__main__":
    sys.exit(main())
