// The OPC package writer: parts with their content types, relationships,
// and the ZIP container they are written into, over a file or a memory block.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

namespace ooxml {

struct Package;
struct PartStream;

inline constexpr uint32_t kPackageNone = 0xFFFFFFFFu;  // no ZIP entry / failed id

// Error codes kept by the package; the first failure sticks.
enum PackageError : uint32_t {
  kPackageOk = 0,
  kPackageIoError = 1,
  kPackageNoSeek = 2,
  kPackageBadMethod = 4,
  kPackageDeflateError = 5,
  kPackageNoSuchPart = 7,
};

// The I/O head of a package: the back-end's callbacks over its context, and
// the writer's view of the stream. Every count and status is the back-end's.
struct PackageIo {
  uint32_t (*read)(void* context, void* buffer, uint32_t count) = nullptr;
  uint32_t (*write)(void* context, const void* bytes, uint32_t count) = nullptr;
  int32_t (*close)(void* context) = nullptr;         // 0 on success
  int64_t (*seek)(void* context, uint64_t offset) = nullptr;  // the new position
  int32_t (*truncate)(void* context, uint64_t length) = nullptr;  // 0 on success
  int32_t (*flush)(void* context) = nullptr;         // 0 on success
  void* context = nullptr;
  uint32_t errorCode = kPackageOk;
  uint64_t position = 0;     // where the writer believes the stream stands
  uint64_t logicalSize = 0;  // end of everything reserved or written so far
};

// Opens a new, empty package over a filled head (copied into the package).
// When the package cannot be allocated the context is closed through the
// close callback and null is returned.
Package* PackageOpen(const PackageIo& io);

// A fixed-capacity byte block the memory back-end writes into. After the
// package is closed, data holds exactly the package and capacity its length.
struct MemoryBuffer {
  uint8_t* data = nullptr;
  uint32_t capacity = 0;
  uint32_t position = 0;
  // The furthest byte any write or positioning asked for: beyond the
  // capacity, a lower bound of the package that did not fit.
  uint64_t demand = 0;
  ~MemoryBuffer();
};
// Allocates the whole block at once; throws std::bad_alloc when it cannot.
std::unique_ptr<MemoryBuffer> MakeMemoryBuffer(uint32_t capacity);

// A stream the package writes and positions but does not close; error
// receives the errno of the first call on it that failed.
struct FileStream {
  FILE* stream = nullptr;
  int error = 0;
};

// Back-ends. Each prepares the I/O head and opens the package over it;
// null when the file cannot be opened or the package cannot be set up.
Package* PackageOpenFile(const char* utf8Path);  // created, or emptied; closed with the package
// Over a stream that outlives the package (file stays owned by the caller).
Package* PackageOpenStream(FileStream* file);
Package* PackageOpenMemory(MemoryBuffer* buffer);  // buffer outlives the package

struct ContentTypeEntry;  // first member: const char* contentType
struct ExtensionEntry;    // members: const char* extension; const char* contentType
ContentTypeEntry* PackageRegisterContentType(Package* package, const char* contentType);
ExtensionEntry* PackageRegisterExtension(Package* package, const char* extension);
void PackageSetExtensionContentType(ExtensionEntry* extension, ContentTypeEntry* contentType);

// Returns the part handle (the package's copy of the name without '/').
const char* PackageCreatePart(Package* package, const char* partName, const char* contentType);

PartStream* PackageOpenPartStream(Package* package, const char* partName, int forRelationships);
uint32_t PartStreamWrite(PartStream* stream, const void* bytes, uint32_t length);
uint32_t PartStreamClose(PartStream* stream);

// Whether the data written for a part equals `bytes`: the part's entry is
// read back through the I/O callbacks and inflated, and compared as it
// comes, so that a caller needs to keep no copy of what it stored. A part
// without data, or whose stream is still open, differs from everything; so
// does every part once the package has failed.
enum class PartComparison { kEqual, kDifferent, kOutOfMemory };
PartComparison PackageComparePartData(Package* package, const char* partName, const void* bytes,
                                      uint32_t length);

// The packed id of the relationship added, or kRelationshipNone.
inline constexpr uint64_t kRelationshipNone = ~uint64_t{0};
uint64_t PackageAddRelationship(Package* package, const char* source, const char* id,
                                const char* target, const char* type);
uint64_t PackageAddExternalRelationship(Package* package, const char* source, const char* id,
                                        const char* targetUri);

// From here until PackageStopDeflateWorker or PackageClose, the part streams
// deflate on a thread of their own while the caller writes on: the package
// is byte for byte the one the caller's thread alone writes. False, and the
// streams go on in the caller's thread, when no thread can be started (or
// one runs already).
bool PackageStartDeflateWorker(Package* package);
// Waits for everything written so far to reach the stream and joins the
// thread; nothing when there is none.
void PackageStopDeflateWorker(Package* package);

// Writes the content types, the relationship parts and the ZIP directory,
// closes the I/O context and frees the package. Returns the error code: 0
// only when every byte of the package reached its destination.
uint32_t PackageClose(Package* package, int compactAlways);

// The package's sticky error code so far.
uint32_t PackageErrorCode(const Package* package);

}  // namespace ooxml
