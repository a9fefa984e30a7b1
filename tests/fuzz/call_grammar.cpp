#include "call_grammar.h"

#include <algorithm>
#include <vector>

#include "call_script.h"

namespace ooxml_fuzz {
namespace {

using ooxml_test::Zeroed;

// Text slots: 0 the font name and 1 the link target (the decoder's
// defaults for them), 2 to 5 texts of the content, 6 names, 7 the path.
constexpr int kFontSlot = 0, kUrlSlot = 1, kNameSlot = 6, kPathSlot = 7;
// Text operands and pointer targets keep 0 for null, so slot 6 is written as 7.
constexpr uint8_t Argument(int slot) { return static_cast<uint8_t>(slot + 1); }

// kNone and kDocument are what Top answers when there is no document or nothing is open in it;
// they are not put on the stack.
enum class Kind { kNone, kDocument, kSection, kHeader, kFooter, kParagraph, kTable, kCell, kTextBox };

// Values a host sends, picked by a variant byte.
constexpr const char16_t* kFonts[] = {u"Liberation Serif", u"Symbol", u"", u"Courier New"};
constexpr const char16_t* kTexts[] = {u"Text", u"", u"  spaced  out  ", u"1 note", u"caf\u00e9 \u20ac",
                                      u"a<b>&c\"d'", u"\t", u"Word"};
constexpr const char16_t* kUrls[] = {u"https://example.org/a b", u"https://example.org/?q={x|y}#^f",
                                     u"mailto:a@example.org?subject=Hi there", u"w:p a=1/x",
                                     u"file:///C:/My Documents/x.docx", u"https://[::1]:80/a[1]#x#y",
                                     u"50% <off>", u"",
                                     // Links to the bookmarks below, and to none.
                                     u"#B", u"#1 Scope", u"#b", u"#Nowhere"};
// Names of bookmarks: clashing, cleaned, repeated, empty.
constexpr const char16_t* kBookmarks[] = {u"B", u"1 Scope", u"b", u"B", u"", u"caf\u00e9 \u20ac"};
constexpr const char16_t* kNames[] = {u"Normal", u"Heading 1", u"", u"Emphasis", u"Normal Char", u"X"};
// The smallest PNG, and the start of a JPEG.
const std::string kPng(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\r"
    "IDATx\x9c\x63\xf8\x0f\x00\x01\x01\x01\x00\x18\xdd\x8d\xb0\0\0\0\0IEND\xae\x42\x60\x82",
    67);
constexpr char kJpegBytes[] = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\xFF\xD9";
// The explicit length keeps the zero bytes inside, and the -1 drops the terminator that sizeof
// counts.
const std::string kJpeg(kJpegBytes, sizeof kJpegBytes - 1);

// The variant wraps at the table's length, so any byte is valid: with 8 values, variant 10 picks
// the third.
template <class T, size_t N>
const T& Pick(const T (&values)[N], uint8_t variant) {
  return values[variant % N];
}

class Grammar {
 public:
  Grammar(const uint8_t* choices, size_t count, std::map<size_t, int>* tablesBeforeLine)
      : choices_(choices), count_(count), tablesBeforeLine_(tablesBeforeLine) {}

  // Each Step takes at least one choice, so the first loop ends. Without choices no document is
  // begun and the result has no calls; a document already generated by the last step is not
  // generated twice.
  std::string Expand() {
    while (at_ < count_) Step(Next());
    while (!open_.empty()) Close();
    if (document_) Generate();
    return script_.Bytes();
  }

 private:
  // Once the choices run out, variants are 0, so a helper begun on the last byte can still finish.
  uint8_t Next() { return at_ < count_ ? choices_[at_++] : 0; }
  Kind Top() const { return !document_ ? Kind::kNone : open_.empty() ? Kind::kDocument : open_.back(); }

