// The insertion stack as a host meets it: the same call sequences in every
// kind of container, closing calls that take only their own kind, a
// picture that never gets its bytes, content before the first section, the
// blank lines after floating objects, hyperlinks whose text lands in
// another part, and the reason OOXMLLastError gives for a failure.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "docx.h"
#include "frame_support.h"
#include "host_records.h"
#include "table_records.h"
#include "test_images.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

using frame_test::TextParagraph;

void Text(const char16_t* text) { text_test::Run(text, text_test::CharFormat()); }

void Stream() {
  static std::string png = PngImage(4, 2);
  AddPictureStream(reinterpret_cast<unsigned char*>(png.data()), static_cast<uint32_t>(png.size()),
                   IMF_FORMAT_PNG);
}

void InlinePictureWithoutBytes() {
  static _PARAGRAPHFORMAT paragraph{};
  _PICTUREFORMAT picture{};
  picture.width = picture.height = 720;
  picture.paragraphFormat = &paragraph;
  AddPicture(&picture);
}

void FloatingPicture() {
  static _RECT band{0, 0, 720, 720};
  _IRREGULARPICTUREFORMAT picture{};
  picture.horizontalFrom = picture.verticalFrom = 1;
  picture.bounds = band;
  picture.bandCount = 1;
  picture.bands = &band;
  picture.polygonDivisorX = picture.polygonDivisorY = 15;
  picture.polygonFactorX = picture.polygonFactorY = 1;
  AddIrregularPicture(&picture);
  Stream();
}

void OpenCell() {
  static const int32_t widths[] = {4000};
  static _TABLECELLFORMAT cell = [] {
    _TABLECELLFORMAT format{};
    format.width = format.verticalAlign = format.textDirection = -1;
    format.shadingColor = 0xFF000000u;
    return format;
  }();
  _TABLEFORMAT table{};
  table.columnCount = 1;
  table.columnWidths = widths;
  table.justification = -1;
  AddTable(&table);
  _TABLEROWFORMAT row{0, -1, 1, &cell};
  AddTableRow(&row);
}

// A container the same sequences run in: how the host opens and closes it,
// the part its content goes to and the XPath of that content.
struct Container {
  const char* name;
  std::function<void()> open, close;
  const char* part;
  const char* content;
};

const std::vector<Container>& Containers() {
  static const std::vector<Container> containers = {
      {"section", [] {}, [] {}, "word/document.xml", "/w:document/w:body"},
      {"header", [] { AddHeader(LE_WHEREVISIBLE_DEFAULT); }, [] { ExitHeader(); },
       "word/headerhId0.xml", "/w:hdr"},
      {"footer", [] { AddFooter(LE_WHEREVISIBLE_DEFAULT); }, [] { ExitFooter(); },
       "word/footerfId0.xml", "/w:ftr"},
      {"table cell", OpenCell, [] {
         ExitCell();
         ExitTable(0);
       },
       "word/document.xml", "/w:document/w:body/w:tbl/w:tr/w:tc"},
      {"text box", [] {
         const _BOX box = frame_test::PlainBox();
         AddTextBox(const_cast<_BOX*>(&box));
       },
       [] { AddTextBoxFinished(); }, "word/document.xml", "//w:txbxContent"},
  };
  return containers;
}

struct Sequence {
  const char* what;
  std::function<void()> calls;
  // The container's paragraphs afterwards, their texts joined by "|".
  std::string paragraphs;
  int tables;
};

// The texts of the paragraphs directly in `content`, joined by "|".
std::string Paragraphs(const XmlPart& xml, const std::string& content) {
  std::string out;
  const std::string paragraphs = content + "/w:p[not(w:pPr/w:sectPr)]";
  for (int i = 1; i <= xml.Count(paragraphs); ++i) {
    if (i > 1) out += "|";
    const std::string texts = frame_test::Nth(paragraphs, i) + "/w:r/w:t";
    for (int t = 1; t <= xml.Count(texts); ++t) out += xml.Value(frame_test::Nth(texts, t));
  }
  return out;
}

