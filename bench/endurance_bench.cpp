// Ten thousand documents one after the other in one process, as a
// conversion service makes them, alternately in file mode and in memory
// mode: documents per second, and how far the resident memory and the open
// file descriptors moved between the first thousand documents and the end.
//   bench/endurance_bench --benchmark_filter=BM_DocumentsInOneProcess
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "endurance.h"

namespace {

using namespace ooxml_test;

void BM_DocumentsInOneProcess(benchmark::State& state) {
  const std::string file = "/tmp/ooxmlwriter_endurance_bench.docx";
  // Memory mode: the default stream service writes the package under the
  // whole name.
  const std::string stream = "/tmp/ooxmlwriter_endurance_bench*memory.docx";
  const std::u16string destinations[2] = {{file.begin(), file.end()}, {stream.begin(), stream.end()}};
  const int64_t documents = state.range(0);
  const int64_t settled = documents / 10;
  long resident = 0, lastResident = 0;
  int descriptors = 0;
  for (auto _ : state) {
    for (int64_t i = 0; i < documents; ++i) {
      WriteSmallDocument(destinations[i % 2], static_cast<int>(i));
      if (i + 1 == settled) {
        resident = ResidentKiB();
        descriptors = OpenFileDescriptors();
      }
    }
    lastResident = ResidentKiB();
  }
  std::remove(file.c_str());
  std::remove(stream.c_str());
  state.counters["documents/s"] =
      benchmark::Counter(static_cast<double>(documents), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["resident_kib_at_10%"] = static_cast<double>(resident);
  state.counters["resident_growth_kib"] = static_cast<double>(lastResident - resident);
  state.counters["descriptor_growth"] = OpenFileDescriptors() - descriptors;
}
BENCHMARK(BM_DocumentsInOneProcess)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
