#!/usr/bin/env python3
"""Real consumers read the formatted runs that the text tests kept.

python-docx reads back each run's text, bold, italic, size, font and colour;
LibreOffice converts the document to text with the same words in order.
argv[1] is the folder of kept packages.
"""
import os
import shutil
import subprocess
import sys
import tempfile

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


def check_libreoffice(path):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        return None
    with tempfile.TemporaryDirectory() as work:
        profile = "file://" + os.path.join(work, "profile")
        try:
            subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless",
                            "--convert-to", "txt:Text (encoded):UTF8", "--outdir", work, path],
                           check=True, capture_output=True, timeout=180)
        except (subprocess.SubprocessError, OSError) as error:
            return ["LibreOffice failed: %s" % error]
        out = os.path.join(work, os.path.splitext(os.path.basename(path))[0] + ".txt")
        if not os.path.exists(out):
            return ["LibreOffice wrote no text"]
        with open(out, encoding="utf-8-sig") as f:
            words = f.read().split()
    expected = " ".join("".join(run[0] for run in runs) for runs in EXPECTED).split()
    return [] if words == expected else ["LibreOffice text %r, expected %r" % (words, expected)]


def main():
    path = os.path.join(sys.argv[1], FILE)
    if not os.path.exists(path):
        print("missing " + path)
        return 1
    results = {"python-docx": check_python_docx(path), "LibreOffice": check_libreoffice(path)}
    if all(result is None for result in results.values()):
        print("no consumer installed")
        return 77
    failed = False
    for name, failures in results.items():
        if failures is None:
            print("%s: not installed, skipped" % name)
            continue
        for failure in failures:
            print("%s: %s" % (name, failure))
        failed = failed or bool(failures)
        print("%s: %s" % (name, "FAILED" if failures else "ok"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