TEST(InsertionStack, SameSequencesInEveryContainer) {
  const std::vector<Sequence> sequences = {
      {"closing calls of other kinds leave a paragraph open",
       [] {
         AddParagraph(nullptr);
         Text(u"a");
         ExitCell();
         ExitTable(0);
         AddTextBoxFinished();
         AddPictureStream(nullptr, 0, IMF_FORMAT_PNG);
         Text(u"b");
         ExitParagraph();
         TextParagraph(u"c");
       },
       "ab|c", 0},
      {"a table dropped under a paragraph takes only its own calls",
       [] {
         AddParagraph(nullptr);
         Text(u"a");
         OpenCell();       // dropped: a paragraph is on top
         Text(u"lost");     // in the dropped cell
         ExitParagraph();  // the dropped cell is on top: nothing closes
         ExitCell();
         ExitTable(0);
         Text(u"b");
         ExitParagraph();
       },
       "ab", 0},
      {"a table and the paragraphs around it",
       [] {
         TextParagraph(u"a");
         OneCellTable(2000, 0, 0, [] { TextParagraph(u"in"); });
         TextParagraph(u"b");
       },
       "a|b", 1},
      {"a picture that never gets its bytes is given up",
       [] {
         TextParagraph(u"a");
         InlinePictureWithoutBytes();
         TextParagraph(u"b");
         TextParagraph(u"c");
       },
       "a|b|c", 0},
      {"a blank paragraph after a floating picture is kept",
       [] {
         text_test::Paragraph(FloatingPicture);
         TextParagraph(u"a");
       },
       "|a", 0},
  };
  int written = 0;
  for (const Container& container : Containers()) {
    for (const Sequence& sequence : sequences) {
      const std::string name = "insertion_stack_" + std::to_string(++written) + ".docx";
      const Docx docx = WriteDocument(name, [&] {
        text_test::Section();
        container.open();
        sequence.calls();
        container.close();
      });
      const XmlPart xml = docx.Xml(container.part);
      const std::string where = std::string(sequence.what) + " (" + container.name + ")";
      EXPECT_EQ(Paragraphs(xml, container.content), sequence.paragraphs) << where;
      EXPECT_EQ(xml.Count(std::string(container.content) + "/w:tbl"), sequence.tables) << where;
      EXPECT_EQ(xml.Count("//w:t[.='lost']"), 0) << where;
      EXPECT_EQ(xml.Count("//w:drawing/wp:inline"), 0) << where;
      EXPECT_FALSE(docx.Has("word/media/image2.png")) << where;
    }
  }
}

// The seven calls a random host found: footnote paragraphs with drop caps
// and no section, the second paragraph merging the first away while it
// was still open.
TEST(InsertionStack, FootnoteParagraphsWithDropCapsAndNoSection) {
  const Docx docx = WriteDocument("insertion_stack_footnote_drop_caps.docx", [] {
    const _LS_OBJID note{48269, 16982, 2994869875u};
    _CHARFORMAT letter = text_test::CharFormat(u"Times New Roman");
    letter.mask = 1;
    letter.fontSize = 2000;
    AddTextRun(u"D", &letter, nullptr, 0, note, false);
    _PARAGRAPHFORMAT first{};
    first.mask = 117;
    first.dropCapLines = 2;
    first.dropCapDistance = 252;
    first.dropCapFontSize = 6069;
    first.extraMask = 1;
    first.footnoteId = note;
    AddParagraph(&first);
    _CHARFORMAT field = text_test::CharFormat(u"SimSun");
    field.mask = 1;
    field.fontSize = 2000;
    AddFieldCode(static_cast<_LE_FIELDCODE>(5), &field);
    _PARAGRAPHFORMAT second = first;
    second.mask = 824;
    second.dropCapDistance = 223;
    second.dropCapFontSize = 2917;
    second.extraMask = 5;
    AddParagraph(&second);
    ExitParagraph();
    ExitParagraph();
  });
  const XmlPart footnotes = docx.Xml("word/footnotes.xml");
  EXPECT_EQ(footnotes.Count("//w:footnote[@w:id='1']/w:p"), 2);
  EXPECT_EQ(footnotes.Count("//w:footnote[@w:id='1']/w:p[1]//w:instrText"), 1);
}

