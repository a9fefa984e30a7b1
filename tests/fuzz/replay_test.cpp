// Every input of the call fuzzer's corpus and every finding it made,
// replayed through the decoder the fuzzer runs: each is a regression test,
// and the first package each input generates is kept for the conformance
// check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "call_decoder.h"
#include "docx.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// corpus/ holds the seeds and inputs the fuzzer kept; findings/ holds every
// input that once broke a property. OOXML_FUZZ_REPLAY names another folder
// instead: a sample of a fuzzing run's corpus, whose packages the
// conformance check then reads.
std::vector<fs::path> Folders() {
  if (const char* replay = std::getenv("OOXML_FUZZ_REPLAY")) return {replay};
  return {fs::path(OOXML_FUZZ_INPUTS) / "corpus", fs::path(OOXML_FUZZ_INPUTS) / "findings"};
}

std::vector<fs::path> Inputs() {
  std::vector<fs::path> inputs;
  for (const fs::path& path : Folders()) {
    if (!fs::is_directory(path)) continue;
    for (const auto& entry : fs::directory_iterator(path))
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
        inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string TestName(const fs::path& input) {
  std::string name = input.parent_path().filename().string() + "_" + input.filename().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class Replay : public ::testing::TestWithParam<fs::path> {};

TEST_P(Replay, KeepsEveryProperty) {
  const std::string bytes = ooxml_test::ReadFileBytes(GetParam().string());
  const auto replay = ooxml_fuzz::ReplayCalls(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              bytes.size(), /*keepPackages=*/true);
  for (const std::string& fault : replay.faults) ADD_FAILURE() << fault;
  if (!replay.openFaults.empty())
    GTEST_SKIP() << "known open fault, no package kept: " << replay.openFaults.front();
  // Every package, for the conformance check; a few of an input suffice.
  constexpr size_t kKept = 8;
  for (size_t i = 0; i < std::min(replay.packages.size(), kKept); ++i)
    ooxml_test::WriteFileBytes(
        ooxml_test::OutputPath("fuzz_" + TestName(GetParam()) + (i ? "_" + std::to_string(i + 1) : "") +
                               ".docx"),
        replay.packages[i]);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Replay, ::testing::ValuesIn(Inputs()),
                         [](const auto& info) { return TestName(info.param); });

// The seeds are real documents, and the ones that are refused are refused
// for the right reason: a replay that generated nothing, or everything,
// would pass for the wrong one.
TEST(ReplaySeeds, GenerateTheirDocuments) {
  const struct {
    const char* seed;
    int generated;
  } cases[] = {
      {"seed_empty", 1},
      {"seed_text_runs", 1},
      {"seed_memory_block_too_small", 0},  // larger than its 1 MiB block
      // The grammar's document of every container kind, and the examples
      // as the call recorder traced them.
      {"seed_grammar_containers", 1},
      {"seed_trace_showcase", 1},
      {"seed_trace_letter", 1},
      {"seed_trace_newsletter", 1},
      {"seed_trace_form", 1},
  };
  for (const auto& c : cases) {
    const std::string bytes =
        ooxml_test::ReadFileBytes((fs::path(OOXML_FUZZ_INPUTS) / "corpus" / c.seed).string());
    const auto replay = ooxml_fuzz::ReplayCalls(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(replay.generated, c.generated) << c.seed;
    EXPECT_GE(replay.calls, 2) << c.seed;
  }
}

// The grammar tells the oracle where its rule lines must land, and a
// bookmark of its document is linked: both rules are checked there.
TEST(ReplaySeeds, CheckWhereContentLands) {
  const std::string bytes =
      ooxml_test::ReadFileBytes((fs::path(OOXML_FUZZ_INPUTS) / "corpus" / "seed_grammar_placement").string());
  const auto replay = ooxml_fuzz::ReplayCalls(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), true);
  EXPECT_EQ(replay.faults, std::vector<std::string>{});
  ASSERT_EQ(replay.generated, 1);
  EXPECT_EQ(replay.linesPlaced, 2);
  const ooxml_test::Docx docx = ooxml_test::Docx::FromBytes(replay.packages[0]);
  const ooxml_test::XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:tc/w:p/w:bookmarkStart[@w:name='B']"), 1);
  EXPECT_EQ(document.Count("//w:hyperlink[@w:anchor='B']"), 1);
  EXPECT_EQ(document.Count("/w:document/w:body/w:tbl/following-sibling::w:p//v:line"), 1);
}

// open_faults sets apart only what it lists: every other fault the oracle
// reports stays a finding. (While a line is there, the inputs that reach its
// fault are skipped, as the finding of a hyperlink used in another part.)
TEST(ReplaySeeds, OnlyListedFaultsAreOpen) {
  for (const char* fault : {
           "word/document.xml: level 2 of w:numId \"1\" is not defined by its list",
           "word/document.xml: a w:txbxContent holds no paragraph",
           "word/_rels/document.xml.rels: relationship \"dhId1\": external target \"a b\" is not a URI reference",
           "word/document.xml: w:rStyle \"\" names no style",
           "word/document.xml: blip r:embed \"prId1\" names no relationship of this part",
           "word/headerhId0.xml: headerReference r:id \"dhId1\" names a relationship of type hyperlink, not header",
       })
    EXPECT_FALSE(ooxml_fuzz::IsOpenFault(fault)) << fault;
}

}  // namespace
