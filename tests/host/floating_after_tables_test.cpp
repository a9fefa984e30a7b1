// A floating object (rule line, text box, picture anchored to the page) is
// anchored in the paragraph its container ends with, or in a new one: one
// given after a table is anchored after that table in every container, and
// an anchor paragraph above the table is no longer reused for it.
#include <gtest/gtest.h>

#include <functional>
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

void RuleLine() {
  _RuleLine line = frame_test::PlainLine();
  line.horizontal = 1;
  line.length = 2000;
  AddRuleLine(&line);
}

void Box() {
  frame_test::TextBox(frame_test::PlainBox(), [] { frame_test::TextParagraph(u"boxed"); });
}

void Picture() {
  _IRREGULARPICTUREFORMAT picture = FloatingPicture(1);
  _RECT band{0, 0, 1440, 1440};
  picture.bands = &band;
  AddIrregularPicture(&picture);
  const std::string png = PngImage(2, 2);
  AddPictureStream(reinterpret_cast<const unsigned char*>(png.data()), static_cast<uint32_t>(png.size()),
                   IMF_FORMAT(18));
}

void Table() {
  OneCellTable(2000, 0, 0, [] { frame_test::TextParagraph(u"cell"); });
}

struct Case {
  const char* name;
  std::function<void(const std::function<void()>&)> in;  // runs its argument in the container
  std::function<void()> object;
  const char* part;
  const char* container;  // XPath of the element whose blocks hold the table
  const char* object_;    // XPath, from a paragraph, of the object
};

TEST(FloatingObjects, GivenAfterATableAreAnchoredAfterIt) {
  const auto body = [](const std::function<void()>& content) { content(); };
  const auto header = [](const std::function<void()>& content) {
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    content();
    ExitHeader();
  };
  const auto footer = [](const std::function<void()>& content) {
    AddFooter(LE_WHEREVISIBLE_DEFAULT);
    content();
    ExitFooter();
  };
  const auto cell = [](const std::function<void()>& content) { OneCellTable(4000, 0, 0, content); };
  const std::vector<Case> cases = {
      {"section_rule_line", body, RuleLine, "word/document.xml", "/w:document/w:body", ".//v:line"},
      {"section_text_box", body, Box, "word/document.xml", "/w:document/w:body", ".//v:textbox"},
      {"section_picture", body, Picture, "word/document.xml", "/w:document/w:body", ".//w:drawing"},
      {"header_text_box", header, Box, "word/headerhId0.xml", "/w:hdr", ".//v:textbox"},
      {"header_picture", header, Picture, "word/headerhId0.xml", "/w:hdr", ".//w:drawing"},
      {"footer_text_box", footer, Box, "word/footerfId0.xml", "/w:ftr", ".//v:textbox"},
      {"cell_picture", cell, Picture, "word/document.xml", "/w:document/w:body/w:tbl/w:tr/w:tc",
       ".//w:drawing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Docx docx = WriteDocument(std::string("floating_after_a_table_") + c.name + ".docx", [&] {
      text_test::Section();
      c.in([&] {
        c.object();
        Table();
        c.object();
      });
    });
    const XmlPart xml = docx.Xml(c.part);
    const std::string table = std::string(c.container) + "/w:tbl";
    EXPECT_EQ(xml.Count(table), 1);
    EXPECT_EQ(xml.Count(table + "/preceding-sibling::w:p[" + c.object_ + "]"), 1);
    EXPECT_EQ(xml.Count(table + "/following-sibling::w:p[" + c.object_ + "]"), 1);
  }
}

// Without a table between them, objects still share the anchor paragraph
// where the container's rule says so.
TEST(FloatingObjects, InARowShareTheSectionsAnchorParagraph) {
  const Docx docx = WriteDocument("floating_in_a_row.docx", [] {
    text_test::Section();
    RuleLine();
    RuleLine();
    Box();
  });
  const XmlPart xml = docx.Xml("word/document.xml");
  EXPECT_EQ(xml.Count("/w:document/w:body/w:p[.//v:line]"), 1);
  EXPECT_EQ(xml.Count("/w:document/w:body/w:p[1]//v:line"), 2);
  EXPECT_EQ(xml.Count("/w:document/w:body/w:p[1]//v:textbox"), 1);
}

}  // namespace
