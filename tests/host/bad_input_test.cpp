// Bad input across every exported call: null records and strings, counts
// that do not match their arrays, values outside every table, calls with no
// document or in the wrong place. Each row states the outcome: the call
// returns, or throws ZANERR_FAILED; and whether the document is open after
// it. A document left open must still generate a sound package, which is
// kept for the conformance check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "host_records.h"
#include "package_check.h"

using namespace ooxml_test;

namespace {

// What a row demands of its call. Matches compares it with the Ending that Call reports. Even
// kEither rules something out: an exception other than ZANERR_FAILED fails the row.
enum class Outcome {
  kReturns,
  kHostError,
  kEither,  // not fixed by the call's contract: returns or throws ZANERR_FAILED
};
// Judged by effect, since no call is asked for the state: with a document open
// GenerateOOXMLDocument must return true, with none it must throw ZANERR_FAILED.
enum class After { kOpen, kClosed };

// With a document open: `section` says whether a letter page section is
// added before `setup` and the call.
struct Case {
  // The two strings serve failure messages only. Both are literals, so the bare pointers stay
  // valid however the row is copied.
  const char* call;
  const char* input;
  // Takes no arguments, so a row builds its bad records inside its own lambda or captures them.
  // Arrays and records made inside live until the lambda returns, which covers every call the row
  // makes with them.
  std::function<void()> run;
  Outcome outcome;
  After after;
  // Rows are filled by position, so one that gives a setup must spell this out first, as in `true,
  // OpenParagraph`, even when it keeps the default.
  bool section = true;
  // Runs outside Call, before the call under test. An exception thrown here is not taken for the
  // row's outcome: it leaves the loop and ends the test as failed.
  std::function<void()> setup = [] {};
};

// Records that are fine, to be spoilt one field at a time.
_PARAGRAPHFORMAT Plain() { return Zeroed<_PARAGRAPHFORMAT>(); }
// Each call gives a fresh record with a usable font name. A row can spoil one field of its own
// copy, and a throw then comes from that field and not from the null font name that has a row of
// its own.
_CHARFORMAT Text() { return TextFormat(0x1, u"Arial"); }
_SECTIONFORMAT Page() { return LetterPage(); }

// Takes the format by value, so the pointer handed on is good only during the call. The paragraph
// format is always null here, which is exactly what the drop cap row depends on. Rows that need a
// different last argument call AddTextRun directly.
void Run(const char16_t* text, _CHARFORMAT format) {
  AddTextRun(text, &format, nullptr, 0, _LS_OBJID{}, false);
}
// Leaves the paragraph open on return, so that the call under test runs inside it. Rows pass it as
// setup, or call it halfway through their own steps.
void OpenParagraph() {
  _PARAGRAPHFORMAT format = Plain();
  AddParagraph(&format);
}
// Leaves a table of two columns open with no row in it. The widths sit in a local array, so they
// need only last until AddTable returns. Rows that use cell column 99 count on this grid being
// narrower than that.
void OpenTable() {
  auto table = Zeroed<_TABLEFORMAT>();
  int32_t widths[2] = {2000, 2000};
  table.columnCount = 2;
  table.columnWidths = widths;
  table.justification = -1;
  AddTable(&table);
}
// Places a picture but gives it no bytes, so the AddPictureStream call under test is the one that
// supplies them. The paragraph format has to be set: a row below expects AddPicture to throw when
// it is null.
void PlacePicture() {
  _PARAGRAPHFORMAT paragraph = Plain();
  auto picture = Zeroed<_PICTUREFORMAT>();
  picture.width = picture.height = 720;
  picture.paragraphFormat = &paragraph;
  AddPicture(&picture);
}

std::string Describe(const Case& c) { return std::string(c.call) + ": " + c.input; }

// What a call did: returned, threw ZANERR_FAILED, or threw something else.
enum class Ending { kReturned, kHostError, kOther };
// Turns an exception into a value, so one misbehaving row is reported by name and the loop goes on
// to the next. A return value of the call is dropped; a caller that wants it must store it from
// inside the lambda.
Ending Call(const std::function<void()>& run) {
  try {
    run();
    return Ending::kReturned;
  } catch (ZANERR error) {
    // The type alone is not enough. A ZANERR with any other value counts as kOther, which no
    // Outcome accepts.
    return error == ZANERR_FAILED ? Ending::kHostError : Ending::kOther;
  } catch (...) {
    return Ending::kOther;
  }
}

// The switch has no default, so a compiler can warn when an Outcome is added without a case. The
// return after it is reached only by a value outside the enum, and fails the row.
bool Matches(Outcome expected, Ending ending) {
  switch (expected) {
    case Outcome::kReturns: return ending == Ending::kReturned;
    case Outcome::kHostError: return ending == Ending::kHostError;
    case Outcome::kEither: return ending != Ending::kOther;
  }
  return false;
}

// "threw ZANERR" stands for ZANERR_FAILED alone; a ZANERR with another value is labelled as
// another exception, in line with Call.
const char* Name(Ending ending) {
  return ending == Ending::kReturned ? "returned" : ending == Ending::kHostError ? "threw ZANERR" : "threw another exception";
}

// The rows with a document open. A positive count with a null array throws for columns, tab stops
// and cells, while a negative count returns; picture bands differ, as 2 bands without an array
// still return. Outside the style rows, a throw closes the document. The position of a row becomes
// part of its file name, so inserting one renumbers the packages of all rows after it.
std::vector<Case> DocumentCases() {
  const Outcome R = Outcome::kReturns, E = Outcome::kHostError, X = Outcome::kEither;
  const After open = After::kOpen, closed = After::kClosed;
  return {
      // Sections and page colour.
      {"AddSection", "null record", [] { AddSection(nullptr); }, E, closed},
      {"AddSection", "2 columns, no column array",
       [] { auto f = Page(); f.columnCount = 2; AddSection(&f); }, E, closed},
      {"AddSection", "-3 columns, no column array",
       [] { auto f = Page(); f.columnCount = -3; AddSection(&f); }, R, open},
      {"AddSection", "start, direction and sizes outside their ranges",
       [] {
         auto f = Page();
         f.sectionStart = 99;
         f.textDirection = -7;
         f.pageWidth = f.pageHeight = 0;
         // INT32_MIN is the harshest start number: its negation, 2147483648, does not fit in 32
         // bits, and as text it needs a sign and ten digits.
         f.pageNumberStart = INT32_MIN;
         AddSection(&f);
       },
       R, open},
      {"SetEndSection", "no section yet", [] { SetEndSection(); }, R, open, false},
      {"SetPageColor", "null record", [] { SetPageColor(nullptr); }, E, closed},
      {"SetPageColor", "no section yet",
       [] { _PAGECOLORFORMAT f{0xFF, 65536}; SetPageColor(&f); }, E, closed, false},
      {"SetPageColor", "opacity outside 1 to 65536",
       [] { _PAGECOLORFORMAT f{0xFFFFFFFFu, -5}; SetPageColor(&f); }, R, open},
      // Headers and footers.
      {"AddHeader", "no section yet", [] { AddHeader(LE_WHEREVISIBLE_DEFAULT); }, E, closed, false},
      {"AddHeader", "pages 77",
       [] { AddHeader(static_cast<_LE_WHEREVISIBLE>(77)); ExitHeader(); }, R, open},
      {"AddFooter", "no section yet", [] { AddFooter(LE_WHEREVISIBLE_DEFAULT); }, E, closed, false},
      {"ExitHeader", "a paragraph on top", [] { ExitHeader(); }, R, open, true, OpenParagraph},
      {"ExitFooter", "nothing open", [] { ExitFooter(); ExitFooter(); }, R, open},
      // Paragraphs and text.
      {"AddParagraph", "null record", [] { AddParagraph(nullptr); }, R, open},
      {"AddParagraph", "3 tab stops, no array",
       [] { auto f = Plain(); f.tabCount = 3; AddParagraph(&f); }, E, closed},
      {"AddParagraph", "-5 tab stops, no array",
       [] { auto f = Plain(); f.tabCount = -5; AddParagraph(&f); }, R, open},
      {"AddParagraph", "a numbered list, no bullet record",
       [] { auto f = Plain(); f.mask = 0x80; f.numberingType = 2; AddParagraph(&f); }, E, closed},
      {"AddParagraph", "borders flagged, no border record",
       [] { auto f = Plain(); f.extraMask = 0x1 | 0x20; AddParagraph(&f); }, R, open},
      {"AddParagraph", "every value outside its table",
       [] {
         // All of these values go into one record, so the row shows that the call returns and the
         // package stays sound, but not which field is to blame when it fails.
         auto f = Plain();
         // Gives 0xFFFFFF7F: every flag but 0x80. That one stays clear because this record has no
         // bullet record either, and the numbered list row above expects a throw for such a pair,
         // which would end this row before the other fields counted.
         f.mask = 0xFFFFFFFFu & ~0x80u;
         f.alignment = 99;
         f.lineSpacingRule = 1000;
         f.lineSpacing = INT32_MIN;
         f.lineSpacingPercent = INT32_MAX;
         f.firstIndent = INT32_MIN;
         // Both ends of the range are used because conversions and sums overflow there: the two
         // indents together make 4294967294, about twice what an int32_t holds.
         f.leftIndent = f.rightIndent = INT32_MAX;
         f.spaceBefore = f.spaceAfter = INT32_MIN;
         f.breakKind = 77;
         f.styleId = INT32_MAX;
         f.outlineLevel = 99;
         AddParagraph(&f);
       },
       R, open},
      {"AddParagraph", "no section yet", [] { AddParagraph(nullptr); ExitParagraph(); }, R, open, false},
      {"ExitParagraph", "nothing open, twice", [] { ExitParagraph(); ExitParagraph(); }, R, open},
      {"SetNewLine", "no paragraph", [] { SetNewLine(); }, R, open},
      {"AddTextRun", "null text", [] { Run(nullptr, Text()); }, R, open, true, OpenParagraph},
      {"AddTextRun", "null character format",
       [] { AddTextRun(u"x", nullptr, nullptr, 0, _LS_OBJID{}, false); }, E, closed, true, OpenParagraph},
      {"AddTextRun", "null font name",
       [] { Run(u"x", TextFormat(0x1, nullptr)); }, E, closed, true, OpenParagraph},
      {"AddTextRun", "a drop cap without its paragraph format",
       [] { Run(u"Drop", Text()); }, E, closed, true,
       [] { auto f = Plain(); f.dropCap = 1; f.dropCapLines = 3; AddParagraph(&f); }},
      {"AddTextRun", "every value outside its table",
       [] {
         // Starts from a record with a real font name, since a null one throws and would hide how
         // the other fields are handled.
         auto f = Text();
         // With every bit set, no field below can be passed over merely because its flag is clear.
         f.mask = 0xFFFFFFFFu;
         f.fontSize = INT32_MIN;
         f.fontStyle = 9;
         f.underline = 9;
         f.verticalAlign = 0;
         f.language = 0xFFFFFFFFu;
         f.spacing = INT32_MIN;
         f.stretch = INT32_MIN;
         f.fontFamily = 99;
         f.verticalOffset = INT32_MIN;
         f.panoseValid = 1;
         Run(u"x", f);
         // A second run varies the arguments beside the record: INT32_MIN for the number, and true
         // for the last argument, as the hyperlink rows pass it, though no hyperlink was added
         // here.
         AddTextRun(u"y", &f, nullptr, INT32_MIN, _LS_OBJID{}, true);
       },
       R, open, true, OpenParagraph},
      {"AddTextRun", "control characters, lone surrogates, U+FFFE",
       [] {
         const char16_t text[] = {u'a', 0x0001, 0x001F, 0xD800, u'b', 0xDC00, 0xFFFE, 0xFFFF, 0x000B, 0};
         _CHARFORMAT f = Text();
         // The same characters go in as the font name, so the names a run carries are tested along
         // with its text. The array outlives the call to Run below.
         f.fontName = text;
         Run(text, f);
       },
       R, open, true, OpenParagraph},
      {"AddTextRun", "no paragraph", [] { Run(u"x", Text()); }, R, open},
      // Fields and hyperlinks.
      {"AddFieldCode", "null character format",
       [] { AddFieldCode(LE_FIELDCODE_PAGE, nullptr); }, E, closed, true, OpenParagraph},
      {"AddFieldCode", "kind 99",
       [] { _CHARFORMAT f = Text(); AddFieldCode(static_cast<_LE_FIELDCODE>(99), &f); }, R, open, true, OpenParagraph},
      {"AddHyperLink", "null record", [] { AddHyperLink(nullptr); }, E, closed},
      {"AddHyperLink", "null target",
       [] { _HYPERLINKFORMAT f{nullptr, 0}; AddHyperLink(&f); }, E, closed},
      {"AddHyperLink", "location 99, a target that is no URI",
       [] {
         // Holds markup characters and both kinds of quote, a tab, a percent sign without hex
         // digits after it and two '#' signs. The target has to come out escaped or altered for
         // the package check to pass.
         _HYPERLINKFORMAT f{u"::<>\"' \t%zz#a#b[]", 99};
         AddHyperLink(&f);
         // Here the link is added first and the paragraph opened after it; in the next row the
         // paragraph is already open when the link is added. Together they cover both orders.
         OpenParagraph();
         _CHARFORMAT text = Text();
         AddTextRun(u"link", &text, nullptr, 0, _LS_OBJID{}, true);
       },
       R, open},
      {"AddHyperLink", "\"#\" alone, then a run in it", [] {
         // A fragment mark with nothing after it, so a target split at '#' leaves two empty
         // strings.
         _HYPERLINKFORMAT f{u"#", 0};
         AddHyperLink(&f);
         _CHARFORMAT text = Text();
         AddTextRun(u"link", &text, nullptr, 0, _LS_OBJID{}, true);
       }, R, open, true, OpenParagraph},
      // Bookmarks.
      {"AddBookmark", "null name", [] { AddBookmark(nullptr); }, R, open, true, OpenParagraph},
      {"AddBookmark", "empty name", [] { AddBookmark(u""); }, R, open},
      {"AddBookmark", "no section yet", [] { AddBookmark(u"early"); }, R, open, false},
      {"AddBookmark", "only characters a part cannot hold",
       [] { const char16_t name[] = {0x1, 0xD800, 0xFFFF, 0}; AddBookmark(name); }, R, open},
      // Styles: failures leave the document open.
      {"AddParaStyle", "null record",
       [] { AddParaStyle(nullptr, 1, u"Style", true, false); }, E, open},
      {"AddParaStyle", "null name, number INT32_MIN",
       [] { auto f = Plain(); AddParaStyle(&f, INT32_MIN, nullptr, true, false); }, R, open},
      {"AddParaStyle", "2 tab stops, no array",
       [] { auto f = Plain(); f.tabCount = 2; AddParaStyle(&f, 1, u"Tabs", true, false); }, E, open},
      {"AddCharStyle", "null record",
       [] { AddCharStyle(nullptr, 1, u"Style", false); }, E, open},
      {"AddCharStyle", "null font name",
       [] { auto f = TextFormat(0x1, nullptr); AddCharStyle(&f, 1, u"Style", false); }, E, open},
      {"AddCharStyle", "null name",
       [] { auto f = Text(); AddCharStyle(&f, 1, nullptr, false); }, R, open},
      // Document properties.
      {"AddDocInfo", "null record", [] { AddDocInfo(nullptr); }, E, closed},
      {"AddDocInfo", "every string null, compatibility INT32_MIN",
       [] { auto f = Zeroed<_DOCPROPS>(); f.compatibilityMode = INT32_MIN; AddDocInfo(&f); }, R, open},
      // Tables.
      {"AddTable", "null record", [] { AddTable(nullptr); }, E, closed},
      {"AddTable", "3 columns, no width array",
       [] { auto f = Zeroed<_TABLEFORMAT>(); f.columnCount = 3; AddTable(&f); }, E, closed},
      {"AddTable", "-1 columns, no width array, justification 99",
       [] {
         // The width array is null as in the row above, yet this row must return: with -1 columns
         // there is nothing to read from it. ExitTable is then given INT32_MIN, so closing such a
         // table is covered too.
         auto f = Zeroed<_TABLEFORMAT>();
         f.columnCount = -1;
         f.justification = 99;
         AddTable(&f);
         ExitTable(INT32_MIN);
       },
       R, open},
      {"AddTableRow", "null record", [] { AddTableRow(nullptr); }, E, closed, true, OpenTable},
      {"AddTableRow", "2 cells, no cell array",
       [] { auto f = Zeroed<_TABLEROWFORMAT>(); f.cellCount = 2; AddTableRow(&f); }, E, closed, true, OpenTable},
      {"AddTableRow", "no table open",
       [] {
         // The cell and the row agree with each other, count 1 and one cell, which leaves the
         // absent table as the only thing wrong.
         auto cell = Zeroed<_TABLECELLFORMAT>();
         auto row = Zeroed<_TABLEROWFORMAT>();
         row.cellCount = 1;
         row.cells = &cell;
         AddTableRow(&row);
         ExitCell();
       },
       R, open},
      {"AddTableRow", "cells outside the grid",
       [] {
         // OpenTable made two columns, so 99 lies far beyond the grid, and the last column comes
         // before the first. A span worked out as last minus first plus one would be -5 - 99 + 1 =
         // -103.
         auto cell = Zeroed<_TABLECELLFORMAT>();
         cell.firstColumn = cell.startColumn = 99;
         cell.lastColumn = -5;
         cell.verticalAlign = 77;
         cell.textDirection = 77;
         cell.topStyle = 99;
         auto row = Zeroed<_TABLEROWFORMAT>();
         row.cellCount = 1;
         row.cells = &cell;
         row.height = INT32_MIN;
         AddTableRow(&row);
         ExitCell();
         // Cell first, then table: what was opened last is closed first, so the package is
         // generated with nothing left open by this row.
         ExitTable(0);
       },
       R, open, true, OpenTable},
      {"ExitCell", "nothing open", [] { ExitCell(); }, R, open},
      {"ExitTable", "nothing open", [] { ExitTable(240); }, R, open},
      // Pictures.
      {"AddPicture", "null record", [] { AddPicture(nullptr); }, E, closed},
      {"AddPicture", "null paragraph format",
       [] { auto f = Zeroed<_PICTUREFORMAT>(); AddPicture(&f); }, E, closed},
      {"AddIrregularPicture", "null record",
       [] { AddIrregularPicture(nullptr); }, E, closed},
      // Without its bands the picture floats with no wrap outline.
      {"AddIrregularPicture", "2 bands, no band array, divisors 0",
       [] {
         // Zeroing the record leaves its divisors at 0. An integer division by one of them would
         // be undefined behaviour, not an exception that Call could catch, so returning at all is
         // part of what is tested.
         auto f = Zeroed<_IRREGULARPICTUREFORMAT>();
         f.bandCount = 2;
         f.horizontalFrom = f.verticalFrom = 77;
         AddIrregularPicture(&f);
         // Too short to be a JPEG, and without its opening marker. The row still expects a return
         // and a sound package. The bytes come after AddIrregularPicture because a stream belongs
         // to a picture already placed.
         unsigned char bytes[4] = {1, 2, 3, 4};
         AddPictureStream(bytes, 4, IMF_FORMAT_JPEG);
       },
       R, open, true, OpenParagraph},
      {"AddPictureStream", "null bytes with a length",
       [] { AddPictureStream(nullptr, 10, IMF_FORMAT_PNG); }, E, closed, true, PlacePicture},
      {"AddPictureStream", "null bytes, no length, format 99",
       [] { AddPictureStream(nullptr, 0, static_cast<IMF_FORMAT>(99)); }, R, open, true, PlacePicture},
      {"AddPictureStream", "no picture placed",
       [] { unsigned char bytes[4] = {1, 2, 3, 4}; AddPictureStream(bytes, 4, IMF_FORMAT_PNG); }, R, open},
      // Text boxes and rule lines.
      {"AddTextBox", "null record", [] { AddTextBox(nullptr); }, E, closed},
      {"AddTextBoxFinished", "nothing open", [] { AddTextBoxFinished(); }, R, open},
      {"AddRuleLine", "null record", [] { AddRuleLine(nullptr); }, E, closed},
      {"AddRuleLine", "no section yet, values outside their tables",
       [] {
         // The one row in this table that may either return or throw. The document must be open
         // afterwards in both cases, and must generate a sound package although no section was
         // ever added.
         auto f = Zeroed<_RuleLine>();
         f.style = 99;
         f.width = INT32_MIN;
         f.horizontalFrom = f.verticalFrom = 77;
         f.length = -1;
         AddRuleLine(&f);
       },
       X, open, false},
      // Form fields.
      {"AddFormObjectBegin", "null record",
       [] { AddFormObjectBegin(nullptr); }, E, closed, true, OpenParagraph},
      // A check box without a name is written without one.
      {"AddFormObjectBegin", "a check box without its name",
       [] { auto f = Zeroed<_RANGE>(); f.kind = 57; AddFormObjectBegin(&f); AddFormObjectEnd(); }, R, open, true,
       OpenParagraph},
      {"AddFormObjectBegin", "kind 12",
       [] { auto f = Zeroed<_RANGE>(); f.kind = 12; AddFormObjectBegin(&f); AddFormObjectEnd(); }, R, open, true,
       OpenParagraph},
      {"AddFormObjectEnd", "no paragraph", [] { AddFormObjectEnd(); }, R, open},
      // The lifecycle.
      {"GenerateOOXMLDocument", "twice", [] { GenerateOOXMLDocument(); GenerateOOXMLDocument(); }, E, closed},
  };
}

// Gives each row a document of its own, so what one call breaks cannot colour the next. The steps
// are create, optional section, setup, the call, then generate, which both probes whether the
// document is open and closes it for the next row.
TEST(BadInput, EveryCallWithADocumentOpen) {
  const std::vector<Case> cases = DocumentCases();
  int ran = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    ++ran;
    // The index keeps the names apart, so no row overwrites the package of another.
    const std::string name = "bad_input_" + std::to_string(i) + ".docx";
    const std::string path = TempPath(name);
    // Stops the whole test, as without a document the row would measure something else. The
    // converted path is a temporary that lasts until the end of this statement, long enough for
    // the call.
    ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str())) << Describe(c);
    if (c.section) {
      _SECTIONFORMAT section = Page();
      AddSection(&section);
    }
    c.setup();
    const Ending ending = Call(c.run);
    EXPECT_TRUE(Matches(c.outcome, ending)) << Describe(c) << ": " << Name(ending);
    // Open: it generates a sound package. Closed: there is nothing left.
    bool generated = false;
    // Generating goes through Call because a throw is the expected result for closed rows. The
    // flag is captured by reference since Call drops return values, and it stays false when the
    // call throws.
    const Ending generate = Call([&] { generated = GenerateOOXMLDocument(); });
    // A closed document gives the same error as generating with none open, which the other test
    // checks. There is no package to read, so the row ends here.
    if (c.after == After::kClosed) {
      EXPECT_EQ(generate, Ending::kHostError) << Describe(c) << ": the document is still open";
      continue;
    }
    // An assertion, not an expectation: the lines below read the package from disk, which makes
    // sense only once generating has returned and reported true.
    ASSERT_EQ(generate, Ending::kReturned) << Describe(c) << ": the document was closed";
    ASSERT_TRUE(generated) << Describe(c);
    const std::string bytes = ReadFileBytes(path);
    // An empty string means no fault was found; otherwise the text appears in the failure message.
    // The test goes on either way, so the package is kept below even when it fails this check.
    EXPECT_EQ(PackageFault(bytes), "") << Describe(c);
    WriteFileBytes(OutputPath(name), bytes);
  }
  // A loop over an empty table would pass without testing anything. Every row that does not end
  // the test is counted, so this fails if the table shrinks to 30 rows or fewer.
  EXPECT_GT(ran, 30);
}

