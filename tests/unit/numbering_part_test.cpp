// Which list levels share a definition of the numbering part, and what the
// part writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "written_xml.h"
#include "parts/wordprocessingml_document.h"

using namespace ooxml;

namespace {

// Registers list levels with a numbering part and tells from the returned id whether a level got a
// definition of its own or shares an earlier one. Bullet supplies a level with start 0, which is
// open to sharing, and the tests vary its size, tab or other properties. Definitions pile up in
// the part and ids count from "1", so each test, and each row of the match table, uses a fresh
// part. The last test writes the part and compares its XML.
Level Bullet(int32_t size, int32_t tabPosition) {
  Level level;
  level.start.value = 0;
  level.numberFormat.value = 1;
  level.levelText.value = "\xE2\x80\xA2";
  level.runProperties.size.value = size;
  level.runProperties.fonts.ascii = "Symbol";
  Tab tab;
  tab.kind = 0;
  tab.position = tabPosition;
  level.paragraphProperties.tabs.Edit().items.push_back(tab);
  return level;
}

// The change is made to a level equal to the registered one, so each row shows the effect of a
// single difference.
struct MatchCase {
  const char* what;
  std::function<void(Level&)> change;  // applied to the second level
  bool shared;
};

TEST(NumberingPart, LevelsThatLookAlikeShareOneDefinition) {
  // The allowed size difference is a tenth of the kept size, in whole numbers, plus one: 22 / 10 +
  // 1 = 3. So 24 (2 away) and 19 (exactly 3 away) share, and 26 (4 away) does not. For a tab kept
  // at 720, a distance of 72 still shares and 80 does not. Texts, formats and fonts must be equal,
  // fonts down to the case of their letters.
  const std::vector<MatchCase> cases = {
      {"equal", [](Level&) {}, true},
      {"size within a tenth plus one (22 kept, 24 given)", [](Level& l) { l.runProperties.size.value = 24; }, true},
      {"size 26 against 22 (allowed 3)", [](Level& l) { l.runProperties.size.value = 26; }, false},
      {"size 19 against 22", [](Level& l) { l.runProperties.size.value = 19; }, true},
      {"tab 70 twips away", [](Level& l) { l.paragraphProperties.tabs.Edit().items[0].position = 790; }, true},
      {"tab 72 twips away", [](Level& l) { l.paragraphProperties.tabs.Edit().items[0].position = 648; }, true},
      {"tab 80 twips away", [](Level& l) { l.paragraphProperties.tabs.Edit().items[0].position = 800; }, false},
      {"other tab kind", [](Level& l) { l.paragraphProperties.tabs.Edit().items[0].kind = 2; }, false},
      {"one tab more", [](Level& l) { l.paragraphProperties.tabs.Edit().items.push_back(Tab()); }, false},
      {"no tab", [](Level& l) { l.paragraphProperties.tabs.Edit().items.clear(); }, false},
      {"other text", [](Level& l) { l.levelText.value = "-"; }, false},
      {"other format", [](Level& l) { l.numberFormat.value = 2; }, false},
      {"other font", [](Level& l) { l.runProperties.fonts.ascii = "Wingdings"; }, false},
      {"font differs in case", [](Level& l) { l.runProperties.fonts.ascii = "symbol"; }, false},
      {"a start of its own", [](Level& l) { l.start.value = 1; }, false},
      // Things the comparison does not look at.
      {"other indent", [](Level& l) { l.paragraphProperties.indentation.left = 720; }, true},
      {"other colour", [](Level& l) { l.runProperties.color.value = 0xFF0000; }, true},
  };
  for (const MatchCase& c : cases) {
    WordProcessingMLNumbering numbering;
    EXPECT_EQ(numbering.RegisterListLevel(Bullet(22, 720)), "1");
    Level second = Bullet(22, 720);
    c.change(second);
    EXPECT_EQ(numbering.RegisterListLevel(second), c.shared ? "1" : "2") << c.what;
    EXPECT_EQ(numbering.abstractNumberings.size(), c.shared ? 1u : 2u) << c.what;
    // A shared level adds neither a definition nor an instance, so the two lists stay the same
    // length.
    EXPECT_EQ(numbering.numberingItems.size(), numbering.abstractNumberings.size()) << c.what;
  }
}

TEST(NumberingPart, SizesAreComparedRaw) {
  WordProcessingMLNumbering numbering;
  EXPECT_EQ(numbering.RegisterListLevel(Bullet(-1, 720)), "1");
  EXPECT_EQ(numbering.RegisterListLevel(Bullet(-1, 720)), "1");
  EXPECT_EQ(numbering.RegisterListLevel(Bullet(20, 720)), "2");  // 20 against -1: too far
  // Compared with the kept 20, not with -1: the difference is 1 and 20 / 10 + 1 = 3 is allowed.
  EXPECT_EQ(numbering.RegisterListLevel(Bullet(21, 720)), "2");
  // An unset kept size allows a difference of 1 (-1 / 10 + 1).
  EXPECT_EQ(numbering.RegisterListLevel(Bullet(0, 720)), "1");
}

// The search has to run from the newest definition back. With 20 and 24 kept, 22 is 2 away from
// both and each allows 3, so only the order of the search decides that the answer is "2".
TEST(NumberingPart, NewestOfTwoMatchingDefinitions) {
  WordProcessingMLNumbering numbering;
  EXPECT_EQ(numbering.RegisterListLevel(Bullet(20, 720)), "1");
  EXPECT_EQ(numbering.RegisterListLevel(Bullet(24, 720)), "2");  // 24 against 20: allowed 3
  EXPECT_EQ(numbering.RegisterListLevel(Bullet(22, 720)), "2");  // matches both
}

// A level with a start of its own gets a new definition even when an identical one is kept. The
// rule looks at the level being registered and not at the kept one, so the level with start 0 at
// the end matches both definitions and gets the newer.
TEST(NumberingPart, StartedListsNeverShare) {
  WordProcessingMLNumbering numbering;
  Level started = Bullet(22, 720);
  started.numberFormat.value = 2;
  started.start.value = 5;
  EXPECT_EQ(numbering.RegisterListLevel(started), "1");
  EXPECT_EQ(numbering.RegisterListLevel(started), "2");
  // A later unstarted level may still share a started definition.
  started.start.value = 0;
  EXPECT_EQ(numbering.RegisterListLevel(started), "2");
}

TEST(NumberingPart, DefinitionsBeforeInstances) {
  WordProcessingMLDocument document;
  WordProcessingMLNumbering numbering;
  // With nothing registered, the part is still written, as a bare root element. The temporary part
  // lives until the end of the full expression, so its document stays valid while FlatNode reads
  // it.
  EXPECT_EQ(ooxml_test::FlatNode(xmlDocGetRootElement(ooxml_test::WrittenPart(document, numbering).doc())),
            "w:numbering");
  Level level;
  level.start.value = 0;
  level.numberFormat.value = 2;
  level.levelText.value = "%1.";
  numbering.RegisterListLevel(level);
  // A different text keeps this level from sharing the first definition; the order can only be
  // checked with two of each.
  level.levelText.value = "(%1)";
  numbering.RegisterListLevel(level);
  const ooxml_test::XmlPart xml = ooxml_test::WrittenPart(document, numbering);
  // The WordprocessingML schema wants all w:abstractNum elements ahead of the first w:num, so
  // writing each definition together with its instance would be invalid. Number format 2 comes out
  // as decimal, and each w:num points to its definition through w:abstractNumId.
  EXPECT_EQ(ooxml_test::FlatNode(xmlDocGetRootElement(xml.doc())),
            "w:numbering/("
            "w:abstractNum{w:abstractNumId=1}/(w:lvl{w:ilvl=0}/(w:start{w:val=0},"
            "w:numFmt{w:val=decimal},w:lvlText{w:val=%1.})),"
            "w:abstractNum{w:abstractNumId=2}/(w:lvl{w:ilvl=0}/(w:start{w:val=0},"
            "w:numFmt{w:val=decimal},w:lvlText{w:val=(%1)})),"
            "w:num{w:numId=1}/(w:abstractNumId{w:val=1}),"
            "w:num{w:numId=2}/(w:abstractNumId{w:val=2}))");
}

}  // namespace