  void Step(uint8_t choice) {
    // Tested before the containers, so a misuse can come at any point, even with no document.
    if (choice >= kMisuse) return Misuse();
    switch (Top()) {
      case Kind::kNone: return Create();
      case Kind::kDocument: return DocumentStep(choice);
      case Kind::kSection: return SectionStep(choice);
      case Kind::kHeader:
      case Kind::kFooter: return StoryStep(choice, Top() == Kind::kHeader ? Op::kExitHeader : Op::kExitFooter);
      case Kind::kParagraph: return ParagraphStep(choice);
      case Kind::kTable: return TableStep(choice);
      case Kind::kCell: return StoryStep(choice, Op::kExitCell);
      case Kind::kTextBox: return StoryStep(choice, Op::kAddTextBoxFinished);
    }
  }

  // ---- Documents and sections ----

  void Create() {
    script_.Text(kPathSlot, u"grammar").Do(Op::kCreateOOXMLDocument).U8(2 + kPathSlot);
    document_ = true;
    marks_.clear();
    sure_ = true;
    bodyTables_ = 0;
  }
  void Generate() {
    script_.Do(Op::kGenerateOOXMLDocument);
    document_ = false;
    open_.clear();
  }

  // Only a section can follow here besides settings and styles; paragraphs and tables wait until
  // one is open.
  void DocumentStep(uint8_t choice) {
    switch (choice % 5) {
      case 0: case 1: return Section();
      case 2: return DocInfo(Next());
      case 3: return Style(Next());
      default: return Generate();
    }
  }

  void Section() {
    // Variant 0x11 is 17: 17 % 3 is 2, so three columns, and bit 0x10 sets the text direction. The
    // column entries go out ahead of the call that reads them.
    const uint8_t variant = Next();
    _SECTIONFORMAT format = ooxml_test::LetterPage();
    format.columnCount = 1 + variant % 3;
    for (uint16_t i = 0; i < format.columnCount; ++i) script_.SetEntry(Record::kColumnFormat, i, _COLUMNFORMAT{3000, 360});
    if (variant & 0x10) format.textDirection = 2;
    script_.Set(Record::kSectionFormat, format).Do(Op::kAddSection).U8(0);
    // A new section closes everything the host had open.
    open_.assign(1, Kind::kSection);
  }

  void DocInfo(uint8_t variant) {
    auto properties = Zeroed<_DOCPROPS>();
    properties.compatibilityMode = variant & 1 ? 15 : 14;
    script_.Set(Record::kDocProps, properties).Text(kNameSlot, Pick(kNames, variant >> 1));
    // The prefix is reset to null when bit 1 is clear, because a pointer target stays as it was
    // last set. Prefix and title share a slot, so when both are set they are the same text.
    script_.Point(Pointer::kDocStylePrefix, variant & 2 ? Argument(kNameSlot) : 0);
    script_.Point(Pointer::kDocTitle, Argument(kNameSlot)).Do(Op::kAddDocInfo).U8(0);
  }

  // Style numbers 1 to 4, paragraph and character styles of the same
  // numbers, linked or not, named alike or not.
  void Style(uint8_t variant) {
    // Number and name come from different bits. Variant 0x84 gives paragraph style 1 named
    // "Emphasis" and linked to character style 1, whether or not that one was registered.
    const int32_t number = 1 + variant % 4;
    script_.Text(kNameSlot, Pick(kNames, variant >> 2));
    if (variant & 0x40) {
      script_.Set(Record::kCharFormat, CharFormat(variant));
      script_.Do(Op::kAddCharStyle).U8(0).I32(number).U8(Argument(kNameSlot));
    } else {
      _PARAGRAPHFORMAT format = ParagraphFormat(variant);
      format.charStyleId = variant & 0x80 ? 1 + (variant >> 3) % 4 : 0;
      script_.Set(Record::kParagraphFormat, format);
      // 6 sets the bits for keepsRunFonts and alwaysLinked and leaves bit 0 clear, so the format
      // is passed.
      script_.Do(Op::kAddParaStyle).U8(variant & 0x20 ? 6 : 0).I32(number).U8(Argument(kNameSlot));
    }
  }

