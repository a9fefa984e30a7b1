/*
 * Takes apart a ZIP archive held in memory and refuses it at the first inconsistency. ParseZip
 * works backwards from the end record to the central directory, then visits each entry's local
 * header and data, and looks for overlaps once all entries are known. Its field reads go through
 * Reader, which throws ZipError for a range outside the bytes, so an offset taken from the archive
 * can be followed without a separate bounds test.
 */
#include "zip_reader.h"

#include <zlib.h>

#include <algorithm>
#include <set>

namespace ooxml_test {

namespace {

constexpr uint32_t kLocalSignature = 0x04034B50u;
constexpr uint32_t kCentralSignature = 0x02014B50u;
constexpr uint32_t kEndSignature = 0x06054B50u;

// Keeps a reference to the bytes, so the string must outlive the reader.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  void Need(uint64_t offset, uint64_t length, const char* what) const {
    // Subtracts instead of adding, because offset + length could wrap around; the first test keeps
    // the subtraction from wrapping. An empty range right at the end passes.
    if (offset > bytes_.size() || length > bytes_.size() - offset)
      throw ZipError(std::string(what) + " lies outside the file");
  }
  uint16_t U16(uint64_t offset) const {
    Need(offset, 2, "a field");
    return static_cast<uint16_t>(Byte(offset) | Byte(offset + 1) << 8);
  }
  uint32_t U32(uint64_t offset) const {
    // Low half first: the file bytes 50 4B 03 04 give 0x4B50 and 0x0403, together 0x04034B50.
    return U16(offset) | static_cast<uint32_t>(U16(offset + 2)) << 16;
  }
  std::string Text(uint64_t offset, uint64_t length, const char* what) const {
    Need(offset, length, what);
    return bytes_.substr(offset, length);
  }

 private:
  uint32_t Byte(uint64_t offset) const { return static_cast<unsigned char>(bytes_[offset]); }
  const std::string& bytes_;
};

// Inflates in a single call into a buffer of exactly the declared size, so a wrong size shows up
// as an error instead of a longer or shorter result.
std::string Inflate(const std::string& compressed, uint32_t expectedSize, const std::string& name) {
  z_stream zip{};
  // Negative window bits select raw deflate data without the zlib header and checksum, which is
  // how ZIP stores it.
  if (inflateInit2(&zip, -15) != Z_OK) throw ZipError("inflateInit2 failed");
  std::string out(expectedSize, '\0');
  char spare;
  zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  zip.avail_in = static_cast<uInt>(compressed.size());
  // An entry of size 0 still gives zlib a real address; avail_out is 0 then, so spare is not
  // written.
  zip.next_out = reinterpret_cast<Bytef*>(expectedSize ? out.data() : &spare);
  zip.avail_out = expectedSize;
  int result = inflate(&zip, Z_FINISH);
  // A full buffer before the stream's end means too much data. With room left the input ran out
  // instead, and the Z_STREAM_END test below reports that.
  if (result == Z_BUF_ERROR && zip.avail_out == 0) {
    inflateEnd(&zip);
    throw ZipError(name + ": data inflates to more than its uncompressed size");
  }
  uLong consumed = zip.total_in, produced = zip.total_out;
  inflateEnd(&zip);
  if (result != Z_STREAM_END) throw ZipError(name + ": deflate data incomplete or corrupt");
  // inflate stops at the end of the deflate stream, so surplus bytes behind it are noticed only
  // here.
  if (consumed != compressed.size()) throw ZipError(name + ": compressed size does not match the data");
  if (produced != expectedSize) throw ZipError(name + ": uncompressed size does not match the data");
  return out;
}

}  // namespace

// ParseZip refuses duplicate names, so in an archive it returned no entry replaces another here.
std::map<std::string, std::string> ZipArchive::Contents() const {
  std::map<std::string, std::string> contents;
  for (const ZipEntry& entry : entries) contents[entry.name] = entry.data;
  return contents;
}

// The pointer leads into entries and holds only until that vector changes or the archive goes.
const ZipEntry* ZipArchive::Find(const std::string& name) const {
  for (const ZipEntry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

bool ZipArchive::Contiguous() const {
  // Sorts pointers, so entries itself stays in directory order.
  std::vector<const ZipEntry*> sorted;
  for (const ZipEntry& entry : entries) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const ZipEntry* a, const ZipEntry* b) {
    return a->localHeaderOffset < b->localHeaderOffset;
  });
  uint64_t expected = 0;
  for (const ZipEntry* entry : sorted) {
    if (entry->localHeaderOffset != expected) return false;
    // With data at 40 and 10 compressed bytes, the next header or the directory must start at 50.
    // A data descriptor behind the data is a gap and makes the result false.
    expected = uint64_t{entry->dataOffset} + entry->compressedSize;
  }
  return directoryOffset == expected;
}

