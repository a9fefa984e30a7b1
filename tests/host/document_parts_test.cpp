// The parts every document has, whatever its content: their order in the
// package, the relationships to them, the settings and the separator
// footnotes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "ooxmlwriter/ooxmlwriter.h"

using namespace ooxml_test;

namespace {

// Checks what the library writes around the content by generating documents that are empty or hold
// only an AddDocInfo call. Package names, relationship ids and the settings and footnotes parts
// are compared whole and in order, so an added, lost or moved item fails. The entry dates are read
// from the zip headers instead, since the XML does not show them. The settings and footnote tests
// start from a zeroed record with a chosen compatibility mode and change one field at a time.
_DOCPROPS NoProperties(int32_t compatibilityMode) {
  _DOCPROPS properties{};
  properties.compatibilityMode = compatibilityMode;
  return properties;
}

// The ids of a relationship part, in the order it lists them.
std::vector<std::string> RelationshipIds(const XmlPart& rels) {
  std::vector<std::string> ids;
  const int count = rels.Count("/rel:Relationships/rel:Relationship");
  // XPath positions start at 1, so the loop runs up to and including the count.
  for (int i = 1; i <= count; ++i)
    ids.push_back(rels.Value("/rel:Relationships/rel:Relationship[" + std::to_string(i) + "]/@Id"));
  return ids;
}

TEST(DocumentParts, PartsAndRelationshipsInTheirOrder) {
  const Docx docx = WriteDocument("parts_order.docx", [] {});
  std::vector<std::string> parts;
  // Relationship parts and the content types list are left out, so the comparison covers only the
  // order of the remaining parts.
  for (const std::string& name : docx.Names())
    if (name.find("_rels/") == std::string::npos && name != "[Content_Types].xml") parts.push_back(name);
  EXPECT_EQ(parts, (std::vector<std::string>{"word/document.xml", "docProps/core.xml", "docProps/app.xml",
                                             "word/numbering.xml", "word/fontTable.xml", "word/styles.xml",
                                             "word/settings.xml", "word/footnotes.xml"}));

  const XmlPart package = docx.Xml("_rels/.rels");
  // rId1 is checked only for its id and place; the targets of the other two follow.
  EXPECT_EQ(RelationshipIds(package), (std::vector<std::string>{"rId1", "rId2", "rId3"}));
  EXPECT_EQ(package.Value("//rel:Relationship[@Id='rId2']/@Target"), "docProps/core.xml");
  EXPECT_EQ(package.Value("//rel:Relationship[@Id='rId3']/@Target"), "docProps/app.xml");

  const XmlPart document = docx.Xml("word/_rels/document.xml.rels");
  // The ids are fixed names, listed in the same order as their parts appear in the package.
  EXPECT_EQ(RelationshipIds(document),
            (std::vector<std::string>{"nId", "fId", "styleId", "settingId", "footnotesId"}));
  std::vector<std::string> targets;
  // Looks each target up by id, so a right order of ids with swapped targets is still caught.
  for (const char* id : {"nId", "fId", "styleId", "settingId", "footnotesId"})
    targets.push_back(document.Value(std::string("//rel:Relationship[@Id='") + id + "']/@Target"));
  EXPECT_EQ(targets, (std::vector<std::string>{"numbering.xml", "fontTable.xml", "styles.xml",
                                               "settings.xml", "footnotes.xml"}));
}

// Every entry, in its local and its central header, is dated 1980-01-01
// 00:00, the earliest valid MS-DOS date: day 1, month 1, year 0 from 1980.
TEST(DocumentParts, EntriesAreDatedTheFirstValidDosDate) {
  // The returned Docx is not needed, because the headers are parsed from the file's bytes.
  WriteDocument("parts_entry_dates.docx", [] {});
  const ZipArchive archive = ParseZip(ReadFileBytes(OutputPath("parts_entry_dates.docx")));
  // With no entries the loop below would check nothing and pass.
  ASSERT_FALSE(archive.entries.empty());
  for (const ZipEntry& entry : archive.entries) {
    // Zip stores the date twice, and readers differ in which header they use.
    for (const uint16_t date : {entry.date, entry.localDate}) {
      // A DOS date keeps the day in the low five bits, the month in the next four and the year in
      // the top seven, so the expected value is 1 << 5 | 1, or 0x21.
      EXPECT_EQ(date & 0x1F, 1) << entry.name;            // day
      EXPECT_EQ(date >> 5 & 0xF, 1) << entry.name;        // month
      EXPECT_EQ(date >> 9, 0) << entry.name;              // years since 1980
    }
    // A time of zero is midnight.
    EXPECT_EQ(entry.time, 0) << entry.name;
    EXPECT_EQ(entry.localTime, 0) << entry.name;
  }
}

TEST(DocumentParts, Settings) {
  // Stops inside the last attribute, so each case adds its own mode and the closing brackets, as
  // in 15})).
  const std::string fixed =
      "w:footnotePr/(w:footnote{w:id=-1},w:footnote{w:id=0}),"
      "w:compat/(w:shapeLayoutLikeWW8,w:doNotUseHTMLParagraphAutoSpacing,w:applyBreakingRules,"
      "w:useFELayout,w:doNotUseIndentAsNumberingTabStop,"
      "w:compatSetting{w:name=compatibilityMode,w:uri=http://schemas.microsoft.com/office/word,w:val=";
  struct Case {
    const char* name;
    // A plain function pointer is enough, since these lambdas capture nothing.
    void (*calls)();
    std::string expected;
  } cases[] = {
      // Without AddDocInfo the current compatibility mode, 15.
      {"settings_default.docx", [] {}, "w:settings/(" + fixed + "15}))"},
      {"settings_mode_14.docx",
       [] {
         _DOCPROPS properties = NoProperties(14);
         AddDocInfo(&properties);
       },
       "w:settings/(" + fixed + "14}))"},
      {"settings_mode_negative.docx",
       [] {
         _DOCPROPS first = NoProperties(12);
         AddDocInfo(&first);
         // The last call wins, and a negative mode is written as it stands, neither clamped nor
         // replaced by the default.
         _DOCPROPS last = NoProperties(-3);
         AddDocInfo(&last);
       },
       "w:settings/(" + fixed + "-3}))"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WriteDocument(c.name, c.calls).Xml("word/settings.xml").FlatOne("/w:settings"), c.expected)
        << c.name;
}

// The line setting affects only the footnote with id -1: zero leaves its paragraph empty, any
// other value tried here puts a w:separator run in it. The continuation footnote is the same
// either way.
TEST(DocumentParts, SeparatorFootnotes) {
  const std::string continuation =
      "w:footnote{w:type=continuationSeparator,w:id=0}/(w:p/(w:r/(w:continuationSeparator)))";
  struct Case {
    const char* name;
    // Tried with 0 and -7, which shows that the line does not depend on the value being 1 or
    // positive.
    int32_t separatorLine;
    std::string expected;
  } cases[] = {
      {"footnotes_no_line.docx", 0,
       "w:footnotes/(w:footnote{w:type=separator,w:id=-1}/(w:p)," + continuation + ")"},
      {"footnotes_line.docx", -7,
       "w:footnotes/(w:footnote{w:type=separator,w:id=-1}/(w:p/(w:r/(w:separator)))," + continuation + ")"},
  };
  for (const Case& c : cases) {
    // Captures the case by reference, which is fine because WriteDocument has finished with the
    // lambda before the loop moves on.
    const Docx docx = WriteDocument(c.name, [&] {
      _DOCPROPS properties = NoProperties(15);
      properties.footnoteSeparatorLine = c.separatorLine;
      AddDocInfo(&properties);
    });
    EXPECT_EQ(docx.Xml("word/footnotes.xml").FlatOne("/w:footnotes"), c.expected) << c.name;
  }
}

}  // namespace
