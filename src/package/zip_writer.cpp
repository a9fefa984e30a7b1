// The ZIP container: space reserved in the stream for every entry, grown in
// place or moved when an entry outgrows it, and at the end the gaps closed,
// the local headers, the central directory and the end record written.
//
// Every entry is written while its final size is unknown, so each local
// header's space is reserved before its data. Its extra field (id 0xA220)
// carries the growth step as a hint; without compaction the same field
// absorbs the gap in front of an entry's data.
#include <algorithm>

#include "package/package_internal.h"

namespace ooxml {

namespace {

constexpr uint32_t kLocalHeaderSignature = 0x04034B50u;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50u;
constexpr uint32_t kEndRecordSignature = 0x06054B50u;
constexpr uint16_t kZipVersion = 20;  // deflate, no ZIP64
// Every entry is dated 1980-01-01, the earliest date DOS dates hold (day in
// bits 0-4, month in bits 5-8, years since 1980 above): day 0 and month 0
// make no valid date.
constexpr uint16_t kEntryDate = (1 << 5) | 1;
constexpr uint16_t kGrowthHintId = 0xA220;
constexpr uint16_t kGrowthHintTag = 0xA028;
constexpr uint64_t kLargestGap = 65000;  // must fit the 16-bit extra field length
constexpr uint32_t kCopyChunk = 16384;

void Put16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

void Put32(std::string& out, uint64_t value) {
  Put16(out, static_cast<uint32_t>(value & 0xFFFF));
  Put16(out, static_cast<uint32_t>(value >> 16 & 0xFFFF));
}

bool IsPlainNameByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c != 0 && std::strchr("@!$&'()*+,-./:;=[]_~", c) != nullptr);
}

// Moves the stream to offset. Positions beyond everything reserved or
// written are refused, and so is a seek callback that lands elsewhere
// (compared as 32-bit signed values: packages stay below 2 GiB). A write
// that follows a write at the same place needs no seek.
bool PositionAt(Package& package, uint64_t offset, bool forWrite) {
  PackageIo& io = package.io;
  if (io.errorCode != kPackageOk) return false;
  if (offset > io.logicalSize) {
    SetPackageError(package, kPackageIoError);
    return false;
  }
  if (!io.seek) {
    SetPackageError(package, kPackageNoSeek);
    return false;
  }
  if (forWrite && package.lastWasWrite && io.position == offset) return true;
  int64_t reached = io.seek(io.context, offset);
  if (static_cast<int64_t>(static_cast<int32_t>(reached)) != static_cast<int64_t>(offset)) {
    SetPackageError(package, kPackageIoError);
    return false;
  }
  io.position = offset;
  return true;
}

}  // namespace

bool ReadAt(Package& package, uint64_t offset, void* bytes, uint32_t length) {
  PackageIo& io = package.io;
  if (!PositionAt(package, offset, false)) return false;
  uint32_t read = io.read ? io.read(io.context, bytes, length) : 0;
  package.lastWasWrite = false;
  io.position += read;
  if (read != length) SetPackageError(package, kPackageIoError);
  return read == length;
}

namespace {

// Copies length bytes from one place of the stream to another, front to
// back: right for moves to a new segment behind all others and for moves
// towards the start of the stream, the only two the writer makes.
void CopyWithin(Package& package, uint64_t from, uint64_t to, uint64_t length) {
  uint8_t chunk[kCopyChunk];
  while (length > 0 && package.io.errorCode == kPackageOk) {
    uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(length, kCopyChunk));
    if (!ReadAt(package, from, chunk, count) || !WriteAt(package, to, chunk, count)) return;
    from += count;
    to += count;
    length -= count;
  }
}

void ReleaseSegment(Package& package, uint32_t index) {
  Segment& segment = package.segments[index];
  segment.flags |= Segment::kReleased;
  segment.name = nullptr;
  segment.itemName.clear();
  segment.nextReleased = package.releasedHead;
  package.releasedHead = index;
}

// The fields local and central headers share, from the flags to the name
// length. Sizes are the low 32 bits: no ZIP64 fields are written.
void PutEntryFields(std::string& out, const Segment& segment) {
  Put16(out, segment.generalFlags);
  Put16(out, segment.method);
  Put16(out, 0);  // time: 00:00
  Put16(out, kEntryDate);
  Put32(out, segment.crc);
  Put32(out, segment.compressedSize & 0xFFFFFFFFu);
  Put32(out, segment.uncompressedSize & 0xFFFFFFFFu);
  Put16(out, static_cast<uint32_t>(segment.itemName.size()));
}

