#!/usr/bin/env python3
"""python-docx reads back the paragraph formats and styles the style tests kept.

Each paragraph's style name (the default one for a style number nobody
registered), alignment, indents and spacing (direct, or from its style),
and the character style of a run. argv[1] is the folder of kept
packages.
"""
import os
import sys

FILE = "styles_paragraphs.docx"
TWIP = 635  # EMU per twentieth of a point, python-docx's length unit


def lengths(format_):
    return tuple(None if value is None else int(value) // TWIP for value in (
        format_.left_indent, format_.right_indent, format_.first_line_indent,
        format_.space_before, format_.space_after))


def main():
    path = os.path.join(sys.argv[1], FILE)
    if not os.path.exists(path):
        print("missing " + path)
        return 1
    try:
        import docx
        from docx.enum.text import WD_ALIGN_PARAGRAPH
    except ImportError:
        print("python-docx not installed")
        return 77
    document = docx.Document(path)
    paragraphs = document.paragraphs
    failures = []

    def expect(what, got, want):
        if got != want:
            failures.append("%s: got %r, expected %r" % (what, got, want))

    expect("paragraph texts", [p.text for p in paragraphs],
           ["A heading", "Body text with ", "A style nobody registered", "Indented and spaced"])
    if len(paragraphs) == 4:
        heading, body, unregistered, direct = paragraphs
        expect("heading style", heading.style.name, "Heading 1")
        style_format = heading.style.paragraph_format
        expect("heading style alignment", style_format.alignment, WD_ALIGN_PARAGRAPH.CENTER)
        expect("heading style spacing (before, after)", lengths(style_format)[3:], (240, 120))
        expect("body style", body.style.name, "Normal")
        expect("run character style", body.runs[0].style.name if body.runs else None, "Emphasis")
        # No w:pStyle for a number no style was registered under: the default.
        expect("unregistered style", unregistered.style.name, "Normal")
        expect("direct indents and spacing", lengths(direct.paragraph_format), (1440, 720, -360, 120, 60))
        expect("direct line spacing", direct.paragraph_format.line_spacing, 1.5)
    names = {style.name for style in document.styles}
    for name in ("Normal", "Heading 1", "Emphasis", "Default Paragraph Font"):
        if name not in names:
            failures.append("style %r missing from %r" % (name, sorted(names)))
    for failure in failures:
        print(failure)
    print("python-docx: %s" % ("FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