// With no document open, a call that would add or store something throws;
// one that only closes what is open finds nothing and returns.
TEST(BadInput, EveryCallWithoutADocument) {
  // The records are built here and captured by reference, so they must stay in scope until the
  // loop below has run. They avoid the faults that the other test expects to throw, so that a
  // throw can be put down to there being no document.
  const Outcome R = Outcome::kReturns, E = Outcome::kHostError, X = Outcome::kEither;
  _SECTIONFORMAT section = Page();
  _PARAGRAPHFORMAT paragraph = Plain();
  _CHARFORMAT text = Text();
  _PAGECOLORFORMAT color{0, 65536};
  _HYPERLINKFORMAT link{u"https://example.com/", 0};
  auto info = Zeroed<_DOCPROPS>();
  auto table = Zeroed<_TABLEFORMAT>();
  auto row = Zeroed<_TABLEROWFORMAT>();
  auto picture = Zeroed<_PICTUREFORMAT>();
  // A null paragraph format throws even with a document open, so it is set here to keep that
  // reason out of the picture row.
  picture.paragraphFormat = &paragraph;
  auto irregular = Zeroed<_IRREGULARPICTUREFORMAT>();
  // One band to match bandCount, so the count and the array agree.
  _RECT band{0, 0, 100, 100};
  irregular.bandCount = 1;
  irregular.bands = &band;
  unsigned char bytes[4] = {1, 2, 3, 4};
  auto box = Zeroed<_BOX>();
  auto line = Zeroed<_RuleLine>();
  auto range = Zeroed<_RANGE>();
  range.kind = 58;
  // The loop reads only the call, the lambda and the outcome. No section is added and no setup
  // runs for these rows, and the input is left empty because the call's name is enough to tell
  // them apart.
  const std::vector<Case> cases = {
      {"GenerateOOXMLDocument", "", [] { GenerateOOXMLDocument(); }, E, After::kClosed},
      {"AddSection", "", [&] { AddSection(&section); }, E, After::kClosed},
      {"SetEndSection", "", [] { SetEndSection(); }, R, After::kClosed},
      {"SetPageColor", "", [&] { SetPageColor(&color); }, E, After::kClosed},
      {"AddHeader", "", [] { AddHeader(LE_WHEREVISIBLE_DEFAULT); }, E, After::kClosed},
      {"ExitHeader", "", [] { ExitHeader(); }, R, After::kClosed},
      {"AddFooter", "", [] { AddFooter(LE_WHEREVISIBLE_DEFAULT); }, E, After::kClosed},
      {"ExitFooter", "", [] { ExitFooter(); }, R, After::kClosed},
      {"SetHeaderEvenOdd", "", [] { SetHeaderEvenOdd(true); }, E, After::kClosed},
      {"AddParagraph", "", [&] { AddParagraph(&paragraph); }, E, After::kClosed},
      {"ExitParagraph", "", [] { ExitParagraph(); }, R, After::kClosed},
      {"SetNewLine", "", [] { SetNewLine(); }, R, After::kClosed},
      {"AddTextRun", "",
       [&] { AddTextRun(u"x", &text, &paragraph, 0, _LS_OBJID{}, false); }, E, After::kClosed},
      {"AddFieldCode", "", [&] { AddFieldCode(LE_FIELDCODE_PAGE, &text); }, E, After::kClosed},
      {"AddHyperLink", "", [&] { AddHyperLink(&link); }, E, After::kClosed},
      {"AddBookmark", "", [] { AddBookmark(u"b"); }, E, After::kClosed},
      {"AddParaStyle", "", [&] { AddParaStyle(&paragraph, 1, u"S", true, false); }, E,
       After::kClosed},
      {"AddCharStyle", "", [&] { AddCharStyle(&text, 1, u"S", false); }, E, After::kClosed},
      {"AddDocInfo", "", [&] { AddDocInfo(&info); }, E, After::kClosed},
      {"AddTable", "", [&] { AddTable(&table); }, X, After::kClosed},
      {"AddTableRow", "", [&] { AddTableRow(&row); }, X, After::kClosed},
      {"ExitCell", "", [] { ExitCell(); }, R, After::kClosed},
      {"ExitTable", "", [] { ExitTable(0); }, R, After::kClosed},
      {"AddPicture", "", [&] { AddPicture(&picture); }, E, After::kClosed},
      {"AddIrregularPicture", "", [&] { AddIrregularPicture(&irregular); }, E,
       After::kClosed},
      {"AddPictureStream", "", [&] { AddPictureStream(bytes, 4, IMF_FORMAT_PNG); }, E,
       After::kClosed},
      {"AddTextBox", "", [&] { AddTextBox(&box); }, E, After::kClosed},
      {"AddTextBoxFinished", "", [] { AddTextBoxFinished(); }, R, After::kClosed},
      {"AddRuleLine", "", [&] { AddRuleLine(&line); }, E, After::kClosed},
      {"AddFormObjectBegin", "", [&] { AddFormObjectBegin(&range); }, X,
       After::kClosed},
      {"AddFormObjectEnd", "", [] { AddFormObjectEnd(); }, R, After::kClosed},
  };
  for (const Case& c : cases) {
    const Ending ending = Call(c.run);
    // The kEither rows, AddTable, AddTableRow and AddFormObjectBegin, may return or throw here,
    // but are still held to the check below.
    EXPECT_TRUE(Matches(c.outcome, ending)) << c.call << ": " << Name(ending);
    // Checked after every row, so a call that quietly starts a document is caught under its own
    // name and not through odd results in later rows.
    EXPECT_EQ(Call([] { GenerateOOXMLDocument(); }), Ending::kHostError) << c.call << " opened a document";
  }
  // Destinations that cannot be opened: false, and the packageless document
  // fails when generated.
  for (const char16_t* path : {static_cast<const char16_t*>(nullptr), u""}) {
    // Run for a null path and then an empty one. Failure is reported by the return value; the call
    // is not wrapped in Call, so an exception here would end the test.
    EXPECT_FALSE(CreateOOXMLDocument(path));
    EXPECT_EQ(Call([] { GenerateOOXMLDocument(); }), Ending::kHostError);
  }
}

}  // namespace
