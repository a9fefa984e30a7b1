#!/usr/bin/python3
"""Writes the example layout scripts and their pictures beside this file.

Each script is what a conversion host sends the library for one laid-out
document, one call a line (docs/script-format.md):

  showcase.jsonl    every call of the library at least once
  newsletter.jsonl  a two-column newsletter with pictures, text boxes and rule lines
  letter.jsonl      a business letter with header, footer, footnotes and a table
  form.jsonl        a form with text fields and check boxes
  minutes.jsonl     meeting minutes with a two-level list and a page break
  contents.jsonl    a report whose table of contents links to its headings

The pictures are drawn here with the standard library only, so rerunning
this script reproduces every file byte for byte.
"""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# ---- Pictures ----------------------------------------------------------------


def png(width, height, pixel):
    """An 8-bit RGB PNG of pixel(x, y) -> (r, g, b)."""
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def bmp(width, height, pixel):
    """A 24-bit BMP of pixel(x, y) -> (r, g, b), rows bottom to top."""
    stride = (width * 3 + 3) // 4 * 4
    rows = b"".join(bytes(c for x in range(width) for c in reversed(pixel(x, y))).ljust(stride, b"\0")
                    for y in reversed(range(height)))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return header + info + rows


def chart(x, y):
    """Quarterly bars over a pale grid."""
    bars = [(14, 52, (31, 56, 100)), (44, 34, (46, 117, 182)), (74, 40, (31, 56, 100)),
            (104, 18, (46, 117, 182)), (134, 26, (192, 80, 77))]
    for left, top, colour in bars:
        if left <= x < left + 22 and top <= y < 86:
            return colour
    if y == 86 or x == 8:
        return (64, 64, 64)
    if y % 16 == 6 and x > 8:
        return (220, 226, 234)
    return (255, 255, 255)


