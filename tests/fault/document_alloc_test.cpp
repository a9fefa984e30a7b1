// Allocation failures anywhere in the making of a document, as a host meets
// them: for every k, a document of every family of calls the library
// defines (one image shown twice among them) is made with its k-th
// allocation failing (operator new, and libxml2's allocations). Each run
// must end in ZANERR_FAILED (std::bad_alloc from a style call) or in false
// from GenerateOOXMLDocument; a package reported as written must be the one
// a run without failure writes; and nothing may leak.
#include <gtest/gtest.h>
#include <libxml/xmlerror.h>

#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "deflate_thread.h"
#include "failing_allocator.h"
#include "host_records.h"
#include "package_check.h"
#include "test_images.h"
#include "test_paths.h"
#include "ooxmlwriter/ooxmlwriter.h"
#include "zip_reader.h"

namespace {

using namespace ooxml_test;

// One exported call of the document; `call` returns what the call returned
// (true for the calls that return nothing).
struct Step {
  const char* name;
  std::function<bool()> call;
  bool isStyleCall = false;
};

// The host records of the document, filled before any allocation may fail.
struct Records {
  _DOCPROPS info = Zeroed<_DOCPROPS>();
  _CHARFORMAT plain = TextFormat(0x1, u"Times New Roman");
  _CHARFORMAT emphasis = TextFormat(0x1 | 0x2 | 0x20 | 0x80, u"Arial");
  _PARAGRAPHFORMAT normal = Zeroed<_PARAGRAPHFORMAT>();
  _PARAGRAPHFORMAT heading = Zeroed<_PARAGRAPHFORMAT>();
  _PARAGRAPHFORMAT formatted = Zeroed<_PARAGRAPHFORMAT>();
  _PARAGRAPHFORMAT bulleted = Zeroed<_PARAGRAPHFORMAT>();
  _PARAGRAPHFORMAT numbered = Zeroed<_PARAGRAPHFORMAT>();
  _TABSTOP tabs[2] = {{720, 1, 0}, {4320, 3, 1}};
  _PARABORDER borders = Zeroed<_PARABORDER>();
  _BULLETFORMAT bullet = Zeroed<_BULLETFORMAT>();
  _SECTIONFORMAT section = LetterPage();
  _COLUMNFORMAT columns[2] = {{4000, 720}, {4000, 0}};
  _PAGECOLORFORMAT pageColor{0xF0F0F0, 65536};
  _HYPERLINKFORMAT link{u"https://example.com/?a=1&b=2", 0};
  _HYPERLINKFORMAT internalLink{u"#A place: here", 0};
  _TABLEFORMAT table = Zeroed<_TABLEFORMAT>();
  int32_t widths[2] = {3000, 3000};
  _TABLECELLFORMAT cells[2] = {Zeroed<_TABLECELLFORMAT>(), Zeroed<_TABLECELLFORMAT>()};
  _TABLEROWFORMAT row = Zeroed<_TABLEROWFORMAT>();
  _PICTUREFORMAT picture = Zeroed<_PICTUREFORMAT>();
  _BOX box = Zeroed<_BOX>();
  _RuleLine line = Zeroed<_RuleLine>();
  _RANGE checkBox = Zeroed<_RANGE>();
  std::string png = PngImage(2, 2);

