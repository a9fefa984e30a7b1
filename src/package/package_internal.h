// The package object behind the public handle: its tables, the ZIP segment
// table and the open part streams. Shared by the files of src/package only.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "package/package.h"

namespace ooxml {

struct ContentTypeEntry {
  const char* contentType = nullptr;  // points into text
  std::string text;
};

struct ExtensionEntry {
  const char* extension = nullptr;  // points into text
  const char* contentType = nullptr;  // a content-type table string, or null
  std::string text;
};

// A relationship-type URI or an external target, stored once per package.
struct InternedString {
  const char* value = nullptr;  // points into text
  std::string text;
};

// Bits 32 to 63: index in the id-prefix table; bits 0 to 31: the id's number,
// or kRelationshipNoNumber. Ids sort by prefix first, then by number, and an
// id without a number comes before the numbered ones of its prefix. Numbers
// up to 4,294,967,294 and as many prefixes fit: no document comes near.
inline constexpr uint32_t kRelationshipNoNumber = 0xFFFFFFFFu;
inline constexpr uint32_t kMaxIdPrefixes = 0xFFFFFFFFu;

constexpr uint32_t IdPrefixIndex(uint64_t packedId) { return static_cast<uint32_t>(packedId >> 32); }
constexpr uint32_t IdNumber(uint64_t packedId) { return static_cast<uint32_t>(packedId); }

struct Relationship {
  uint64_t packedId = 0;
  const char* type = nullptr;    // relationship-type table string
  uint32_t external = 0;
  const char* target = nullptr;  // a part name, or an external-target table string
};

// The state of an entry record: no segment yet, a segment index, or a stream
// writing the entry right now (a second stream on it would make a second ZIP
// entry of the same name).
inline constexpr uint32_t kEntryStreamOpen = 0xFFFFFFFEu;

struct PartEntry {
  const char* name = nullptr;  // the part handle; points into text
  std::string text;
  const char* contentType = nullptr;
  uint32_t dataSegment = kPackageNone;
  uint32_t relationshipsSegment = kPackageNone;
  std::vector<Relationship> relationships;  // in packed-id order
};

// A sorted table of heap entries keyed by their first string, in ascending
// byte order (unsigned bytes, as strcmp compares). Entries never move, so the
// pointers handed out stay valid for the package's life.
template <class Entry, const char* Entry::*Key>
class SortedTable {
 public:
  Entry* Find(const char* key) const {
    auto it = LowerBound(key);
    return it != entries_.end() && std::strcmp((*it).get()->*Key, key) == 0 ? it->get() : nullptr;
  }
  // The entry for key, added when it is new; null when memory runs out (the
  // table is then unchanged). `added` tells whether the entry is new.
  Entry* Intern(const char* key, bool* added = nullptr) noexcept {
    if (added) *added = false;
    auto it = LowerBound(key);
    if (it != entries_.end() && std::strcmp((*it).get()->*Key, key) == 0) return it->get();
    try {
      auto entry = std::make_unique<Entry>();
      entry->text = key;
      entry.get()->*Key = entry->text.c_str();
      Entry* result = entry.get();
      entries_.insert(it, std::move(entry));
      if (added) *added = true;
      return result;
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }

 private:
  typename std::vector<std::unique_ptr<Entry>>::const_iterator LowerBound(const char* key) const {
    size_t low = 0, high = entries_.size();
    while (low < high) {
      size_t middle = low + (high - low) / 2;
      if (std::strcmp(entries_[middle].get()->*Key, key) < 0) low = middle + 1; else high = middle;
    }
    return entries_.begin() + static_cast<std::ptrdiff_t>(low);
  }
  std::vector<std::unique_ptr<Entry>> entries_;
};

// One reservation of stream space. Released segments stay in the table.
struct Segment {
  static constexpr uint32_t kReleased = 1;
  static constexpr uint32_t kRelationships = 2;
  uint32_t flags = 0;
  uint32_t nextReleased = kPackageNone;
  const char* name = nullptr;  // part name; null once released
  std::string itemName;        // the name stored in the ZIP headers
  uint64_t offset = 0;
  uint64_t size = 0;           // header space included
  uint16_t leadGap = 0;
  uint32_t headerSpace = 0;    // item name length + 38
  uint16_t generalFlags = 0;
  uint32_t crc = 0;
  uint16_t method = 8;
  uint64_t compressedSize = 0;
  uint64_t uncompressedSize = 0;
  uint32_t growthStep = 512;

