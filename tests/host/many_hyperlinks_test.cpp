// 140,000 hyperlinks in one part, past the 131,070 ids that 16-bit id
// numbers and prefix indices together would hold: every one gets its own
// relationship id, whether the links go to as many places or all to one.
// (A million of them: bench/limits_bench.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "docx.h"
#include "package_check.h"
#include "test_paths.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__) || defined(OOXMLWRITER_SANITIZED)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int kParagraphs = 140, kLinksPerParagraph = 1000;

void WriteLinks(const std::string& path, bool oneTarget) {
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  text_test::Section();
  _CHARFORMAT format = text_test::CharFormat();
  std::u16string url;
  for (int p = 0; p < kParagraphs; ++p) {
    AddParagraph(nullptr);
    for (int l = 0; l < kLinksPerParagraph; ++l) {
      url = oneTarget ? u"https://example.com/" : U16("https://example.com/" + std::to_string(p * kLinksPerParagraph + l));
      _HYPERLINKFORMAT link{url.c_str(), 0};
      AddHyperLink(&link);
      AddTextRun(u"x", &format, nullptr, -1, _LS_OBJID{}, true);
    }
    ExitParagraph();
  }
  ASSERT_TRUE(GenerateOOXMLDocument()) << OOXMLLastError();
}

class ManyHyperlinks : public testing::TestWithParam<bool> {};

TEST_P(ManyHyperlinks, EachGetsItsOwnRelationship) {
  if (kSanitized) GTEST_SKIP() << "so many links take minutes under the sanitizers";
  const bool oneTarget = GetParam();
  const std::string path = OutputPath(oneTarget ? "many_links_one_target.docx" : "many_links_distinct.docx");
  WriteLinks(path, oneTarget);
  const std::string bytes = ReadFileBytes(path);
  const Docx docx = Docx::FromBytes(bytes);
  const std::string rels = docx.Raw("word/_rels/document.xml.rels");
  size_t links = 0;
  for (size_t at = rels.find("TargetMode=\"External\""); at != std::string::npos;
       at = rels.find("TargetMode=\"External\"", at + 1))
    ++links;
  EXPECT_EQ(links, size_t{kParagraphs} * kLinksPerParagraph);
  for (const char* id : {"\"dhId1\"", "\"dhId65535\"", "\"dhId65536\"", "\"dhId131071\"", "\"dhId140000\""}) {
    EXPECT_NE(rels.find(std::string("Id=") + id), std::string::npos) << id;
    EXPECT_NE(docx.Raw("word/document.xml").find(std::string("r:id=") + id), std::string::npos) << id;
  }
  // The ids stay in number order across the old limit.
  EXPECT_LT(rels.find("\"dhId65534\""), rels.find("\"dhId65535\""));
  EXPECT_LT(rels.find("\"dhId65535\""), rels.find("\"dhId139999\""));
  EXPECT_EQ(PackageFault(bytes), "");
}

INSTANTIATE_TEST_SUITE_P(Limits, ManyHyperlinks, testing::Bool(),
                         [](const auto& info) { return info.param ? "AllToOneTarget" : "ToDistinctTargets"; });

}  // namespace
