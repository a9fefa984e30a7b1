/*
 * Parses a ZIP archive held in a string and measures how long zlib needs to deflate its contents
 * again. ReadPackageEntries finds the end record, walks the central directory from there and
 * unpacks each entry through Inflate. DeflateFloorSeconds takes the resulting list and times
 * repeated DeflateAll passes over it, so reading and inflating stay outside the measurement.
 * Malformed input and zlib failures surface as exceptions.
 */
#include "package_floor.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace workload {
namespace {

// Little-endian, as ZIP stores its numbers. Header fields are all read through here, so this
// bounds check is what stops a truncated archive from being read past its end.
uint32_t Read16(const std::string& bytes, size_t at) {
  if (at + 2 > bytes.size()) throw std::runtime_error("ZIP record past the end of the file");
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return p[0] | p[1] << 8;
}

// The low half comes first: bytes 50 4B 05 06 give 0x4B50 | 0x0605 << 16 = 0x06054B50.
uint32_t Read32(const std::string& bytes, size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

std::string Inflate(const std::string& zip, size_t at, size_t compressed, size_t size) {
  if (at + compressed > zip.size()) throw std::runtime_error("ZIP entry past the end of the file");
  std::string out(size, '\0');
  z_stream stream{};
  // Negative window bits select raw deflate: ZIP entries carry no zlib header or checksum.
  if (inflateInit2(&stream, -15) != Z_OK) throw std::runtime_error("inflateInit2 failed");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + at));
  stream.avail_in = static_cast<uInt>(compressed);
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(size);
  const int result = inflate(&stream, Z_FINISH);
  const uLong total = stream.total_out;
  // Released before the result is checked, so that the throw below leaks no zlib state.
  inflateEnd(&stream);
  if (result != Z_STREAM_END || total != size) throw std::runtime_error("ZIP entry does not inflate");
  return out;
}

// Deflates every entry once into `out`; returns the compressed bytes.
size_t DeflateAll(const std::vector<PackageEntry>& entries, std::vector<unsigned char>& out) {
  size_t total = 0;
  for (const PackageEntry& entry : entries) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw std::runtime_error("deflateInit2 failed");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.data.data()));
    stream.avail_in = static_cast<uInt>(entry.data.size());
    // Each entry overwrites the one before; only the byte count is kept. `out` must hold the
    // largest entry's output, or Z_FINISH does not reach Z_STREAM_END.
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    total += stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
  }
  return total;
}

}  // namespace

std::vector<PackageEntry> ReadPackageEntries(const std::string& zip) {
  constexpr uint32_t kEndRecord = 0x06054b50, kDirectoryRecord = 0x02014b50, kLocalRecord = 0x04034b50;
  if (zip.size() < 22) throw std::runtime_error("not a ZIP file");
  // The end record is 22 bytes plus a comment of at most 65535, so the search runs backwards from
  // the last place it can start.
  size_t end = zip.size() - 22;
  while (Read32(zip, end) != kEndRecord) {
    if (end == 0 || zip.size() - end > 22 + 65535) throw std::runtime_error("no ZIP end record");
    --end;
  }
  const uint32_t count = Read16(zip, end + 10);
  size_t at = Read32(zip, end + 16);
  std::vector<PackageEntry> entries;
  entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    if (Read32(zip, at) != kDirectoryRecord) throw std::runtime_error("bad ZIP directory record");
    const uint32_t method = Read16(zip, at + 10);
    const uint32_t compressed = Read32(zip, at + 20), size = Read32(zip, at + 24);
    const uint32_t nameLength = Read16(zip, at + 28);
    const uint32_t skip = nameLength + Read16(zip, at + 30) + Read16(zip, at + 32);
    const size_t local = Read32(zip, at + 42);
    if (Read32(zip, local) != kLocalRecord) throw std::runtime_error("bad ZIP local header");
    // The local header has its own name and extra lengths, which may differ from the directory's.
    // With the header at 0, a 19-byte name and no extra field, the data starts at 30 + 19 = 49.
    const size_t data = local + 30 + Read16(zip, local + 26) + Read16(zip, local + 28);
    PackageEntry entry;
    entry.name = zip.substr(at + 46, nameLength);
    if (method == 0) {
      if (data + size > zip.size()) throw std::runtime_error("ZIP entry past the end of the file");
      entry.data = zip.substr(data, size);
    } else if (method == 8) {
      entry.data = Inflate(zip, data, compressed, size);
    } else {
      throw std::runtime_error("ZIP method other than stored and deflate");
    }
    entries.push_back(std::move(entry));
    at += 46 + skip;
  }
  return entries;
}

double DeflateFloorSeconds(const std::vector<PackageEntry>& entries, double minSeconds) {
  size_t largest = 0;
  for (const PackageEntry& entry : entries) largest = std::max(largest, entry.data.size());
  // Sized for the largest entry, so one buffer serves all and no allocation of it falls into the
  // timed passes.
  std::vector<unsigned char> out(deflateBound(nullptr, static_cast<uLong>(largest)));
  DeflateAll(entries, out);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  double elapsed = 0;
  long passes = 0;
  // Runs at least once, so `passes` is never zero. With 0.2 s a pass and a minimum of 0.5 s, three
  // passes give 0.6 / 3 = 0.2.
  do {
    DeflateAll(entries, out);
    ++passes;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < minSeconds);
  return elapsed / static_cast<double>(passes);
}

}  // namespace workload
