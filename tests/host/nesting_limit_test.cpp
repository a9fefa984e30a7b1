// Tables nest at most kMaxTableNesting (64) deep. A host thread with a
// 256 KiB stack writes a document at the limit, and one nested 30,000 deep,
// whose tables past the limit are flattened into the 64th cell with all
// their text in reading order. The stack one level costs is measured here
// (the thread's stack is painted first) and shown in the test's output.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "test_paths.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

constexpr int kLimit = 64;

// Also under the sanitizers, whose frames are about four times larger (one
// level about 1.1 KiB, the limit about 90 KiB in all).
constexpr size_t kStackBytes = 256 * 1024;
constexpr unsigned char kPaint = 0xA5;

// Runs `body` on a new thread whose stack is `bytes` long, above a guard
// page; returns the deepest the stack went.
size_t RunOnStack(size_t bytes, const std::function<void()>& body) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* mapping = mmap(nullptr, bytes + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) {
    ADD_FAILURE() << "no stack";
    return 0;
  }
  auto* low = static_cast<unsigned char*>(mapping) + page;
  mprotect(mapping, page, PROT_NONE);
  std::memset(low, kPaint, bytes);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstack(&attributes, low, bytes);
  pthread_t thread;
  auto run = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  EXPECT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  size_t untouched = 0;
  while (untouched < bytes && low[untouched] == kPaint) ++untouched;
  munmap(mapping, bytes + page);
  return bytes - untouched;
}

std::u16string Text(const char* what, int level) { return U16(std::string(what) + " " + std::to_string(level)); }

// Tables nested `depth` deep, each cell holding a paragraph before the
// table inside it and one after it; written without recursion in the test.
void NestedTables(int depth) {
  text_test::Section();
  const int32_t widths[] = {2000};
  _TABLEFORMAT table{};
  table.columnCount = 1;
  table.columnWidths = widths;
  table.justification = -1;
  _TABLECELLFORMAT cell{};
  cell.width = cell.verticalAlign = cell.textDirection = -1;
  cell.shadingColor = 0xFF000000u;
  _TABLEROWFORMAT row{0, -1, 1, &cell};
  for (int level = 1; level <= depth; ++level) {
    AddTable(&table);
    AddTableRow(&row);
    text_test::Paragraph([&] { text_test::Run(Text("open", level).c_str(), text_test::CharFormat()); });
  }
  for (int level = depth; level >= 1; --level) {
    text_test::Paragraph([&] { text_test::Run(Text("close", level).c_str(), text_test::CharFormat()); });
    ExitCell();
    ExitTable(0);
  }
}

std::vector<std::string> ExpectedTexts(int depth) {
  std::vector<std::string> texts;
  for (int level = 1; level <= depth; ++level) texts.push_back("open " + std::to_string(level));
  for (int level = depth; level >= 1; --level) texts.push_back("close " + std::to_string(level));
  return texts;
}

struct Depth {
  int tables;
  int written;  // nesting of "w:tbl" in the package
};

class NestingLimit : public testing::TestWithParam<Depth> {};

TEST_P(NestingLimit, WritesOnA256KiBThreadAndKeepsEveryText) {
  const Depth depth = GetParam();
  const std::string name = "nesting_" + std::to_string(depth.tables) + ".docx";
  bool generated = false;
  std::string error;
  const size_t used = RunOnStack(kStackBytes, [&] {
    try {
      if (!CreateOOXMLDocument(U16(OutputPath(name)).c_str())) return;
      NestedTables(depth.tables);
      generated = GenerateOOXMLDocument();
    } catch (ZANERR) {
      error = OOXMLLastError();
    }
  });
  ASSERT_TRUE(generated) << error;
  RecordProperty("stack_bytes", std::to_string(used));
  const XmlPart document = Docx::FromBytes(ReadFileBytes(OutputPath(name))).Xml("word/document.xml");
  const std::string deepest = "//w:tbl" + [&] {
    std::string path;
    for (int i = 1; i < depth.written; ++i) path += "/w:tr/w:tc/w:tbl";
    return path;
  }();
  EXPECT_EQ(document.Count(deepest), 1);
  EXPECT_EQ(document.Count(deepest + "/w:tr/w:tc/w:tbl"), 0);
  std::vector<std::string> texts;
  for (const std::string& text : document.Flat("//w:t")) {
    const size_t quote = text.find('"');
    texts.push_back(text.substr(quote + 1, text.size() - quote - 2));
  }
  EXPECT_EQ(texts, ExpectedTexts(depth.tables)) << "every text, in reading order";
}

INSTANTIATE_TEST_SUITE_P(Limits, NestingLimit,
                         testing::Values(Depth{kLimit, kLimit}, Depth{kLimit + 1, kLimit}, Depth{30000, kLimit}),
                         [](const auto& info) { return std::to_string(info.param.tables) + "Deep"; });

// What the limit costs the stack while writing (and destroying): the
// deepest point of a document at the limit, and the cost of one level (64
// levels less 56), printed for docs/reliability.md. With nesting this
// shallow the deepest point may be elsewhere (some 22 KiB, in setting up
// and finishing the package), and then the two depths use the same stack.
TEST(NestingLimitStack, TheLimitLeavesMostOfA256KiBStack) {
  auto deepest = [](int tables) {
    return RunOnStack(kStackBytes, [&] {
      try {
        if (!CreateOOXMLDocument(U16(TempPath("nesting_stack.docx")).c_str())) return;
        NestedTables(tables);
        GenerateOOXMLDocument();
      } catch (ZANERR) {
      }
    });
  };
  constexpr int kShallower = kLimit - 8;
  deepest(kShallower);  // the first document also sets up what later ones reuse
  const size_t shallow = deepest(kShallower), deep = deepest(kLimit);
  ASSERT_GE(deep, shallow);
  const size_t perLevel = (deep - shallow) / (kLimit - kShallower);
  std::printf("stack: %zu bytes at %d levels, %zu at %d: %zu per level\n", shallow, kShallower, deep, kLimit,
              perLevel);
  RecordProperty("stack_bytes_per_level", std::to_string(perLevel));
  EXPECT_LT(deep, kStackBytes / 2) << "the limit leaves half the 256 KiB for the host";
}

}  // namespace
