// Stories the host leaves without a paragraph: a text box given no content
// or only a table, the page colour's shape, a footnote whose text never
// comes. Each holds an empty paragraph, as a table cell does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "frame_support.h"
#include "table_records.h"

using namespace ooxml_test;
using namespace frame_test;

namespace {

TEST(EmptyStories, HoldAnEmptyParagraph) {
  struct Case {
    const char* name;  // of the kept package
    std::function<void()> calls;
    const char* part;
    const char* story;
  };
  const std::vector<Case> cases = {
      {"empty_story_text_box.docx",
       [] {
         text_test::Section();
         TextParagraph(u"Before the box");
         TextBox(PlainBox(), [] {});
       },
       "word/document.xml", "//w:txbxContent"},
      {"empty_story_text_box_table.docx",
       [] {
         text_test::Section();
         TextParagraph(u"Before the box");
         TextBox(PlainBox(), [] { OneCellTable(2000, 0, 0, [] { TextParagraph(u"cell"); }); });
       },
       "word/document.xml", "//w:txbxContent"},
      {"empty_story_page_color.docx",
       [] {
         text_test::Section();
         TextParagraph(u"On a coloured page");
         _PAGECOLORFORMAT color{0x00C0FFFF, 0};
         SetPageColor(&color);
       },
       "word/document.xml", "//w:txbxContent"},
      {"empty_story_footnote.docx",
       [] {
         text_test::Section();
         text_test::Paragraph([] {
           _CHARFORMAT format = text_test::CharFormat();
           AddTextRun(u"1 text", &format, nullptr, -1, _LS_OBJID{0, 0, 1}, false);
         });
       },
       "word/footnotes.xml", "//w:footnote[@w:id=1]"},
  };
  for (const Case& c : cases) {
    const XmlPart xml = WriteDocument(c.name, c.calls).Xml(c.part);
    const std::string story = std::string(c.story);
    ASSERT_EQ(xml.Count(story), 1) << c.name;
    // One paragraph of its own, empty, and last (after the table).
    EXPECT_EQ(xml.Count(story + "/w:p"), 1) << c.name;
    EXPECT_EQ(xml.Count(story + "/w:p/node()"), 0) << c.name;
    EXPECT_EQ(xml.Value("name(" + story + "/*[last()])"), "w:p") << c.name;
  }
}

}  // namespace
