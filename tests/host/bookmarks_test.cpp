// Links inside the document as a host sends them: bookmarks placed at the
// insertion point of the body, a cell, a text box, a header or a footnote,
// named by Word's rules, and "#name" links that lead to them without a
// relationship, whether the link comes first or the bookmark.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "docx.h"
#include "placement_conformance.h"
#include "test_images.h"
#include "frame_support.h"
#include "host_records.h"
#include "paragraph_support.h"
#include "table_records.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

void Link(const char16_t* url, uint32_t location = 0) {
  _HYPERLINKFORMAT link{url, location};
  AddHyperLink(&link);
}
void Link(const std::u16string& url) { Link(url.c_str()); }

void LinkRun(const char16_t* text, bool inHyperlink = true) {
  _CHARFORMAT format = CharFormat();
  AddTextRun(text, &format, nullptr, -1, _LS_OBJID{}, inHyperlink);
}

void TextRun(const char16_t* text) { Run(text, CharFormat()); }

// The body paragraph holding `text`, and the footnote with the id 1.
void FootnoteMark() {
  _CHARFORMAT format = CharFormat();
  AddTextRun(u"1", &format, nullptr, -1, _LS_OBJID{1, 0, 0}, false);
}
void FootnoteParagraph(const std::function<void()>& runs) {
  _PARAGRAPHFORMAT format = paragraph_test::Format();
  format.footnoteId = _LS_OBJID{1, 0, 0};
  Paragraph(runs, &format);
}

// The package's items, for the conformance rules of its bookmarks.
std::map<std::string, std::string> Items(const Docx& docx) {
  std::map<std::string, std::string> items;
  for (const std::string& name : docx.Names()) items[name] = docx.Raw(name);
  return items;
}

// What is wrong with the package's internal links: a "w:anchor" that names
// no bookmark of any part, a bookmark id given twice in the package, a
// "w:bookmarkEnd" without its start before it in the same part, and a
// hyperlink relationship made for an internal link; with the calls, also a
// bookmark the host gave that the package lacks. Empty when sound.
std::vector<std::string> InternalLinkProblems(const Docx& docx, const BookmarkCalls* calls = nullptr) {
  return BookmarkFaults(Items(docx), calls);
}

// The written names of the bookmarks of a part, in document order.
std::vector<std::string> BookmarkNames(const XmlPart& xml) {
  std::vector<std::string> names;
  for (int i = 1; i <= xml.Count("//w:bookmarkStart"); ++i)
    names.push_back(xml.Value("(//w:bookmarkStart)[" + std::to_string(i) + "]/@w:name"));
  return names;
}
std::vector<std::string> Anchors(const XmlPart& xml) {
  std::vector<std::string> anchors;
  for (int i = 1; i <= xml.Count("//w:hyperlink"); ++i)
    anchors.push_back(xml.Value("(//w:hyperlink)[" + std::to_string(i) + "]/@w:anchor"));
  return anchors;
}

int HyperlinkRelationships(const Docx& docx, const std::string& rels) {
  if (!docx.Has(rels)) return 0;
  return docx.Xml(rels).Count("//rel:Relationship[contains(@Type, 'hyperlink')]");
}

// ---- The check of the links, shown to fail ----------------------------------

// The package is not kept: the conformance checker warns about it too.
TEST(InternalLinkCheck, FindsALinkToNoBookmark) {
  const std::string path = TempPath("bookmarks_dangling.docx");
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  Section();
  AddBookmark(u"Here");
  Paragraph([] {
    Link(u"#Here");
    LinkRun(u"found");
    Link(u"#Nowhere at all");
    LinkRun(u"lost");
  });
  ASSERT_TRUE(GenerateOOXMLDocument());
  const Docx docx = Docx::Read(path);
  EXPECT_EQ(InternalLinkProblems(docx),
            std::vector<std::string>{"word/document.xml: w:anchor Nowhere_at_all names no bookmark"});
}

