// The text of a run: the characters XML does not allow, characters outside
// the Basic Multilingual Plane, the trailing marks (soft hyphen, line feed),
// a lone tab, the line break flags; and the calls' failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx.h"
#include "text_support.h"

using namespace ooxml_test;
using namespace text_test;

namespace {

// Matters only for a hyphen that ends the text and has text before it: the rows expect "-" alone
// to stay a plain hyphen even with this flag.
constexpr uint32_t kSoftHyphenFlag = 0x40;  // wordFlags
// A w:br is expected only when this bit and kLineEnds are both set, in their two separate fields;
// either one alone leaves the run without a break.
constexpr uint32_t kBreakFollows = 0x2;     // wordFlags
constexpr uint32_t kLineEnds = 0x1;         // lineFlags

// `run` uses the notation of FlatNode, which reads the parsed tree, so markup characters appear as
// themselves and not as entities.
struct TextCase {
  const char* what;
  std::u16string text;
  uint32_t wordFlags, lineFlags;
  const char* run;  // one-line "w:r"
};

const std::vector<TextCase>& Cases() {
  // Two rows fix the order of the trailing marks. With hyphen then line feed, the line feed is
  // last, so it goes and the hyphen stays text. With line feed then hyphen, the hyphen becomes
  // w:softHyphen and the line feed now at the end goes too. A new row needs non-empty text, since
  // an empty run writes no w:r to compare.
  static const std::vector<TextCase> cases = {
      {"plain", u"Hello world", 0, 0, "w:r/(w:t{xml:space=preserve}=\"Hello world\")"},
      {"spaces kept", u"  two  ", 0, 0, "w:r/(w:t{xml:space=preserve}=\"  two  \")"},
      {"markup characters", u"a<b>&\"c'", 0, 0, "w:r/(w:t{xml:space=preserve}=\"a<b>&\"c'\")"},
      {"lone tab", u"\t", 0, 0, "w:r/(w:tab)"},
      {"tabs and returns inside", u"a\tb\rc\nd", 0, 0, "w:r/(w:t{xml:space=preserve}=\"a\tb\rc\nd\")"},
      {"soft hyphen", u"word-", kSoftHyphenFlag, 0,
       "w:r/(w:t{xml:space=preserve}=\"word\",w:softHyphen)"},
      {"hyphen without its flag", u"word-", 0, 0, "w:r/(w:t{xml:space=preserve}=\"word-\")"},
      {"hyphen alone", u"-", kSoftHyphenFlag, 0, "w:r/(w:t{xml:space=preserve}=\"-\")"},
      {"final line feed", u"line\n", 0, 0, "w:r/(w:t{xml:space=preserve}=\"line\")"},
      {"line feed alone", u"\n", 0, 0, "w:r/(w:t{xml:space=preserve}=\"\n\")"},
      {"hyphen then line feed", u"ab-\n", kSoftHyphenFlag, 0, "w:r/(w:t{xml:space=preserve}=\"ab-\")"},
      {"line feed then hyphen", u"ab\n-", kSoftHyphenFlag, 0,
       "w:r/(w:t{xml:space=preserve}=\"ab\",w:softHyphen)"},
      {"control characters", u"a\x01" u"b\x1F" u"c\x0B", 0, 0, "w:r/(w:t{xml:space=preserve}=\"abc\")"},
      {"non-characters", u"a\uFFFEb\uFFFF", 0, 0, "w:r/(w:t{xml:space=preserve}=\"ab\")"},
      {"only forbidden characters", u"\x02\x03", 0, 0, "w:r"},
      {"surrogate pair kept", u"x\U0001F600y", 0, 0, "w:r/(w:t{xml:space=preserve}=\"x\xF0\x9F\x98\x80y\")"},
      {"lone high surrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", 0, 0,
       "w:r/(w:t{xml:space=preserve}=\"ab\")"},
      {"lone low surrogate", std::u16string(u"a") + char16_t(0xDC00), 0, 0,
       "w:r/(w:t{xml:space=preserve}=\"a\")"},
      {"reversed pair", std::u16string(u"a") + char16_t(0xDE00) + char16_t(0xD83D) + u"b", 0, 0,
       "w:r/(w:t{xml:space=preserve}=\"ab\")"},
      {"line ends with a break", u"end", kBreakFollows, kLineEnds,
       "w:r/(w:t{xml:space=preserve}=\"end\",w:br)"},
      {"break flag without line end", u"end", kBreakFollows, 0, "w:r/(w:t{xml:space=preserve}=\"end\")"},
      {"line end without break flag", u"end", 0, kLineEnds, "w:r/(w:t{xml:space=preserve}=\"end\")"},
      {"hyphen and break", u"hy-", kSoftHyphenFlag | kBreakFollows, kLineEnds,
       "w:r/(w:t{xml:space=preserve}=\"hy\",w:softHyphen,w:br)"},
  };
  return cases;
}

TEST(TextRuns, TextIsCleanedAndMarked) {
  const Docx docx = WriteDocument("text_runs_cases.docx", [] {
    Section();
    for (const TextCase& c : Cases()) {
      _CHARFORMAT format = CharFormat();
      format.wordFlags = c.wordFlags;
      format.lineFlags = c.lineFlags;
      // The qualifier is needed: inside a test body plain Run finds testing::Test::Run, a private
      // member, before the helper.
      Paragraph([&] { text_test::Run(c.text.c_str(), format); });
    }
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // Stops on a wrong count, because rows are matched by position and one paragraph too many or too
  // few would shift the later comparisons.
  ASSERT_EQ(document.Count(kBodyParagraphs), static_cast<int>(Cases().size()));
  for (size_t i = 0; i < Cases().size(); ++i)
    EXPECT_EQ(document.FlatOne(BodyParagraph(i + 1) + "/w:r"), Cases()[i].run)
        << Cases()[i].what;
}

TEST(TextRuns, RunsKeepTheirOrder) {
  const Docx docx = WriteDocument("text_runs_order.docx", [] {
    Section();
    Paragraph([] {
      text_test::Run(u"one ", CharFormat());
      text_test::Run(u"\t", CharFormat());
      text_test::Run(u"two", CharFormat());
    });
  });
  EXPECT_EQ(docx.Xml("word/document.xml").FlatOne(kBodyParagraphs),
            "w:p/(w:r/(w:t{xml:space=preserve}=\"one \"),w:r/(w:tab),w:r/(w:t{xml:space=preserve}=\"two\"))");
}

TEST(TextRuns, MillionCharactersInOneRun) {
  std::u16string text(1000000, u'a');
  // Spaces land on 0, 1000 and so on up to 999000. The one at 500000 is then overwritten by the
  // control character, so 999,999 characters remain to be written.
  for (size_t i = 0; i < text.size(); i += 1000) text[i] = u' ';
  text[500000] = 0x01;  // dropped
  const Docx docx = WriteDocument("text_runs_million.docx", [&] {
    Section();
    Paragraph([&] { text_test::Run(text.c_str(), CharFormat()); });
  });
  // Value takes the first w:t only, so the size check also shows that the text was not split over
  // several elements. The characters are ASCII, so bytes and characters count alike.
  const std::string written = docx.Xml("word/document.xml").Value("//w:t");
  ASSERT_EQ(written.size(), text.size() - 1);
  // 1001 characters reach from the space at 0 over 999 letters to the space at 1000, so a trimmed
  // leading space would show here.
  EXPECT_EQ(written.substr(0, 1001), " " + std::string(999, 'a') + " ");
}

TEST(TextRuns, NullTextIsAnEmptyRun) {
  // An empty run only formats the paragraph mark: no run is written.
  const Docx docx = WriteDocument("text_runs_null.docx", [] {
    Section();
    Paragraph([] {
      text_test::Run(nullptr, CharFormat());
      text_test::Run(u"", CharFormat());
    });
  });
  EXPECT_EQ(docx.Xml("word/document.xml").Count("//w:r"), 0);
}

TEST(TextRuns, RunWithoutParagraphIsDropped) {
  const Docx docx = WriteDocument("text_runs_no_paragraph.docx", [] {
    Section();
    // Called before a paragraph is open. The font name occurs nowhere else in this document, so
    // its table entry can only come from this run.
    text_test::Run(u"lost", CharFormat(u"Lost Font"));
    Paragraph([] { text_test::Run(u"kept", CharFormat()); });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:r"), 1);
  EXPECT_EQ(document.Value("//w:t"), "kept");
  // It was translated all the same: its font is in the table.
  EXPECT_EQ(docx.Xml("word/fontTable.xml").Count("//w:font[@w:name='Lost Font']"), 1);
}

TEST(TextRuns, MissingRecordsDestroyTheDocument) {
  struct Case {
    const char* what;
    void (*call)();
  } cases[] = {
      {"null character format",
       [] { AddTextRun(u"x", nullptr, nullptr, -1, _LS_OBJID{}, false); }},
      {"null font name",
       [] {
         // Built by hand because CharFormat() would set fontName to an empty string; the zeroed
         // record leaves it null.
         _CHARFORMAT format{};
         AddTextRun(u"x", &format, nullptr, -1, _LS_OBJID{}, false);
       }},
  };
  for (const Case& c : cases) {
    // Each case needs its own document, as the failing call destroys the one it ran on.
    ASSERT_TRUE(CreateOOXMLDocument(U16(TempPath("text_runs_failed.docx")).c_str())) << c.what;
    Section();
    // A run outside a paragraph is dropped, so one is opened to leave the missing record as the
    // only thing wrong.
    AddParagraph(nullptr);
    EXPECT_TRUE(ThrowsZanErr(c.call)) << c.what;
    // The document is gone: the next call has none to work on.
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << c.what;
  }
}

}  // namespace

namespace {

// Read back by tests/consumers/test_text_runs.py: keep the two in step.
TEST(TextRuns, FormattedDocumentForConsumers) {
  // The returned Docx is not used, but WriteDocument still throws if the package cannot be
  // generated or read back.
  WriteDocument("text_runs_formatted.docx", [] {
    Section();
    _CHARFORMAT title = CharFormat(u"Arial");
    title.mask = 0x1 | 0x2 | 0x20;
    title.fontSize = 2800;
    title.fontStyle = 1;
    title.color = 0x00804020;  // host order: red 0x20, green 0x40, blue 0x80
    Paragraph([&] { text_test::Run(u"Quarterly report", title); });

    _CHARFORMAT body = CharFormat(u"Times New Roman");
    body.mask = 0x1;
    body.fontSize = 1200;
    _CHARFORMAT italic = CharFormat(u"Courier New");
    italic.mask = 0x1 | 0x2 | 0x20;
    italic.fontSize = 1000;
    italic.fontStyle = 2;
    // In the byte order given for the title colour the low byte is red, so this is pure red.
    italic.color = 0x000000FF;
    _CHARFORMAT boldItalic = body;
    boldItalic.mask |= 0x2;
    boldItalic.fontStyle = 3;
    Paragraph([&] {
      // The spaces around "sharply" belong to its neighbours, so words would join if a run lost
      // its outer space.
      text_test::Run(u"Sales rose ", body);
      text_test::Run(u"sharply", italic);
      text_test::Run(u" in the third quarter", boldItalic);
      text_test::Run(u".", body);
    });
    Paragraph([&] { text_test::Run(u"Smile \U0001F600 and caf\u00E9", body); });
  });
}

}  // namespace