  Records() {
    info.title = u"Fault injection";
    info.creator = u"A host";
    info.compatibilityMode = 15;
    emphasis.fontStyle = 3;
    emphasis.color = 0x0000FF;
    emphasis.language = 0x0407;
    heading.mask = 0x10;
    heading.spaceBefore = 240;
    heading.styleId = 2;
    heading.outlineLevel = 1;
    formatted.mask = 0x1 | 0x2 | 0x4 | 0x10 | 0x40;
    formatted.alignment = 4;
    formatted.firstIndent = -360;
    formatted.leftIndent = 720;
    formatted.spaceBefore = 120;
    formatted.lineSpacingRule = 5;
    formatted.lineSpacingPercent = 120;
    formatted.tabStops = tabs;
    formatted.tabCount = 2;
    formatted.extraMask = 0x1;
    formatted.borders = &borders;
    borders.flags = 4;
    borders.topStyle = borders.bottomStyle = 3;
    borders.topWidth = borders.bottomWidth = 20;
    borders.noShading = 1;
    const std::u16string symbol = u"Symbol";
    symbol.copy(bullet.fontName, symbol.size());
    bullet.character = u'\u2022';
    bullet.charFormat = plain;
    for (_PARAGRAPHFORMAT* item : {&bulleted, &numbered}) {
      item->mask = 0x80 | 0x4 | 0x2;
      item->leftIndent = 720;
      item->firstIndent = -360;
      item->numberingStart = 1;
      item->numberingTab = 360;
      item->bullet = &bullet;
    }
    bulleted.numberingType = 1;
    numbered.numberingType = 2;
    numbered.numberSuffix[0] = u'.';
    section.columnCount = 2;
    section.columns = columns;
    section.separatorLine = 1;
    table.columnCount = 2;
    table.columnWidths = widths;
    for (int32_t i = 0; i < 2; ++i) {
      cells[i].firstColumn = cells[i].lastColumn = cells[i].startColumn = i;
      cells[i].width = 3000;
      cells[i].verticalAlign = -1;
      cells[i].textDirection = -1;
      cells[i].topStyle = cells[i].bottomStyle = 3;
      cells[i].topWidth = cells[i].bottomWidth = 10;
    }
    row.cellCount = 2;
    row.cells = cells;
    row.height = -1;
    picture.width = picture.height = 1440;
    picture.paragraphFormat = &normal;
    box.width = 2880;
    box.height = 1440;
    box.fillColor = 0xFFFFFF;
    line.style = 5;
    line.width = 20;
    line.horizontal = 1;
    line.length = 4320;
    line.horizontalFrom = line.verticalFrom = -1;
    checkBox.kind = 57;
    checkBox.name = "check1";
    checkBox.checkBoxSize = 20;
  }
};

std::vector<Step> Document(Records& r, const std::u16string& destination) {
  auto run = [&r](const char16_t* text, _CHARFORMAT* format, bool inHyperlink = false) {
    return Step{"AddTextRun",
                [=, &r] { return AddTextRun(text, format, &r.normal, 0, _LS_OBJID{}, inHyperlink); }};
  };
  auto paragraph = [](_PARAGRAPHFORMAT* format) {
    return Step{"AddParagraph", [=] { return AddParagraph(format); }};
  };
  auto exit = [](const char* name, void (*call)()) {
    return Step{name, [=] { return call(), true; }};
  };
  const Step exitParagraph = exit("ExitParagraph", ExitParagraph);
  const Step picture{"AddPictureStream", [&r] {
                       auto* bytes = reinterpret_cast<unsigned char*>(r.png.data());
                       return AddPictureStream(bytes, static_cast<uint32_t>(r.png.size()), IMF_FORMAT_PNG), true;
                     }};
  return {
      {"CreateOOXMLDocument", [&] { return CreateOOXMLDocument(destination.c_str()); }},
      {"AddDocInfo", [&] { return AddDocInfo(&r.info), true; }},
      {"AddCharStyle",
       [&] { return AddCharStyle(&r.emphasis, 1, u"Emphasis", false), true; }, true},
      {"AddParaStyle",
       [&] { return AddParaStyle(&r.normal, 1, u"Normal", true, false), true; }, true},
      {"AddParaStyle",
       [&] { return AddParaStyle(&r.heading, 2, u"Heading 1", true, false), true; }, true},
      {"AddSection", [&] { return AddSection(&r.section); }},
      {"SetPageColor", [&] { return SetPageColor(&r.pageColor), true; }},
      {"SetHeaderEvenOdd", [] { return SetHeaderEvenOdd(true), true; }},
      {"AddHeader", [] { return AddHeader(LE_WHEREVISIBLE_DEFAULT), true; }},
      paragraph(&r.normal),
      run(u"Page ", &r.plain),
      {"AddFieldCode", [&] { return AddFieldCode(LE_FIELDCODE_PAGE, &r.plain); }},
      exitParagraph,
      // The body's picture below shows the same image: it takes the part
      // stored here, after comparing its bytes with what the package holds.
      {"AddPicture", [&] { return AddPicture(&r.picture), true; }},
      picture,
      exit("ExitHeader", ExitHeader),
      {"AddFooter", [] { return AddFooter(LE_WHEREVISIBLE_DEFAULT), true; }},
      paragraph(&r.normal),
      run(u"Footer", &r.plain),
      exitParagraph,
      exit("ExitFooter", ExitFooter),
      paragraph(&r.heading),
      run(u"A heading", &r.plain),
      exitParagraph,
      paragraph(&r.formatted),
      run(u"Justified text with tabs,\tcolour, ", &r.plain),
      run(u"bold italic German", &r.emphasis),
      exit("SetNewLine", SetNewLine),
      run(u"and a second line & <markup>.", &r.plain),
      {"AddHyperLink", [&] { return AddHyperLink(&r.link), true; }},
      run(u" A link.", &r.plain, true),
      {"AddBookmark", [] { return AddBookmark(u"A place: here"), true; }},
      {"AddHyperLink", [&] { return AddHyperLink(&r.internalLink), true; }},
      run(u" A link to it.", &r.plain, true),
      {"AddFormObjectBegin", [&] { return AddFormObjectBegin(&r.checkBox); }},
      {"AddFormObjectEnd", [] { return AddFormObjectEnd(); }},
      exitParagraph,
      paragraph(&r.bulleted),
      run(u"A bullet", &r.plain),
      exitParagraph,
      paragraph(&r.numbered),
      run(u"A number", &r.plain),
      exitParagraph,
      {"AddTable", [&] { return AddTable(&r.table), true; }},
      {"AddTableRow", [&] { return AddTableRow(&r.row), true; }},
      paragraph(&r.normal),
      run(u"Cell 1", &r.plain),
      exitParagraph,
      exit("ExitCell", ExitCell),
      paragraph(&r.normal),
      run(u"Cell 2", &r.plain),
      exitParagraph,
      exit("ExitCell", ExitCell),
      {"ExitTable", [] { return ExitTable(240), true; }},
      {"AddPicture", [&] { return AddPicture(&r.picture), true; }},
      picture,
      {"AddTextBox", [&] { return AddTextBox(&r.box); }},
      paragraph(&r.normal),
      run(u"In a text box", &r.plain),
      exitParagraph,
      exit("AddTextBoxFinished", AddTextBoxFinished),
      {"AddRuleLine", [&] { return AddRuleLine(&r.line), true; }},
      exit("SetEndSection", SetEndSection),
      {"GenerateOOXMLDocument", [] { return GenerateOOXMLDocument(); }},
  };
}

// A host whose stream-file service keeps the package in memory. Its own
// bookkeeping never fails: the failures belong to the library.
struct CapturingHost {
  static inline std::string delivered;
  static inline bool open = false;

