// Cleaning host text into the UTF-8 that XML 1.0 allows.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlstring.h>

#include <random>
#include <string>

#include "interface/host_text.h"

namespace {

using ooxml::CleanHostText;
using ooxml::CleanUtf8Text;

// Checks that text from UTF-16 or possibly broken UTF-8 comes out as UTF-8 holding just the
// characters XML 1.0 allows. Two tables give exact results for chosen inputs, one for each
// encoding, and smaller tests cover null, counted arrays and appending. A last test feeds random
// input to both cleaners and lets libxml2 judge the result. It also cleans each result again,
// which ties the two cleaners to the same set of allowed characters.
struct Utf16Case {
  const char* what;
  std::u16string text;
  std::string expected;
};

void PrintTo(const Utf16Case& c, std::ostream* out) { *out << c.what; }

class CleanHostTextTest : public testing::TestWithParam<Utf16Case> {};

TEST_P(CleanHostTextTest, DropsWhatXmlForbidsAndKeepsTheRest) {
  // This goes through the NUL-terminated form, so a NUL inside a case's text would end it early;
  // counted input is tested separately below.
  EXPECT_EQ(CleanHostText(GetParam().text.c_str()), GetParam().expected);
}

// In the high, high, low case the first D83D is followed by another high half and is dropped,
// while the second joins DE00 to make U+1F600. The pairs D800 DC00 and DBFF DFFF are U+10000 and
// U+10FFFF, the two ends of the supplementary range. Cases are named by index because the labels
// contain spaces and commas, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanHostTextTest,
    testing::Values(
        Utf16Case{"ascii", u"Hello, world", "Hello, world"},
        Utf16Case{"controls", u"a\x01" u"b\x08" u"c\x0B\x0C\x1F" u"d", "abcd"},
        Utf16Case{"tab, line feed, carriage return stay", u"a\tb\nc\rd", "a\tb\nc\rd"},
        Utf16Case{"delete and C1 controls stay", u"\x7F\x85", "\x7F\xC2\x85"},
        Utf16Case{"two- and three-byte forms", u"\u00E9\u20AC\u4E2D", "\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD"},
        Utf16Case{"last code points of the allowed ranges", u"\uD7FF\uE000\uFFFD",
                  "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD"},
        Utf16Case{"non-characters FFFE and FFFF", u"a\uFFFEb\uFFFFc", "abc"},
        Utf16Case{"surrogate pair is one character", u"x\xD83D\xDE00y", "x\xF0\x9F\x98\x80y"},
        Utf16Case{"first and last supplementary", u"\xD800\xDC00\xDBFF\xDFFF",
                  "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        Utf16Case{"lone high at the end", u"ab\xD83D", "ab"},
        Utf16Case{"lone high before a letter", u"a\xD83D" u"b", "ab"},
        Utf16Case{"lone low", u"a\xDE00" u"b", "ab"},
        Utf16Case{"low before high is two lone halves", u"\xDE00\xD83D", ""},
        Utf16Case{"high high low keeps the pair", u"\xD83D\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        Utf16Case{"empty", u"", ""}),
    [](const testing::TestParamInfo<Utf16Case>& info) { return "case" + std::to_string(info.index); });

TEST(CleanHostText, NullIsEmpty) {
  EXPECT_EQ(CleanHostText(nullptr), "");
  // A count does not make a null pointer readable; the result is still empty.
  EXPECT_EQ(CleanHostText(nullptr, 4), "");
}

TEST(CleanHostText, FixedArrayStopsAtNulOrAtItsEnd) {
  // The count is an upper limit: the zero at index 1 ends the text, and 'x' and 'y' behind it must
  // not appear.
  const char16_t prefix[4] = {u'(', 0, u'x', u'y'};
  EXPECT_EQ(CleanHostText(prefix, 4), "(");
  const char16_t full[4] = {u'a', u'b', u'c', u'd'};  // no terminator inside the array
  EXPECT_EQ(CleanHostText(full, 4), "abcd");
  const char16_t pair[2] = {0xD83D, 0xDE00};
  EXPECT_EQ(CleanHostText(pair, 2), "\xF0\x9F\x98\x80");
  // The count is in UTF-16 units, not characters. With one unit the high half has no partner, so
  // it is dropped like any lone half.
  EXPECT_EQ(CleanHostText(pair, 1), "");  // the array ends inside the pair
}

TEST(CleanHostText, AppendKeepsWhatTheBufferHeld) {
  std::string out = "run: ";
  const char16_t text[] = u"a\x01" u"b";
  // The count of 3 leaves out the literal's own terminator. The control character disappears and
  // "ab" lands behind the existing "run: ".
  ooxml::AppendCleanHostText(out, text, 3);
  EXPECT_EQ(out, "run: ab");
}

struct Utf8Case {
  const char* what;
  std::string text;
  std::string expected;
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.what; }

class CleanUtf8TextTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(CleanUtf8TextTest, RepairsAndDropsWhatXmlForbids) {
  EXPECT_EQ(CleanUtf8Text(GetParam().text), GetParam().expected) << GetParam().what;
}

// Overlong forms must go because they hide another character: C0 AF would decode to '/', 0x2F. ED
// A0 80 would be the surrogate D800, and F4 90 80 80 would be U+110000, one past the last code
// point. In E2 82 C3 A9 the first two bytes lack their third, but C3 starts a new character, so C3
// A9 is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanUtf8TextTest,
    testing::Values(
        Utf8Case{"ascii", "Field 1", "Field 1"},
        Utf8Case{"controls", "a\x01" "b\x1F" "c\t\n\r", "abc\t\n\r"},
        Utf8Case{"valid forms stay", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        Utf8Case{"stray continuation bytes", "a\x80" "b\xBF" "c", "abc"},
        Utf8Case{"truncated three-byte form", "\xE2\x82" "A", "A"},
        Utf8Case{"truncated at the end", "A\xF0\x9F\x98", "A"},
        Utf8Case{"lead byte without continuation", "\xC3" "A\xE2", "A"},
        Utf8Case{"overlong two-byte forms", "\xC0\xAF\xC1\xBF" "x", "x"},
        Utf8Case{"overlong three-byte form", "\xE0\x80\xAF" "x", "x"},
        Utf8Case{"overlong four-byte form", "\xF0\x80\x80\xAF" "x", "x"},
        Utf8Case{"encoded surrogates", "\xED\xA0\x80\xED\xBF\xBF" "x", "x"},
        Utf8Case{"just below the surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        Utf8Case{"above U+10FFFF", "\xF4\x90\x80\x80\xF5\x80\x80\x80" "x", "x"},
        Utf8Case{"U+10FFFF stays", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        Utf8Case{"bytes FE and FF", "\xFE\xFF" "x", "x"},
        Utf8Case{"non-characters FFFE and FFFF", "a\xEF\xBF\xBE" "b\xEF\xBF\xBF" "c\xEF\xBF\xBD",
                 "abc\xEF\xBF\xBD"},
        Utf8Case{"ill-formed prefix does not eat the next character", "\xE2\x82\xC3\xA9", "\xC3\xA9"}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return "case" + std::to_string(info.index); });

TEST(CleanUtf8Text, NullIsEmpty) { EXPECT_EQ(CleanUtf8Text(static_cast<const char*>(nullptr)), ""); }

// Whatever the input, the result must be text an XML parser accepts as
// character data, and cleaning it again must change nothing.
bool ParsesAsElementContent(const std::string& text) {
  // Markup characters are legal text but would be read as tags or references, so they are escaped
  // one by one here. '>' is included because "]]>" may not stand in element content.
  std::string document = "<a>";
  for (char c : text) {
    if (c == '<') document += "&lt;";
    else if (c == '&') document += "&amp;";
    else if (c == '>') document += "&gt;";
    else document += c;
  }
  document += "</a>";
  // Without a recovery option the parser returns null for a document that is not well formed, so
  // the pointer itself is the verdict. xmlFreeDoc accepts null.
  xmlDocPtr doc = xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool ok = doc != nullptr;
  xmlFreeDoc(doc);
  return ok;
}

TEST(CleanText, RandomInputAlwaysGivesWellFormedXmlText) {
  // The seed is fixed, so each run sees the same inputs and a failing round can be repeated.
  std::mt19937 random(20240611);
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 to 23, so empty input is covered as well.
    std::string bytes(random() % 24, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    const std::string fromUtf8 = CleanUtf8Text(bytes);
    ASSERT_GT(xmlCheckUTF8(reinterpret_cast<const xmlChar*>(fromUtf8.c_str())), 0);
    ASSERT_TRUE(ParsesAsElementContent(fromUtf8));
    // Cleaning must be idempotent: a second pass that changed something would mean the first left
    // forbidden bytes behind.
    ASSERT_EQ(CleanUtf8Text(fromUtf8), fromUtf8);

    std::u16string units(random() % 24, u'\0');
    // Bias toward the interesting ranges: controls, surrogates, FFFx.
    for (char16_t& u : units) {
      // A plain random unit is a surrogate once in 32 draws, so pairs would be rare. One pick in
      // four now comes from each special range and the last from all 65536 values. The first range
      // includes 0, which ends the text early.
      const unsigned pick = random() % 4;
      u = static_cast<char16_t>(pick == 0 ? random() % 0x40
                                : pick == 1 ? 0xD800 + random() % 0x800
                                : pick == 2 ? 0xFFF0 + random() % 0x10
                                            : random() % 0x10000);
    }
    const std::string fromUtf16 = CleanHostText(units.data(), units.size());
    ASSERT_TRUE(ParsesAsElementContent(fromUtf16));
    // The UTF-16 result goes through the UTF-8 cleaner unchanged, so the two must agree on what is
    // allowed.
    ASSERT_EQ(CleanUtf8Text(fromUtf16), fromUtf16);
  }
}

}  // namespace
