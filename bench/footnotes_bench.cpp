// Documents full of footnotes through the exported calls: each body
// paragraph carries a footnote mark, its footnote's text follows, every
// tenth footnote holds a link, and a new section starts every `perSection`
// footnotes (marks restarting at 1 there, so that the numbering decision
// turns them into custom marks). Time and peak memory per footnote.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "ooxmlwriter/ooxmlwriter.h"

namespace {

void WriteDocument(const std::string& path, int64_t footnotes, int64_t perSection) {
  const std::u16string file(path.begin(), path.end());
  CreateOOXMLDocument(file.c_str());
  _CHARFORMAT text{};
  text.fontName = u"Times New Roman";
  _PARAGRAPHFORMAT note{};
  note.breakKind = 2;
  _HYPERLINKFORMAT link{u"https://example.com/source?id=42&lang=en", 0};
  for (int64_t i = 0; i < footnotes; ++i) {
    if (i % perSection == 0) {
      _SECTIONFORMAT section{};
      AddSection(&section);
    }
    const _LS_OBJID id{0, 0, static_cast<uint32_t>(i + 1)};
    const std::string digits = std::to_string(i % perSection + 1);
    const std::u16string mark(digits.begin(), digits.end());
    AddParagraph(nullptr);
    AddTextRun(u"A sentence of the body that needs a source.", &text, nullptr, -1, _LS_OBJID{}, false);
    AddTextRun(mark.c_str(), &text, nullptr, -1, id, false);
    ExitParagraph();
    note.footnoteId = id;
    AddParagraph(&note);
    AddTextRun((mark + u" The source, with its page and its year.").c_str(), &text, nullptr, -1,
               _LS_OBJID{}, false);
    if (i % 10 == 0) {
      AddHyperLink(&link);
      AddTextRun(u" Online.", &text, nullptr, -1, _LS_OBJID{}, true);
    }
    ExitParagraph();
  }
  GenerateOOXMLDocument();
}

void BM_Footnotes(benchmark::State& state) {
  const std::string path = "/tmp/ooxmlwriter_footnotes_bench.docx";
  for (auto _ : state) WriteDocument(path, state.range(0), state.range(1));
  std::remove(path.c_str());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["footnotes/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_bytes_per_footnote"] =
      static_cast<double>(usage.ru_maxrss) * 1024.0 / static_cast<double>(state.range(0));
}
BENCHMARK(BM_Footnotes)
    ->Args({2000, 2000})
    ->Args({20000, 20000})
    ->Args({20000, 20})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
