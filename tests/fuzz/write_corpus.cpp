// fuzz_write_corpus CORPUS [FINDINGS]: writes the seed inputs of the call
// fuzzer into CORPUS (tests/fuzz/corpus, checked in), and the findings made
// before the fuzzer ran into FINDINGS (tests/fuzz/findings). Each seed is a call
// sequence as a host sends it, after the host tests and the main job:
// every family of calls with typical records, hostile text, and the misuse
// a host may commit (calls out of order, null records, containers never
// closed).
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "call_script.h"

namespace {

using namespace ooxml_fuzz;

// Text slots the seeds use: 0 the font name (every character format's
// default), 1 the hyperlink target (its default), 2-6 texts, 7 the path.
constexpr int kFontSlot = 0, kUrlSlot = 1, kPathSlot = 7;
constexpr uint8_t Slot(int slot) { return static_cast<uint8_t>(slot + 1); }  // a text argument

CallScript& Create(CallScript& s) {
  return s.Text(kPathSlot, u"seed").Do(Op::kCreateOOXMLDocument).U8(2 + kPathSlot);
}
CallScript& Generate(CallScript& s) { return s.Do(Op::kGenerateOOXMLDocument); }

using ooxml_test::LetterPage;

_CHARFORMAT Chars(uint32_t mask = 0x1) { return ooxml_test::TextFormat(mask); }

_RANGE Range(int32_t kind, int32_t checkBoxSize, int32_t maxLength) {
  auto range = Zeroed<_RANGE>();
  range.kind = kind;
  range.checkBoxSize = checkBoxSize;
  range.maxLength = maxLength;
  return range;
}

CallScript& Section(CallScript& s, const _SECTIONFORMAT& format = LetterPage()) {
  return s.Set(Record::kSectionFormat, format).Do(Op::kAddSection).U8(0);
}
CallScript& Paragraph(CallScript& s, const _PARAGRAPHFORMAT& format = Zeroed<_PARAGRAPHFORMAT>()) {
  return s.Set(Record::kParagraphFormat, format).Do(Op::kAddParagraph).U8(0);
}
CallScript& ExitParagraph(CallScript& s) { return s.Do(Op::kExitParagraph); }
// A run of the text in `slot`; flags as kAddTextRun's.
CallScript& Run(CallScript& s, int slot, const _CHARFORMAT& format = Chars(), uint8_t flags = 0,
                int32_t styleId = 0, uint16_t footnote = 0) {
  s.Set(Record::kCharFormat, format).Do(Op::kAddTextRun).U8(Slot(slot)).U8(flags).I32(styleId);
  return s.U16(footnote).U16(0).U32(0);
}
CallScript& TextParagraph(CallScript& s, std::u16string_view text, int slot = 2) {
  Paragraph(s).Text(slot, text);
  return ExitParagraph(Run(s, slot));
}

CallScript Empty() {
  CallScript s;
  return Generate(Create(s));
}

CallScript TextRuns() {
  CallScript s;
  Create(s).Text(kFontSlot, u"Arial");
  auto info = Zeroed<_DOCPROPS>();
  info.compatibilityMode = 15;
  s.Text(2, u"A title").Text(3, u"An author");
  s.Point(Pointer::kDocTitle, Slot(2)).Point(Pointer::kDocCreator, Slot(3));
  s.Set(Record::kDocProps, info).Do(Op::kAddDocInfo).U8(0);
  Section(s);
  Paragraph(s);
  s.Text(2, u"Plain text, ").Text(3, u"bold").Text(4, u"\t").Text(5, u"hyphen-").Text(6, u"line\n");
  Run(s, 2);
  auto bold = Chars(0x1 | 0x2 | 0x20 | 0x80);
  bold.fontStyle = 1;
  bold.color = 0x0000FF;
  bold.language = 0x0407;
  Run(s, 3, bold);
  Run(s, 4);
  auto marks = Chars(0x1 | 0x4 | 0x8 | 0x10 | 0x40 | 0x100 | 0x200 | 0x400);
  marks.underline = 2;
  marks.strikeout = 1;
  marks.verticalAlign = 3;
  marks.backColor = 0x00FFFF;
  marks.spacing = 20;
  marks.stretch = 1500;
  marks.direction = 2;
  marks.wordFlags = 0x40 | 0x2;
  marks.lineFlags = 1;
  marks.verticalOffset = -30;
  marks.panoseValid = 1;
  marks.panose[0] = 2;
  Run(s, 5, marks);
  Run(s, 6);
  s.Do(Op::kSetNewLine);
  auto plain = Chars(0x2);
  plain.plain = 1;
  Run(s, 2, plain);
  ExitParagraph(s);
  TextParagraph(s, u"A second paragraph.");
  Generate(s);
  return s;
}

CallScript ParagraphFormats() {
  CallScript s;
  Section(Create(s));
  auto format = Zeroed<_PARAGRAPHFORMAT>();
  format.mask = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40;
  format.alignment = 4;
  format.firstIndent = -360;
  format.leftIndent = 720;
  format.rightIndent = 360;
  format.spaceBefore = 120;
  format.spaceAfter = 240;
  format.lineSpacingRule = 5;
  format.lineSpacingPercent = 150;
  format.tabCount = 3;
  format.outlineLevel = 1;
  for (uint16_t i = 0; i < 3; ++i) {
    _TABSTOP stop{1440 * (i + 1), static_cast<uint32_t>(i + 1), i};
    s.SetEntry(Record::kTabStop, i, stop);
  }
  Paragraph(s, format).Text(2, u"Justified, indented, with tab stops").Do(Op::kSetNewLine);
  ExitParagraph(Run(s, 2));

  auto borders = Zeroed<_PARABORDER>();
  borders.flags = 4;
  borders.topStyle = borders.bottomStyle = 3;
  borders.leftStyle = 4;
  borders.rightStyle = 6;
  borders.topWidth = borders.bottomWidth = borders.leftWidth = borders.rightWidth = 20;
  borders.topColor = 0xFF;
  borders.topSpace = borders.bottomSpace = 40;
  borders.shadingColor = 0xCCCCCC;
  s.Set(Record::kParaBorder, borders).Point(Pointer::kParaBorders, 1);
  auto bordered = Zeroed<_PARAGRAPHFORMAT>();
  bordered.mask = 0x100 | 0x40;
  bordered.lineSpacingRule = 4;
  bordered.lineSpacing = 300;
  bordered.extraMask = 0x1 | 0x20;
  bordered.shading = 0xEEEEEE;
  TextParagraph(Paragraph(s, bordered), u"Bordered, shaded, on a new page");
  s.Point(Pointer::kParaBorders, 0);

  auto dropCap = Zeroed<_PARAGRAPHFORMAT>();
  dropCap.dropCap = 1;
  dropCap.dropCapLines = 3;
  dropCap.dropCapDistance = 72;
  dropCap.dropCapFontSize = 4800;
  dropCap.breakKind = 1;
  Paragraph(s, dropCap).Text(2, u"D").Text(3, u"rop cap paragraph");
  s.Do(Op::kAddTextRun).U8(Slot(2)).U8(0).I32(0).U16(0).U16(0).U32(0);
  s.Do(Op::kAddTextRun).U8(Slot(3)).U8(0).I32(0).U16(0).U16(0).U32(0);
  Generate(ExitParagraph(s));
  return s;
}

CallScript Lists() {
  CallScript s;
  Section(Create(s));
  auto bullet = Zeroed<_BULLETFORMAT>();
  const std::u16string symbol = u"Symbol";
  symbol.copy(bullet.fontName, symbol.size());
  bullet.character = u'\u2022';
  bullet.charFormat = Chars();
  s.Set(Record::kBulletFormat, bullet);
  for (uint32_t type = 1; type <= 8; ++type) {
    auto item = Zeroed<_PARAGRAPHFORMAT>();
    item.mask = 0x80 | 0x4 | 0x2;
    item.leftIndent = 720;
    item.firstIndent = -360;
    item.numberingType = type;
    item.numberingLevel = type % 3;
    item.numberingStart = 1;
    item.numberingTab = 360;
    item.numberPrefix[0] = u'(';
    item.numberSuffix[0] = u')';
    item.extraMask = type == 1 ? 0x4 : 0;
    TextParagraph(Paragraph(s, item), u"List item");
  }
  Generate(s);
  return s;
}

CallScript Styles() {
  CallScript s;
  Create(s);
  auto info = Zeroed<_DOCPROPS>();
  s.Text(2, u"My Doc ").Point(Pointer::kDocStylePrefix, Slot(2));
  s.Set(Record::kDocProps, info).Do(Op::kAddDocInfo).U8(0).Point(Pointer::kDocStylePrefix, 0);
  s.Text(3, u"Default Paragraph Font").Set(Record::kCharFormat, Chars());
  s.Do(Op::kAddCharStyle).U8(0).I32(1).U8(Slot(3));
  auto emphasis = Chars(0x2 | 0x20);
  emphasis.fontStyle = 2;
  emphasis.color = 0x80000000u;
  s.Text(3, u"Emphasis").Set(Record::kCharFormat, emphasis);
  s.Do(Op::kAddCharStyle).U8(0).I32(2).U8(Slot(3));
  s.Text(3, u"Normal").Set(Record::kParagraphFormat, Zeroed<_PARAGRAPHFORMAT>());
  s.Do(Op::kAddParaStyle).U8(2).I32(1).U8(Slot(3));
  auto heading = Zeroed<_PARAGRAPHFORMAT>();
  heading.mask = 0x10;
  heading.spaceBefore = 240;
  heading.charStyleId = 2;
  heading.outlineLevel = 1;
  s.Text(3, u"Heading 1").Set(Record::kParagraphFormat, heading);
  s.Do(Op::kAddParaStyle).U8(4).I32(3).U8(Slot(3));
  s.Do(Op::kAddParaStyle).U8(0).I32(3).U8(Slot(3));  // the number is taken already
  Section(s);
  auto styled = Zeroed<_PARAGRAPHFORMAT>();
  styled.styleId = 3;
  Paragraph(s, styled).Text(2, u"A heading");
  ExitParagraph(Run(s, 2, Chars(), 0, 2));
  styled.styleId = 99;  // never registered
  TextParagraph(Paragraph(s, styled), u"An unknown style");
  Generate(s);
  return s;
}

CallScript SectionsHeadersFooters() {
  CallScript s;
  Create(s);
  auto twoColumns = LetterPage();
  twoColumns.columnCount = 2;
  twoColumns.separatorLine = 1;
  twoColumns.titlePage = 1;
  twoColumns.mask = 3;
  twoColumns.headerDistance = 500;
  twoColumns.footerDistance = 600;
  twoColumns.pageNumberStart = 5;
  s.SetEntry(Record::kColumnFormat, 0, _COLUMNFORMAT{4000, 720});
  s.SetEntry(Record::kColumnFormat, 1, _COLUMNFORMAT{-1, -1});
  Section(s, twoColumns);
  s.Do(Op::kSetHeaderEvenOdd).U8(1);
  for (uint32_t where : {0u, 1u, 4u}) {
    s.Do(Op::kAddHeader).U32(where);
    Paragraph(s).Text(2, u"Header, page ");
    Run(s, 2).Set(Record::kCharFormat, Chars()).Do(Op::kAddFieldCode).U32(0).U8(0);
    ExitParagraph(s).Do(Op::kExitHeader).Do(Op::kAddFooter).U32(where);
    TextParagraph(s, u"Footer").Do(Op::kExitFooter);
  }
  TextParagraph(s, u"First section");
  auto landscape = LetterPage();
  landscape.pageWidth = 15840;
  landscape.pageHeight = 12240;
  landscape.sectionStart = 2;
  landscape.textDirection = 2;
  Section(s, landscape);
  s.Set(Record::kPageColorFormat, _PAGECOLORFORMAT{0xF0E0D0, 65536}).Do(Op::kSetPageColor).U8(0);
  TextParagraph(s, u"Landscape section");
  Generate(s.Do(Op::kSetEndSection));
  return s;
}

CallScript HyperlinksFootnotes() {
  CallScript s;
  Section(Create(s));
  s.Text(kUrlSlot, u"https://example.com/search?q=a&b=<c>\"'");
  s.Set(Record::kHyperlinkFormat, Zeroed<_HYPERLINKFORMAT>()).Do(Op::kAddHyperLink).U8(0);
  Paragraph(s).Text(2, u"a link").Text(3, u" and a footnote");
  Run(s, 2, Chars(), 4);
  Run(s, 3, Chars(), 0, 0, 7);
  ExitParagraph(s);
  auto note = Zeroed<_PARAGRAPHFORMAT>();
  note.footnoteId = {7, 0, 0};
  TextParagraph(Paragraph(s, note), u"The footnote's text");
  Generate(s);
  return s;
}

CallScript Tables() {
  CallScript s;
  Section(Create(s));
  auto table = Zeroed<_TABLEFORMAT>();
  table.columnCount = 3;
  table.justification = 2;
  table.indent = 100;
  table.spaceBefore = 120;
  for (uint16_t i = 0; i < 3; ++i) s.SetEntry(Record::kColumnWidth, i, int32_t{2000 + 500 * i});
  s.Set(Record::kTableFormat, table).Do(Op::kAddTable).U8(0);
  for (int32_t row = 0; row < 2; ++row) {
    auto cells = Zeroed<_TABLEROWFORMAT>();
    cells.rowIndex = row;
    cells.height = row == 0 ? 400 : -1;
    cells.cellCount = 2;
    for (uint16_t i = 0; i < 2; ++i) {
      auto cell = Zeroed<_TABLECELLFORMAT>();
      cell.startRow = row;
      cell.firstColumn = cell.startColumn = i;
      cell.lastColumn = i == 0 ? 0 : 2;
      cell.width = i == 0 ? 2000 : 5500;
      cell.verticalAlign = 1;
      cell.topStyle = cell.bottomStyle = 3;
      cell.topWidth = cell.bottomWidth = 10;
      cell.leftStyle = cell.rightStyle = 2;
      cell.shadingColor = i == 0 ? 0x00FF00 : 0xFF000000u;
      cell.mergeStart = row == 0 && i == 0;
      cell.mergeContinue = row == 1 && i == 0;
      cell.textDirection = -1;
      s.SetEntry(Record::kTableCellFormat, i, cell);
    }
    s.Set(Record::kTableRowFormat, cells).Do(Op::kAddTableRow).U8(0);
    for (int i = 0; i < 2; ++i) TextParagraph(s, u"cell").Do(Op::kExitCell);
  }
  s.Do(Op::kExitTable).I32(240);
  TextParagraph(s, u"After the table");
  Generate(s);
  return s;
}

// The smallest PNG: one transparent pixel.
const std::string kPng(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\r"
    "IDATx\x9c\x63\xf8\x0f\x00\x01\x01\x01\x00\x18\xdd\x8d\xb0\0\0\0\0IEND\xae\x42\x60\x82",
    67);

CallScript Pictures() {
  CallScript s;
  Section(Create(s)).Image(kPng);
  auto picture = Zeroed<_PICTUREFORMAT>();
  picture.width = 1440;
  picture.height = 720;
  s.Set(Record::kParagraphFormat, Zeroed<_PARAGRAPHFORMAT>());
  s.Set(Record::kPictureFormat, picture).Do(Op::kAddPicture).U8(0);
  s.Do(Op::kAddPictureStream).U8(0).U32(UINT32_MAX).U32(18);
  Paragraph(s);
  auto floating = ooxml_test::FloatingPicture(2);
  floating.distanceTop = floating.distanceBottom = 100;
  s.SetEntry(Record::kBand, 0, _RECT{0, 0, 1440, 720});
  s.SetEntry(Record::kBand, 1, _RECT{200, 720, 1240, 1440});
  s.Set(Record::kIrregularPictureFormat, floating).Do(Op::kAddIrregularPicture).U8(0);
  s.Do(Op::kAddPictureStream).U8(0).U32(UINT32_MAX).U32(0);
  Generate(ExitParagraph(s));
  return s;
}

CallScript BoxesLinesForms() {
  CallScript s;
  Section(Create(s));
  TextParagraph(s, u"Anchor");
  auto box = Zeroed<_BOX>();
  box.topStyle = box.bottomStyle = box.leftStyle = box.rightStyle = 3;
  box.topWidth = box.bottomWidth = box.leftWidth = box.rightWidth = 15;
  box.insetTop = box.insetBottom = box.insetLeft = box.insetRight = 72;
  box.x = 1440;
  box.y = 2880;
  box.width = 2880;
  box.height = 1440;
  box.horizontalFrom = box.verticalFrom = 1;
  box.fillColor = 0xFFFFFF;
  box.strokeColor = 0;
  s.Set(Record::kBox, box).Do(Op::kAddTextBox).U8(0);
  TextParagraph(s, u"In the box").Do(Op::kAddTextBoxFinished);
  _RuleLine line{5, 20, 0x80000000u, {0}, 1, 1440, 4320, 0, 0, 7200};
  s.Set(Record::kRuleLine, line).Do(Op::kAddRuleLine).U8(0);
  Paragraph(s).Utf8(0, "check1");
  for (int32_t kind : {57, 59, 58}) {
    s.Set(Record::kRange, Range(kind, kind == 57 ? 20 : -1, kind == 59 ? 10 : 0)).Do(Op::kAddFormObjectBegin).U8(0).Text(2, u"field");
    Run(s, 2).Do(Op::kAddFormObjectEnd);
  }
  Generate(ExitParagraph(s));
  return s;
}

// Text that must come back as text: markup, escapes, a CDATA end,
// characters XML forbids, lone surrogates, invalid UTF-8.
CallScript HostileText() {
  CallScript s;
  const std::u16string markup = u"<w:p a=\"1\">&amp; ]]> 'q' \"dq\" </w:t>";
  const std::u16string forbidden{u'a', 0x0001, 0x001F, 0xFFFE, 0xFFFF, 0xD800, u'b', 0xDC00, 0xDBFF,
                                 0xDFFF, u'\r', u'\v', u'c'};
  s.Text(kPathSlot, u"<a href=\"x\">&*").Do(Op::kCreateOOXMLDocument).U8(2 + kPathSlot);
  s.Text(kFontSlot, markup).Text(2, markup).Text(3, forbidden);
  auto info = Zeroed<_DOCPROPS>();
  for (Pointer field : {Pointer::kDocTitle, Pointer::kDocSubject, Pointer::kDocCreator, Pointer::kDocKeywords,
                        Pointer::kDocDescription, Pointer::kDocCategory, Pointer::kDocStylePrefix,
                        Pointer::kDocManager, Pointer::kDocCompany})
    s.Point(field, Slot(field == Pointer::kDocCategory ? 3 : 2));
  s.Set(Record::kDocProps, info).Do(Op::kAddDocInfo).U8(0);
  s.Set(Record::kCharFormat, Chars()).Do(Op::kAddCharStyle).U8(0).I32(5).U8(Slot(2));
  s.Set(Record::kParagraphFormat, Zeroed<_PARAGRAPHFORMAT>()).Do(Op::kAddParaStyle).U8(0).I32(5).U8(Slot(3));
  Section(s);
  s.Text(kUrlSlot, markup).Set(Record::kHyperlinkFormat, Zeroed<_HYPERLINKFORMAT>());
  s.Do(Op::kAddHyperLink).U8(0);
  auto styled = Zeroed<_PARAGRAPHFORMAT>();
  styled.styleId = 5;
  Paragraph(s, styled);
  Run(s, 2, Chars(), 4, 5);
  Run(s, 3);
  ExitParagraph(s);
  Paragraph(s).Utf8(0, std::string("n<a>&\"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xFF", 16));
  s.Set(Record::kRange, Range(59, -1, 5)).Do(Op::kAddFormObjectBegin).U8(0);
  Run(s, 2).Do(Op::kAddFormObjectEnd);
  Generate(ExitParagraph(s));
  return s;
}

// The grammar's choices (call_grammar.h) for a document that opens every
// container kind: styles; a list paragraph with a run, a link and a
// footnote mark, and the footnote's text; a table with a nested table, an
// empty cell and a merge; text boxes with and without content; a header
// with a link and a footer with a rule line; the page colour; a paragraph
// with a JPEG, an irregular picture, a form field, a field, a line break
// and a text box.
CallScript GrammarContainers() {
  const uint8_t choices[] = {
      0,  0,    0x41,                                       // document, section
      13, 0x05, 13, 0x46,                                   // a paragraph and a character style
      0,  0x40, 0, 0x83, 3, 0x00, 0x10, 4, 0x01, 11,        // list paragraph
      10, 0x00, 0x02, 11,                                   // the footnote's text
      4,  0x02, 0, 0x04,                                    // table of 3 columns, a row
      0,  0x10, 0, 0x01, 11, 7,                             // cell 1
      3,  0x00, 0, 0x00, 0, 0x00, 11, 7, 3, 7,              // cell 2: a nested table
      7,                                                    // cell 3, empty
      0,  0x44, 7, 7, 3,                                    // a row with a merge, the table's end
      5,  0x30, 0, 0x00, 11, 4, 0x00, 11, 6,                // a text box with two paragraphs
      5,  0x00, 7,                                          // an empty text box
      6,  0x00, 0, 0x08, 3, 0x01, 0x00, 11, 7,              // header
      7,  0x01, 5, 0x03, 6,                                 // footer
      8,  0x80, 9, 0x07,                                    // page colour, rule line
      0,  0x44, 8, 0x01, 8, 0x04, 7, 0x0A, 0x00, 5, 0x00, 6, 9, 0x20, 6, 11,
      15};                                                  // generate
  CallScript s;
  s.Grammar(std::string_view(reinterpret_cast<const char*>(choices), sizeof choices));
  return s;
}

// 2048 choices of a fixed pseudo-random sequence: deep nesting, misuse.
CallScript GrammarRandom() {
  std::string choices;
  uint32_t state = 12345;
  for (int i = 0; i < 2048; ++i) {
    state = state * 1103515245u + 12345u;
    choices += static_cast<char>(state >> 24);
  }
  CallScript s;
  s.Grammar(choices);
  return s;
}

// What a careless host does: calls with no document, null records, values
// outside every table, containers never closed, two documents.
CallScript Misuse() {
  CallScript s;
  s.Do(Op::kAddParagraph).U8(0).Do(Op::kExitParagraph).Do(Op::kGenerateOOXMLDocument);
  s.Do(Op::kAddCharStyle).U8(1).I32(1).U8(0);
  Create(s).Do(Op::kAddParagraph).U8(1);  // before any section
  Run(s, 2, Chars(), 1);                  // no character format
  Create(s).Do(Op::kAddSection).U8(1);    // a null section format
  Create(s);
  auto wild = LetterPage();
  wild.columnCount = 1 << 30;  // no column array behind it
  wild.sectionStart = 99;
  wild.textDirection = INT32_MIN;
  s.Point(Pointer::kSectionColumns, 0);
  Section(s, wild).Point(Pointer::kSectionColumns, 1);  // fails, and so closes the document
  Section(Create(s));
  auto huge = Zeroed<_PARAGRAPHFORMAT>();
  huge.mask = 0xFFFFFFFFu;
  huge.alignment = 77;
  huge.lineSpacingRule = 1000;
  huge.numberingType = 99;
  huge.tabCount = -5;
  huge.styleId = INT32_MAX;
  huge.firstIndent = INT32_MIN;
  Paragraph(s, huge);
  Paragraph(s).Do(Op::kAddHeader).U32(77).Do(Op::kAddTable).U8(1).Do(Op::kExitCell);
  s.Do(Op::kAddTextBox).U8(0).Do(Op::kExitFooter).Do(Op::kExitTable).I32(-1);
  s.Do(Op::kAddPictureStream).U8(1).U32(UINT32_MAX).U32(99);
  s.Do(Op::kAddFormObjectEnd).Do(Op::kAddTextBoxFinished);
  Generate(s);
  s.Do(Op::kGenerateOOXMLDocument).Do(Op::kSetEndSection);
  // A refused destination, then a memory setting outside its range.
  s.Do(Op::kHost).U8(1u << 4);
  Generate(Section(Create(s)));
  s.Do(Op::kHost).U8(5);
  Generate(Section(Create(s)));
  return s;
}

// A document that does not fit the smallest memory block: delivered never.
CallScript MemoryBlockTooSmall() {
  CallScript s;
  s.Do(Op::kHost).U8(1);  // 1 MiB
  Section(Create(s));
  std::u16string noise(kMaxTextUnits, u' ');
  uint32_t state = 1;
  for (char16_t& unit : noise) {
    state = state * 1103515245u + 12345u;
    unit = static_cast<char16_t>(0x4E00 + (state >> 16) % 0x5000);
  }
  s.Text(2, noise);
  for (int i = 0; i < 48; ++i) ExitParagraph(Run(Paragraph(s), 2));
  Generate(s);
  return s;
}

// Links inside the document: a link before its bookmark, names to clean
// and a clash, a bookmark with no paragraph open, "#" alone, a bookmark in
// a header.
CallScript Bookmarks() {
  CallScript s;
  Section(Create(s)).Text(kUrlSlot, u"#Chapter 1: Start").Text(2, u"Chapter 1: Start").Text(3, u"to the start");
  s.Text(4, u"1st").Text(5, u"header");
  s.Set(Record::kHyperlinkFormat, Zeroed<_HYPERLINKFORMAT>()).Do(Op::kAddHyperLink).U8(0);
  ExitParagraph(Run(Paragraph(s), 3, Chars(), 4));
  s.Do(Op::kAddBookmark).U8(Slot(2));
  Paragraph(s).Do(Op::kAddBookmark).U8(Slot(4)).Do(Op::kAddBookmark).U8(Slot(2));
  ExitParagraph(Run(s, 2));
  s.Text(kUrlSlot, u"#").Do(Op::kAddHyperLink).U8(0);
  ExitParagraph(Run(Paragraph(s), 3, Chars(), 4));
  s.Do(Op::kAddHeader).U32(0);
  Paragraph(s).Do(Op::kAddBookmark).U8(Slot(5));
  ExitParagraph(Run(s, 5)).Do(Op::kExitHeader);
  Generate(s);
  return s;
}

// A link registered while a header is open, with the body as its place,
// used by a run in the header: the relationship is the main document's.
CallScript HyperlinkUsedInAnotherPart() {
  const uint8_t choices[] = {0, 0, 0, 6, 0, 0, 0, 3, 0x00, 0x00, 11, 7, 15};
  CallScript s;
  s.Grammar(std::string_view(reinterpret_cast<const char*>(choices), sizeof choices));
  return s;
}

// Findings of the replay itself, before the fuzzer ran, kept as regression
// inputs: the style calls let other exceptions than ZANERR through, and a
// hyperlink target without a scheme but with a colon was no URI reference.
CallScript StyleCallWithoutDocument() {
  CallScript s;
  return s.Do(Op::kAddCharStyle).U8(0).I32(1).U8(0).Do(Op::kAddParaStyle).U8(0).I32(1).U8(0);
}

CallScript StyleRecordWithoutItsTabStops() {
  CallScript s;
  Create(s);
  auto format = Zeroed<_PARAGRAPHFORMAT>();
  format.tabCount = 2;
  s.Point(Pointer::kParaTabStops, 0).Set(Record::kParagraphFormat, format);
  s.Do(Op::kAddParaStyle).U8(0).I32(1).U8(0).Do(Op::kAddCharStyle).U8(1).I32(2).U8(0);
  Generate(Section(s.Point(Pointer::kParaTabStops, 1)));
  return s;
}

CallScript HyperlinkWithoutSchemeWithColon() {
  CallScript s;
  Section(Create(s)).Text(kUrlSlot, u"w:p a=1/x").Text(2, u"link");
  s.Set(Record::kHyperlinkFormat, Zeroed<_HYPERLINKFORMAT>()).Do(Op::kAddHyperLink).U8(0);
  Generate(ExitParagraph(Run(Paragraph(s), 2, Chars(), 4)));
  return s;
}

// Footnote paragraphs with drop caps and no section: the second paragraph
// of the footnote merged the first away while it was still open.
CallScript FootnoteParagraphsWithDropCaps() {
  CallScript s;
  Create(s).Text(kFontSlot, u"Times New Roman").Text(2, u"D");
  auto letter = Chars();
  letter.fontSize = 2000;
  Run(s, 2, letter, 0, 0, 1);
  auto first = Zeroed<_PARAGRAPHFORMAT>();
  first.mask = 117;
  first.dropCapLines = 2;
  first.dropCapDistance = 252;
  first.dropCapFontSize = 6069;
  first.extraMask = 1;
  first.footnoteId = _LS_OBJID{1, 0, 0};
  Paragraph(s, first);
  s.Set(Record::kCharFormat, letter).Do(Op::kAddFieldCode).U32(5).U8(0);
  auto second = first;
  second.mask = 824;
  second.dropCapDistance = 223;
  second.dropCapFontSize = 2917;
  second.extraMask = 5;
  Paragraph(s, second);
  ExitParagraph(ExitParagraph(s));
  return Generate(s);
}

// The grammar's document of where content lands: a rule line, a bookmark
// before a table, the table, a rule line after it (which the oracle checks
// is anchored after the table), a link to the bookmark.
CallScript GrammarPlacement() {
  const uint8_t choices[] = {
      0, 0, 0,          // document, section
      9, 0, 16, 0,      // a rule line, a bookmark
      4, 0, 0, 0,       // a table of one column, a row
      0, 0, 11, 7, 3,   // the cell's paragraph; the cell's and the table's end
      9, 0,             // a rule line after the table
      0, 0, 3, 32, 0, 11,  // a paragraph with a link to the bookmark
  };
  CallScript s;
  s.Grammar(std::string_view(reinterpret_cast<const char*>(choices), sizeof choices));
  return s;
}

// A bookmark waiting in a text box that a floating picture replaced: the
// box was destroyed with the bookmark's reference to it, which the
// generation then used (found by an independent random host, missed by
// this fuzzer before its grammar combined the two).
CallScript TextBoxReplacedUnderAWaitingBookmark() {
  CallScript s;
  Section(Create(s)).Text(2, u"a");
  auto box = Zeroed<_BOX>();
  box.width = 2000;
  box.height = 1000;
  s.Set(Record::kBox, box).Do(Op::kAddTextBox).U8(0);
  s.Do(Op::kAddBookmark).U8(Slot(2));
  auto picture = Zeroed<_IRREGULARPICTUREFORMAT>();
  picture.bounds = _RECT{0, 0, 100, 100};
  picture.bandCount = 1;
  s.SetEntry(Record::kBand, 0, _RECT{0, 0, 100, 100});
  s.Set(Record::kIrregularPictureFormat, picture).Do(Op::kAddIrregularPicture).U8(0);
  return Generate(s);
}

void Write(const std::string& folder, const char* prefix,
           const std::vector<std::pair<const char*, std::function<CallScript()>>>& scripts) {
  for (const auto& [name, make] : scripts) {
    const std::string path = folder + "/" + prefix + name;
    const std::string bytes = make().Bytes();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
  }
}

}  // namespace

