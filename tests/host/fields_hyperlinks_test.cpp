// Page number fields and hyperlinks as a host sends them: the field's three
// runs; each link a relationship of the part that shows it ("dhId", "hhId",
// "fhId", "fnId") with its target kept as a relationship part can hold it;
// runs wrapped one by one; the failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "paragraph_support.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

// The zeroed object id keeps the run from bringing a footnote, which would clear the current link.
// With inHyperlink false the run stays plain even while a link is current.
void LinkRun(const char16_t* text, bool inHyperlink = true) {
  _CHARFORMAT format = CharFormat();
  AddTextRun(text, &format, nullptr, -1, _LS_OBJID{}, inHyperlink);
}

// Makes the link current but writes no text; the runs that follow show it. The tests pass 0 for
// body and footnote text, 1 for a header and 2 for a footer.
void Link(const char16_t* url, uint32_t location = 0) {
  _HYPERLINKFORMAT link{url, location};
  AddHyperLink(&link);
}

// The relationship `id` of the part whose relationships are `rels`.
std::string Relationship(const Docx& docx, const std::string& rels, const std::string& id) {
  return docx.Xml(rels).FlatOne("//rel:Relationship[@Id='" + id + "']");
}

// TargetMode=External matters: without it a consumer would look for the target inside the package.
std::string External(const std::string& id, const std::string& target) {
  return "Relationship{Id=" + id +
         ",Type=http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink,"
         "TargetMode=External,Target=" + target + "}";
}

TEST(Fields, PageNumberIsThreeRuns) {
  const Docx docx = WriteDocument("fields_page.docx", [] {
    Section();
    Paragraph([] {
      text_test::Run(u"Page ", CharFormat());
      // The kinds are plain numbers cast to the enum, up to the largest 32-bit one, to show that
      // the value does not select another field. Each run of a field must repeat the bold format.
      for (uint32_t kind : {0u, 7u, 0xFFFFFFFFu}) {
        _CHARFORMAT format = CharFormat();
        format.mask = 0x2;
        format.fontStyle = 1;  // bold
        AddFieldCode(static_cast<_LE_FIELDCODE>(kind), &format);
      }
    });
  });
  // A field is begin, instruction and end, with no separate mark or stored result, so the number
  // itself is left to the consumer.
  const std::string rPr = "w:rPr/(w:b{w:val=true})";
  const std::string field = "w:r/(" + rPr + ",w:fldChar{w:fldCharType=begin})," +
                            "w:r/(" + rPr + ",w:instrText{xml:space=preserve}=\"PAGE\")," +
                            "w:r/(" + rPr + ",w:fldChar{w:fldCharType=end})";
  // Every kind is a page number.
  EXPECT_EQ(docx.Xml("word/document.xml").FlatOne(BodyParagraph(1)),
            "w:p/(w:r/(w:t{xml:space=preserve}=\"Page \")," + field + "," + field + "," + field + ")");
}

TEST(Fields, NeedAParagraphAndAFormat) {
  const Docx docx = WriteDocument("fields_no_paragraph.docx", [] {
    Section();
    _CHARFORMAT format = CharFormat();
    // The call still returns true: a field out of place is skipped and the document can be
    // generated.
    EXPECT_TRUE(AddFieldCode(LE_FIELDCODE_PAGE, &format));  // dropped: no paragraph
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:fldChar"), 0);

  ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("fields_failed.docx")).c_str()));
  Section();
  // With a paragraph open the field is not simply dropped, so the null format is what makes the
  // call throw.
  AddParagraph(nullptr);
  EXPECT_TRUE(ThrowsZanErr([] { AddFieldCode(LE_FIELDCODE_PAGE, nullptr); }));
  EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
}

