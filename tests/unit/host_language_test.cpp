// The built-in language table behind ChrGetLanguageInfo.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/host.h"
#include "host/language_table.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace {

// How a run's "w:lang" tag is made from a language code: two letters
// become "xx-XX"; otherwise a leading ",", or the "xx," before the tag, is
// skipped and at most ten characters are kept.
std::string TagOf(const std::string& code) {
  // "de" becomes "de-de", and flipping bit 0x20 of the characters at 3 and 4 turns that into
  // "de-DE". This works only for lower-case ASCII letters.
  if (code.size() == 2) {
    std::string tag = code + "-" + code;
    tag[3] ^= 0x20;
    tag[4] ^= 0x20;
    return tag;
  }
  // "en,en-US" has its comma at index 2, so three characters are skipped and "en-US" remains. The
  // size is tested before each index is read, and the skip never exceeds the length, so substr()
  // cannot throw.
  const size_t skip = !code.empty() && code[0] == ',' ? 1 : code.size() > 2 && code[2] == ',' ? 3 : 0;
  return code.substr(skip, 10);
}

// True if the given stretch consists of ASCII letters of one case. A stretch that runs past the
// end gives false, so callers need not check the length first.
bool AllOf(const std::string& s, size_t from, size_t count, bool upper) {
  if (from + count > s.size()) return false;
  for (size_t i = from; i < from + count; ++i) {
    if (s[i] < (upper ? 'A' : 'a') || s[i] > (upper ? 'Z' : 'z')) return false;
  }
  return true;
}

// language, optional script, region: "de-DE", "fil-PH", "sr-Latn-RS"
bool IsLanguageTag(const std::string& tag) {
  const size_t dash = tag.find('-');
  // Also rejects a tag without a dash, since npos is neither 2 nor 3.
  if (dash != 2 && dash != 3) return false;
  if (!AllOf(tag, 0, dash, false)) return false;
  size_t region = dash + 1;
  // Dash, four script letters, dash and two region letters make eight characters: "sr-Latn-RS" has
  // its dash at 2 and a size of 10.
  if (tag.size() == dash + 8) {  // a script: one upper and three lower letters
    if (!AllOf(tag, region, 1, true) || !AllOf(tag, region + 1, 3, false) || tag[region + 4] != '-') {
      return false;
    }
    // Steps over the script and its dash; in "sr-Latn-RS" the region moves from 3 to 8.
    region += 5;
  }
  // The exact size rejects both "en-" and "de-DEU".
  return tag.size() == region + 2 && AllOf(tag, region, 2, true);
}

// Failures come back as text that no tag can equal, so a mismatch shows whether the id was unknown
// or had no code.
std::string LookUp(uint32_t id) {
  ooxml::host::LanguageInfo info;
  if (ooxml::host::ChrGetLanguageInfo(id, &info) != 0) return "(unknown)";
  return info.languageCode ? TagOf(info.languageCode) : "(no code)";
}

class LanguageTableTest : public testing::Test {
 protected:
  // The table is behind the default services, so any that are still registered must go first.
  void SetUp() override { OOXMLSetHostServices(nullptr); }
};

TEST_F(LanguageTableTest, EveryEntryResolvesToAWellFormedTag) {
  std::set<uint32_t> ids;
  for (const ooxml::host::LanguageEntry& entry : ooxml::host::LanguageTable()) {
    SCOPED_TRACE(testing::Message() << std::hex << entry.id << " " << entry.code);
    // insert() reports false for an id already seen, so a duplicate entry fails here.
    EXPECT_TRUE(ids.insert(entry.id).second);
    ooxml::host::LanguageInfo info;
    ASSERT_EQ(ooxml::host::ChrGetLanguageInfo(entry.id, &info), 0);
    EXPECT_EQ(info.languageCode, entry.code);
    const std::string tag = TagOf(entry.code);
    EXPECT_TRUE(IsLanguageTag(tag)) << tag;
    // A tag after a comma must survive the ten-character cut whole.
    const std::string code = entry.code;
    if (code.size() != 2) {
      EXPECT_TRUE(code.ends_with(tag)) << tag;
    }
  }
  // Keeps the test from passing on an empty or badly shortened table, where the loop would check
  // little or nothing.
  EXPECT_GE(ids.size(), 90u);
}

// Tests the helper itself, since a checker that accepted everything would make the table test
// above worthless.
TEST(LanguageTagCheck, RejectsMalformedTags) {
  for (const char* bad : {"de", "de-de", "DE-DE", "de-DEU", "sr-latn-RS", "sr-Latn_RS", "en-", "a-US"}) {
    EXPECT_FALSE(IsLanguageTag(bad)) << bad;
  }
  for (const char* good : {"de-DE", "fil-PH", "sr-Latn-RS"}) EXPECT_TRUE(IsLanguageTag(good)) << good;
}

TEST_F(LanguageTableTest, KnownIds) {
  const std::pair<uint32_t, const char*> known[] = {
      {0x0409, "en-US"},      {0x0809, "en-GB"},  {0x0C09, "en-AU"},      {0x0407, "de-DE"},
      {0x0C07, "de-AT"},      {0x0807, "de-CH"},  {0x040C, "fr-FR"},      {0x0C0C, "fr-CA"},
      {0x0C0A, "es-ES"},      {0x080A, "es-MX"},  {0x0416, "pt-BR"},      {0x0816, "pt-PT"},
      {0x0411, "ja-JP"},      {0x0804, "zh-CN"},  {0x0404, "zh-TW"},      {0x0401, "ar-SA"},
      {0x040D, "he-IL"},      {0x0412, "ko-KR"},  {0x0419, "ru-RU"},      {0x0414, "nb-NO"},
      {0x241A, "sr-Latn-RS"}, {0x0464, "fil-PH"}, {0x0443, "uz-Latn-UZ"},
  };
  for (const auto& [id, tag] : known) EXPECT_EQ(LookUp(id), tag) << std::hex << id;
}

TEST_F(LanguageTableTest, UnknownIdsFail) {
  // 0x10409 equals 0x0409 in its low 16 bits, so a lookup that cut the id to 16 bits would wrongly
  // find English.
  for (uint32_t id : {0x0000u, 0x0400u, 0x0001u, 0x0428u, 0x10409u, 0xFFFFFFFFu}) {
    ooxml::host::LanguageInfo info;
    EXPECT_NE(ooxml::host::ChrGetLanguageInfo(id, &info), 0) << std::hex << id;
    EXPECT_EQ(info.languageCode, nullptr);
  }
  EXPECT_EQ(ooxml::host::FindLanguageCode(0), nullptr);
}

}  // namespace
