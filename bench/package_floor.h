// The compression floor of a written package: its entries read back
// uncompressed, and the time zlib's raw deflate (default level, 32 KiB
// window, memLevel 8, default strategy) takes on them alone, entry by entry.
// No writer of the same bytes can spend less on its compression step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace workload {

struct PackageEntry {
  std::string name;
  std::string data;  // uncompressed
};

// The entries of a ZIP file held in memory, in central directory order.
// Throws std::runtime_error on anything but stored and deflated entries of a
// classic (not ZIP64) archive.
std::vector<PackageEntry> ReadPackageEntries(const std::string& zip);

// Seconds that deflating every entry once takes: one untimed pass, then
// whole passes until at least `minSeconds` have gone by, averaged.
double DeflateFloorSeconds(const std::vector<PackageEntry>& entries, double minSeconds = 0.5);

}  // namespace workload
