// libFuzzer target: one input is one call sequence (call_format.h). A
// broken property aborts, so that libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

#include "call_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ooxml_fuzz::Replay replay = ooxml_fuzz::ReplayCalls(data, size);
  if (replay.faults.empty()) return 0;
  for (const std::string& fault : replay.faults) std::fprintf(stderr, "%s\n", fault.c_str());
  std::abort();
}
