// Formatted, styled list paragraphs through the exported calls: the paragraph
// format translation, list level registration and style lookups as a host
// drives them. BM_StyledListParagraphs is the common case (a few list looks
// that share definitions); BM_DistinctListLevels the worst case, every list
// paragraph a look of its own, so that each registration compares against
// every kept definition.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace {

const char* const kPath = "/tmp/ooxmlwriter_lists_styles_bench.docx";

_CHARFORMAT Font(int32_t size) {
  _CHARFORMAT format{};
  format.fontName = u"Arial";
  format.mask = 0x1;
  format.fontSize = size;
  return format;
}

_PARAGRAPHFORMAT ListParagraph(_BULLETFORMAT* bullet, int32_t numberingTab, int32_t styleId) {
  _PARAGRAPHFORMAT format{};
  format.breakKind = 2;
  format.mask = 0x80 | 0x40 | 0x6;
  format.leftIndent = 720;
  format.firstIndent = -360;
  format.lineSpacingRule = 5;
  format.lineSpacingPercent = 115;
  format.numberingType = 1;
  format.numberingTab = numberingTab;
  format.extraMask = 0x4;
  format.bullet = bullet;
  format.styleId = styleId;
  return format;
}

void RegisterStyles() {
  for (int32_t number = 1; number <= 20; ++number) {
    _PARAGRAPHFORMAT format{};
    format.breakKind = 2;
    format.mask = 0x31;
    format.alignment = number % 4;
    format.spaceBefore = 120;
    format.spaceAfter = 60;
    const std::u16string name = u"List Style " + std::u16string(1, u'A' + number);
    AddParaStyle(&format, number, name.c_str(), number % 2 == 0, false);
  }
}

void WriteLists(int64_t paragraphs, bool distinct) {
  CreateOOXMLDocument(u"/tmp/ooxmlwriter_lists_styles_bench.docx");
  RegisterStyles();
  _SECTIONFORMAT section{};
  AddSection(&section);
  _BULLETFORMAT bullets[3]{};
  for (int i = 0; i < 3; ++i) {
    bullets[i].character = u"\u2022o-"[i];
    bullets[i].charFormat = Font(1000 + 200 * i);
  }
  _CHARFORMAT text = Font(1100);
  for (int64_t i = 0; i < paragraphs; ++i) {
    // Distinct looks: number tabs 100 twips apart never match each other.
    const int32_t tab = distinct ? static_cast<int32_t>(360 + 100 * i) : 360;
    _PARAGRAPHFORMAT format = ListParagraph(&bullets[i % 3], tab, static_cast<int32_t>(i % 20) + 1);
    AddParagraph(&format);
    AddTextRun(u"An item of the list, long enough to be a real one", &text, &format, -1, _LS_OBJID{}, false);
    ExitParagraph();
  }
  GenerateOOXMLDocument();
}

void Report(benchmark::State& state) {
  std::remove(kPath);
  state.counters["paragraphs/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate);
}

void BM_StyledListParagraphs(benchmark::State& state) {
  for (auto _ : state) WriteLists(state.range(0), false);
  Report(state);
}
BENCHMARK(BM_StyledListParagraphs)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DistinctListLevels(benchmark::State& state) {
  for (auto _ : state) WriteLists(state.range(0), true);
  Report(state);
}
BENCHMARK(BM_DistinctListLevels)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
