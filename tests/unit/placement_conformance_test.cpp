// The placement rules of the conformance oracle decide what the call
// fuzzer reports, so each is shown to find its fault in a small package.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "placement_conformance.h"

using namespace ooxml_test;

namespace {

std::map<std::string, std::string> Document(const std::string& body) {
  return {{"word/document.xml",
           "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
           "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
           "xmlns:v='urn:schemas-microsoft-com:vml'><w:body>" +
               body + "</w:body></w:document>"}};
}

const std::string kMarked =
    "<w:p><w:bookmarkStart w:id='0' w:name='B'/><w:bookmarkEnd w:id='0'/></w:p>";

TEST(PlacementConformance, BookmarkRulesFindTheirFaults) {
  struct Case {
    const char* what;
    std::string body;
    BookmarkCalls calls;
    std::vector<std::string> faults;
  };
  const std::vector<Case> cases = {
      {"sound", kMarked + "<w:p><w:hyperlink w:anchor='B'/></w:p>", {{u"B"}, {u"B"}}, {}},
      {"a given bookmark is missing", "<w:p><w:hyperlink w:anchor='B'/></w:p>", {{u"B"}, {u"B"}},
       {"the package holds 0 bookmarks; the host gave 1", "word/document.xml: w:anchor B names no bookmark"}},
      {"a link to a name never given may lead nowhere", "<w:p><w:hyperlink w:anchor='bm_1_x'/></w:p>",
       {{}, {u"1 x"}}, {}},
      {"a name of no character a part can hold makes no bookmark", "", {{u"\x01"}, {}}, {}},
      {"an id twice, an end before its start",
       kMarked + "<w:p><w:bookmarkEnd w:id='1'/><w:bookmarkStart w:id='0' w:name='C'/></w:p>",
       {{u"B", u"C"}, {}},
       {"word/document.xml: bookmark end 1 without its start before it",
        "word/document.xml: bookmark id 0 given twice"}},
      {"an internal link with a relationship", kMarked + "<w:p><w:hyperlink w:anchor='B' r:id='x'/></w:p>",
       {{u"B"}, {u"B"}}, {"word/document.xml: an internal link with a relationship"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> faults = BookmarkFaults(Document(c.body), &c.calls);
    std::sort(faults.begin(), faults.end());
    std::vector<std::string> expected = c.faults;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(faults, expected) << c.what;
  }
  // Without the calls every anchor must name a bookmark.
  EXPECT_EQ(BookmarkFaults(Document("<w:p><w:hyperlink w:anchor='X'/></w:p>"), nullptr),
            std::vector<std::string>{"word/document.xml: w:anchor X names no bookmark"});
}

TEST(PlacementConformance, WrittenBookmarkNames) {
  EXPECT_EQ(WrittenBookmarkName(u"Chapter 1: Start"), "Chapter_1__Start");
  EXPECT_EQ(WrittenBookmarkName(u"1 Scope"), "bm_1_Scope");
  EXPECT_EQ(WrittenBookmarkName(u"Smile \U0001F600"), "Smile__");
  EXPECT_EQ(WrittenBookmarkName(std::u16string(45, u'x')), std::string(40, 'x'));
  EXPECT_EQ(WrittenBookmarkName(u"\x01\xFFFF"), "");
}

TEST(PlacementConformance, LineRuleFindsALineAnchoredBeforeItsTable) {
  const std::string line = "<w:p><w:r><w:pict><v:line/></w:pict></w:r></w:p>";
  const std::string table = "<w:tbl/>";
  EXPECT_EQ(LinePlacementFaults(Document(table + line), {{0, 1}}), std::vector<std::string>{});
  EXPECT_EQ(LinePlacementFaults(Document(line + table), {{0, 0}}), std::vector<std::string>{});
  EXPECT_EQ(LinePlacementFaults(Document(line + table), {{0, 1}}),
            std::vector<std::string>{
                "word/document.xml: rule line 0 given after 1 tables of the body is anchored after 0"});
  EXPECT_EQ(LinePlacementFaults(Document(table), {{0, 1}}),
            std::vector<std::string>{"word/document.xml: rule line 0 is missing"});
  // Frames carry rule lines of their own: not checked.
  EXPECT_EQ(LinePlacementFaults(Document("<w:p><w:pPr><w:framePr/></w:pPr></w:p>" + line + table), {{0, 1}}),
            std::vector<std::string>{});
}

}  // namespace
