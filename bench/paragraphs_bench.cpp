// Building and saving large documents of formatted paragraphs through the
// exported calls: time per paragraph and the process's peak memory per
// paragraph (element tree plus the libxml2 tree of the save). Run one size
// per process for a clean peak: --benchmark_filter=BM_FormattedParagraphs/100000
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace {

_CHARFORMAT Format(const char16_t* font, int32_t size, uint32_t style) {
  _CHARFORMAT format{};
  format.fontName = font;
  format.mask = 0x1 | 0x2 | 0x20;
  format.fontSize = size;
  format.fontStyle = style;
  format.color = 0x00336699;
  return format;
}

// Each paragraph: three runs of about 80 characters in all, two fonts.
void WriteDocument(const std::string& path, int64_t paragraphs) {
  const std::u16string file(path.begin(), path.end());
  CreateOOXMLDocument(file.c_str());
  _SECTIONFORMAT section{};
  AddSection(&section);
  _CHARFORMAT body = Format(u"Times New Roman", 1200, 0);
  _CHARFORMAT bold = Format(u"Arial", 1200, 1);
  for (int64_t i = 0; i < paragraphs; ++i) {
    AddParagraph(nullptr);
    AddTextRun(u"The quarterly figures show that ", &body, nullptr, -1, _LS_OBJID{}, false);
    AddTextRun(u"sales rose sharply", &bold, nullptr, -1, _LS_OBJID{}, false);
    AddTextRun(u" in every region we serve.", &body, nullptr, -1, _LS_OBJID{}, false);
    ExitParagraph();
  }
  GenerateOOXMLDocument();
}

void BM_FormattedParagraphs(benchmark::State& state) {
  const std::string path = "/tmp/ooxmlwriter_paragraphs_bench.docx";
  for (auto _ : state) WriteDocument(path, state.range(0));
  std::remove(path.c_str());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["paragraphs/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_bytes_per_paragraph"] =
      static_cast<double>(usage.ru_maxrss) * 1024.0 / static_cast<double>(state.range(0));
}
BENCHMARK(BM_FormattedParagraphs)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