// fuzz_write_corpus CORPUS [FINDINGS]: the seeds into CORPUS, the findings
// spelt as scripts into FINDINGS.
int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: fuzz_write_corpus CORPUS [FINDINGS]\n");
    return 2;
  }
  const std::vector<std::pair<const char*, std::function<CallScript()>>> seeds{
      {"empty", Empty},
      {"text_runs", TextRuns},
      {"paragraph_formats", ParagraphFormats},
      {"lists", Lists},
      {"styles", Styles},
      {"sections_headers_footers", SectionsHeadersFooters},
      {"hyperlinks_footnotes", HyperlinksFootnotes},
      {"tables", Tables},
      {"pictures", Pictures},
      {"boxes_lines_forms", BoxesLinesForms},
      {"hostile_text", HostileText},
      {"misuse", Misuse},
      {"memory_block_too_small", MemoryBlockTooSmall},
      {"grammar_containers", GrammarContainers},
      {"grammar_random", GrammarRandom},
      {"bookmarks", Bookmarks},
      {"grammar_placement", GrammarPlacement},
  };
  Write(argv[1], "seed_", seeds);
  if (argc == 3) {
    Write(argv[2], "finding_",
          {{"hyperlink_used_in_another_part", HyperlinkUsedInAnotherPart},
           {"style_call_without_document", StyleCallWithoutDocument},
           {"style_record_without_its_tab_stops", StyleRecordWithoutItsTabStops},
           {"hyperlink_without_scheme_with_colon", HyperlinkWithoutSchemeWithColon},
           {"footnote_paragraphs_with_drop_caps", FootnoteParagraphsWithDropCaps},
           {"text_box_replaced_under_a_waiting_bookmark", TextBoxReplacedUnderAWaitingBookmark}});
  }
  return 0;
}
