// A million hyperlinks in the main document, each with its own relationship
// id, to a million targets or all to one: the time and the resident memory
// of writing them (ids beyond 65,535 in number and in prefix).
//   bench/limits_bench --benchmark_filter=BM_MillionHyperlinks
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace {

std::u16string U16(const std::string& text) { return {text.begin(), text.end()}; }

void BM_MillionHyperlinks(benchmark::State& state) {
  const bool oneTarget = state.range(0) != 0;
  const std::string path = "/tmp/ooxmlwriter_limits_bench.docx";
  constexpr int kParagraphs = 1000, kLinksPerParagraph = 1000;
  bool written = true;
  for (auto _ : state) {
    written = CreateOOXMLDocument(U16(path).c_str());
    _SECTIONFORMAT section{};
    section.pageWidth = 12240;
    section.pageHeight = 15840;
    section.columnCount = 1;
    AddSection(&section);
    _CHARFORMAT format{};
    format.fontName = u"";
    std::u16string url = u"https://example.com/";
    for (int p = 0; p < kParagraphs; ++p) {
      AddParagraph(nullptr);
      for (int l = 0; l < kLinksPerParagraph; ++l) {
        if (!oneTarget) url = U16("https://example.com/" + std::to_string(p * kLinksPerParagraph + l));
        _HYPERLINKFORMAT link{url.c_str(), 0};
        AddHyperLink(&link);
        AddTextRun(u"x", &format, nullptr, -1, _LS_OBJID{}, true);
      }
      ExitParagraph();
    }
    written = GenerateOOXMLDocument() && written;
  }
  if (!written) state.SkipWithError(OOXMLLastError());
  std::remove(path.c_str());
  state.counters["links"] = kParagraphs * kLinksPerParagraph;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak resident MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_MillionHyperlinks)->Arg(0)->Arg(1)->ArgNames({"oneTarget"})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
