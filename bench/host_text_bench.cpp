// Cleaning host text runs: the cost every run of a document pays.
#include <benchmark/benchmark.h>

#include <string>

#include "host/host.h"
#include "interface/host_text.h"

namespace {

// A typical run: Latin text with a few accented letters, a tab and a pair.
std::u16string Run(size_t length) {
  const std::u16string piece = u"Quarterly r\u00E9sum\u00E9 of the na\u00EFve caf\u00E9\t\xD83D\xDE00 ";
  std::u16string text;
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

void BM_CleanHostText(benchmark::State& state) {
  const std::u16string text = Run(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ooxml::CleanHostText(text.c_str()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(BM_CleanHostText)->Arg(16)->Arg(256)->Arg(65536);

// Reusing one buffer, as a caller that keeps a scratch string does.
void BM_AppendCleanHostTextReused(benchmark::State& state) {
  const std::u16string text = Run(static_cast<size_t>(state.range(0)));
  std::string out;
  for (auto _ : state) {
    out.clear();
    ooxml::AppendCleanHostText(out, text.data(), text.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(BM_AppendCleanHostTextReused)->Arg(16)->Arg(256)->Arg(65536);

// The plain conversion, for comparison.
void BM_Utf8Str(benchmark::State& state) {
  const std::u16string text = Run(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ooxml::host::Utf8Str(text.c_str()).str().size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(BM_Utf8Str)->Arg(16)->Arg(256)->Arg(65536);

void BM_CleanUtf8Text(benchmark::State& state) {
  const std::string text = ooxml::CleanHostText(Run(static_cast<size_t>(state.range(0))).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(ooxml::CleanUtf8Text(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CleanUtf8Text)->Arg(16)->Arg(256)->Arg(65536);

}  // namespace
