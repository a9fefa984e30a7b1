// Part streams: raw deflate of an entry's bytes into its ZIP segment.
#include "package/package_internal.h"

#include <utility>

#include "package/deflate_worker.h"

namespace ooxml {

namespace {

// The record that holds the segment of an entry: a part's data or its
// relationship part, or one of the two entries the package writes itself.
uint32_t* EntryRecord(Package& package, const char* partName, bool forRelationships) {
  if (!forRelationships && std::strcmp(partName, kContentTypesName) == 0)
    return &package.contentTypesSegment;
  if (forRelationships && partName[0] == '\0') return &package.packageRelationshipsSegment;
  PartEntry* part = package.parts.Find(partName);
  if (!part) return nullptr;
  return forRelationships ? &part->relationshipsSegment : &part->dataSegment;
}

// The segment name must outlive the stream: the part table's copy, or the
// package's own constant names.
const char* SegmentName(Package& package, const char* partName, bool forRelationships) {
  if (!forRelationships && std::strcmp(partName, kContentTypesName) == 0) return kContentTypesName;
  if (forRelationships && partName[0] == '\0') return "";
  return package.parts.Find(partName)->name;
}

void FreeStream(PartStream* stream) {
  deflateEnd(&stream->zip);
  delete stream;
}

// A closed stream of the package made ready for a new entry, or null.
PartStream* TakeSpareStream(Package& package) {
  for (PartStream*& spare : package.spareStreams) {
    if (!spare) continue;
    PartStream* stream = std::exchange(spare, nullptr);
    if (deflateReset(&stream->zip) != Z_OK) {
      FreeStream(stream);
      return nullptr;
    }
    stream->method = 8;
    stream->crc = 0;
    stream->waiting = 0;
    stream->previousOpen = stream->nextOpen = nullptr;
    return stream;
  }
  return nullptr;
}

void LinkOpen(Package& package, PartStream& stream) {
  stream.nextOpen = package.openStreams;
  if (package.openStreams) package.openStreams->previousOpen = &stream;
  package.openStreams = &stream;
}

void UnlinkOpen(Package& package, PartStream& stream) {
  if (stream.previousOpen) stream.previousOpen->nextOpen = stream.nextOpen;
  else package.openStreams = stream.nextOpen;
  if (stream.nextOpen) stream.nextOpen->previousOpen = stream.previousOpen;
  stream.previousOpen = stream.nextOpen = nullptr;
}

// Ends the deflate data, writes what is left and gives the segment back to
// the entry record.
void FinishPartStream(PartStream& stream) {
  Package& package = *stream.package;
  z_stream& zip = stream.zip;
  while (package.io.errorCode == kPackageOk) {
    zip.next_in = nullptr;
    zip.avail_in = 0;
    zip.next_out = stream.buffer + stream.waiting;
    zip.avail_out = stream.limit - stream.waiting;
    int result = deflate(&zip, Z_FINISH);
    stream.waiting = stream.limit - zip.avail_out;
    if (result != Z_OK && result != Z_STREAM_END) SetPackageError(package, kPackageDeflateError);
    FlushPartStream(stream);
    if (result == Z_STREAM_END) break;
  }
  Segment& segment = package.segments[stream.segment];
  segment.uncompressedSize = zip.total_in;
  segment.crc = stream.crc;
  *stream.record = stream.segment;
}

}  // namespace

PartStream* PackageOpenPartStream(Package* package, const char* partName, int forRelationships) {
  if (!package || !partName) return nullptr;
  DrainDeflateWorker(*package);
  bool relationships = forRelationships != 0;
  uint32_t* record = EntryRecord(*package, partName, relationships);
  if (!record || *record == kEntryStreamOpen) return nullptr;
  uint32_t segment = *record;
  if (segment != kPackageNone) {
    // The entry is written again from its start, in the same reservation.
    Segment& reused = package->segments[segment];
    reused.flags = relationships ? Segment::kRelationships : 0;
    reused.method = 8;
    reused.crc = 0;
    reused.compressedSize = reused.uncompressedSize = 0;
  } else {
    segment = CreateSegment(*package, SegmentName(*package, partName, relationships),
                            relationships, 0, kSegmentGrowthStep);
    // An entry that cannot be reserved leaves the package incomplete.
    if (segment == kPackageNone) {
      SetPackageError(*package, kPackageIoError);
      return nullptr;
    }
  }
  PartStream* stream = TakeSpareStream(*package);
  uint32_t failure = kPackageOk;
  if (!stream) {
    stream = new (std::nothrow) PartStream;
    // Default level (general-purpose flags 0), raw deflate with a 32 KiB window.
    failure = !stream ? kPackageIoError
              : deflateInit2(&stream->zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8,
                             Z_DEFAULT_STRATEGY) != Z_OK ? kPackageDeflateError
                                                         : kPackageOk;
  }
  if (failure != kPackageOk) {
    delete stream;
    *record = segment;  // the entry stays, empty
    SetPackageError(*package, failure);
    return nullptr;
  }
  stream->package = package;
  stream->record = record;
  stream->segment = segment;
  stream->limit = SegmentBufferLimit(package->segments[segment]);
  *record = kEntryStreamOpen;
  LinkOpen(*package, *stream);
  return stream;
}

uint32_t DeflateIntoSegment(PartStream& stream, const uint8_t* bytes, uint32_t length, bool endsWrite) {
  Package& package = *stream.package;
  const Bytef* input = bytes;
  uint32_t left = length;
  while (left > 0 && package.io.errorCode == kPackageOk) {
    z_stream& zip = stream.zip;
    zip.next_in = const_cast<Bytef*>(input);
    zip.avail_in = left;
    zip.next_out = stream.buffer + stream.waiting;
    zip.avail_out = stream.limit - stream.waiting;
    int result = deflate(&zip, Z_NO_FLUSH);
    uint32_t taken = left - zip.avail_in;
    input += taken;
    left -= taken;
    stream.waiting = stream.limit - zip.avail_out;
    if (result != Z_OK) SetPackageError(package, kPackageDeflateError);
    // The output of a write reaches the segment when the buffer is full and
    // at the write's end; the first part of a split write keeps it waiting.
    if (left == 0 && !endsWrite && zip.avail_out > 0) break;
    FlushPartStream(stream);
  }
  return length - left;
}

uint32_t PartStreamWrite(PartStream* stream, const void* bytes, uint32_t length) {
  if (!stream || !stream->package || (!bytes && length > 0)) return 0;
  const auto* input = static_cast<const uint8_t*>(bytes);
  if (DeflateWorker* worker = stream->package->deflateWorker.get()) {
    // Once the worker has seen the package fail, nothing more is placed.
    if (worker->Failed()) return 0;
    // The checksum is the caller's, over bytes still in its cache; the
    // worker only deflates.
    stream->crc = static_cast<uint32_t>(crc32(stream->crc, input, length));
    worker->Queue(*stream, input, length);
    return length;
  }
  const uint32_t taken = DeflateIntoSegment(*stream, input, length, true);
  stream->crc = static_cast<uint32_t>(crc32(stream->crc, input, taken));
  return taken;
}

void DrainDeflateWorker(const Package& package) {
  if (package.deflateWorker) package.deflateWorker->Drain();
}

void DetachOpenStreams(Package& package) {
  while (PartStream* stream = package.openStreams) {
    FinishPartStream(*stream);
    UnlinkOpen(package, *stream);
    stream->package = nullptr;
  }
}

uint32_t PartStreamClose(PartStream* stream) {
  if (!stream) return kPackageIoError;
  uint32_t result = kPackageIoError;  // the package was closed under the stream
  if (Package* package = stream->package) {
    DrainDeflateWorker(*package);
    FinishPartStream(*stream);
    UnlinkOpen(*package, *stream);
    result = package->io.errorCode;
    for (PartStream*& spare : package->spareStreams) {
      if (!spare) {
        spare = stream;
        return result;
      }
    }
  }
  FreeStream(stream);
  return result;
}

Package::Package() = default;

Package::~Package() {
  deflateWorker.reset();
  for (PartStream* spare : spareStreams)
    if (spare) FreeStream(spare);
}

}  // namespace ooxml