def river(x, y):
    """A river landscape: sky, hills, water."""
    hill = 46 + int(10 * ((x % 80) - 40) ** 2 / 1600)
    if y < hill:
        return (150 + y, 190 + y // 2, 235)
    if y < 70 - (x // 40) % 2 * 4:
        return (70, 120 + (x * 3 + y) % 20, 60)
    return (40, 90 + (x + y * 5) % 30, 150 + (x * 7) % 40)


def logo(x, y):
    """A round blue mark with a white bar."""
    dx, dy = x - 31.5, y - 31.5
    if dx * dx + dy * dy > 31 * 31:
        return (255, 255, 255)
    if 26 <= y < 38 and 12 <= x < 52:
        return (255, 255, 255)
    return (31, 56, 100)


def swatch(x, y):
    return (192, 80, 77) if (x + y) % 2 else (255, 255, 255)


# ---- Records -----------------------------------------------------------------

NO_COLOUR = 0xFF000002      # "none" of background and shading colours
NO_CELL_SHADING = 0xFF000000  # bits 24-31 set: a cell without background
AUTOMATIC = 0x80000000
EN_GB = 2057
SERIF, SANS = "Liberation Serif", "Liberation Sans"


def colour(rgb):
    """The host keeps red in the low byte."""
    r, g, b = int(rgb[0:2], 16), int(rgb[2:4], 16), int(rgb[4:6], 16)
    return r | g << 8 | b << 16


def char(size=11, bold=False, italic=False, underline=0, rgb=None, font=SERIF, **extra):
    fmt = {"mask": 0x1 | 0x2 | 0x80, "fontSize": int(size * 100),
           "fontStyle": int(bold) | int(italic) << 1, "language": EN_GB, "fontName": font,
           "fontFamily": 2 if font == SANS else 1, "pitch": 2}
    if underline:
        fmt["mask"] |= 0x4
        fmt["underline"] = underline
    if rgb:
        fmt["mask"] |= 0x20
        fmt["color"] = colour(rgb)
    fmt.update(extra)
    return fmt


ALIGN = {"left": 1, "center": 2, "right": 3, "justify": 4}


def para(align="left", before=0, after=120, first=0, left=0, right=0, line=None, style=0, **extra):
    fmt = {"mask": 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20, "alignment": ALIGN[align],
           "firstIndent": first, "leftIndent": left, "rightIndent": right,
           "spaceBefore": before, "spaceAfter": after, "breakKind": 2}
    if line:
        fmt["mask"] |= 0x40
        fmt["lineSpacingRule"], fmt["lineSpacingPercent"] = 5, line
    if style:
        fmt["styleId"] = style
    fmt.update(extra)
    return fmt


def border(style=3, width=10, rgb="000000", sides=("top", "bottom", "left", "right")):
    """The edges of a cell, a text box or (with para_border) a paragraph."""
    rec = {}
    for side in sides:
        rec[side + "Style"], rec[side + "Width"], rec[side + "Color"] = style, width, colour(rgb)
    return rec


def para_border(style=3, width=10, rgb="000000", sides=("top", "bottom", "left", "right"), space=20):
    """Paragraph borders without shading and without a frame position."""
    rec = {"flags": 4, "noShading": 1, "shadingColor": NO_COLOUR}
    rec.update(border(style, width, rgb, sides))
    for side in sides:
        rec[side + "Space"] = space
    return rec


def outline_scale(width, height):
    """A wrap outline is drawn in a square of 21600 units over the picture;
    the library scales the host's twips by factor * 15 / divisor."""
    return {"polygonFactorX": 1440, "polygonDivisorX": width, "polygonFactorY": 1440, "polygonDivisorY": height}


def cell(row, column, width, fill=None, last=None, **extra):
    rec = {"startRow": row, "firstColumn": column, "lastColumn": column if last is None else last,
           "startColumn": column, "width": width, "verticalAlign": 1, "textDirection": -1,
           "shadingColor": colour(fill) if fill else NO_CELL_SHADING}
    rec.update(border(3, 10, "7F7F7F"))
    rec.update(extra)
    return rec


A4 = {"pageWidth": 11906, "pageHeight": 16838, "topMargin": 1134, "bottomMargin": 1134,
      "leftMargin": 1134, "rightMargin": 1134, "sectionStart": 0, "textDirection": -1,
      "columnCount": 1, "mask": 3, "headerDistance": 567, "footerDistance": 567}


class Script:
    def __init__(self, name):
        self.name, self.lines = name, []

    def comment(self, text):
        self.lines.append("# " + text)

    def call(self, call, **args):
        self.lines.append(json.dumps({"call": call, **args}, ensure_ascii=False))

    def paragraph(self, runs, fmt=None, bookmark=None, **run_args):
        """One paragraph: runs are (text, char format) pairs or strings; a
        bookmark named `bookmark` marks its start."""
        fmt = fmt or para()
        self.call("AddParagraph", format=fmt)
        if bookmark:
            self.call("AddBookmark", name=bookmark)
        for run in runs:
            text, cf = (run, char()) if isinstance(run, str) else run
            self.call("AddTextRun", text=text, charFormat=cf, paraFormat=fmt, **run_args)
        self.call("ExitParagraph")

    def picture(self, file, fmt):
        self.call("AddPictureStream", file=file, format=fmt)

    def write(self):
        with open(os.path.join(HERE, self.name), "w", encoding="utf-8") as out:
            out.write("\n".join(self.lines) + "\n")


def styles(s):
    """The styles every example registers: Normal and two headings."""
    s.call("AddCharStyle", format=char(11), number=1, name="Normal")
    s.call("AddParaStyle", format=para(after=120, charStyleId=1), number=1, name="Normal",
           keepsRunFonts=True)
    s.call("AddCharStyle", format=char(16, bold=True, rgb="1F3864", font=SANS), number=2,
           name="Heading 1")
    s.call("AddParaStyle", format=para(before=240, after=120, charStyleId=2, outlineLevel=1,
                                       mask=0x1 | 0x10 | 0x20),
           number=2, name="Heading 1", keepsRunFonts=True)
    s.call("AddCharStyle", format=char(12.5, bold=True, rgb="2E75B6", font=SANS), number=3,
           name="Heading 2")
    s.call("AddParaStyle", format=para(before=180, after=60, charStyleId=3, outlineLevel=2,
                                       mask=0x1 | 0x10 | 0x20),
           number=3, name="Heading 2", keepsRunFonts=True)


def start(name, about, **properties):
    """A script that opens its document, with its properties and styles."""
    s = Script(name)
    s.comment(about)
    s.call("CreateOOXMLDocument", path=name.replace(".jsonl", ".docx"))
    s.call("AddDocInfo", properties={"compatibilityMode": 15, **properties})
    styles(s)
    return s


def page_footer(s, text, size):
    """A footer line ending in the page number."""
    s.call("AddFooter", where="default")
    fmt = para("center", after=0)
    s.call("AddParagraph", format=fmt)
    s.call("AddTextRun", text=text, charFormat=char(size, font=SANS), paraFormat=fmt)
    s.call("AddFieldCode", kind="page", charFormat=char(size, font=SANS))
    s.call("ExitParagraph")
    s.call("ExitFooter")


def footnote_mark(s, number, fmt):
    """The superscript mark of footnote `number` in the open paragraph."""
    s.call("AddTextRun", text=str(number), charFormat=char(mask=0x1 | 0x10 | 0x80, verticalAlign=3),
           paraFormat=fmt, footnoteId={"id1": number})


def heading(s, text, level=1, bookmark=None):
    size, rgb = (16, "1F3864") if level == 1 else (12.5, "2E75B6")
    fmt = para(before=240 if level == 1 else 180, after=120 if level == 1 else 60, style=level + 1,
               outlineLevel=level)
    s.paragraph([(text, char(size, bold=True, rgb=rgb, font=SANS))], fmt, bookmark=bookmark, charStyleId=level + 1)


def link(s, url, text, fmt, cf=None):
    """A hyperlink to `url` ("#name" for a bookmark) around one run."""
    s.call("AddHyperLink", format={"url": url, "location": 0})
    s.call("AddTextRun", text=text, charFormat=cf or char(underline=1, rgb="0563C1"), paraFormat=fmt,
           inHyperlink=True)


def bullet_list(s, items, numbered=False):
    for number, item in enumerate(items):
        fmt = para(after=60, left=567, first=-283, mask=0x80 | 0x1 | 0x2 | 0x4 | 0x20,
                   numberingType=2 if numbered else 1, numberingTab=283,
                   # A list's first item says where its numbers start; the
                   # others, starting nowhere, continue the list.
                   **({"numberSuffix": ".", "numberingStart": 1 if number == 0 else 0} if numbered else {}),
                   extraMask=0 if numbered else 0x4,
                   bullet={"fontName": "Liberation Sans" if numbered else "Symbol",
                           "character": "1" if numbered else "\u2022",
                           "charFormat": char(11, font=SANS if numbered else "Symbol")})
        s.paragraph([item], fmt)


def outline_list(s, items):
    """A two-level numbered list: items are (level, text); level 0 is numbered
    "1.", "2.", ..., level 1 "a)", "b)", ... afresh under each level-0 item."""
    previous = None
    for level, text in items:
        numbered_first = previous is None or (level == 1 and previous == 0)
        fmt = para(after=60, left=567 * (level + 1), first=-397, mask=0x80 | 0x1 | 0x2 | 0x4 | 0x20,
                   numberingType=2 if level == 0 else 5, numberingLevel=level, numberingTab=397,
                   numberSuffix="." if level == 0 else ")", numberingStart=1 if numbered_first else 0,
                   bullet={"fontName": SANS, "character": "1" if level == 0 else "a",
                           "charFormat": char(11, font=SANS)})
        s.paragraph([text], fmt)
        previous = level


# ---- Showcase ------------------------------------------------------------------

def showcase():
    s = start("showcase.jsonl", "Every call of the library at least once: ooxml-replay showcase.jsonl",
              title="ooxmlwriter showcase", subject="Every call of the library", creator="ooxml-replay",
              keywords="docx, WordprocessingML, example",
              description="A document that uses every exported call at least once.", category="Example",
              manager="The ooxmlwriter developers", company="ooxmlwriter", footnoteSeparatorLine=1)
    s.call("SetHeaderEvenOdd", evenOdd=False)
    s.call("AddSection", format=A4)

    s.call("AddHeader", where="default")
    fmt = para("right", after=0, borders=para_border(3, 10, "2E75B6", ("bottom",)), extraMask=0x1)
    s.call("AddParagraph", format=fmt)
    s.call("AddTextRun", text="ooxmlwriter \u00b7 showcase", charFormat=char(9, rgb="2E75B6", font=SANS),
           paraFormat=fmt)
    s.call("ExitParagraph")
    s.call("ExitHeader")
    page_footer(s, "Page ", 9)

    s.paragraph([("Showcase of every call", char(26, bold=True, rgb="1F3864", font=SANS))],
                para(after=60, style=2, outlineLevel=1), charStyleId=2)
    intro, fmt = char(11.5, italic=True, rgb="595959"), para(after=240)
    s.call("AddParagraph", format=fmt)
    s.call("AddTextRun", text="A layout script replayed through the library: text, lists, ", charFormat=intro,
           paraFormat=fmt)
    # A link inside the document, to the bookmark of the table's heading.
    link(s, "#table", "a table", fmt, intro)
    s.call("AddTextRun", text=", pictures, a text box, a rule line, form fields, a header, a footer and a "
           "footnote.", charFormat=intro, paraFormat=fmt)
    s.call("ExitParagraph")

    heading(s, "Text and its look")
    fmt = para("justify", line=115)
    s.call("AddParagraph", format=fmt)
    for text, cf in [("Runs carry their own format: ", char()), ("bold", char(bold=True)), (", ", char()),
                     ("italic", char(italic=True)), (", ", char()), ("underlined", char(underline=1)),
                     (", ", char()), ("coloured", char(rgb="C0504D")), (" and ", char()),
                     ("struck through", char(mask=0x1 | 0x2 | 0x8 | 0x80, strikeout=1)),
                     (". A line ends here", char())]:
        s.call("AddTextRun", text=text, charFormat=cf, paraFormat=fmt)
    s.call("SetNewLine")
    s.call("AddTextRun", text="and the next one goes on with a footnote", charFormat=char(), paraFormat=fmt)
    footnote_mark(s, 1, fmt)
    s.call("AddTextRun", text=" and a link to ", charFormat=char(), paraFormat=fmt)
    link(s, "https://example.org/ooxmlwriter", "the project page", fmt)
    s.call("AddTextRun", text=".", charFormat=char(), paraFormat=fmt)
    s.call("ExitParagraph")
    fmt = para(after=0, footnoteId={"id1": 1})
    s.call("AddParagraph", format=fmt)
    s.call("AddTextRun", text="1 Footnotes are numbered from their marks.", charFormat=char(9), paraFormat=fmt)
    s.call("ExitParagraph")

    heading(s, "Lists", 2)
    bullet_list(s, ["Bullets take their character from the bullet record.",
                    "Numbers take their prefix and suffix from the paragraph."])
    bullet_list(s, ["First numbered item", "Second numbered item"], numbered=True)

    heading(s, "A table", 2, bookmark="table")
    widths = [3213, 3212, 3213]
    s.call("AddTable", table={"columnCount": 3, "justification": 2, "columnWidths": widths, "spaceBefore": 60})
    rows = [("Call", "Opens", "Closes"), ("AddTable", "a table", "ExitTable"),
            ("AddTableRow", "its cells", "ExitCell")]
    for r, texts in enumerate(rows):
        fill = "1F3864" if r == 0 else ("EAF1FB" if r % 2 else None)
        s.call("AddTableRow", row={"rowIndex": r, "height": 400 if r == 0 else -1,
                                   "cells": [cell(r, c, widths[c], fill) for c in range(3)]})
        for text in texts:
            s.paragraph([(text, char(10.5, bold=r == 0, rgb="FFFFFF" if r == 0 else None, font=SANS))],
                        para("center", after=0))
            s.call("ExitCell")
    s.call("ExitTable", spaceAfter=200)

    heading(s, "Pictures, a text box and a rule line", 2)
    s.call("AddPicture", picture={"width": 2880, "height": 1440, "paragraphFormat": para("center", after=60)})
    s.picture("chart.png", "png")
    s.call("AddParagraph", format=para())
    s.call("AddIrregularPicture", picture={
        "horizontalFrom": 0, "verticalFrom": 2, "distanceTop": 60, "distanceBottom": 60,
        "distanceLeft": 120, "distanceRight": 120, "horizontalOffset": 8500, "verticalOffset": 0,
        "transparentColor": colour("FFFFFF"), "bounds": {"right": 960, "bottom": 960},
        "bands": [{"left": 240, "right": 720, "bottom": 240}, {"top": 240, "right": 960, "bottom": 720},
                  {"left": 240, "top": 720, "right": 720, "bottom": 960}],
        **outline_scale(960, 960), "behindText": 0})
    s.call("AddPictureStream", base64=__import__("base64").b64encode(bmp(8, 8, swatch)).decode(), format="bmp")
    s.call("AddTextRun", text="A floating picture with a wrap outline sits at the right; "
           "the chart above is inline, in a paragraph of its own.", charFormat=char(), paraFormat=para())
    s.call("ExitParagraph")
    s.call("AddTextBox", box={**border(3, 15, "2E75B6"), "insetTop": 72, "insetBottom": 72, "insetLeft": 144,
                              "insetRight": 144, "x": 6600, "y": 12800, "horizontalFrom": 1, "verticalFrom": 1,
                              "width": 4100, "height": 1100, "distanceTop": 60, "distanceBottom": 60,
                              "distanceLeft": 120, "distanceRight": 120, "wrap": 3,
                              "fillColor": colour("EAF1FB"), "strokeColor": colour("2E75B6")})
    s.paragraph([("A text box holds its own paragraphs.", char(10, font=SANS))], para(after=0))
    s.call("AddParagraph", format=para(after=0))
    s.call("AddFormObjectBegin", range={"kind": 58})
    s.call("AddTextRun", text="Circled text", charFormat=char(10, font=SANS), paraFormat=para(after=0))
    s.call("AddFormObjectEnd")
    s.call("ExitParagraph")
    s.call("AddTextBoxFinished")
    s.call("AddRuleLine", line={"style": 3, "width": 20, "color": colour("C0504D"), "horizontal": 1,
                                "x": 0, "y": 14200, "horizontalFrom": 0, "verticalFrom": 1, "length": 9638})

    heading(s, "Form fields", 2)
    fmt = para()
    s.call("AddParagraph", format=fmt)
    s.call("AddTextRun", text="Name: ", charFormat=char(), paraFormat=fmt)
    s.call("AddFormObjectBegin", range={"kind": 59, "name": "Name", "maxLength": 40})
    s.call("AddTextRun", text="Ada Lovelace", charFormat=char(), paraFormat=fmt)
    s.call("AddFormObjectEnd")
    s.call("AddTextRun", text="   ", charFormat=char(), paraFormat=fmt)
    s.call("AddFormObjectBegin", range={"kind": 57, "name": "Subscribe", "checkBoxSize": 22})
    s.call("AddFormObjectEnd")
    s.call("AddTextRun", text=" Send me the newsletter", charFormat=char(), paraFormat=fmt)
    s.call("ExitParagraph")
    # The page colour is a page-sized shape behind the text, anchored in the
    # section's last paragraph: sent last, it anchors after the content.
    s.call("SetPageColor", format={"color": colour("FBFAF6"), "opacity": 65536})
    s.call("SetEndSection")
    s.call("GenerateOOXMLDocument")
    s.write()


# ---- Newsletter ------------------------------------------------------------------

LOREM = [
    "The footbridge at Mill Lane reopened on Saturday after six weeks of repairs. Volunteers from the "
    "residents' association repainted the railings and planted the new verges with wild flowers.",
    "Traffic on the towpath is expected to rise over the summer, and the council has asked cyclists to "
    "give way to walkers between the lock and the boathouse.",
    "Next month the association will meet in the library annexe to plan the autumn clean-up. Everyone is "
    "welcome; tea and biscuits are provided.",
]


def newsletter():
    s = start("newsletter.jsonl", "A two-column newsletter: masthead section, then a continuous two-column section",
              title="The Riverside Courier", subject="Spring issue", creator="Riverside Residents' Association")
    s.call("AddSection", format=A4 | {"topMargin": 850})
    page_footer(s, "The Riverside Courier \u00b7 Spring issue \u00b7 page ", 8.5)
    s.paragraph([("The Riverside Courier", char(34, bold=True, rgb="1F3864", font=SANS))], para("center", after=0))
    s.paragraph([("News from the lock, the lanes and the library \u00b7 Spring issue",
                  char(11, italic=True, rgb="595959", font=SANS))], para("center", after=240))
    s.call("AddRuleLine", line={"style": 4, "width": 30, "color": colour("1F3864"), "horizontal": 1, "x": 0,
                                "y": 2050, "horizontalFrom": 0, "verticalFrom": 1, "length": 9638})

    columns = [{"width": 4535, "space": 567}, {"width": 4536, "space": 0}]
    s.call("AddSection", format=A4 | {"topMargin": 850, "sectionStart": 2, "columnCount": 2,
                                      "columns": columns, "separatorLine": 1})
    s.call("AddTextBox", box={**border(3, 10, "C0504D"), "insetTop": 100, "insetBottom": 100, "insetLeft": 140,
                              "insetRight": 140, "x": 6950, "y": 2200, "horizontalFrom": 1, "verticalFrom": 1,
                              "width": 3800, "height": 1500, "distanceLeft": 140, "distanceRight": 140,
                              "distanceTop": 80, "distanceBottom": 80, "wrap": 3,
                              "fillColor": colour("FDF2F2"), "strokeColor": colour("C0504D")})
    s.paragraph([("In this issue", char(11, bold=True, rgb="C0504D", font=SANS))], para(after=60))
    for line in ["Mill Lane bridge reopens", "Towpath etiquette", "Autumn clean-up"]:
        s.paragraph([("\u2022 " + line, char(9.5, font=SANS))], para(after=0))
    s.call("AddTextBoxFinished")

    heading(s, "Mill Lane bridge reopens")
    s.call("AddPicture", picture={"width": 4535, "height": 2834, "paragraphFormat": para("center", after=60)})
    s.picture("river.png", "png")
    s.paragraph([("The bridge from the east bank, the morning it reopened.", char(8.5, italic=True, font=SANS))],
                para("center", after=160))
    for text in LOREM[:2]:
        s.paragraph([text], para("justify", first=283))
    heading(s, "Towpath etiquette", 2)
    s.call("AddParagraph", format=para("justify", first=283))
    s.call("AddIrregularPicture", picture={
        "horizontalFrom": 3, "verticalFrom": 2, "distanceLeft": 120, "distanceRight": 120, "distanceTop": 40,
        "distanceBottom": 40, "horizontalOffset": 0, "verticalOffset": 0, "transparentColor": colour("FFFFFF"),
        "bounds": {"right": 1134, "bottom": 1134},
        "bands": [{"left": 280, "right": 854, "bottom": 280}, {"top": 280, "right": 1134, "bottom": 854},
                  {"left": 280, "top": 854, "right": 854, "bottom": 1134}],
        **outline_scale(1134, 1134)})
    s.picture("logo.png", "png")
    s.call("AddTextRun", text=LOREM[1] + " Bells are welcome; speed is not.", charFormat=char(),
           paraFormat=para("justify", first=283))
    s.call("ExitParagraph")
    heading(s, "Autumn clean-up", 2)
    s.paragraph([LOREM[2]], para("justify", first=283))
    s.paragraph([("Write to us: ", char(bold=True)), "letters@riverside.example"], para())
    s.call("SetEndSection")
    s.write()


# ---- Business letter ---------------------------------------------------------------

def letter():
    s = start("letter.jsonl", "A business letter: letterhead in the header, footer, footnotes and a price table",
              title="Quotation Q-2024-117", creator="Harbour Joinery Ltd", company="Harbour Joinery Ltd",
              footnoteSeparatorLine=1)
    s.call("AddSection", format=A4 | {"topMargin": 1700, "leftMargin": 1418, "rightMargin": 1418})
    s.call("AddHeader", where="default")
    s.paragraph([("Harbour Joinery Ltd", char(16, bold=True, rgb="1F3864", font=SANS))], para("right", after=0))
    s.paragraph([("12 Quay Street \u00b7 Portsmouth PO1 2AB \u00b7 023 9200 1234", char(9, rgb="595959", font=SANS))],
                para("right", after=0, borders=para_border(3, 10, "1F3864", ("bottom",)), extraMask=0x1))
    s.call("ExitHeader")
    page_footer(s, "Registered in England No. 01234567 \u00b7 Page ", 8)

    s.paragraph(["3 May 2024"], para("right", after=240))
    for line in ["Ms Clara Whitfield", "Whitfield Architects", "4 Elm Row", "Chichester PO19 1AA"]:
        s.paragraph([line], para(after=0))
    s.paragraph([("Quotation Q-2024-117: oak staircase and balustrade", char(bold=True))], para(before=360, after=240))
    s.paragraph(["Dear Ms Whitfield,"], para())
    fmt = para("justify")
    s.call("AddParagraph", format=fmt)
    s.call("AddTextRun", text="Thank you for your enquiry of 22 April. We are pleased to quote for the staircase "
           "described in your drawings", charFormat=char(), paraFormat=fmt)
    footnote_mark(s, 1, fmt)
    s.call("AddTextRun", text=", in solid European oak with a hand-rubbed oil finish.", charFormat=char(),
           paraFormat=fmt)
    s.call("ExitParagraph")
    fmt = para(after=0, footnoteId={"id1": 1})
    s.paragraph([("1 Drawings A-101 to A-104, revision C.", char(9))], fmt)

    widths = [5070, 1000, 1500, 1500]
    s.call("AddTable", table={"columnCount": 4, "justification": -1, "indent": 0, "columnWidths": widths,
                              "spaceBefore": 120})
    rows = [("Item", "Qty", "Unit price", "Amount"),
            ("Oak staircase, 14 treads", "1", "\u00a36,800.00", "\u00a36,800.00"),
            ("Balustrade with square spindles", "1", "\u00a32,150.00", "\u00a32,150.00"),
            ("Delivery and fitting", "1", "\u00a3950.00", "\u00a3950.00"),
            ("Total (excluding VAT)", "", "", "\u00a39,900.00")]
    for r, texts in enumerate(rows):
        last = r == len(rows) - 1
        cells = ([cell(r, 0, sum(widths[:3]), "F2F2F2", last=2), cell(r, 3, widths[3], "F2F2F2")] if last else
                 [cell(r, c, widths[c], "1F3864" if r == 0 else None) for c in range(4)])
        s.call("AddTableRow", row={"rowIndex": r, "height": -1, "cells": cells})
        for c, text in enumerate(texts if not last else (texts[0], texts[3])):
            align = "left" if c == 0 else "right"
            s.paragraph([(text, char(10, bold=r == 0 or last, rgb="FFFFFF" if r == 0 else None, font=SANS))],
                        para(align, after=0))
            s.call("ExitCell")
    s.call("ExitTable", spaceAfter=240)

    fmt = para("justify")
    s.call("AddParagraph", format=fmt)
    s.call("AddTextRun", text="The price holds for sixty days. We can begin work four weeks after your order", charFormat=char(),
           paraFormat=fmt)
    footnote_mark(s, 2, fmt)
    s.call("AddTextRun", text=" and expect fitting to take three days.", charFormat=char(), paraFormat=fmt)
    s.call("ExitParagraph")
    s.paragraph([("2 Subject to the timber being in stock on the day of the order.", char(9))],
                para(after=0, footnoteId={"id1": 2}))
    s.paragraph(["Please call me if you would like to see samples of the oak and the finish."], para("justify"))
    s.paragraph(["Yours sincerely,"], para(before=240, after=720))
    s.paragraph([("Tom Hargreaves", char(bold=True))], para(after=0))
    s.paragraph(["Director"], para(after=0))
    s.call("SetEndSection")
    s.write()


# ---- Minutes -------------------------------------------------------------------------

def minutes():
    s = start("minutes.jsonl", "Meeting minutes: a two-level agenda list, and a page break before the appendix",
              title="Minutes of the committee meeting, 14 March", creator="Riverside Residents' Association")
    s.call("AddSection", format=A4)
    page_footer(s, "Committee minutes \u00b7 Page ", 9)
    s.paragraph([("Committee meeting, 14 March", char(20, bold=True, rgb="1F3864", font=SANS))],
                para(after=60, style=2, outlineLevel=1), charStyleId=2)
    s.paragraph([("Present: A. Okafor (chair), B. Lindqvist, C. Moreau, D. Patel. Minutes: D. Patel.",
                  char(10.5, italic=True, rgb="595959"))], para(after=240))
    heading(s, "Agenda and decisions")
    outline_list(s, [
        (0, "Minutes of the last meeting"),
        (1, "Approved without changes."),
        (0, "Treasurer's report"),
        (1, "Balance of \u00a31,840 at the end of February."),
        (1, "Two new standing orders for the hall rent."),
        (0, "Spring clean-up on 6 April"),
        (1, "Meet at the Mill Lane bridge at 10:00."),
        (1, "Gloves and bags from the council; C. Moreau collects them."),
        (1, "Coffee afterwards at the community hall."),
        (0, "Any other business"),
    ])
    s.paragraph(["The next meeting is on 11 April at 19:30 in the community hall; the attendance list "
                 "follows on a page of its own."], para("justify", before=120))
    # A page break before the paragraph: mask bit 0x100 with break kind 0.
    heading_format = para(before=0, after=120, style=2, outlineLevel=1, breakKind=0)
    heading_format["mask"] |= 0x100
    s.paragraph([("Appendix: attendance", char(16, bold=True, rgb="1F3864", font=SANS))], heading_format,
                charStyleId=2)
    outline_list(s, [
        (0, "Committee"),
        (1, "A. Okafor, B. Lindqvist, C. Moreau, D. Patel"),
        (0, "Residents"),
        (1, "Eleven residents of Mill Lane and Quay Street"),
    ])
    s.call("SetEndSection")
    s.write()


# ---- Form -----------------------------------------------------------------------------

def form():
    s = start("form.jsonl", "A form: text fields and check boxes, laid out in a table, with a signature line",
              title="Membership application", creator="Riverside Residents' Association")
    s.call("AddSection", format=A4)
    s.call("AddPicture", picture={"width": 850, "height": 850, "paragraphFormat": para("center", after=60)})
    s.picture("logo.png", "png")
    s.paragraph([("Membership application", char(22, bold=True, rgb="1F3864", font=SANS))], para("center", after=60))
    s.paragraph([("Please fill in the fields and tick what applies.", char(10.5, italic=True, rgb="595959"))],
                para("center", after=240))

    widths = [2800, 6838]
    s.call("AddTable", table={"columnCount": 2, "justification": -1, "columnWidths": widths})
    fields = [("Full name", "FullName", 60), ("Address", "Address", 120), ("Email", "Email", 80),
              ("Telephone", "Telephone", 20)]
    for r, (label, name, length) in enumerate(fields):
        s.call("AddTableRow", row={"rowIndex": r, "height": 480,
                                   "cells": [cell(r, 0, widths[0], "EAF1FB"), cell(r, 1, widths[1])]})
        s.paragraph([(label, char(10.5, bold=True, font=SANS))], para(after=0))
        s.call("ExitCell")
        fmt = para(after=0)
        s.call("AddParagraph", format=fmt)
        s.call("AddFormObjectBegin", range={"kind": 59, "name": name, "maxLength": length})
        s.call("AddTextRun", text="\u2002" * 5, charFormat=char(10.5, font=SANS), paraFormat=fmt)
        s.call("AddFormObjectEnd")
        s.call("ExitParagraph")
        s.call("ExitCell")
    s.call("ExitTable", spaceAfter=240)

    heading(s, "Membership", 2)
    for name, text in [("Individual", "Individual member (\u00a312 a year)"),
                       ("Household", "Household membership (\u00a320 a year)"),
                       ("Volunteer", "I would like to volunteer at events"),
                       ("Newsletter", "Send me the newsletter by email")]:
        fmt = para(after=80)
        s.call("AddParagraph", format=fmt)
        s.call("AddFormObjectBegin", range={"kind": 57, "name": name, "checkBoxSize": 22})
        s.call("AddFormObjectEnd")
        s.call("AddTextRun", text="  " + text, charFormat=char(), paraFormat=fmt)
        s.call("ExitParagraph")

    s.paragraph(["Signature", ], para(before=720, after=0))
    s.call("AddRuleLine", line={"style": 3, "width": 10, "color": AUTOMATIC, "horizontal": 1, "x": 1300,
                                "y": 0, "horizontalFrom": 0, "verticalFrom": 2, "length": 4500})
    s.paragraph([("Return the form to the library desk or to membership@riverside.example.", char(9.5, rgb="595959"))],
                para(before=480))
    s.call("SetEndSection")
    s.write()


# ---- Contents ---------------------------------------------------------------------------

REPORT = [
    (1, "1. Introduction", "intro",
     "This report looks at the first year of the riverside path: who uses it, what it costs and what "
     "should change."),
    (2, "1.1 Scope", "scope", "It covers the path from the lock to the boathouse, from April to March."),
    (1, "2. Findings", "findings", "Counts were taken on twelve days, one in each month."),
    (2, "2.1 Use of the path", "use", "Walkers made up two thirds of the users; cyclists most of the rest."),
    (2, "2.2 Costs & benefits", "costs",
     "Upkeep cost less than planned, mainly because volunteers repainted the railings."),
    (1, "3. Next steps", "next", None),
]


def contents():
    s = start("contents.jsonl", "A report whose table of contents links to its headings: AddBookmark and "
              "\"#name\" links", title="Riverside path: the first year", creator="Riverside Residents' Association")
    s.call("AddSection", format=A4)
    page_footer(s, "Riverside path \u00b7 page ", 9)
    s.paragraph([("Riverside path: the first year", char(24, bold=True, rgb="1F3864", font=SANS))],
                para(after=240))
    # The contents heading's bookmark comes before its paragraph: it marks
    # the start of the next paragraph of the section.
    s.call("AddBookmark", name="contents")
    heading(s, "Contents")
    for level, title, name, _ in REPORT:
        fmt = para(after=60, left=0 if level == 1 else 360)
        s.call("AddParagraph", format=fmt)
        link(s, "#" + name, title, fmt, char(bold=level == 1, underline=1, rgb="0563C1"))
        s.call("ExitParagraph")
    for level, title, name, text in REPORT:
        heading(s, title, level, bookmark=name)
        if text:
            s.paragraph([text], para("justify"))
    # A cross-reference, and a link that comes before its bookmark's call.
    fmt = para("justify")
    s.call("AddParagraph", format=fmt)
    s.call("AddTextRun", text="Section ", charFormat=char(), paraFormat=fmt)
    link(s, "#costs", "2.2", fmt)
    s.call("AddTextRun", text=" suggests keeping the volunteers' days; the ", charFormat=char(), paraFormat=fmt)
    link(s, "#Appendix: counts", "appendix", fmt)
    s.call("AddTextRun", text=" holds the counts.", charFormat=char(), paraFormat=fmt)
    s.call("ExitParagraph")
    heading(s, "Appendix: counts", bookmark="Appendix: counts")
    s.paragraph(["April 412, May 530, June 688, July 702, August 655, September 540."], para())
    fmt = para()
    s.call("AddParagraph", format=fmt)
    link(s, "#contents", "Back to the contents", fmt)
    s.call("ExitParagraph")
    s.call("SetEndSection")
    s.write()


def main():
    for name, data in [("chart.png", png(160, 96, chart)), ("river.png", png(160, 100, river)),
                       ("logo.png", png(64, 64, logo))]:
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
    showcase()
    newsletter()
    letter()
    form()
    minutes()
    contents()


if __name__ == "__main__":
    main()
