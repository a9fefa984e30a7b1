// Headers and footers as a host sends them: one part each, named and related
// by its id, referred to by the section that was last when it was opened,
// with the pages it shows on; the exit calls close only what is on top; the
// even and odd pages setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

void TextParagraph(const char16_t* text) {
  Paragraph([&] { text_test::Run(text, CharFormat()); });
}

std::string Reference(const char* kind, const char* type, const std::string& id) {
  return std::string("w:") + kind + "Reference{w:type=" + type + ",r:id=" + id + "}";
}

TEST(HeadersFooters, EachIsAPartOfItsOwn) {
  const Docx docx = WriteDocument("headers_footers_parts.docx", [] {
    Section();
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    TextParagraph(u"First header");
    ExitHeader();
    AddHeader(LE_WHEREVISIBLE_DEFAULT);  // a second default header: a part of its own
    ExitHeader();
    AddFooter(LE_WHEREVISIBLE_FIRST);
    TextParagraph(u"First footer");
    ExitFooter();
    AddFooter(LE_WHEREVISIBLE_EVEN);
    TextParagraph(u"Second footer");
    ExitFooter();
    TextParagraph(u"Body");
  });
  const XmlPart rels = docx.Xml("word/_rels/document.xml.rels");
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"hId0", "headerhId0.xml"}, {"hId1", "headerhId1.xml"},
      {"fId0", "footerfId0.xml"}, {"fId1", "footerfId1.xml"}};
  for (const auto& [id, target] : parts) {
    EXPECT_EQ(rels.Value("//rel:Relationship[@Id='" + id + "']/@Target"), target) << id;
    EXPECT_TRUE(docx.Has("word/" + target)) << target;
  }
  const XmlPart types = docx.Xml("[Content_Types].xml");
  EXPECT_EQ(types.Value("//ct:Override[@PartName='/word/headerhId1.xml']/@ContentType"),
            "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
  EXPECT_EQ(types.Value("//ct:Override[@PartName='/word/footerfId0.xml']/@ContentType"),
            "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");

  EXPECT_EQ(docx.Xml("word/document.xml").Flat("//w:sectPr/*[contains(name(), 'Reference')]"),
            (std::vector<std::string>{Reference("header", "default", "hId0"),
                                      Reference("header", "default", "hId1"),
                                      Reference("footer", "first", "fId0"),
                                      Reference("footer", "even", "fId1")}));
  EXPECT_EQ(docx.Xml("word/headerhId0.xml").Value("/w:hdr/w:p"), "First header");
  // A header without content is an empty root element, still related.
  EXPECT_EQ(docx.Xml("word/headerhId1.xml").FlatOne("/*"), "w:hdr");
  EXPECT_EQ(docx.Xml("word/footerfId1.xml").Value("/w:ftr/w:p"), "Second footer");
  EXPECT_EQ(docx.Xml("word/document.xml").Value(BodyParagraph(1)), "Body");
}

TEST(HeadersFooters, ReferenceTypes) {
  const std::vector<std::pair<uint32_t, const char*>> cases = {
      {0, "default"}, {1, "first"}, {2, "default"}, {3, "default"}, {4, "even"},
      {5, "default"}, {6, "default"}, {7, "default"},
      // Beyond the host's codes: the default pages.
      {8, "default"}, {0x80000000u, "default"}, {0xFFFFFFFFu, "default"}};
  const Docx docx = WriteDocument("headers_footers_types.docx", [&] {
    Section();
    for (const auto& c : cases) {
      AddFooter(static_cast<_LE_WHEREVISIBLE>(c.first));
      ExitFooter();
    }
  });
  const std::vector<std::string> written = docx.Xml("word/document.xml").Flat("//w:footerReference");
  ASSERT_EQ(written.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(written[i], Reference("footer", cases[i].second, "fId" + std::to_string(i)))
        << cases[i].first;
}

TEST(HeadersFooters, BelongToTheLastSection) {
  const Docx docx = WriteDocument("headers_footers_sections.docx", [] {
    Section();
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    ExitHeader();
    TextParagraph(u"One");
    Section();
    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    ExitFooter();
    TextParagraph(u"Two");
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Flat("(//w:sectPr)[1]/*[contains(name(), 'Reference')]"),
            std::vector<std::string>{Reference("header", "default", "hId0")});
  EXPECT_EQ(document.Flat("(//w:sectPr)[2]/*[contains(name(), 'Reference')]"),
            std::vector<std::string>{Reference("footer", "default", "fId0")});
}

TEST(HeadersFooters, ExitClosesOnlyWhatIsOnTop) {
  const Docx docx = WriteDocument("headers_footers_stack.docx", [] {
    ExitHeader();  // nothing open: nothing happens
    ExitFooter();
    Section();
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    ExitHeader();  // the footer is on top and stays open
    TextParagraph(u"in the footer");
    ExitFooter();
    // The header is on top again; a paragraph still open above it keeps it.
    AddParagraph(nullptr);
    text_test::Run(u"in the header", CharFormat());
    ExitHeader();
    text_test::Run(u", still", CharFormat());
    ExitParagraph();
    ExitHeader();
    TextParagraph(u"in the body");
    ExitHeader();  // the section is on top: it stays
    TextParagraph(u"also in the body");
  });
  EXPECT_EQ(docx.Xml("word/footerfId0.xml").Value("/w:ftr"), "in the footer");
  EXPECT_EQ(docx.Xml("word/headerhId0.xml").Value("/w:hdr"), "in the header, still");
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Value(BodyParagraph(1)), "in the body");
  EXPECT_EQ(document.Value(BodyParagraph(2)), "also in the body");
}

TEST(HeadersFooters, NeedASection) {
  for (void (*add)(_LE_WHEREVISIBLE) : {&AddHeader, &AddFooter}) {
    ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("headers_footers_failed.docx")).c_str()));
    EXPECT_TRUE(ThrowsZanErr([&] { add(LE_WHEREVISIBLE_DEFAULT); }));
    // The document is gone.
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); }));
  }
}

TEST(HeadersFooters, EvenAndOddPages) {
  struct Case {
    const char* name;
    std::vector<bool> calls;
    std::string written;  // "w:evenAndOddHeaders" in the settings, "" for none
  };
  const std::vector<Case> cases = {
      {"headers_even_odd_none.docx", {}, ""},
      {"headers_even_odd_on.docx", {true}, "w:evenAndOddHeaders{w:val=true}"},
      {"headers_even_odd_off.docx", {false}, "w:evenAndOddHeaders{w:val=false}"},
      {"headers_even_odd_last.docx", {true, false}, "w:evenAndOddHeaders{w:val=false}"},
  };
  for (const Case& c : cases) {
    const Docx docx = WriteDocument(c.name, [&] {
      for (bool evenOdd : c.calls) SetHeaderEvenOdd(evenOdd);
    });
    EXPECT_EQ(docx.Xml("word/settings.xml").FlatOne("//w:evenAndOddHeaders"), c.written) << c.name;
  }
}

}  // namespace