  // The productions added later take residues above the first ones', so
  // that the choices of the seeds keep their meaning.
  void SectionStep(uint8_t choice) {
    if (choice % 32 == 16) return Bookmark(Next());
    if (choice % 32 == 17) return Picture(Next());
    switch (choice % 16) {
      case 0: case 1: case 2: case 3: return Paragraph(Next());
      case 4: return Table(Next());
      case 5: return TextBox(Next());
      case 6: return Header(Op::kAddHeader, Kind::kHeader);
      case 7: return Header(Op::kAddFooter, Kind::kFooter);
      case 8: return PageColor(Next());
      case 9: return RuleLine(Next());
      case 10: return FootnoteText(Next());
      case 11: return Section();
      case 12: script_.Do(Op::kSetEndSection); return;
      case 13: return Style(Next());
      case 14: return Link(Next());
      default: return Generate();
    }
  }

  void Header(Op op, Kind kind) {
    script_.Do(op).U32(Next() % 6);  // default, first, even and codes no host sends
    open_.push_back(kind);
  }

  // Headers, footers, cells and text boxes hold paragraphs, tables and
  // floating objects, and close with their own call.
  void StoryStep(uint8_t choice, Op close) {
    if (choice % 16 == 8) return Bookmark(Next());
    // In a text box, a floating picture takes its place.
    if (choice % 16 == 9) return Picture(Next());
    switch (choice % 8) {
      case 0: case 1: case 2: return Paragraph(Next());
      case 3: return Table(Next());
      case 4: return Top() == Kind::kTextBox ? Paragraph(Next()) : TextBox(Next());
      case 5: return RuleLine(Next());
      default: return Close(close);
    }
  }

  void Bookmark(uint8_t variant) {
    script_.Text(kNameSlot, Pick(kBookmarks, variant)).Do(Op::kAddBookmark).U8(Argument(kNameSlot));
  }

  // ---- Paragraphs and what they hold ----

  _CHARFORMAT CharFormat(uint8_t variant) {
    // Also writes the font name into slot 0, where the character format's font pointer leads by
    // default; the returned record carries no name. The text operation thus lands in the script
    // before the caller's record.
    _CHARFORMAT format = ooxml_test::TextFormat(0x1 | (variant & 0x6E));
    format.fontSize = 800 + 100 * (variant % 16);
    format.fontStyle = variant % 4;
    format.underline = variant % 5;
    format.color = variant & 0x20 ? 0x0000FF : 0x80000000u;
    format.backColor = variant & 0x40 ? 0x00FFFF : 0xFF000002u;
    script_.Text(kFontSlot, Pick(kFonts, variant >> 4));
    return format;
  }

  // Lists of both kinds at levels 0 to 9, borders thin and thick, styles
  // registered or not.
  _PARAGRAPHFORMAT ParagraphFormat(uint8_t variant) {
    auto format = Zeroed<_PARAGRAPHFORMAT>();
    format.mask = 0x7 | (variant & 0x40 ? 0x80 : 0);
    format.leftIndent = 360 * (variant % 4);
    // Odd variants have a left indent of 360 or 1080, so the hanging first line does not pass the
    // margin.
    format.firstIndent = variant & 1 ? -360 : 0;
    // Style registers numbers 1 to 4, so 5 names a style that it does not make.
    format.styleId = variant % 6;
    format.numberingType = variant & 0x80 ? 2 : 1;
    format.numberingLevel = (variant >> 2) % 10;
    format.numberingTab = variant & 0x20 ? 720 : 0;
    format.numberSuffix[0] = u'.';
    format.extraMask = (variant & 0x8 ? 0x1 : 0) | (format.numberingType == 1 ? 0x4 : 0);
    auto bullet = Zeroed<_BULLETFORMAT>();
    bullet.character = variant & 0x10 ? u'?' : u'\u2022';
    bullet.charFormat = ooxml_test::TextFormat();
    // Written out here, while the paragraph record is left to the caller, who may still change it.
    script_.Set(Record::kBulletFormat, bullet);
    if (format.extraMask & 0x1) {
      auto borders = Zeroed<_PARABORDER>();
      borders.flags = 4;
      borders.shadingColor = 0xFF000002u;
      borders.topStyle = 3 + variant % 4;
      borders.topWidth = variant % 7;  // 0 to 6 twips: the thin lines
      borders.bottomStyle = 4;
      borders.bottomWidth = 5;
      script_.Set(Record::kParaBorder, borders).Point(Pointer::kParaBorders, 1);
    } else {
      // The target outlasts the paragraph, so without this reset the borders of an earlier one
      // would stay attached.
      script_.Point(Pointer::kParaBorders, 0);
    }
    return format;
  }

