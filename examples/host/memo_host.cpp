// A minimal host: writes a one-page memo through the public header alone,
// the way a conversion engine replays a laid-out page. It shows the call
// order, the records and the error handling a host needs:
//
//   ooxml-memo-host OUT.docx [MORE.docx ...]
//
// writes the memo to each file in turn, one document at a time.
// Run it with OOXMLWRITER_TRACE=trace.jsonl set and the library records
// every call; `ooxml-replay trace.jsonl -o copy.docx` makes the same package.
#include <cstdio>
#include <cstring>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace {

// A 4 x 4 checkered PNG: the memo's picture.
unsigned char kPicture[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0x26, 0x93, 0x09,
    0x29, 0x00, 0x00, 0x00, 0x18, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0xFF, 0xFF, 0xBF,
    0xBC, 0x45, 0x0A, 0x84, 0x64, 0x80, 0xB3, 0x80, 0x24, 0x03, 0x4E, 0x19, 0x00, 0x03, 0xB9, 0x1D,
    0xC1, 0x03, 0xDA, 0xF5, 0xA5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60,
    0x82};

constexpr uint32_t kLanguageEnGb = 2057;
constexpr uint32_t kNoCellShading = 0xFF000000u;  // bits 24-31 set: no background

// Host colours keep red in the low byte.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

_CHARFORMAT Text(int32_t hundredthsOfPoint, bool bold = false) {
  _CHARFORMAT format{};
  format.mask = 0x1 | 0x2 | 0x80;  // fontSize, fontStyle, language
  format.fontSize = hundredthsOfPoint;
  format.fontStyle = bold ? 1 : 0;
  format.language = kLanguageEnGb;
  format.fontName = u"Liberation Sans";
  format.fontFamily = 2;
  format.pitch = 2;
  return format;
}

_PARAGRAPHFORMAT Paragraph(uint32_t alignment, int32_t spaceAfter) {
  _PARAGRAPHFORMAT format{};
  format.mask = 0x1 | 0x20;  // alignment, spaceAfter
  format.alignment = alignment;
  format.spaceAfter = spaceAfter;
  format.breakKind = 2;  // no break before
  return format;
}

void Line(const char16_t* text, _CHARFORMAT format, _PARAGRAPHFORMAT paragraph) {
  AddParagraph(&paragraph);
  AddTextRun(text, &format, &paragraph, 0, _LS_OBJID{}, false);
  ExitParagraph();
}

_TABLECELLFORMAT Cell(int32_t row, int32_t column, int32_t width) {
  _TABLECELLFORMAT cell{};
  cell.startRow = row;
  cell.firstColumn = cell.lastColumn = cell.startColumn = column;
  cell.width = width;
  cell.verticalAlign = 1;
  cell.textDirection = -1;
  cell.topStyle = cell.bottomStyle = cell.leftStyle = cell.rightStyle = 3;  // single
  cell.topWidth = cell.bottomWidth = cell.leftWidth = cell.rightWidth = 10;
  cell.shadingColor = row == 0 ? Rgb(0xEA, 0xF1, 0xFB) : kNoCellShading;
  return cell;
}

