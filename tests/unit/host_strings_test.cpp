// The host's string and time utilities.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "host/host.h"

namespace {

using ooxml::host::buff_of;
using ooxml::host::buff_of_f;

// Pins down the host helpers for bounded copying, UTF-16 to UTF-8 conversion, growing text and
// time formatting by comparing their results with literal bytes. The copy and time checks are
// table driven: a case struct goes through a parameterised fixture, and a PrintTo overload lets
// the test library name the failing row. The other tests stand alone. The one piece of
// process-wide state they change is the TZ variable, which its test must put back.
struct CopyCase {
  size_t size;
  const char* source;
  const char* expected;
};

// One case has a null source, and streaming a null char pointer is undefined, so a placeholder is
// printed instead.
void PrintTo(const CopyCase& c, std::ostream* out) {
  *out << c.size << " \"" << (c.source ? c.source : "(null)") << '"';
}

class StrcpyRTest : public testing::TestWithParam<CopyCase> {};

TEST_P(StrcpyRTest, CopiesWithinTheSizeAndTerminates) {
  const CopyCase& c = GetParam();
  char buffer[32];
  // The '#' fill marks untouched bytes; without it a write beyond the size could not be told from
  // leftover stack contents.
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(ooxml::host::strcpy_r(buffer, c.size, c.source), buffer);
  EXPECT_STREQ(buffer, c.expected);
  // With size 5 and "short", the text takes bytes 0 to 3 and the NUL byte 4, so bytes 5 to 31 must
  // still be '#'.
  for (size_t i = c.size; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << "wrote past the size at " << i;
}

// The size counts the NUL: size 3 leaves room for two bytes, and as 'a' plus C3 would end inside a
// character, the copy stops after 'a'.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrcpyRTest,
    testing::Values(CopyCase{11, "short", "short"},
                    CopyCase{6, "short", "short"},              // exactly fits with its NUL
                    CopyCase{5, "short", "shor"},               // one byte too long
                    CopyCase{1, "abc", ""},
                    CopyCase{11, "0123456789abcdef", "0123456789"},
                    CopyCase{3, "a\xC3\xA9", "a"},              // would split the two-byte form
                    CopyCase{4, "a\xC3\xA9", "a\xC3\xA9"},
                    CopyCase{5, "ab\xF0\x9F\x98\x80", "ab"},    // would split the four-byte form
                    CopyCase{7, "ab\xF0\x9F\x98\x80", "ab\xF0\x9F\x98\x80"},
                    CopyCase{8, nullptr, ""}));

TEST(StrcpyR, SizeZeroWritesNothing) {
  char buffer[4] = {'#', '#', '#', '#'};
  ooxml::host::strcpy_r(buffer, 0, "abc");
  // The buffer has no terminator here, so it is compared by length; a C-string comparison would
  // read past its end.
  EXPECT_EQ(std::string(buffer, 4), "####");
}

TEST(Utf8Str, ConvertsAndReplacesLoneSurrogates) {
  // The literal is split before "e" because a hex escape swallows each hex digit that follows it.
  EXPECT_STREQ(ooxml::host::Utf8Str(u"Gr\u00FC\u00DFe \xD83D\xDE00").c_str(), "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80");
  // Each lone half becomes its own U+FFFD (EF BF BD) and the letters around it stay.
  EXPECT_STREQ(ooxml::host::Utf8Str(u"a\xD800" u"b\xDC00").c_str(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  EXPECT_STREQ(ooxml::host::Utf8Str(u"\x01\t").c_str(), "\x01\t");  // conversion only, no cleaning
  EXPECT_STREQ(ooxml::host::Utf8Str(nullptr).c_str(), "");
}

TEST(BuffOf, AppendsFormatsAndEdits) {
  buff_of<char> text("rId");
  text.addf("%d", 7).addf("-%s", "x");
  EXPECT_STREQ(text, "rId7-x");
  EXPECT_EQ(text.length(), 6u);
  // Index 3 is the '7' of "rId7-x", so removing one character leaves "rId-x".
  text.remove_at(3, 1);
  EXPECT_STREQ(text.c_str(), "rId-x");
  text.remove_at(10, 2);  // past the end: nothing
  text.resize(3);
  EXPECT_STREQ(text.c_str(), "rId");
  text.resize(10);  // longer than the text: nothing
  EXPECT_EQ(text.length(), 3u);
  EXPECT_STREQ(buff_of<char>(nullptr).c_str(), "");
}

TEST(BuffOf, FormatsTextLongerThanAnyFixedBuffer) {
  const std::string long_text(5000, 'x');
  buff_of<char> text;
  text.addf("<%s>", long_text.c_str());
  // 5000 characters plus the two angle brackets make 5002, so nothing was cut.
  EXPECT_EQ(text.length(), 5002u);
  EXPECT_EQ(std::string(text.c_str()), "<" + long_text + ">");
  EXPECT_STREQ(buff_of_f<char>("%06X|%.2f", 0xFF00u, 12.5).c_str(), "00FF00|12.50");
}

struct TimeCase {
  int64_t seconds;
  const char* expected;
};

void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.seconds; }

class ConvTime2StrTest : public testing::TestWithParam<TimeCase> {};

TEST_P(ConvTime2StrTest, WritesW3cdtfInUtc) {
  EXPECT_STREQ(ooxml::host::conv_time2str(GetParam().seconds, ooxml::host::kTimeStyleW3cdtf).c_str(),
               GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvTime2StrTest,
                         testing::Values(TimeCase{0, "1970-01-01T00:00:00Z"},
                                         TimeCase{951782400, "2000-02-29T00:00:00Z"},
                                         TimeCase{1700000000, "2023-11-14T22:13:20Z"},
                                         TimeCase{-1, "1969-12-31T23:59:59Z"},
                                         TimeCase{253402300799, "9999-12-31T23:59:59Z"},
                                         TimeCase{253402300800, ""}));  // year 10000

TEST(ConvTime2Str, IgnoresTheLocalTimeZone) {
  const char* saved = std::getenv("TZ");
  // The value is copied because the pointer from getenv may no longer be valid once setenv changes
  // the variable.
  const std::string old = saved ? saved : "";
  setenv("TZ", "America/New_York", 1);
  // tzset makes the C library reread TZ. New York is five hours behind UTC at this moment, so a
  // local-time conversion would give 17:13:20.
  tzset();
  const std::string text = ooxml::host::conv_time2str(1700000000, ooxml::host::kTimeStyleW3cdtf).c_str();
  // The zone is restored before the check, and an unset variable is unset again instead of being
  // left empty, so later tests see the old environment.
  if (saved) setenv("TZ", old.c_str(), 1); else unsetenv("TZ");
  tzset();
  EXPECT_EQ(text, "2023-11-14T22:13:20Z");
}

TEST(ConvTime2Str, OtherStylesGiveNothing) {
  // Time 0 is valid, as the table above shows, so the empty result comes from the style alone.
  EXPECT_EQ(ooxml::host::conv_time2str(0, 0x1001).length(), 0u);
}

}  // namespace