TEST(Hyperlinks, RunsJoinTheCurrentLinkOneByOne) {
  const Docx docx = WriteDocument("hyperlinks_body.docx", [] {
    Section();
    // The link stays current from run to run: the first two runs both refer to dhId1, each in a
    // w:hyperlink of its own.
    Link(u"https://example.com/a");
    Paragraph([] {
      LinkRun(u"one ");
      LinkRun(u"two");
      LinkRun(u" plain", false);
    });
    Link(u"https://example.com/a");  // the same target again: a new relationship
    Paragraph([] { LinkRun(u"three"); });
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Flat("//w:hyperlink"),
            (std::vector<std::string>{
                "w:hyperlink{r:id=dhId1}/(w:r/(w:t{xml:space=preserve}=\"one \"))",
                "w:hyperlink{r:id=dhId1}/(w:r/(w:t{xml:space=preserve}=\"two\"))",
                "w:hyperlink{r:id=dhId2}/(w:r/(w:t{xml:space=preserve}=\"three\"))"}));
  for (const char* id : {"dhId1", "dhId2"})
    EXPECT_EQ(Relationship(docx, "word/_rels/document.xml.rels", id),
              External(id, "https://example.com/a"));
}

TEST(Hyperlinks, EachPartHoldsItsOwnLinks) {
  const Docx docx = WriteDocument("hyperlinks_parts.docx", [] {
    Section();
    // Location 1 asks for a header, but none is open, so this link takes dhId1 and leaves hhId1
    // for the next one.
    Link(u"https://example.com/early-header", 1);  // no header yet: the main document's
    Paragraph([] { LinkRun(u"body"); });
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    Link(u"https://example.com/header", 1);
    Paragraph([] { LinkRun(u"header"); });
    ExitHeader();
    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    Paragraph([] { _CHARFORMAT f = CharFormat(); AddFieldCode(LE_FIELDCODE_PAGE, &f); });
    ExitFooter();
    AddFooter(LE_WHEREVISIBLE_EVEN);
    Link(u"https://example.com/footer-1", 2);
    // Replaces footer-1 as the current link before a run could use it. The run below therefore
    // shows fhId2, while fhId1 is still recorded.
    Link(u"https://example.com/footer-2", 2);
    Paragraph([] { LinkRun(u"footer"); });
    ExitFooter();
    Paragraph([] {
      _CHARFORMAT format = CharFormat();
      // The object id makes footnote 1. This must come before the paragraph whose footnoteId is 1,
      // or that text would find no footnote and land in the body.
      AddTextRun(u"1", &format, nullptr, -1, _LS_OBJID{0, 0, 1}, false);
    });
    _PARAGRAPHFORMAT format = paragraph_test::Format();
    format.footnoteId = _LS_OBJID{0, 0, 1};
    AddParagraph(&format);
    // The link has to come while the footnote's paragraph is open. Its location is 0, as for the
    // body, so the open footnote alone turns it into fnId1.
    Link(u"https://example.com/footnote");
    LinkRun(u"1 footnote");
    ExitParagraph();
  });
  struct Expected {
    const char* part;
    const char* rels;
    const char* id;
    const char* target;
  };
  const std::vector<Expected> expected = {
      {"word/document.xml", "word/_rels/document.xml.rels", "dhId1", "https://example.com/early-header"},
      {"word/headerhId0.xml", "word/_rels/headerhId0.xml.rels", "hhId1", "https://example.com/header"},
      {"word/footerfId1.xml", "word/_rels/footerfId1.xml.rels", "fhId2", "https://example.com/footer-2"},
      {"word/footnotes.xml", "word/_rels/footnotes.xml.rels", "fnId1", "https://example.com/footnote"},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(docx.Xml(e.part).Value("//w:hyperlink/@r:id"), e.id) << e.part;
    EXPECT_EQ(Relationship(docx, e.rels, e.id), External(e.id, e.target)) << e.part;
  }
  EXPECT_EQ(Relationship(docx, "word/_rels/footerfId1.xml.rels", "fhId1"),
            External("fhId1", "https://example.com/footer-1"));
  // A footer without links has no relationships of its own.
  EXPECT_FALSE(docx.Has("word/_rels/footerfId0.xml.rels"));
  // Only the early header link belongs here; a higher count would mean that links of the header,
  // footer or footnote leaked into the main document. The type filter passes over its other
  // relationships.
  EXPECT_EQ(docx.Xml("word/_rels/document.xml.rels").Count("//rel:Relationship[contains(@Type, 'hyperlink')]"), 1);
}

TEST(Hyperlinks, TargetsAreKeptAsARelationshipCanHoldThem) {
  struct Case {
    std::u16string url;
    std::string target;  // as a consumer reads the Target attribute
  };
  // Characters a reference cannot hold become percent escapes in upper-case hex, as a space
  // becomes %20. A '%' stays if two hex digits follow, so %20 is not escaped twice. Characters XML
  // cannot hold, such as 0x01 or a lone 0xD800, are dropped, and letters outside ASCII stay.
  // Position counts too: '[' stays in an IPv6 host but is %5B in a query, and the second '#'
  // becomes %23 because the first one starts the fragment.
  const std::vector<Case> cases = {
      {u"https://example.com/?q=\"a\"&b=<c>'d'", "https://example.com/?q=%22a%22&b=%3Cc%3E'd'"},
      {u"file:///C:/My Documents/report 2024.docx", "file:///C:/My%20Documents/report%202024.docx"},
      {U16("https://例え.jp/café?ß=€"), "https://例え.jp/café?ß=€"},
      {std::u16string(u"https://example.com/a") + char16_t(0x01) + u"b" + char16_t(0x1F) +
           char16_t(0xFFFE) + char16_t(0xD800) + u"c",
       "https://example.com/abc"},
      // Attribute values lose tabs and line ends to spaces when read.
      {u"https://example.com/a\tb\nc\rd", "https://example.com/a%09b%0Ac%0Dd"},
      // Not an escape: a percent sign of its own.
      {u"https://example.com/50%-off?x=%zz&y=%4", "https://example.com/50%25-off?x=%25zz&y=%254"},
      {u"https://example.com/a%20b", "https://example.com/a%20b"},
      {u"https://example.com/#one#two", "https://example.com/#one%23two"},
      {u"https://[2001:db8::1]:8080/list?a[]=1", "https://[2001:db8::1]:8080/list?a%5B%5D=1"},
      {u"mailto:someone@example.com?subject=Hello there", "mailto:someone@example.com?subject=Hello%20there"},
      // Without a scheme, a colon in the first segment would start one.
      {u"<w:p a=\"1\">]]>/x:y", "%3Cw%3Ap%20a=%221%22%3E%5D%5D%3E/x:y"},
      {u"1a:b?c:d", "1a%3Ab?c:d"},
      {u"", ""},
      // Each character that no URI or IRI reference holds as it stands.
      {u"https://example.org/a b", "https://example.org/a%20b"},
      {u"https://example.org/a\"b", "https://example.org/a%22b"},
      {u"https://example.org/a<b", "https://example.org/a%3Cb"},
      {u"https://example.org/a>b", "https://example.org/a%3Eb"},
      {u"https://example.org/a\\b", "https://example.org/a%5Cb"},
      {u"https://example.org/a^b", "https://example.org/a%5Eb"},
      {u"https://example.org/a`b", "https://example.org/a%60b"},
      {u"https://example.org/a{b", "https://example.org/a%7Bb"},
      {u"https://example.org/a|b", "https://example.org/a%7Cb"},
      {u"https://example.org/a}b", "https://example.org/a%7Db"},
      {u"https://example.org/a\x7F" u"b", "https://example.org/a%7Fb"},
      {u"https://example.org/?q={x|y}#^f", "https://example.org/?q=%7Bx%7Cy%7D#%5Ef"},
  };
  const Docx docx = WriteDocument("hyperlinks_targets.docx", [&] {
    Section();
    for (const Case& c : cases) {
      // One link for each case, in order, so case i gets dhId(i + 1); the check below relies on
      // this.
      Link(c.url.c_str());
      Paragraph([] { LinkRun(u"link"); });
    }
  });
  const XmlPart rels = docx.Xml("word/_rels/document.xml.rels");
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string id = "dhId" + std::to_string(i + 1);
    // Value reads the parsed attribute, so '&' compares as '&' although the XML has to store it as
    // an entity.
    EXPECT_EQ(rels.Value("//rel:Relationship[@Id='" + id + "']/@Target"), cases[i].target) << id;
  }
}

TEST(Hyperlinks, NullRecordOrTargetDestroysTheDocument) {
  _HYPERLINKFORMAT withoutTarget{nullptr, 0};
  // The cast gives both list entries one pointer type. Each entry needs a document of its own,
  // since the throw ends the one it hits.
  for (_HYPERLINKFORMAT* format : {static_cast<_HYPERLINKFORMAT*>(nullptr), &withoutTarget}) {
    ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("hyperlinks_failed.docx")).c_str()));
    Section();
    EXPECT_TRUE(ThrowsZanErr([&] { AddHyperLink(format); }));
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
  }
}

TEST(Hyperlinks, ANewDocumentHasNoCurrentLink) {
  WriteDocument("hyperlinks_unused.docx", [] {
    Section();
    Link(u"https://example.com/left-over");
  });
  // The link of the last document must not reach this one's runs.
  const Docx docx = WriteDocument("hyperlinks_fresh.docx", [] {
    Section();
    // LinkRun asks for a link by default; with none current the run is written plain instead of
    // pointing to a missing id.
    Paragraph([] { LinkRun(u"not linked"); });
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:hyperlink"), 0);
}

}  // namespace