// ---- Links and their bookmarks ----------------------------------------------

struct LinkCase {
  const char* name;
  std::function<void()> calls;
  std::vector<std::string> bookmarks;  // written names in the main document, in order
  std::map<std::string, std::vector<std::string>> anchors;  // of every w:hyperlink of a part, in order
};

TEST(InternalLinks, LeadToTheirBookmarkWhicheverComesFirst) {
  const std::vector<LinkCase> cases = {
      {"link_first",
       [] {
         Paragraph([] { Link(u"#Results"); LinkRun(u"see the results"); });
         Paragraph([] { AddBookmark(u"Results"); TextRun(u"Results"); });
       },
       {"Results"}, {{"word/document.xml", {"Results"}}}},
      {"bookmark_first",
       [] {
         Paragraph([] { AddBookmark(u"Results"); TextRun(u"Results"); });
         Paragraph([] { Link(u"#Results"); LinkRun(u"see the results"); });
       },
       {"Results"}, {{"word/document.xml", {"Results"}}}},
      // The link names the host's name; it leads to the name written.
      {"cleaned_name_both_ways",
       [] {
         Paragraph([] { Link(u"#2. Results & costs"); LinkRun(u"before"); });
         Paragraph([] { AddBookmark(u"2. Results & costs"); TextRun(u"Results"); });
         Paragraph([] { Link(u"#2. Results & costs"); LinkRun(u"after"); });
       },
       {"bm_2__Results___costs"},
       {{"word/document.xml", {"bm_2__Results___costs", "bm_2__Results___costs"}}}},
      // Two bookmarks whose names clash: each link finds its own.
      {"clashing_names",
       [] {
         Paragraph([] { Link(u"#Part B"); LinkRun(u"to B"); });
         Paragraph([] { AddBookmark(u"Part_B"); TextRun(u"first"); });
         Paragraph([] { AddBookmark(u"Part B"); TextRun(u"second"); });
         Paragraph([] { Link(u"#Part_B"); LinkRun(u"to the first"); });
       },
       {"Part_B", "Part_B_2"}, {{"word/document.xml", {"Part_B_2", "Part_B"}}}},
      // The same name twice: links go to the first.
      {"same_name_twice",
       [] {
         Paragraph([] { AddBookmark(u"Top"); TextRun(u"one"); });
         Paragraph([] { AddBookmark(u"Top"); TextRun(u"two"); });
         Paragraph([] { Link(u"#Top"); LinkRun(u"up"); });
       },
       {"Top", "Top_2"}, {{"word/document.xml", {"Top"}}}},
      // A link of a header, and one sent while a footnote is open.
      {"header_and_footnote",
       [] {
         AddHeader(LE_WHEREVISIBLE_DEFAULT);
         Paragraph([] { Link(u"#Start", 1); LinkRun(u"to the start"); });
         ExitHeader();
         Paragraph([] { AddBookmark(u"Start"); TextRun(u"Start"); FootnoteMark(); });
         FootnoteParagraph([] { Link(u"#Start"); LinkRun(u"1 back to the start"); });
       },
       {"Start"}, {{"word/headerhId0.xml", {"Start"}}, {"word/footnotes.xml", {"Start"}}}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Docx docx = WriteDocument(std::string("bookmarks_links_") + c.name + ".docx", [&] {
      Section();
      c.calls();
    });
    const XmlPart document = docx.Xml("word/document.xml");
    EXPECT_EQ(BookmarkNames(document), c.bookmarks);
    for (const auto& [part, anchors] : c.anchors) EXPECT_EQ(Anchors(docx.Xml(part)), anchors) << part;
    EXPECT_EQ(InternalLinkProblems(docx), std::vector<std::string>{});
    // No relationship in any part.
    for (const char* rels : {"word/_rels/document.xml.rels", "word/_rels/headerhId0.xml.rels",
                             "word/_rels/footnotes.xml.rels"})
      EXPECT_EQ(HyperlinkRelationships(docx, rels), 0) << rels;
  }
}

TEST(InternalLinks, RunsOfTheLinkHaveAnAnchorAndNoRelationship) {
  const Docx docx = WriteDocument("bookmarks_link_runs.docx", [] {
    Section();
    Paragraph([] {
      AddBookmark(u"Top");
      Link(u"#Top");
      LinkRun(u"back ");
      LinkRun(u"up");
      LinkRun(u" plain", false);
      Link(u"https://example.com/#Top");  // not a link inside the document
      LinkRun(u"out");
    });
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Flat("//w:hyperlink"),
            (std::vector<std::string>{"w:hyperlink{w:anchor=Top}/(w:r/(w:t{xml:space=preserve}=\"back \"))",
                                      "w:hyperlink{w:anchor=Top}/(w:r/(w:t{xml:space=preserve}=\"up\"))",
                                      "w:hyperlink{r:id=dhId1}/(w:r/(w:t{xml:space=preserve}=\"out\"))"}));
  EXPECT_EQ(HyperlinkRelationships(docx, "word/_rels/document.xml.rels"), 1);
}

TEST(InternalLinks, ToNothingWriteTheRunsWithoutALink) {
  const std::vector<std::u16string> nowhere = {u"#", std::u16string(u"#") + char16_t(0x01) + char16_t(0xFFFF)};
  for (const std::u16string& url : nowhere) {
    const Docx docx = WriteDocument("bookmarks_link_nowhere.docx", [&] {
      Section();
      Link(u"https://example.com/");
      Paragraph([&] {
        LinkRun(u"out ");
        Link(url);  // ends the link before it too
        LinkRun(u"plain");
      });
    });
    const XmlPart document = docx.Xml("word/document.xml");
    EXPECT_EQ(document.Count("//w:hyperlink"), 1);
    EXPECT_EQ(document.FlatOne(BodyParagraph(1) + "/w:r"), "w:r/(w:t{xml:space=preserve}=\"plain\")");
    EXPECT_EQ(HyperlinkRelationships(docx, "word/_rels/document.xml.rels"), 1);
  }
}

// ---- Names -----------------------------------------------------------------------

TEST(BookmarkNames, FollowWordsRules) {
  struct NameCase {
    std::u16string host;
    std::string written;
  };
  const std::string forty(40, 'x');
  const std::vector<NameCase> cases = {
      {u"Intro", "Intro"},
      {u"Chapter 1: Start", "Chapter_1__Start"},
      {u"1 Scope", "bm_1_Scope"},
      {u"_Toc123", "bm__Toc123"},
      {u"\u00dcberblick", "bm__berblick"},             // one character, one "_"
      {u"Smile \U0001F600", "Smile__"},                 // a surrogate pair is one character
      {U16(forty + "yyyy"), forty},                     // cut to 40
      {u"Intro", "Intro_2"},                            // taken
      {u"INTRO", "INTRO_3"},                            // taken whatever the case
      {u"Chapter_1__Start", "Chapter_1__Start_2"},      // another's written name
      {U16(forty), std::string(38, 'x') + "_2"},        // the number fits within 40
      {U16(forty + "z"), std::string(38, 'x') + "_3"},
      {u"Intro_2", "Intro_2_2"},
  };
  const Docx docx = WriteDocument("bookmarks_names.docx", [&] {
    Section();
    Paragraph([&] {
      for (const NameCase& c : cases) AddBookmark(c.host.c_str());
      TextRun(u"Names");
    });
    // A link to each host name: to the first bookmark of that name.
    Paragraph([&] {
      for (const NameCase& c : cases) {
        Link(u"#" + c.host);
        LinkRun(u"link ");
      }
    });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  std::vector<std::string> written;
  std::map<std::u16string, std::string> firstOfHostName;
  for (const NameCase& c : cases) {
    written.push_back(c.written);
    firstOfHostName.try_emplace(c.host, c.written);
  }
  EXPECT_EQ(BookmarkNames(document), written);
  std::vector<std::string> anchors;
  for (const NameCase& c : cases) anchors.push_back(firstOfHostName[c.host]);
  EXPECT_EQ(Anchors(document), anchors);
  // Ids 0, 1, ... in the order of the calls.
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(document.Value("(//w:bookmarkStart)[" + std::to_string(i + 1) + "]/@w:id"), std::to_string(i));
  EXPECT_EQ(InternalLinkProblems(docx), std::vector<std::string>{});
}

// ---- Where bookmarks go ------------------------------------------------------------

struct PlaceCase {
  const char* name;
  std::function<void()> calls;
  const char* part;
  const char* paragraph;  // XPath of the paragraph that holds the bookmark "B"
  std::string expected;   // that paragraph's children, as a list of names and texts
};

// Opens a table of one column 2000 twips wide, without rows.
void OpenOneColumnTable() {
  const int32_t widths[] = {2000};
  _TABLEFORMAT table{};
  table.columnCount = 1;
  table.columnWidths = widths;
  table.justification = -1;
  AddTable(&table);
}

// A table of one column and two rows, each row's call preceded by its
// function, and `beforeExit` before ExitTable.
void TwoRowTable(const std::function<void()>& beforeFirstRow, const std::function<void()>& beforeSecondRow,
                 const std::function<void()>& beforeExit = [] {}) {
  OpenOneColumnTable();
  for (int32_t r = 0; r < 2; ++r) {
    (r == 0 ? beforeFirstRow : beforeSecondRow)();
    _TABLECELLFORMAT cell{};
    cell.startRow = r;
    cell.width = cell.verticalAlign = cell.textDirection = -1;
    cell.shadingColor = 0xFF000000u;
    _TABLEROWFORMAT row{r, -1, 1, &cell};
    AddTableRow(&row);
    Paragraph([&] { TextRun(r == 0 ? u"row 0" : u"row 1"); });
    ExitCell();
  }
  beforeExit();
  ExitTable(0);
}

// The paragraph's children: "B" for a bookmark start and its end just after
// it (the pair is checked), a run's text for a run.
std::string Children(const XmlPart& xml, const std::string& paragraph) {
  std::string children;
  const int count = xml.Count(paragraph + "/*[not(self::w:pPr)]");
  for (int i = 1; i <= count; ++i) {
    const std::string child = "(" + paragraph + "/*[not(self::w:pPr)])[" + std::to_string(i) + "]";
    std::string item;
    if (xml.Count(child + "/self::w:bookmarkStart")) {
      const std::string id = xml.Value(child + "/@w:id");
      item = xml.Count(child + "/following-sibling::*[1][self::w:bookmarkEnd][@w:id='" + id + "']")
                 ? xml.Value(child + "/@w:name")
                 : "unpaired";
    } else if (xml.Count(child + "/self::w:bookmarkEnd")) {
      continue;
    } else {
      item = xml.Value(child);
      if (item.empty()) item = "(no text)";
    }
    children += (children.empty() ? "" : ", ") + item;
  }
  return children;
}

TEST(Bookmarks, GoWhereTheInsertionPointIs) {
  using frame_test::PlainBox;
  using frame_test::TextBox;
  const std::vector<PlaceCase> cases = {
      {"body_between_runs",
       [] { Paragraph([] { TextRun(u"before"); AddBookmark(u"B"); TextRun(u"after"); }); },
       "word/document.xml", "(//w:body/w:p)[1]", "before, B, after"},
      {"body_at_paragraph_end",
       [] { Paragraph([] { TextRun(u"text"); AddBookmark(u"B"); }); },
       "word/document.xml", "(//w:body/w:p)[1]", "text, B"},
      {"body_no_open_paragraph",
       [] {
         Paragraph([] { TextRun(u"first"); });
         AddBookmark(u"B");
         Paragraph([] { TextRun(u"second"); });
       },
       "word/document.xml", "(//w:body/w:p)[2]", "B, second"},
      // A paragraph that starts in the next column: the bookmark follows
      // the break, with the text.
      {"body_no_open_paragraph_column_break",
       [] {
         AddBookmark(u"B");
         _PARAGRAPHFORMAT format = paragraph_test::Format();
         format.breakKind = 1;
         Paragraph([] { TextRun(u"next column"); }, &format);
       },
       "word/document.xml", "(//w:body/w:p)[1]", "(no text), B, next column"},
      // The next paragraph in reading order is the table's first.
      {"body_before_a_table",
       [] {
         AddBookmark(u"B");
         OneCellTable(2000, 0, 0, [] { Paragraph([] { TextRun(u"cell"); }); });
         Paragraph([] { TextRun(u"after the table"); });
       },
       "word/document.xml", "//w:tc/w:p", "B, cell"},
      // Between the rows of a table: its next cell's paragraph.
      {"table_before_its_rows",
       [] { TwoRowTable([] { AddBookmark(u"B"); }, [] {}); },
       "word/document.xml", "(//w:tc/w:p)[1]", "B, row 0"},
      {"table_between_its_rows",
       [] { TwoRowTable([] {}, [] { AddBookmark(u"B"); }); },
       "word/document.xml", "(//w:tc/w:p)[2]", "B, row 1"},
      // No row follows: the end of the last cell.
      {"table_after_its_rows",
       [] { TwoRowTable([] {}, [] {}, [] { AddBookmark(u"B"); }); },
       "word/document.xml", "(//w:tc/w:p)[2]", "row 1, B"},
      // The paragraph made for a picture takes the bookmark, and stays when
      // the picture's bytes never come.
      {"picture_without_its_bytes",
       [] {
         AddBookmark(u"B");
         _PARAGRAPHFORMAT format = paragraph_test::Format();
         _PICTUREFORMAT picture{};
         picture.width = picture.height = 720;
         picture.paragraphFormat = &format;
         AddPicture(&picture);
         Paragraph([] { TextRun(u"after"); });
       },
       "word/document.xml", "(//w:body/w:p)[1]", "B"},
      {"cell",
       [] { OneCellTable(2000, 0, 0, [] { Paragraph([] { TextRun(u"cell"); AddBookmark(u"B"); }); }); },
       "word/document.xml", "//w:tc/w:p", "cell, B"},
      {"cell_no_open_paragraph",
       [] {
         OneCellTable(2000, 0, 0, [] {
           Paragraph([] { TextRun(u"one"); });
           AddBookmark(u"B");
           Paragraph([] { TextRun(u"two"); });
         });
       },
       "word/document.xml", "(//w:tc/w:p)[2]", "B, two"},
      // Nothing follows in the cell: the end of its last paragraph.
      {"cell_no_paragraph_follows",
       [] {
         OneCellTable(2000, 0, 0, [] {
           Paragraph([] { TextRun(u"last"); });
           AddBookmark(u"B");
         });
         Paragraph([] { TextRun(u"body"); });
       },
       "word/document.xml", "//w:tc/w:p", "last, B"},
      {"text_box",
       [] {
         Paragraph([] { TextRun(u"body"); });
         TextBox(PlainBox(), [] { Paragraph([] { AddBookmark(u"B"); TextRun(u"boxed"); }); });
       },
       "word/document.xml", "//w:txbxContent/w:p", "B, boxed"},
      {"text_box_no_open_paragraph",
       [] {
         Paragraph([] { TextRun(u"body"); });
         TextBox(PlainBox(), [] {
           AddBookmark(u"B");
           Paragraph([] { TextRun(u"boxed"); });
         });
       },
       "word/document.xml", "//w:txbxContent/w:p", "B, boxed"},
      {"header",
       [] {
         AddHeader(LE_WHEREVISIBLE_DEFAULT);
         Paragraph([] { TextRun(u"head"); AddBookmark(u"B"); });
         ExitHeader();
       },
       "word/headerhId0.xml", "//w:hdr/w:p", "head, B"},
      {"footer_no_open_paragraph",
       [] {
         AddFooter(LE_WHEREVISIBLE_DEFAULT);
         AddBookmark(u"B");
         Paragraph([] { TextRun(u"foot"); });
         ExitFooter();
       },
       "word/footerfId0.xml", "//w:ftr/w:p", "B, foot"},
      // A text box anchored in the header leaves its anchor run to the
      // paragraph that follows; the bookmark comes after it, before the
      // paragraph's own text.
      {"header_before_a_text_box",
       [] {
         AddHeader(LE_WHEREVISIBLE_DEFAULT);
         AddBookmark(u"B");
         TextBox(PlainBox(), [] { Paragraph([] { TextRun(u"boxed"); }); });
         Paragraph([] { TextRun(u"head"); });
         ExitHeader();
       },
       "word/headerhId0.xml", "/w:hdr/w:p", "boxed, B, head"},
      {"footnote",
       [] {
         Paragraph([] { TextRun(u"body"); FootnoteMark(); });
         FootnoteParagraph([] { TextRun(u"1 note "); AddBookmark(u"B"); TextRun(u"text"); });
       },
       "word/footnotes.xml", "//w:footnote[@w:id='1']/w:p", " note , B, text"},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Docx docx = WriteDocument(std::string("bookmarks_place_") + c.name + ".docx", [&] {
      Section();
      c.calls();
      // A link to it from the body's end.
      Paragraph([] { Link(u"#B"); LinkRun(u"to B"); });
    });
    const XmlPart xml = docx.Xml(c.part);
    EXPECT_EQ(xml.Count("//w:bookmarkStart"), 1);
    EXPECT_EQ(Children(xml, c.paragraph), c.expected);
    EXPECT_EQ(InternalLinkProblems(docx), std::vector<std::string>{});
  }
}

TEST(Bookmarks, IdsAreUniqueInThePackage) {
  const Docx docx = WriteDocument("bookmarks_ids.docx", [] {
    Section();
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    Paragraph([] { AddBookmark(u"Header"); TextRun(u"head"); });
    ExitHeader();
    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    Paragraph([] { AddBookmark(u"Footer"); TextRun(u"foot"); });
    ExitFooter();
    Paragraph([] { AddBookmark(u"Body"); TextRun(u"body"); FootnoteMark(); });
    FootnoteParagraph([] { AddBookmark(u"Note"); TextRun(u"1 note"); });
    Paragraph([] {
      for (const char16_t* url : {u"#Header", u"#Footer", u"#Body", u"#Note"}) {
        Link(url);
        LinkRun(u"link ");
      }
    });
  });
  const std::map<std::string, std::string> expected = {{"word/headerhId0.xml", "0"},
                                                       {"word/footerfId0.xml", "1"},
                                                       {"word/document.xml", "2"},
                                                       {"word/footnotes.xml", "3"}};
  for (const auto& [part, id] : expected) {
    EXPECT_EQ(docx.Xml(part).Value("//w:bookmarkStart/@w:id"), id) << part;
    EXPECT_EQ(docx.Xml(part).Value("//w:bookmarkEnd/@w:id"), id) << part;
  }
  EXPECT_EQ(InternalLinkProblems(docx), std::vector<std::string>{});
}

TEST(Bookmarks, WithoutANameThereIsNone) {
  const Docx docx = WriteDocument("bookmarks_none.docx", [] {
    Section();
    Paragraph([] {
      AddBookmark(nullptr);
      AddBookmark(u"");
      TextRun(u"text");
    });
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:bookmarkStart | //w:bookmarkEnd"), 0);
}

// Before any section the bookmark waits in the default section, as other
// content does.
TEST(Bookmarks, BeforeAnySectionGoesIntoTheDefaultSection) {
  const Docx docx = WriteDocument("bookmarks_before_a_section.docx", [] {
    AddBookmark(u"Start");
    Paragraph([] { TextRun(u"text"); });
  });
  EXPECT_EQ(Children(docx.Xml("word/document.xml"), "(//w:body/w:p)[1]"), "Start, text");
}

// ---- Bookmarks whose container goes, or gets no paragraph -------------------

void TextParagraph(const char16_t* text) {
  Paragraph([&] { TextRun(text); });
}

void LinkTo(const char16_t* name) {
  Paragraph([&] {
    Link((std::u16string(u"#") + name).c_str());
    LinkRun(u"link");
  });
}

void AnchoredPicture(bool withBytes) {
  _IRREGULARPICTUREFORMAT picture = ooxml_test::FloatingPicture(1);
  _RECT band{0, 0, 1440, 1440};
  picture.bands = &band;
  AddIrregularPicture(&picture);
  if (withBytes) {
    const std::string png = PngImage(2, 2);
    AddPictureStream(reinterpret_cast<const unsigned char*>(png.data()), static_cast<uint32_t>(png.size()),
                     IMF_FORMAT(18));
  }
}

struct LostCase {
  const char* name;
  std::function<void()> calls;  // after AddSection; each gives the bookmark "a"
  const char* part;
  const char* paragraph;  // XPath of the paragraph that must hold it
  std::string expected;   // that paragraph's children (Children)
  std::vector<std::u16string> names = {u"a"};  // given to AddBookmark
};

// Writes the case's document, after a link to "a", checks where the
// bookmark went and that every bookmark and link is sound; returns the part.
XmlPart WriteLostCase(const std::string& prefix, const LostCase& c) {
  const BookmarkCalls calls{c.names, {u"a"}};
  const Docx docx = WriteDocument(prefix + c.name + ".docx", [&] {
    Section();
    TextParagraph(u"start");
    LinkTo(u"a");
    c.calls();
  });
  EXPECT_EQ(Children(docx.Xml(c.part), c.paragraph), c.expected);
  EXPECT_EQ(InternalLinkProblems(docx, &calls), std::vector<std::string>{});
  return docx.Xml(c.part);
}

// A floating picture given while a text box is open takes the box's place
// and destroys it: the bookmarks of the box, pending or placed, go into the
// paragraph that anchored it, after the picture's run ("00", its drawing's
// text). The first case is the four calls that freed
// the box under a pending bookmark and then used it.
TEST(PendingBookmarks, SurviveTheirTextBoxGivingWayToAPicture) {
  using frame_test::PlainBox;
  const std::vector<LostCase> cases = {
      {"four_calls", [] {
         _BOX box = PlainBox();
         AddTextBox(&box);
         AddBookmark(u"a");
         AnchoredPicture(false);
       },
       "word/document.xml", "/w:document/w:body/w:p[3]", "a"},
      {"picture_bytes_sent", [] {
         _BOX box = PlainBox();
         AddTextBox(&box);
         AddBookmark(u"a");
         AnchoredPicture(true);
         AddTextBoxFinished();
       },
       "word/document.xml", "/w:document/w:body/w:p[3]", "00, a"},
      {"paragraph_before_the_bookmark", [] {
         _BOX box = PlainBox();
         AddTextBox(&box);
         Paragraph([] { AddBookmark(u"in"); TextRun(u"boxed"); });
         AddBookmark(u"a");
         AnchoredPicture(true);
         AddTextBoxFinished();
       },
       "word/document.xml", "/w:document/w:body/w:p[3]", "00, in, a", {u"in", u"a"}},
      {"in_a_header", [] {
         AddHeader(LE_WHEREVISIBLE_DEFAULT);
         _BOX box = PlainBox();
         AddTextBox(&box);
         AddBookmark(u"a");
         AnchoredPicture(true);
         AddTextBoxFinished();
         ExitHeader();
       },
       "word/headerhId0.xml", "/w:hdr/w:p[1]", "00, a"},
  };
  for (const LostCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteLostCase("bookmarks_text_box_replaced_", c).Count("//w:txbxContent"), 0);
  }
}

// A bookmark that no paragraph of the host's takes goes into the paragraph
// nearest before it in reading order, or into the one its empty container
// is given; none is lost.
TEST(PendingBookmarks, GoWhereTheirContainerEnds) {
  using frame_test::PlainBox;
  using frame_test::TextBox;
  const std::vector<LostCase> cases = {
      {"empty_text_box", [] { TextBox(PlainBox(), [] { AddBookmark(u"a"); }); },
       "word/document.xml", "//w:txbxContent/w:p", "a"},
      {"text_box_ending_with_a_table", [] {
         TextBox(PlainBox(), [] {
           OneCellTable(2000, 0, 0, [] { Paragraph([] { TextRun(u"cell"); }); });
           AddBookmark(u"a");
         });
       },
       "word/document.xml", "//w:txbxContent//w:tc/w:p", "cell, a"},
      {"empty_header", [] {
         AddHeader(LE_WHEREVISIBLE_DEFAULT);
         AddBookmark(u"a");
         ExitHeader();
       },
       "word/headerhId0.xml", "/w:hdr/w:p", "a"},
      {"footer_after_its_text", [] {
         AddFooter(LE_WHEREVISIBLE_DEFAULT);
         Paragraph([] { TextRun(u"foot"); });
         AddBookmark(u"a");
         ExitFooter();
       },
       "word/footerfId0.xml", "/w:ftr/w:p", "foot, a"},
      {"section_with_no_paragraph", [] {
         _SECTIONFORMAT format = ooxml_test::LetterPage();
         AddSection(&format);
         AddBookmark(u"a");
         AddSection(&format);
       },
       "word/document.xml", "/w:document/w:body/w:p[4]", "a"},
      {"table_with_no_rows", [] {
         Paragraph([] { TextRun(u"before"); });
         OpenOneColumnTable();
         AddBookmark(u"a");
         ExitTable(0);
       },
       "word/document.xml", "/w:document/w:body/w:p[3]", "before, a"},
      {"cell_with_no_paragraph", [] { OneCellTable(2000, 0, 0, [] { AddBookmark(u"a"); }); },
       "word/document.xml", "//w:tc/w:p", "a"},
  };
  for (const LostCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteLostCase("bookmarks_container_ends_", c);
  }
}

// Given just before a table, a bookmark marks the table's first cell
// paragraph, whether the library puts a spacer paragraph before the table
// for its space before or not.
TEST(PendingBookmarks, BeforeATableGoIntoItsFirstCell) {
  for (const int32_t spaceBefore : {0, 240}) {
    SCOPED_TRACE(spaceBefore);
    const Docx docx = WriteDocument("bookmarks_before_a_table_" + std::to_string(spaceBefore) + ".docx", [&] {
      Section();
      Paragraph([] { TextRun(u"before"); });
      AddBookmark(u"a");
      OneCellTable(2000, spaceBefore, 240, [] { Paragraph([] { TextRun(u"cell"); }); });
      Paragraph([] { TextRun(u"after"); });
      LinkTo(u"a");
    });
    const XmlPart xml = docx.Xml("word/document.xml");
    // "before", and the spacer that carries the space before.
    EXPECT_EQ(xml.Count("/w:document/w:body/w:tbl/preceding-sibling::w:p"), spaceBefore > 0 ? 2 : 1);
    EXPECT_EQ(Children(xml, "//w:tc/w:p"), "a, cell");
    const BookmarkCalls calls{{u"a"}, {u"a"}};
    EXPECT_EQ(InternalLinkProblems(docx, &calls), std::vector<std::string>{});
  }
}

TEST(Bookmarks, WithoutADocumentTheCallFails) {
  EXPECT_TRUE(ThrowsZanErr([] { AddBookmark(u"Intro"); }));
}

}  // namespace