  // FootnoteText passes an id; the other callers leave it zero. The paragraph stays open, so later
  // choices fill it or close it.
  void Paragraph(uint8_t variant, _LS_OBJID footnote = {}) {
    _PARAGRAPHFORMAT format = ParagraphFormat(variant);
    format.footnoteId = footnote;
    script_.Set(Record::kParagraphFormat, format).Do(Op::kAddParagraph).U8(0);
    open_.push_back(Kind::kParagraph);
  }

  void Run(uint8_t variant, uint8_t flags = 0, uint16_t footnote = 0) {
    // Variant 0x84 is 132: slot 2, the empty text, and style 1 + 132 % 5 = 3. Style 5 is one that
    // Style does not register.
    const int slot = 2 + variant % 4;
    script_.Text(slot, footnote ? u"7 mark" : Pick(kTexts, variant >> 2));
    script_.Set(Record::kCharFormat, CharFormat(variant));
    // Character styles 1 to 4 are registered or not, beside paragraph styles.
    const int32_t style = variant & 0x80 ? 1 + variant % 5 : -1;
    // Bit 1 is set each time, so the run comes without a paragraph format; the caller's flags add
    // bit 2 for a run inside a link.
    script_.Do(Op::kAddTextRun).U8(Argument(slot)).U8(flags | 2).I32(style);
    script_.U16(footnote).U16(0).U32(0);
  }

  void ParagraphStep(uint8_t choice) {
    if (choice % 28 == 14) return Bookmark(Next());
    switch (choice % 14) {
      case 0: case 1: case 2: return Run(Next());
      case 3: Link(Next()); return Run(Next(), 4);
      case 4: {
        // A footnote mark; its text comes later, or never.
        const uint16_t id = static_cast<uint16_t>(1 + marks_.size() % 4);
        marks_.push_back(id);
        return Run(Next(), 0, id);
      }
      case 5: script_.Set(Record::kCharFormat, CharFormat(Next())).Do(Op::kAddFieldCode).U32(0).U8(0); return;
      case 6: script_.Do(Op::kSetNewLine); return;
      case 7: return FormField(Next());
      case 8: return Picture(Next());
      case 9: return TextBox(Next());
      case 10: return RuleLine(Next());
      default: return Close(Op::kExitParagraph);
    }
  }

  // SectionStep calls this too, which gives a link outside any paragraph.
  void Link(uint8_t variant) {
    auto link = Zeroed<_HYPERLINKFORMAT>();
    link.location = variant % 3;  // the body or open footnote, the last header, the last footer
    script_.Text(kUrlSlot, Pick(kUrls, variant >> 2)).Set(Record::kHyperlinkFormat, link);
    script_.Do(Op::kAddHyperLink).U8(0);
  }

  void FootnoteText(uint8_t variant) {
    // With no mark sent yet, the text gets an id that no mark has used so far; otherwise it takes
    // that of an earlier mark, and the same one may be taken twice.
    const uint32_t id = marks_.empty() ? 1 + variant % 4 : marks_[variant % marks_.size()];
    Paragraph(variant, _LS_OBJID{static_cast<uint16_t>(id), 0, 0});
    Run(Next());
  }

  // Begin and end go out together, with at most one run between them, so a field needs no place on
  // the stack.
  void FormField(uint8_t variant) {
    auto range = Zeroed<_RANGE>();
    range.kind = 57 + variant % 3;  // check box, circled text, text input
    range.checkBoxSize = variant & 4 ? 20 : -1;
    script_.Utf8(0, "field").Set(Record::kRange, range).Do(Op::kAddFormObjectBegin).U8(0);
    if (variant & 8) Run(Next());
    script_.Do(Op::kAddFormObjectEnd);
  }

