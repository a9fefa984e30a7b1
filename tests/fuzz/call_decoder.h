// Replays an input of the call format (call_format.h) through the exported
// calls, as a host that registers an in-memory stream-file service would,
// and checks what a host relies on:
// - every call returns or throws ZANERR_FAILED; the style calls may also
//   let std::bad_alloc through;
// - after a GenerateOOXMLDocument that returned true exactly one package
//   was delivered, it is sound (PackageFault) and it keeps the cross
//   references readers need (ConformanceFaults); after one that returned
//   false or threw, nothing was delivered.
// Sanitizer reports are the sanitizers' business.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ooxml_fuzz {

struct Replay {
  std::vector<std::string> faults;    // one line per broken property
  // Conformance faults that open_faults lists as known: not findings, but
  // their packages are kept by nobody.
  std::vector<std::string> openFaults;
  std::vector<std::string> packages;  // what was delivered, when asked to keep it
  int calls = 0;                      // exported calls made
  int generated = 0;                  // GenerateOOXMLDocument calls that returned true
  int linesPlaced = 0;                // rule lines whose place after tables was checked
};

// Whether open_faults lists the conformance fault: known, and mended on a
// branch of its own.
bool IsOpenFault(const std::string& fault);

// Leaves no document open and the host services at their defaults.
Replay ReplayCalls(const uint8_t* data, size_t size, bool keepPackages = false);

}  // namespace ooxml_fuzz
