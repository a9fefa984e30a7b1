// The run's elements written on their own: every value table entry once,
// the fonts' fallbacks, properties without the main font, and what a run
// writes in place of itself or around itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "elements/font.h"
#include "elements/line_break.h"
#include "elements/run_text.h"
#include "elements/soft_hyphen.h"
#include "elements/text_run.h"
#include "parts/wordprocessingml_document.h"
#include "written_xml.h"

using namespace ooxml;

namespace {

// What `element` writes under an empty root, one line per top node.
template <class E>
std::string Written(const E& element) {
  WordProcessingMLDocument document;
  return ooxml_test::WrittenElement(document, element);
}

// Both bounds are included, so entry i of the result belongs to value from + i:
// EachValue<UnderLine>(-1, 5) gives seven strings, and entry 2, "single", is value 1.
template <class T>
std::vector<std::string> EachValue(int32_t from, int32_t to) {
  std::vector<std::string> out;
  for (int32_t value = from; value <= to; ++value) {
    // A new element for each value keeps anything set for one value out of the next string.
    T element;
    element.value = value;
    out.push_back(Written(element));
  }
  return out;
}

// An element needs no document to be written: the bare write context
// answers as a document without styles would.
TEST(RunElements, WrittenWithoutADocument) {
  StringSink sink;
  XmlWriter out(sink);
  WriteContext context(out);
  Bold bold;
  bold.value = 1;
  TextRun run;
  run.runProperties.characterStyleId = 3;  // no such style: no "w:rStyle"
  run.runProperties.bold.value = 0;
  run.Append(std::make_unique<RunText>("a<b"));
  EXPECT_TRUE(bold.Write(context));
  EXPECT_TRUE(run.Write(context));
  EXPECT_FALSE(Bold().Write(context));
  out.Flush();
  EXPECT_EQ(sink.text,
            "<w:b w:val=\"true\"/><w:r><w:rPr><w:b w:val=\"false\"/></w:rPr>"
            "<w:t xml:space=\"preserve\">a&lt;b</w:t></w:r>");
}

// Ranges start at -1, below every table, and most run one past the last entry, so both ends must
// give "". Where 0 falls differs by type: UnderLine, VerticalAlignment and Strike write nothing
// for it, while FontFamily, Pitch and CharSet have a name for it.
TEST(RunElements, ValueTables) {
  using V = std::vector<std::string>;
  EXPECT_EQ(EachValue<UnderLine>(-1, 5), (V{"", "", "w:u{w:val=single}", "w:u{w:val=double}",
                                            "w:u{w:val=dash}", "w:u{w:val=dotted}", ""}));
  EXPECT_EQ(EachValue<VerticalAlignment>(-1, 4),
            (V{"", "", "w:vertAlign{w:val=baseline}", "w:vertAlign{w:val=subscript}",
               "w:vertAlign{w:val=superscript}", ""}));
  EXPECT_EQ(EachValue<FontFamily>(-1, 6),
            (V{"", "w:family{w:val=auto}", "w:family{w:val=roman}", "w:family{w:val=swiss}",
               "w:family{w:val=modern}", "w:family{w:val=script}", "w:family{w:val=decorative}", ""}));
  EXPECT_EQ(EachValue<Pitch>(-1, 3), (V{"", "w:pitch{w:val=default}", "w:pitch{w:val=fixed}",
                                        "w:pitch{w:val=variable}", ""}));
  EXPECT_EQ(EachValue<CharSet>(-1, 1), (V{"", "w:charset{w:val=00}", "w:charset{w:val=01}"}));
  EXPECT_EQ(EachValue<Strike>(-1, 2), (V{"", "", "w:strike{w:val=true}", ""}));
  // Unlike Strike, Bold writes 0 as an explicit false; only -1 leaves the element out.
  EXPECT_EQ(EachValue<Bold>(-1, 1), (V{"", "w:b{w:val=false}", "w:b{w:val=true}"}));

  std::vector<std::string> breaks;
  // The step of 2 skips clear 0, so each of the five types gives a pair, first without w:clear and
  // then with "left": ten strings in all. Types -1 and 3 lose only the w:type attribute; the w:br
  // itself is still written.
  for (int32_t type = -1; type <= 3; ++type)
    for (int32_t clear = -1; clear <= 1; clear += 2) {
      LineBreak element;
      element.type = type;
      element.clear = clear;
      breaks.push_back(Written(element));
    }
  EXPECT_EQ(breaks, (V{"w:br", "w:br{w:clear=left}", "w:br{w:type=column}",
                       "w:br{w:type=column,w:clear=left}", "w:br{w:type=page}",
                       "w:br{w:type=page,w:clear=left}", "w:br{w:type=textWrapping}",
                       "w:br{w:type=textWrapping,w:clear=left}", "w:br", "w:br{w:clear=left}"}));
  // The type keeps its initial value here, which must write no w:type. Clear values 0 and 2
  // complete the range that the loop above leaves open.
  LineBreak all;
  all.clear = 0;
  EXPECT_EQ(Written(all), "w:br{w:clear=all}");
  all.clear = 2;
  EXPECT_EQ(Written(all), "w:br{w:clear=none}");
}

// The whole tag decides the second attribute, not its language prefix: zh-CN repeats itself in
// w:eastAsia, zh-TW does not. An empty tag writes no element.
TEST(RunElements, LanguageTagsOfOtherScripts) {
  struct Case {
    const char* tag;
    const char* written;
  } cases[] = {
      {"zh-CN", "w:lang{w:val=zh-CN,w:eastAsia=zh-CN}"}, {"ja-JP", "w:lang{w:val=ja-JP,w:eastAsia=ja-JP}"},
      {"ko-KR", "w:lang{w:val=ko-KR,w:eastAsia=ko-KR}"}, {"th-TH", "w:lang{w:val=th-TH,w:eastAsia=th-TH}"},
      {"vi-VN", "w:lang{w:val=vi-VN,w:eastAsia=vi-VN}"}, {"he-IL", "w:lang{w:val=he-IL,w:bidi=he-IL}"},
      {"ar-SA", "w:lang{w:val=ar-SA}"},                   {"zh-TW", "w:lang{w:val=zh-TW}"},
      {"", ""},
  };
  for (const Case& c : cases) {
    Language language;
    language.value = c.tag;
    EXPECT_EQ(Written(language), c.written) << c.tag;
  }
}

TEST(RunElements, FontsFallBackToTheMainName) {
  struct Case {
    const char *ascii, *eastAsia, *hAnsi, *cs;
    bool complexScript;
    const char* written;
  } cases[] = {
      {"Main", "", "", "", false, "w:rFonts{w:ascii=Main,w:hAnsi=Main,w:eastAsia=Main}"},
      {"Main", "", "", "", true, "w:rFonts{w:ascii=Main,w:hAnsi=Main,w:eastAsia=Main,w:cs=Main}"},
      {"Main", "East", "High", "Complex", true,
       "w:rFonts{w:ascii=Main,w:hAnsi=High,w:eastAsia=East,w:cs=Complex}"},
      {"Main", "East", "High", "Complex", false, "w:rFonts{w:ascii=Main,w:hAnsi=High,w:eastAsia=East}"},
      {"", "East", "High", "Complex", true, ""},  // no main font: nothing
  };
  for (const Case& c : cases) {
    RunFonts fonts;
    fonts.ascii = c.ascii;
    fonts.others = {c.eastAsia, c.hAnsi, c.cs};
    fonts.complexScript = c.complexScript;
    EXPECT_EQ(Written(fonts), c.written);
  }
}

// Writes the properties as the runs of a style without run fonts do.
std::string WrittenWithoutMainFont(const RunProperties& properties) {
  WordProcessingMLDocument document;
  return ooxml_test::WrittenFlat(document, [&](WriteContext& context) {
    properties.Write(context, RunProperties::MainFont::kDrop);
  });
}

TEST(RunElements, PropertiesWithoutTheMainFont) {
  RunProperties fontOnly;
  fontOnly.fonts.ascii = "Arial";
  fontOnly.fonts.complexScript = true;
  EXPECT_EQ(WrittenWithoutMainFont(fontOnly), "");

  // The copy keeps Arial and the complexScript flag, so the two expectations below differ only in
  // how the same properties are written. Dropping the main font also drops w:bCs and w:szCs,
  // although sizeCs is set to 20; w:rtl stays.
  RunProperties rtlBold = fontOnly;
  rtlBold.bold.value = 1;
  rtlBold.size.value = rtlBold.sizeCs.value = 20;
  rtlBold.rtl.value = 1;
  EXPECT_EQ(WrittenWithoutMainFont(rtlBold),
            "w:rPr/(w:b{w:val=true},w:sz{w:val=20},w:rtl{w:val=true})");
  // w:bCs has no setting of its own in this test; it appears beside w:b once the fonts are written
  // with complexScript set.
  EXPECT_EQ(Written(rtlBold),
            "w:rPr/(w:rFonts{w:ascii=Arial,w:hAnsi=Arial,w:eastAsia=Arial,w:cs=Arial},w:b{w:val=true},"
            "w:bCs{w:val=true},w:sz{w:val=20},w:szCs{w:val=20},w:rtl{w:val=true})");
}

TEST(RunElements, RunInAHyperlinkIsWrappedByIt) {
  TextRun run;
  run.hyperlink.Edit().value = "dhId1";
  run.Append(std::make_unique<RunText>("link"));
  EXPECT_EQ(Written(run), "w:hyperlink{r:id=dhId1}/(w:r/(w:t{xml:space=preserve}=\"link\"))");

  TextRun emptyLink;  // set by its link alone
  emptyLink.hyperlink.Edit().value = "dhId2";
  // The link is enough to get a bare w:r written, whereas a run with nothing but properties, as in
  // the next test, gives "".
  EXPECT_EQ(Written(emptyLink), "w:hyperlink{r:id=dhId2}/(w:r)");
}

// The leading tab comes after w:rPr and before the appended children, which keep the order in
// which they were appended.
TEST(RunElements, RunContentInOrder) {
  TextRun run;
  run.leadingTab = true;
  run.runProperties.italic.value = 1;
  run.Append(std::make_unique<RunText>("a"));
  run.Append(std::make_unique<SoftHyphen>());
  run.Append(std::make_unique<LineBreak>());
  EXPECT_EQ(Written(run),
            "w:r/(w:rPr/(w:i{w:val=true}),w:tab,w:t{xml:space=preserve}=\"a\",w:softHyphen,w:br)");
  EXPECT_FALSE(run.empty);

  TextRun nothing;
  nothing.runProperties.bold.value = 1;  // properties alone do not make a run
  EXPECT_EQ(Written(nothing), "");
  EXPECT_TRUE(nothing.empty);
}

// The replacement suppresses the hyperlink wrapper as well as the text. The field is then set
// while the replacement is still in place, so the second expectation fixes the precedence: field,
// then replacement, then the run itself.
TEST(RunElements, ReplacementAndFieldAreWrittenInsteadOfTheRun) {
  TextRun run;
  run.hyperlink.Edit().value = "dhId1";
  run.Append(std::make_unique<RunText>("hidden"));
  run.replacement = std::make_unique<SoftHyphen>();
  EXPECT_EQ(Written(run), "w:softHyphen");
  run.field = std::make_unique<LineBreak>();
  EXPECT_EQ(Written(run), "w:br");
}

// Floating content is written inside the run but does not clear `empty`, unlike Append. A section
// relies on this flag to recognise a paragraph that holds only anchors and to move its runs into
// the next paragraph.
TEST(RunElements, FloatingContentLeavesTheRunEmpty) {
  TextRun run;
  run.AppendFloating(std::make_unique<LineBreak>());
  EXPECT_TRUE(run.empty);
  EXPECT_EQ(Written(run), "w:r/(w:br)");
}

}  // namespace