TEST(InsertionStack, ContentBeforeTheFirstSectionGoesIntoADefaultSection) {
  const Docx docx = WriteDocument("insertion_stack_before_section.docx", [] {
    TextParagraph(u"before");
    OneCellTable(2000, 0, 0, [] { TextParagraph(u"cell"); });
    text_test::Section();
    TextParagraph(u"after");
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(Paragraphs(document, "/w:document/w:body"), "before|after");
  EXPECT_EQ(document.Value("//w:tc/w:p"), "cell");
  // Two sections: the default one ends after the table.
  EXPECT_EQ(document.Count("//w:body/w:p/w:pPr/w:sectPr"), 2);
  EXPECT_EQ(document.Count("//w:body/w:tbl/following-sibling::w:p[1]/w:pPr/w:sectPr"), 1);
}

// The host's blank lines after a text box and after a rule line stay
// paragraphs of the body; the anchors join the first of them.
TEST(InsertionStack, BlankParagraphsAfterFloatingObjectsAreKept) {
  struct Case {
    const char* name;
    std::function<void()> floating;
  };
  const std::vector<Case> cases = {
      {"text_box", [] { frame_test::TextBox(frame_test::PlainBox(), [] { TextParagraph(u"box"); }); }},
      {"rule_line", [] {
         _RuleLine line = frame_test::PlainLine();
         line.length = 1440;
         AddRuleLine(&line);
       }},
  };
  for (const Case& c : cases) {
    const Docx docx = WriteDocument(std::string("insertion_stack_blank_after_") + c.name + ".docx", [&] {
      text_test::Section();
      c.floating();
      text_test::Paragraph([] {});
      text_test::Paragraph([] {});
      TextParagraph(u"text");
    });
    const XmlPart document = docx.Xml("word/document.xml");
    EXPECT_EQ(document.Count("/w:document/w:body/w:p[not(w:pPr/w:sectPr)]"), 3) << c.name;
    EXPECT_EQ(document.Count("/w:document/w:body/w:p[1]/w:r/w:pict"), 1) << c.name;
    EXPECT_EQ(document.Value("/w:document/w:body/w:p[3]"), "text") << c.name;
  }
}

// Every r:id of a hyperlink in a part names a hyperlink relationship of
// that part, with the link's target.
void ExpectLinksResolve(const Docx& docx, const std::string& part, int links) {
  const std::string slash = part.substr(0, part.rfind('/') + 1);
  const std::string rels = slash + "_rels/" + part.substr(slash.size()) + ".rels";
  const XmlPart xml = docx.Xml(part);
  ASSERT_EQ(xml.Count("//w:hyperlink"), links) << part;
  if (links == 0) return;
  const XmlPart relationships = docx.Xml(rels);
  for (int i = 1; i <= links; ++i) {
    const std::string id = xml.Value(frame_test::Nth("//w:hyperlink", i) + "/@r:id");
    EXPECT_EQ(relationships.Value("//rel:Relationship[@Id='" + id + "']/@Target"), "https://example.com/")
        << part << " " << id;
  }
}

TEST(InsertionStack, HyperlinksResolveInThePartTheirRunLandsIn) {
  static constexpr _LS_OBJID kNote{0, 0, 7};
  const auto link = [](uint32_t location) {
    _HYPERLINKFORMAT format{u"https://example.com/", location};
    AddHyperLink(&format);
  };
  const auto linked = [](const char16_t* text) {
    _CHARFORMAT format = text_test::CharFormat();
    AddTextRun(text, &format, nullptr, -1, _LS_OBJID{}, true);
  };
  const auto footnoteParagraph = [&](const std::function<void()>& runs) {
    _PARAGRAPHFORMAT format{};
    format.footnoteId = kNote;
    AddParagraph(&format);
    runs();
    ExitParagraph();
  };
  const Docx docx = WriteDocument("insertion_stack_hyperlinks.docx", [&] {
    text_test::Section();
    // The footnote's mark, so that its paragraphs have a footnote to join.
    text_test::Paragraph([] {
      _CHARFORMAT format = text_test::CharFormat();
      AddTextRun(u"1", &format, nullptr, -1, kNote, false);
    });
    link(0);  // the body's
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    text_test::Paragraph([&] { linked(u"body link in a header"); });
    // A text box opened in a header's cell is anchored in the body.
    ooxml_test::OneCellTable(2000, 0, 0, [&] {
      frame_test::TextBox(frame_test::PlainBox(), [&] {
        text_test::Paragraph([&] { linked(u"body link in a text box from a header cell"); });
      });
    });
    ExitHeader();
    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    text_test::Paragraph([&] { linked(u"body link in a footer"); });
    ExitFooter();
    footnoteParagraph([&] {
      linked(u"body link in a footnote");
      linked(u"and again");
      // So is one opened in a footnote.
      frame_test::TextBox(frame_test::PlainBox(), [&] {
        text_test::Paragraph([&] { linked(u"body link in a text box from a footnote"); });
      });
    });
    link(1);  // the header's
    text_test::Paragraph([&] { linked(u"header link in the body"); });
    link(2);  // the footer's
    AddHeader(LE_WHEREVISIBLE_FIRST);
    text_test::Paragraph([&] { linked(u"footer link in a second header"); });
    ExitHeader();
    footnoteParagraph([&] { link(0); });  // registered with the footnotes
    text_test::Paragraph([&] { linked(u"footnote link in the body"); });
  });
  ExpectLinksResolve(docx, "word/document.xml", 4);
  ExpectLinksResolve(docx, "word/headerhId0.xml", 1);
  ExpectLinksResolve(docx, "word/headerhId1.xml", 1);
  ExpectLinksResolve(docx, "word/footerfId0.xml", 1);
  ExpectLinksResolve(docx, "word/footnotes.xml", 2);
  // Both runs in the footnote share the footnotes' one registration.
  const XmlPart footnotes = docx.Xml("word/footnotes.xml");
  EXPECT_EQ(footnotes.Value("(//w:hyperlink)[1]/@r:id"), footnotes.Value("(//w:hyperlink)[2]/@r:id"));
}

TEST(InsertionStack, LastErrorGivesTheReason) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string reason;  // empty: the call succeeds
  };
  const std::vector<Case> cases = {
      {"no document", [] { AddParagraph(nullptr); }, "AddParagraph: no document is open"},
      {"a null record", [] { AddSection(nullptr); }, "AddSection: a section needs its format"},
      {"a run without its format",
       [] { AddTextRun(u"x", nullptr, nullptr, 0, _LS_OBJID{}, false); },
       "AddTextRun: a text run needs a character format"},
      {"a header before any section", [] { AddHeader(LE_WHEREVISIBLE_DEFAULT); },
       "AddHeader: a header or footer needs a section (AddSection first)"},
      {"a style call", [] { AddCharStyle(nullptr, 1, u"S", false); },
       "AddCharStyle: a character style needs a character format"},
      {"a call that succeeds", [] { SetEndSection(); }, ""},
  };
  for (const Case& c : cases) {
    const bool opened = std::string(c.what) != "no document";
    if (opened) {
      ASSERT_TRUE(CreateOOXMLDocument(U16(OutputPath("insertion_stack_last_error.docx")).c_str()));
    }
    EXPECT_EQ(ThrowsZanErr(c.call), !c.reason.empty()) << c.what;
    EXPECT_EQ(std::string(OOXMLLastError()), c.reason) << c.what;
    // The next call that succeeds clears it.
    ThrowsZanErr([] { ExitParagraph(); });
    EXPECT_EQ(std::string(OOXMLLastError()), "") << c.what;
    if (opened) ThrowsZanErr([] { GenerateOOXMLDocument(); });
  }
}

}  // namespace