  bool Released() const { return (flags & kReleased) != 0; }
  uint64_t DataStart() const { return offset + leadGap + headerSpace; }
  uint64_t DataEnd() const { return DataStart() + compressedSize; }
};

inline constexpr uint32_t kPartStreamBufferSize = 4096;
inline constexpr uint32_t kSegmentGrowthStep = 512;
inline constexpr uint32_t kLocalHeaderFixedSize = 30;
inline constexpr uint32_t kGrowthHintSize = 8;  // the extra field after the name

struct PartStream {
  Package* package = nullptr;  // null once the package was closed under it
  uint32_t* record = nullptr;  // the entry record the segment goes back to
  uint32_t segment = kPackageNone;
  uint16_t method = 8;
  uint32_t crc = 0;
  z_stream zip{};
  uint32_t limit = 0;
  uint32_t waiting = 0;
  PartStream* previousOpen = nullptr;
  PartStream* nextOpen = nullptr;
  uint8_t buffer[kPartStreamBufferSize];
};

inline const char kContentTypesName[] = "[Content_Types].xml";

class DeflateWorker;

struct Package {
  PackageIo io;
  SortedTable<PartEntry, &PartEntry::name> parts;
  SortedTable<ContentTypeEntry, &ContentTypeEntry::contentType> contentTypes;
  SortedTable<ExtensionEntry, &ExtensionEntry::extension> extensions;
  SortedTable<InternedString, &InternedString::value> relationshipTypes;
  // The target URIs of external relationships, each kept once; the
  // relationships point into it. Hashed, not sorted: a document may link to
  // a million distinct addresses, and nothing lists them in order.
  std::unordered_set<std::string> externalTargets;
  std::vector<std::string> idPrefixes;  // in order of first use
  std::unordered_map<std::string, uint32_t> idPrefixIndex;
  std::vector<Relationship> packageRelationships;
  uint32_t contentTypesSegment = kPackageNone;
  uint32_t packageRelationshipsSegment = kPackageNone;

  std::vector<Segment> segments;
  uint32_t releasedHead = kPackageNone;
  bool lastWasWrite = false;  // a write may follow a write without a seek
  PartStream* openStreams = nullptr;
  // Closed streams kept for the next parts: a stream taken from here is
  // reset (deflateReset, the same output as a new deflateInit2) instead of
  // allocating and clearing another quarter megabyte of deflate state. A
  // document opens a stream per image and part, and allocating them afresh
  // each time also grows and trims the heap around a large element tree.
  std::array<PartStream*, 2> spareStreams{};
  // Set while the part streams deflate on a thread of their own.
  std::unique_ptr<DeflateWorker> deflateWorker;

  Package();
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;
  ~Package();  // stops the worker, frees the spare streams
};

// Records the first failure; later ones keep it.
inline void SetPackageError(Package& package, uint32_t code) {
  if (package.io.errorCode == kPackageOk) package.io.errorCode = code;
}

// zip_writer.cpp
std::string ZipItemName(const char* partName, bool forRelationships);
uint32_t CreateSegment(Package& package, const char* name, bool forRelationships,
                       uint64_t requestedSize, uint32_t growthStep);
bool WriteAt(Package& package, uint64_t offset, const void* bytes, uint32_t length);
// Reads back what the stream holds at offset; a short read is an I/O error.
bool ReadAt(Package& package, uint64_t offset, void* bytes, uint32_t length);
uint32_t SegmentBufferLimit(const Segment& segment);
void FlushPartStream(PartStream& stream);
void FinishContainer(Package& package, bool compactAlways);

// part_stream.cpp
// Deflates one write (or, with endsWrite false, the first part of one whose
// rest follows) into the stream's segment; returns the bytes taken, fewer
// once the package's error code is set. The stream's checksum is the
// caller's to update.
uint32_t DeflateIntoSegment(PartStream& stream, const uint8_t* bytes, uint32_t length, bool endsWrite);
// Waits until the worker, if there is one, has written everything queued:
// the segments and the I/O head are then the caller's.
void DrainDeflateWorker(const Package& package);
// Finishes every stream still open and detaches it: later writes take
// nothing, and its close only frees it.
void DetachOpenStreams(Package& package);

// package_xml.cpp
void WriteContentTypes(Package& package);
void WriteRelationshipParts(Package& package);
std::string RelativeTarget(const char* source, const char* target);
void AppendEscaped(std::string& out, const char* text);

}  // namespace ooxml