ZipArchive ParseZip(const std::string& bytes) {
  Reader in(bytes);
  ZipArchive archive;
  archive.size = bytes.size();
  // An end record without a comment takes 22 bytes; the test also keeps the subtraction below from
  // wrapping.
  if (bytes.size() < 22) throw ZipError("too short for an end record");
  // The end record: the last signature whose comment reaches the file's end.
  uint64_t end = bytes.size() - 22;
  for (;;) {
    if (in.U32(end) == kEndSignature && end + 22 + in.U16(end + 20) == bytes.size()) break;
    // The comment length is a 16-bit field, so the record cannot start more than 22 + 65535 bytes
    // before the end.
    if (end == 0 || bytes.size() - end > 22 + 0xFFFF) throw ZipError("no end of central directory record");
    --end;
  }
  archive.endRecordOffset = end;
  if (in.U16(end + 4) != 0 || in.U16(end + 6) != 0) throw ZipError("multi-disk archive");
  uint16_t count = in.U16(end + 8);
  if (in.U16(end + 10) != count) throw ZipError("entry counts differ");
  archive.directorySize = in.U32(end + 12);
  archive.directoryOffset = in.U32(end + 16);
  // Added in 64 bits, since two large 32-bit values could wrap around and match by chance.
  if (uint64_t{archive.directoryOffset} + archive.directorySize != end)
    throw ZipError("central directory does not end at the end record");

  std::set<std::string> names;
  uint64_t at = archive.directoryOffset;
  for (uint32_t i = 0; i < count; ++i) {
    if (in.U32(at) != kCentralSignature) throw ZipError("bad central directory header signature");
    ZipEntry entry;
    uint16_t centralFlags = in.U16(at + 8);
    uint16_t centralMethod = in.U16(at + 10);
    entry.time = in.U16(at + 12);
    entry.date = in.U16(at + 14);
    entry.crc = in.U32(at + 16);
    entry.compressedSize = in.U32(at + 20);
    entry.uncompressedSize = in.U32(at + 24);
    uint16_t nameLength = in.U16(at + 28), extraLength = in.U16(at + 30), commentLength = in.U16(at + 32);
    if (in.U16(at + 34) != 0) throw ZipError("entry on another disk");
    entry.localHeaderOffset = in.U32(at + 42);
    entry.name = in.Text(at + 46, nameLength, "a central directory name");
    // Steps over the fixed 46 bytes and the three variable fields: a 10-byte name alone puts the
    // next header 56 bytes on.
    at += 46 + uint64_t{nameLength} + extraLength + commentLength;
    if (at > end) throw ZipError("central directory overruns its size");
    if (!names.insert(entry.name).second) throw ZipError("duplicate entry " + entry.name);

    uint64_t local = entry.localHeaderOffset;
    if (in.U32(local) != kLocalSignature) throw ZipError(entry.name + ": bad local header signature");
    entry.versionNeeded = in.U16(local + 4);
    entry.flags = in.U16(local + 6);
    entry.method = in.U16(local + 8);
    entry.localTime = in.U16(local + 10);
    entry.localDate = in.U16(local + 12);
    if (entry.flags != centralFlags || entry.method != centralMethod)
      throw ZipError(entry.name + ": local header flags or method differ");
    if (entry.flags & 1) throw ZipError(entry.name + ": encrypted");
    // Flag bit 3 means the CRC and sizes follow the data, so the local header need not hold them.
    // The central values are the ones used in both cases.
    if (!(entry.flags & 8) && (in.U32(local + 14) != entry.crc || in.U32(local + 18) != entry.compressedSize ||
                               in.U32(local + 22) != entry.uncompressedSize))
      throw ZipError(entry.name + ": local header CRC or sizes differ");
    uint16_t localName = in.U16(local + 26), localExtra = in.U16(local + 28);
    if (in.Text(local + 30, localName, "a local name") != entry.name)
      throw ZipError(entry.name + ": local header name differs");
    entry.localExtra = in.Text(local + 30 + localName, localExtra, "a local extra field");
    entry.dataOffset = static_cast<uint32_t>(local + 30 + localName + localExtra);
    if (uint64_t{entry.dataOffset} + entry.compressedSize > archive.directoryOffset)
      throw ZipError(entry.name + ": data runs into the central directory");
    std::string raw = in.Text(entry.dataOffset, entry.compressedSize, "entry data");
    // Method 8 is deflate, 0 is stored; stored data is copied as it is, so its two sizes must
    // agree.
    if (entry.method == 8) entry.data = Inflate(raw, entry.uncompressedSize, entry.name);
    else if (entry.method == 0 && entry.compressedSize == entry.uncompressedSize) entry.data = raw;
    else throw ZipError(entry.name + ": unsupported method or stored sizes differ");
    uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), static_cast<uInt>(entry.data.size())));
    if (crc != entry.crc) throw ZipError(entry.name + ": CRC-32 mismatch");
    archive.entries.push_back(std::move(entry));
  }
  // The loop ends by count, so directory bytes left after the last counted header are caught here.
  if (at != end) throw ZipError("central directory size does not match its headers");

  // The directory may list entries in any order, so neighbours are found by offset. Data ending at
  // 120 before a header at 100 throws; a gap between entries is allowed here.
  std::vector<const ZipEntry*> sorted;
  for (const ZipEntry& entry : archive.entries) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const ZipEntry* a, const ZipEntry* b) {
    return a->localHeaderOffset < b->localHeaderOffset;
  });
  for (size_t i = 1; i < sorted.size(); ++i)
    if (uint64_t{sorted[i - 1]->dataOffset} + sorted[i - 1]->compressedSize > sorted[i]->localHeaderOffset)
      throw ZipError(sorted[i]->name + " overlaps the entry before it");
  return archive;
}

std::map<std::string, std::string> ReadZip(const std::string& bytes) { return ParseZip(bytes).Contents(); }

}  // namespace ooxml_test
