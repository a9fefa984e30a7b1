// A written entry read back: the data of a part, inflated from the stream it
// was deflated into, compared with bytes the caller holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "package/package_internal.h"

namespace ooxml {

namespace {

constexpr uint32_t kReadChunk = 16384;

// zlib's blocks come from operator new, as the library's others do, so that
// running out of memory here is told apart from data that differs.
voidpf InflateAllocate(voidpf, uInt items, uInt size) {
  if (size != 0 && items > SIZE_MAX / size) return Z_NULL;
  return ::operator new(size_t{items} * size, std::nothrow);
}

void InflateFree(voidpf, voidpf address) { ::operator delete(address); }

struct Inflater {
  z_stream zip{};
  int status;
  Inflater() {
    zip.zalloc = InflateAllocate;
    zip.zfree = InflateFree;
    status = inflateInit2(&zip, -15);  // raw deflate, as the part streams write it
  }
  ~Inflater() {
    if (status == Z_OK) inflateEnd(&zip);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
};

}  // namespace

PartComparison PackageComparePartData(Package* package, const char* partName, const void* bytes,
                                      uint32_t length) {
  if (!package || !partName || (!bytes && length > 0)) return PartComparison::kDifferent;
  // The read-back moves the stream: the deflate thread must be idle.
  DrainDeflateWorker(*package);
  if (package->io.errorCode != kPackageOk) return PartComparison::kDifferent;
  const PartEntry* part = package->parts.Find(partName);
  if (!part || part->dataSegment == kPackageNone || part->dataSegment == kEntryStreamOpen)
    return PartComparison::kDifferent;
  const Segment& segment = package->segments[part->dataSegment];
  if (segment.Released() || segment.method != 8 || segment.uncompressedSize != length)
    return PartComparison::kDifferent;
  uint64_t from = segment.DataStart();
  uint64_t left = segment.compressedSize;

  Inflater inflater;
  if (inflater.status == Z_MEM_ERROR) return PartComparison::kOutOfMemory;
  if (inflater.status != Z_OK) return PartComparison::kDifferent;
  z_stream& zip = inflater.zip;
  const uint8_t* expected = static_cast<const uint8_t*>(bytes);
  uint32_t matched = 0;
  uint8_t in[kReadChunk];
  uint8_t out[kReadChunk];
  for (int result = Z_OK; result != Z_STREAM_END;) {
    if (zip.avail_in == 0) {
      if (left == 0) return PartComparison::kDifferent;  // the data ends before its stream
      const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(left, kReadChunk));
      if (!ReadAt(*package, from, in, count)) return PartComparison::kDifferent;
      from += count;
      left -= count;
      zip.next_in = in;
      zip.avail_in = count;
    }
    zip.next_out = out;
    zip.avail_out = kReadChunk;
    result = inflate(&zip, Z_NO_FLUSH);
    if (result == Z_MEM_ERROR) return PartComparison::kOutOfMemory;
    // Input left and room for output, and still no progress: not deflate data.
    if (result != Z_OK && result != Z_STREAM_END && !(result == Z_BUF_ERROR && zip.avail_in == 0))
      return PartComparison::kDifferent;
    const uint32_t produced = kReadChunk - zip.avail_out;
    if (produced > length - matched) return PartComparison::kDifferent;
    if (produced > 0 && std::memcmp(out, expected + matched, produced) != 0)
      return PartComparison::kDifferent;
    matched += produced;
  }
  return matched == length ? PartComparison::kEqual : PartComparison::kDifferent;
}

}  // namespace ooxml