  CapturingHost() {
    OOXMLHostServices services{};
    services.structSize = sizeof services;
    services.openU8 = [](const char*, int32_t, void** handle, int32_t) {
      AllocationFailuresPaused paused;
      delivered.clear();
      open = true;
      *handle = &delivered;
      return 0;
    };
    services.write = [](void*, const void* bytes, uint32_t length, uint32_t* written) {
      AllocationFailuresPaused paused;
      delivered.append(static_cast<const char*>(bytes), length);
      *written = length;
      return 0;
    };
    services.close = [](void*) {
      open = false;
      return 0;
    };
    OOXMLSetHostServices(&services);
  }
  ~CapturingHost() { OOXMLSetHostServices(nullptr); }
};

// How a run ended. Its texts have room reserved, so that filling them adds
// no block to the count of live allocations.
struct Ending {
  bool written = false;  // GenerateOOXMLDocument returned true
  std::string failure;   // how the run was stopped
  std::vector<std::string> faults;

  Ending() {
    failure.reserve(128);
    faults.reserve(4);
  }
  void Reset() {
    written = false;
    failure.clear();
    faults.clear();
  }
  void Stop(const char* step, const char* how) { failure.assign(step).append(" ").append(how); }
};

// Runs the steps until one fails, as a host that gives up there would.
void RunSteps(const std::vector<Step>& steps, Ending& ending) {
  ending.Reset();
  for (const Step& step : steps) {
    bool result = false;
    try {
      result = step.call();
    } catch (ZANERR error) {
      if (error != ZANERR_FAILED) ending.faults.push_back(std::string(step.name) + " threw another ZANERR");
      return ending.Stop(step.name, "threw ZANERR");
    } catch (const std::bad_alloc&) {
      if (!step.isStyleCall) ending.faults.push_back(std::string(step.name) + " let std::bad_alloc through");
      return ending.Stop(step.name, "threw std::bad_alloc");
    } catch (...) {
      ending.faults.push_back(std::string(step.name) + " threw something other than ZANERR");
      return ending.Stop(step.name, "threw");
    }
    if (std::strcmp(step.name, "GenerateOOXMLDocument") == 0) ending.written = result;
    if (!result) return ending.Stop(step.name, "returned false");
  }
}

// Live blocks once libxml2's record of its last error (a copy of the
// message, kept until the next error) is dropped.
long LiveBlocks() {
  xmlResetLastError();
  return LiveAllocations();
}

void IgnoreXmlError(void*, const char*, ...) {}

// A document left open (a style call failed, or CreateOOXMLDocument gave
// false) is dropped as a host drops it: by replacing it with one that
// cannot be generated.
void CloseAnyDocument() {
  try {
    CreateOOXMLDocument(nullptr);
    GenerateOOXMLDocument();
  } catch (ZANERR) {
  }
}

using Parts = std::map<std::string, std::string>;

// The parts of a package by name; the core properties carry the time of
// writing, so only their presence is compared.
Parts PartsOf(const std::string& bytes) {
  Parts parts = ReadZip(bytes);
  if (parts.count("docProps/core.xml")) parts["docProps/core.xml"] = "(present)";
  return parts;
}

// The parts in which two packages differ, with where each starts to.
std::string Differences(const Parts& expected, const Parts& actual) {
  std::string names;
  for (const auto& [name, bytes] : expected) {
    auto found = actual.find(name);
    if (found == actual.end()) {
      names += " " + name + " (missing)";
    } else if (found->second != bytes) {
      const std::string& other = found->second;
      size_t at = 0;
      while (at < bytes.size() && at < other.size() && bytes[at] == other[at]) ++at;
      const size_t from = at < 40 ? 0 : at - 40;
      names += " " + name + " from \"" + bytes.substr(from, 80) + "\" to \"" + other.substr(from, 80) + "\"";
    }
  }
  for (const auto& [name, bytes] : actual)
    if (!expected.count(name)) names += " " + name + " (extra)";
  return names;
}

class DocumentAllocation : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

// For every k: the document with its k-th allocation failing, written in
// memory (the first parameter true) or straight into a file, with the
// package writer's deflate thread (the second true; its buffers and the
// thread itself are allocations too) or without it.
TEST_P(DocumentAllocation, EveryFailingAllocationEndsInTheHostsErrorOrFalse) {
  const auto [inMemory, deflateThread] = GetParam();
  const DeflateThreadSwitch threadSwitch(deflateThread);
  const std::string path = TempPath(inMemory ? "unused" : "alloc.docx");
  const std::u16string destination = inMemory ? u"host*alloc.docx" : std::u16string(path.begin(), path.end());
  CapturingHost host;
  XmlAllocationsCounted counted;
  // libxml2 reports its allocation failures on stderr; the test sees them.
  xmlSetGenericErrorFunc(nullptr, IgnoreXmlError);
  Records records;
  const std::vector<Step> steps = Document(records, destination);
  auto delivered = [&] { return inMemory ? CapturingHost::delivered : ReadFileBytes(path); };

  // The package without failure, twice: the second run starts from the
  // state the first one left (grown buffers, caches), as every later run does.
  Ending ending;
  RunSteps(steps, ending);
  ASSERT_TRUE(ending.written && ending.faults.empty()) << ending.failure;
  RunSteps(steps, ending);
  ASSERT_TRUE(ending.written);
  ASSERT_EQ(PackageFault(delivered()), "");
  const Parts expected = PartsOf(delivered());
  // The two pictures share one media part.
  ASSERT_TRUE(expected.count("word/media/image1.png") && !expected.count("word/media/image2.png"));

  long survived = 0, runs = 0;
  for (long k = 0;; ++k, ++runs) {
    CapturingHost::delivered.clear();
    const long live = LiveBlocks();
    FailAllocationAfter(k);
    RunSteps(steps, ending);
    const bool failed = AllocationFailed();
    FailAllocationAfter(-1);
    CloseAnyDocument();
    for (const std::string& fault : ending.faults) ADD_FAILURE() << "allocation " << k << ": " << fault;
    EXPECT_EQ(LiveBlocks(), live) << "allocation " << k << " leaks (" << ending.failure << ")";
    EXPECT_FALSE(CapturingHost::open) << "allocation " << k << ": stream left open";
    if (ending.written) {
      // Written although an allocation failed: only a complete package may be.
      const std::string bytes = delivered();
      ASSERT_EQ(PackageFault(bytes), "") << "allocation " << k;
      ASSERT_EQ(Differences(expected, PartsOf(bytes)), "")
          << "allocation " << k << " lost content and reported success";
      if (failed) ++survived;
    } else {
      EXPECT_TRUE(failed) << "allocation " << k << ": " << ending.failure;
      if (inMemory) {
        EXPECT_TRUE(CapturingHost::delivered.empty()) << "allocation " << k << " delivered a package";
      }
    }
    if (!failed) break;  // k is past the document's last allocation
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(runs, 200);  // the document did allocate
  RecordProperty("runs", std::to_string(runs));
  RecordProperty("survived", std::to_string(survived));
  std::printf("%ld allocations made to fail, %ld survived with the complete package\n", runs, survived);
}

INSTANTIATE_TEST_SUITE_P(Destinations, DocumentAllocation, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Memory" : "File") +
                                  (std::get<1>(info.param) ? "DeflateThread" : "CallersThread");
                         });

}  // namespace
