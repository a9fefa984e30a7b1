#!/usr/bin/env python3
"""Real consumers read the formatted runs that the text tests kept.

python-docx reads back each run's text, bold, italic, size, font and colour;
LibreOffice converts the document to text with the same words in order.
argv[1] is the folder of kept packages.
"""
import sys

from consumer_support import check_libreoffice_words, run_checks

FILE = "text_runs_formatted.docx"

# (text, bold, italic, size in points, font, colour) per run, per paragraph;
# None where the run leaves the property unset.
EXPECTED = [
    [("Quarterly report", True, None, 28, "Arial", "204080")],
    [("Sales rose ", None, None, 12, "Times New Roman", None),
     ("sharply", None, True, 10, "Courier New", "FF0000"),
     (" in the third quarter", True, True, 12, "Times New Roman", None),
     (".", None, None, 12, "Times New Roman", None)],
    [("Smile \U0001F600 and caf\u00e9", None, None, 12, "Times New Roman", None)],
]


def check_python_docx(path):
    try:
        import docx
    except ImportError:
        return None
    document = docx.Document(path)
    failures = []
    # A paragraph without runs may carry the last section's properties.
    paragraphs = [p for p in document.paragraphs if p.runs]
    if len(paragraphs) != len(EXPECTED):
        return ["%d paragraphs, expected %d" % (len(paragraphs), len(EXPECTED))]
    for paragraph, expected_runs in zip(paragraphs, EXPECTED):
        runs = paragraph.runs
        if len(runs) != len(expected_runs):
            failures.append("%r: %d runs, expected %d" % (paragraph.text, len(runs), len(expected_runs)))
            continue
        for run, (text, bold, italic, size, font, colour) in zip(runs, expected_runs):
            colour_read = str(run.font.color.rgb) if run.font.color and run.font.color.rgb else None
            got = (run.text, run.bold, run.italic,
                   run.font.size.pt if run.font.size is not None else None,
                   run.font.name, colour_read)
            want = (text, bold, italic, size, font, colour)
            if got != want:
                failures.append("run %r: got %r, expected %r" % (text, got, want))
    return failures


def main():
    expected = " ".join("".join(run[0] for run in runs) for runs in EXPECTED).split()
    return run_checks(FILE, {
        "python-docx": check_python_docx,
        "LibreOffice": lambda path: check_libreoffice_words(path, expected),
    })


if __name__ == "__main__":
    sys.exit(main())