void WriteLocalHeader(Package& package, const Segment& segment, uint64_t headerOffset) {
  const std::string& name = segment.itemName;
  uint64_t padding = segment.DataStart() - headerOffset - kLocalHeaderFixedSize - kGrowthHintSize -
                     name.size();
  std::string header;
  header.reserve(kLocalHeaderFixedSize + kGrowthHintSize + name.size() + padding);
  Put32(header, kLocalHeaderSignature);
  Put16(header, kZipVersion);
  PutEntryFields(header, segment);
  Put16(header, static_cast<uint32_t>(padding + kGrowthHintSize));
  header += name;
  Put16(header, kGrowthHintId);
  Put16(header, static_cast<uint32_t>(padding + 4));
  Put16(header, kGrowthHintTag);
  Put16(header, segment.growthStep);
  header.append(padding, '\0');
  WriteAt(package, headerOffset, header.data(), static_cast<uint32_t>(header.size()));
}

void AppendCentralHeader(std::string& out, const Segment& segment, uint64_t headerOffset) {
  Put32(out, kCentralHeaderSignature);
  Put16(out, kZipVersion);  // made by
  Put16(out, kZipVersion);  // needed to extract
  PutEntryFields(out, segment);
  Put16(out, 0);  // extra field length
  Put16(out, 0);  // comment length
  Put16(out, 0);  // disk number start
  Put16(out, 0);  // internal attributes
  Put32(out, 0);  // external attributes
  Put32(out, headerOffset & 0xFFFFFFFFu);
  out += segment.itemName;
}

void AppendEndRecord(std::string& out, uint32_t entries, uint64_t directorySize,
                     uint64_t directoryOffset) {
  Put32(out, kEndRecordSignature);
  Put16(out, 0);  // this disk
  Put16(out, 0);  // disk where the directory starts
  Put16(out, entries & 0xFFFF);
  Put16(out, entries & 0xFFFF);
  Put32(out, directorySize & 0xFFFFFFFFu);
  Put32(out, directoryOffset & 0xFFFFFFFFu);
  Put16(out, 0);  // comment length
}

// Whether the layout can stay as it is: every entry's gap (the unused space
// between the previous entry's data and its own header space) must fit into
// its header's extra field.
bool GapsFitExtraFields(const Package& package) {
  uint64_t previousEnd = 0;
  for (const Segment& segment : package.segments) {
    if (segment.Released()) continue;
    if (segment.offset + segment.leadGap - previousEnd >= kLargestGap) return false;
    previousEnd = segment.DataEnd();
  }
  return true;
}

// Moves every entry down so that each header directly follows the previous
// entry's data.
void Compact(Package& package) {
  uint64_t running = 0;
  for (Segment& segment : package.segments) {
    if (segment.Released()) {
      segment.offset = running;
      segment.size = 0;
      continue;
    }
    uint64_t dataStart = running + segment.headerSpace;
    if (segment.DataStart() != dataStart)
      CopyWithin(package, segment.DataStart(), dataStart, segment.compressedSize);
    segment.offset = running;
    segment.leadGap = 0;
    segment.size = segment.headerSpace + segment.compressedSize;
    running += segment.size;
  }
}

}  // namespace