  void Picture(uint8_t variant) {
    script_.Image(variant & 1 ? kJpeg : kPng);
    const uint32_t format = variant & 1 ? 0 : variant & 2 ? 10 : 18;
    if (variant & 4) {
      const _IRREGULARPICTUREFORMAT floating = ooxml_test::FloatingPicture(1);
      script_.SetEntry(Record::kBand, 0, _RECT{0, 0, 1440, 1440});
      script_.Set(Record::kIrregularPictureFormat, floating).Do(Op::kAddIrregularPicture).U8(0);
    } else {
      auto picture = Zeroed<_PICTUREFORMAT>();
      picture.width = 720 + 360 * (variant >> 4);
      picture.height = 720;
      script_.Set(Record::kPictureFormat, picture).Do(Op::kAddPicture).U8(0);
    }
    // Without its bytes now and then.
    if (!(variant & 8)) script_.Do(Op::kAddPictureStream).U8(0).U32(UINT32_MAX).U32(format);
  }

  void TextBox(uint8_t variant) {
    auto box = Zeroed<_BOX>();
    box.topStyle = box.bottomStyle = variant % 7;
    box.topWidth = box.bottomWidth = variant % 5;
    box.horizontalFrom = box.verticalFrom = variant % 4;
    box.width = 2880;
    box.height = variant & 0x10 ? 1440 : 0;
    box.textDirection = variant % 7;
    box.fillColor = variant & 0x20 ? 0x00FFFF : 0xFF000000u;
    box.strokeColor = 0xFF000000u;
    script_.Set(Record::kBox, box).Do(Op::kAddTextBox).U8(0);
    // Content that follows goes into the box until its finishing call pops it.
    open_.push_back(Kind::kTextBox);
  }

  void PageColor(uint8_t variant) {
    script_.Set(Record::kPageColorFormat, _PAGECOLORFORMAT{0x00C0FFFFu, variant * 300});
    script_.Do(Op::kSetPageColor).U8(0);
  }

  void RuleLine(uint8_t variant) {
    _RuleLine line = Zeroed<_RuleLine>();
    line.style = variant % 7;
    line.width = variant % 40;
    line.horizontal = variant & 1;
    line.length = 2000;
    line.horizontalFrom = line.verticalFrom = static_cast<int32_t>(variant % 4) - 1;
    script_.Set(Record::kRuleLine, line);
    if (sure_ && tablesBeforeLine_) (*tablesBeforeLine_)[script_.Bytes().size()] = bodyTables_;
    script_.Do(Op::kAddRuleLine).U8(0);
  }

  // ---- Tables ----

  void Table(uint8_t variant) {
    const int32_t columns = 1 + variant % 3;
    auto table = Zeroed<_TABLEFORMAT>();
    table.columnCount = columns;
    table.justification = -1;
    for (uint16_t i = 0; i < columns; ++i) script_.SetEntry(Record::kColumnWidth, i, int32_t{2000});
    script_.Set(Record::kTableFormat, table).Do(Op::kAddTable).U8(0);
    if (Top() == Kind::kSection) ++bodyTables_;
    open_.push_back(Kind::kTable);
    rows_.push_back({columns, 0});
  }

  void TableStep(uint8_t choice) {
    if (choice % 8 == 4) return Bookmark(Next());
    if (choice % 4 == 3) return Close(Op::kExitTable);
    const uint8_t variant = Next();
    TableShape& shape = rows_.back();
    auto row = Zeroed<_TABLEROWFORMAT>();
    row.rowIndex = shape.rows++;
    row.height = -1;
    row.cellCount = shape.columns;
    int receiving = 0;
    for (int32_t i = 0; i < shape.columns; ++i) {
      auto cell = Zeroed<_TABLECELLFORMAT>();
      cell.startRow = row.rowIndex;
      cell.firstColumn = cell.lastColumn = cell.startColumn = i;
      cell.width = 2000;
      cell.verticalAlign = cell.textDirection = -1;
      cell.topStyle = 3 + (variant + i) % 4;
      cell.topWidth = (variant >> 2) % 4;  // 0 to 3 twips
      cell.shadingColor = 0xFF000000u;
      // A continued merge receives no content of its own.
      cell.mergeContinue = row.rowIndex > 0 && i == 0 && (variant & 0x40);
      if (cell.mergeContinue) cell.startRow = row.rowIndex - 1;
      else ++receiving;
      script_.SetEntry(Record::kTableCellFormat, static_cast<uint16_t>(i), cell);
    }
    script_.Set(Record::kTableRowFormat, row).Do(Op::kAddTableRow).U8(0);
    open_.insert(open_.end(), receiving, Kind::kCell);
  }

