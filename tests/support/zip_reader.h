// An independent ZIP reader for tests: parses the end record and the central
// directory, checks every local header against it, inflates every entry and
// checks its CRC-32 and sizes. Any inconsistency throws ZipError.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ooxml_test {

struct ZipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ZipEntry {
  std::string name;
  uint32_t localHeaderOffset = 0;
  uint32_t dataOffset = 0;
  uint16_t versionNeeded = 0;
  uint16_t flags = 0;
  uint16_t method = 0;
  uint32_t crc = 0;
  uint32_t compressedSize = 0;
  uint32_t uncompressedSize = 0;
  // Last modification, MS-DOS encoded, as the central and the local header
  // give it.
  uint16_t time = 0, date = 0;
  uint16_t localTime = 0, localDate = 0;
  std::string localExtra;  // the local header's extra field, raw
  std::string data;        // uncompressed
};

struct ZipArchive {
  std::vector<ZipEntry> entries;  // in central directory order
  uint32_t directoryOffset = 0;
  uint32_t directorySize = 0;
  uint64_t endRecordOffset = 0;
  uint64_t size = 0;

  std::map<std::string, std::string> Contents() const;
  const ZipEntry* Find(const std::string& name) const;
  // True when the first local header is at 0, each one directly follows the
  // previous entry's data, and the directory directly follows the last.
  bool Contiguous() const;
};

ZipArchive ParseZip(const std::string& bytes);
// Item name to uncompressed data.
std::map<std::string, std::string> ReadZip(const std::string& bytes);

}  // namespace ooxml_test