std::string ZipItemName(const char* partName, bool forRelationships) {
  std::string name;
  if (forRelationships) {
    const char* slash = std::strrchr(partName, '/');
    if (!slash) {
      name = "_rels/";
      name += partName;
    } else {
      name.assign(partName, static_cast<size_t>(slash - partName));
      name += "/_rels";
      name += slash;
    }
    name += ".rels";
  } else {
    name = partName;
  }
  // Part names are IRIs; a ZIP item name is their URI form, each byte
  // outside the plain set percent-encoded.
  std::string encoded;
  encoded.reserve(name.size());
  for (unsigned char c : name) {
    if (IsPlainNameByte(c)) {
      encoded += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

uint32_t CreateSegment(Package& package, const char* name, bool forRelationships,
                       uint64_t requestedSize, uint32_t growthStep) {
  if (package.io.errorCode != kPackageOk || package.segments.size() >= kEntryStreamOpen)
    return kPackageNone;
  try {
    Segment segment;
    segment.itemName = ZipItemName(name, forRelationships);
    if (segment.itemName.size() > 0xFFFF) return kPackageNone;  // the header's 16-bit field
    segment.name = name;
    segment.flags = forRelationships ? Segment::kRelationships : 0;
    if (!package.segments.empty())
      segment.offset = package.segments.back().offset + package.segments.back().size;
    segment.growthStep = growthStep ? growthStep : kSegmentGrowthStep;
    segment.size = requestedSize ? requestedSize : segment.growthStep;
    segment.headerSpace =
        static_cast<uint32_t>(segment.itemName.size()) + kLocalHeaderFixedSize + kGrowthHintSize;
    package.segments.push_back(std::move(segment));
  } catch (const std::bad_alloc&) {
    return kPackageNone;
  }
  const Segment& created = package.segments.back();
  package.io.logicalSize = std::max(package.io.logicalSize, created.offset + created.size);
  return static_cast<uint32_t>(package.segments.size() - 1);
}

bool WriteAt(Package& package, uint64_t offset, const void* bytes, uint32_t length) {
  PackageIo& io = package.io;
  if (!PositionAt(package, offset, true)) return false;
  uint32_t written = io.write ? io.write(io.context, bytes, length) : 0;
  package.lastWasWrite = true;
  io.position += written;
  io.logicalSize = std::max(io.logicalSize, io.position);
  if (written != length) SetPackageError(package, kPackageIoError);
  return written == length;
}

// Free data space of a segment for the stream's buffer limit. A segment
// whose header space fills its first reservation (a very long name) leaves
// none; the stream then uses its whole buffer and the first flush grows or
// moves the segment.
uint32_t SegmentBufferLimit(const Segment& segment) {
  uint64_t taken = uint64_t{segment.leadGap} + segment.headerSpace;
  if (segment.size <= taken) return kPartStreamBufferSize;
  return static_cast<uint32_t>(std::min<uint64_t>(kPartStreamBufferSize, segment.size - taken));
}

void FlushPartStream(PartStream& stream) {
  Package& package = *stream.package;
  if (stream.waiting == 0 || package.io.errorCode != kPackageOk) return;
  Segment* segment = &package.segments[stream.segment];
  auto fits = [&] {
    return segment->leadGap + segment->headerSpace + segment->compressedSize + stream.waiting <=
           segment->size;
  };
  if (!fits() && stream.segment + 1 == package.segments.size()) {
    // The last segment grows in place, by whole growth steps.
    uint64_t missing = segment->leadGap + segment->headerSpace + segment->compressedSize +
                       stream.waiting - segment->size;
    uint64_t step = segment->growthStep ? segment->growthStep : kSegmentGrowthStep;
    segment->size += (missing + step - 1) / step * step;
    package.io.logicalSize = std::max(package.io.logicalSize, segment->offset + segment->size);
  }
  if (!fits()) {
    // Another entry follows: move this one behind everything reserved.
    uint32_t moved = CreateSegment(package, segment->name, segment->flags & Segment::kRelationships,
                                   segment->headerSpace + stream.waiting + segment->size,
                                   segment->growthStep);
    if (moved == kPackageNone) {
      SetPackageError(package, kPackageIoError);
      return;
    }
    Segment& old = package.segments[stream.segment];
    segment = &package.segments[moved];
    segment->method = old.method;
    segment->generalFlags = old.generalFlags;
    CopyWithin(package, old.DataStart(), segment->DataStart(), old.compressedSize);
    segment->compressedSize = old.compressedSize;
    ReleaseSegment(package, stream.segment);
    stream.segment = moved;
    stream.limit = SegmentBufferLimit(*segment);
  }
  WriteAt(package, segment->DataEnd(), stream.buffer, stream.waiting);
  segment->compressedSize += stream.waiting;
  stream.waiting = 0;
}

void FinishContainer(Package& package, bool compactAlways) {
  if (compactAlways || !GapsFitExtraFields(package)) Compact(package);
  // Once an error is recorded no header is written: the stream would not
  // hold a valid package anyway.
  if (package.io.errorCode == kPackageOk) {
    try {
      std::string directory;
      uint64_t headerOffset = 0;
      uint32_t entries = 0;
      for (const Segment& segment : package.segments) {
        if (segment.Released()) continue;
        WriteLocalHeader(package, segment, headerOffset);
        AppendCentralHeader(directory, segment, headerOffset);
        headerOffset = segment.DataEnd();
        ++entries;
      }
      if (entries > 0xFFFF) SetPackageError(package, kPackageIoError);  // no ZIP64 record
      AppendEndRecord(directory, entries, directory.size(), headerOffset);
      WriteAt(package, headerOffset, directory.data(), static_cast<uint32_t>(directory.size()));
    } catch (const std::bad_alloc&) {
      SetPackageError(package, kPackageIoError);
    }
  }
  PackageIo& io = package.io;
  if (io.truncate && io.truncate(io.context, io.position) != 0)
    SetPackageError(package, kPackageIoError);
}

}  // namespace ooxml