  // ---- Closing and misuse ----

  void Close(Op op) {
    // The caller picks the call that matches the top of the stack. Only ExitTable has an operand,
    // the space after it, and only a table has an entry in rows_ to drop.
    script_.Do(op);
    if (op == Op::kExitTable) {
      script_.I32(0);
      rows_.pop_back();
    }
    open_.pop_back();
  }
  // The close of the innermost container.
  void Close() {
    switch (open_.back()) {
      case Kind::kHeader: return Close(Op::kExitHeader);
      case Kind::kFooter: return Close(Op::kExitFooter);
      case Kind::kParagraph: return Close(Op::kExitParagraph);
      case Kind::kTable: return Close(Op::kExitTable);
      case Kind::kCell: return Close(Op::kExitCell);
      case Kind::kTextBox: return Close(Op::kAddTextBoxFinished);
      // A section: it ends without a call.
      default: open_.pop_back();
    }
  }

  // One call of any kind with the records as they stand, the structure
  // left as it was: an opening call the model does not follow, a close of
  // the wrong kind, a document generated in the middle, styles late.
  void Misuse() {
    // The structure may no longer be the library's.
    sure_ = false;
    constexpr int kFirstCall = static_cast<int>(Op::kCreateOOXMLDocument);
    constexpr int kCalls = static_cast<int>(Op::kAddFormObjectEnd) + 1 - kFirstCall;
    const auto op = static_cast<Op>(kFirstCall + Next() % kCalls);
    script_.Do(op);
    // The first operand byte (flags, a text, a path) from the choices, the
    // rest zero.
    const int bytes = OperandBytes(op);
    for (int i = 0; i < bytes; ++i) script_.U8(i == 0 ? Next() : 0);
    if (op == Op::kCreateOOXMLDocument || op == Op::kGenerateOOXMLDocument) {
      document_ = op == Op::kCreateOOXMLDocument;
      open_.clear();
      rows_.clear();
    }
  }

  // The operand bytes of a call operation (call_format.h).
  static int OperandBytes(Op op) {
    // Has to agree with what the decoder's Step reads. AddTextRun, for example, takes 1 + 1 + 4 +
    // 2 + 2 + 4 = 14 bytes: text, flags, style and the three id parts.
    switch (op) {
      case Op::kAddHeader: case Op::kAddFooter: case Op::kExitTable: return 4;
      case Op::kAddTextRun: return 14;
      case Op::kAddFieldCode: return 5;
      case Op::kAddParaStyle: case Op::kAddCharStyle: return 6;
      case Op::kAddPictureStream: return 9;
      case Op::kGenerateOOXMLDocument: case Op::kSetEndSection: case Op::kExitHeader:
      case Op::kExitFooter: case Op::kExitParagraph: case Op::kSetNewLine: case Op::kExitCell:
      case Op::kAddTextBoxFinished: case Op::kAddFormObjectEnd: return 0;
      default: return 1;
    }
  }

  struct TableShape {
    int32_t columns;
    // Rows sent so far, which is also the index of the next one.
    int32_t rows;
  };

  const uint8_t* choices_;
  size_t count_;
  size_t at_ = 0;
  CallScript script_;
  bool document_ = false;
  std::vector<Kind> open_;
  std::vector<TableShape> rows_;  // of each open table
  std::vector<uint16_t> marks_;   // footnote ids whose marks were sent
  std::map<size_t, int>* tablesBeforeLine_;
  bool sure_ = true;   // no misuse in the document so far
  int bodyTables_ = 0;  // tables the document's body was given
};

}  // namespace

std::string ExpandGrammar(const uint8_t* choices, size_t count, std::map<size_t, int>* tablesBeforeLine) {
  return Grammar(choices, count, tablesBeforeLine).Expand();
}

}  // namespace ooxml_fuzz