void WriteMemo() {
  _DOCPROPS properties{};
  properties.compatibilityMode = 15;
  properties.title = u"Memo: the spring move";
  properties.creator = u"Facilities";
  AddDocInfo(&properties);

  _SECTIONFORMAT page{};
  page.pageWidth = 11906;  // A4, twips
  page.pageHeight = 16838;
  page.topMargin = page.bottomMargin = page.leftMargin = page.rightMargin = 1134;
  page.sectionStart = 0;
  page.textDirection = -1;
  page.columnCount = 1;
  AddSection(&page);

  AddFooter(LE_WHEREVISIBLE_DEFAULT);
  _PARAGRAPHFORMAT centred = Paragraph(2, 0);
  _CHARFORMAT small = Text(900);
  AddParagraph(&centred);
  AddTextRun(u"Facilities memo \u00b7 page ", &small, &centred, 0, _LS_OBJID{}, false);
  AddFieldCode(LE_FIELDCODE_PAGE, &small);
  ExitParagraph();
  ExitFooter();

  Line(u"Memo: the spring move", Text(2000, true), Paragraph(1, 240));

  _PARAGRAPHFORMAT body = Paragraph(4, 120);
  _CHARFORMAT plain = Text(1100);
  _CHARFORMAT mark = plain;
  mark.mask |= 0x10;
  mark.verticalAlign = 3;  // superscript
  const _LS_OBJID footnote{1, 0, 0};
  AddParagraph(&body);
  AddTextRun(u"The team moves to the third floor on 14 March", &plain, &body, 0, _LS_OBJID{}, false);
  AddTextRun(u"1", &mark, &body, 0, footnote, false);
  AddTextRun(u". Plans are on ", &plain, &body, 0, _LS_OBJID{}, false);
  _HYPERLINKFORMAT link{u"https://intranet.example/move", 0};
  AddHyperLink(&link);
  _CHARFORMAT linkText = plain;
  linkText.mask |= 0x4 | 0x20;
  linkText.underline = 1;
  linkText.color = Rgb(0x05, 0x63, 0xC1);
  AddTextRun(u"the intranet", &linkText, &body, 0, _LS_OBJID{}, true);
  AddTextRun(u".", &plain, &body, 0, _LS_OBJID{}, false);
  ExitParagraph();

  _PARAGRAPHFORMAT note = Paragraph(1, 0);
  note.footnoteId = footnote;
  _CHARFORMAT noteText = Text(900);
  // The footnote's own text starts with its mark, as the host laid it out.
  Line(u"1 Desks are packed the Friday before.", noteText, note);

  int32_t widths[] = {4819, 4819};
  _TABLEFORMAT table{};
  table.columnCount = 2;
  table.justification = -1;
  table.columnWidths = widths;
  table.spaceBefore = 120;
  AddTable(&table);
  const char16_t* cells[3][2] = {{u"Team", u"New room"}, {u"Accounts", u"3.14"}, {u"Design", u"3.20"}};
  for (int32_t row = 0; row < 3; ++row) {
    _TABLECELLFORMAT rowCells[2] = {Cell(row, 0, widths[0]), Cell(row, 1, widths[1])};
    _TABLEROWFORMAT format{row, -1, 2, rowCells};
    AddTableRow(&format);
    for (const char16_t* text : cells[row]) {
      Line(text, Text(1000, row == 0), Paragraph(1, 0));
      ExitCell();
    }
  }
  ExitTable(240);

  _PARAGRAPHFORMAT pictureParagraph = Paragraph(2, 120);
  _PICTUREFORMAT picture{};
  picture.width = 720;  // half an inch square
  picture.height = 720;
  picture.paragraphFormat = &pictureParagraph;
  AddPicture(&picture);
  AddPictureStream(kPicture, sizeof kPicture, IMF_FORMAT_PNG);

  Line(u"Questions go to the facilities desk.", plain, body);
  SetEndSection();
}

std::u16string Utf16(const char* ascii) {
  std::u16string text;
  for (const char* c = ascii; *c; ++c) text += static_cast<char16_t>(static_cast<unsigned char>(*c));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ooxml-memo-host OUT.docx [MORE.docx ...]\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    // File names are passed as UTF-16; this host takes ASCII paths only.
    const std::u16string path = Utf16(argv[i]);
    try {
      if (!CreateOOXMLDocument(path.c_str())) {
        std::fprintf(stderr, "%s cannot be created\n", argv[i]);
        return 1;
      }
      WriteMemo();
      if (!GenerateOOXMLDocument()) {
        std::fprintf(stderr, "%s could not be written in full\n", argv[i]);
        return 1;
      }
    } catch (ZANERR error) {
      // The library has discarded the document.
      std::fprintf(stderr, "%s: the library failed (ZANERR 0x%08X)\n", argv[i], static_cast<unsigned>(error));
      return 1;
    }
    std::printf("%s\n", argv[i]);
  }
  return 0;
}
