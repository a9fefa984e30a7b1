// Opening and finishing a document: the choice between writing the package
// straight into a file and building it in memory for the host's stream-file
// service, and the delivery of the finished package.
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>
#include <string>

#include "host/host.h"
#include "interface/bookmark_placement.h"
#include "interface/deflate_thread.h"
#include "interface/session.h"
#include "interface/trace.h"
#include "package/file_destination.h"
#include "package/package.h"
#include "parts/namespaces.h"
#include "parts/packager.h"

namespace ooxml {
namespace {

constexpr size_t kDestinationNameSize = 1024;  // bytes, NUL included
constexpr int32_t kDefaultMemoryUnits = 10;     // units of 2^20 bytes
constexpr int32_t kMaxMemoryUnits = 2047;       // the largest that fits 31 bits

bool HasStar(const char16_t* path) {
  for (const char16_t* c = path; *c; ++c)
    if (*c == u'*') return true;
  return false;
}

const char16_t* LastStar(const char16_t* path) {
  const char16_t* last = nullptr;
  for (const char16_t* c = path; *c; ++c)
    if (*c == u'*') last = c;
  return last;
}

// Size of the memory block from the host setting; values that give no usable
// block (below one unit, or beyond 31 bits) fall back to the default.
uint32_t MemoryCapacity() {
  int32_t units = kDefaultMemoryUnits;
  uint64_t handle = 0;
  host::kZanSettingGetHandle(nullptr, "Global.MaxOOXMLMemFileSizeGB", &handle, 0);
  if (handle != 0) host::kZanSettingGetInt(nullptr, handle, &units);
  if (units < 1 || units > kMaxMemoryUnits) units = kDefaultMemoryUnits;
  return static_cast<uint32_t>(units) << 20;
}

// A package without its two defaults would name no type for its XML and
// relationship parts: a registration that runs out of memory fails the call.
void RegisterDefault(Package* package, const char* extension, const char* contentType) {
  ContentTypeEntry* type = PackageRegisterContentType(package, contentType);
  ExtensionEntry* entry = PackageRegisterExtension(package, extension);
  if (!type || !entry) throw std::bad_alloc();
  PackageSetExtensionContentType(entry, type);
}

// Style numbers the content refers to that no style call registered.
void DiagnoseUnregisteredStyles(const Session& session) {
  if (!DiagnosticsEnabled()) return;
  const WordProcessingMLStyles& styles = session.document->styles;
  for (int32_t number : session.usedParagraphStyles)
    if (!styles.ParagraphStyles().count(number))
      Diagnose("style reference to nothing", "no AddParaStyle registered the paragraph style",
               "number " + std::to_string(number));
  for (int32_t number : session.usedCharacterStyles)
    if (!styles.CharacterStyles().count(number))
      Diagnose("style reference to nothing", "no AddCharStyle registered the character style",
               "number " + std::to_string(number));
}

// Opens the package for `path`; false with the reason when the destination
// cannot be opened.
bool OpenPackage(WordProcessingMLDocument& document, const char16_t* path, std::string& reason) {
  const bool fileMode = !HasStar(path) && host::kZanIsStreamFile(path) != 0;
  if (fileMode) {
    document.fileDestination = FileDestination::Open(host::Utf8Str(path).str(), reason);
    if (!document.fileDestination) return false;
    document.package = PackageOpenStream(document.fileDestination->stream());
    if (!document.package) {
      reason = document.fileDestination->WriteFailure();
      if (reason.empty()) reason = "out of memory";
      return false;
    }
  } else {
    const char16_t* nameStart = path;
    if (host::kZanIsStreamFile(path) != 0) {
      if (const char16_t* star = LastStar(path)) nameStart = star;
    }
    host::Utf8Str name(nameStart);
    // A name that does not fit is refused rather than cut to another name.
    if (name.str().size() >= kDestinationNameSize) {
      reason = "the stream name is " + std::to_string(name.str().size()) + " bytes long; it may have at most " +
               std::to_string(kDestinationNameSize - 1);
      return false;
    }
    document.memoryBuffer = MakeMemoryBuffer(MemoryCapacity());
    document.package = PackageOpenMemory(document.memoryBuffer.get());
    if (!document.package) {
      reason = "out of memory";
      return false;
    }
    document.destinationName = name.str();
  }
  RegisterDefault(document.package, "xml", uri::kTypeXml);
  RegisterDefault(document.package, "rels", uri::kTypeRelationships);
  return true;
}

// Hands the finished block to the host's stream-file service; false, with
// the reason, unless every byte was taken.
bool Deliver(const std::string& name, const MemoryBuffer& buffer, std::string& reason) {
  void* handle = nullptr;
  if (host::kZanOpenU8(name.c_str(), host::kStreamCreateForWriting, &handle, 0) != 0) {
    reason = "the stream-file service refused to open \"" + name + "\"";
    return false;
  }
  uint32_t written = 0;
  const int32_t writeResult = host::kZanWrite(handle, buffer.data, buffer.capacity, &written);
  const int32_t closeResult = host::kZanClose(handle);
  if (writeResult != 0 || written != buffer.capacity)
    reason = "the stream-file service took " + std::to_string(written) + " of the package's " +
             std::to_string(buffer.capacity) + " bytes for \"" + name + "\"";
  else if (closeResult != 0)
    reason = "the stream-file service failed to close \"" + name + "\"";
  return reason.empty();
}

// "1.3 MB": a size in millions of bytes, one decimal.
std::string Megabytes(uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

// Why a package that PackageClose did not finish is not usable.
std::string CloseFailure(const WordProcessingMLDocument& document, uint32_t error) {
  if (const MemoryBuffer* memory = document.memoryBuffer.get(); memory && memory->demand > memory->capacity)
    return "the package (more than " + Megabytes(memory->demand) + ") does not fit the memory block (" +
           std::to_string(memory->capacity >> 20) +
           " MiB); raise the memory block setting Global.MaxOOXMLMemFileSizeGB";
  if (document.fileDestination) {
    std::string failure = document.fileDestination->WriteFailure();
    if (!failure.empty()) return failure;
  }
  return "the package could not be written (package error " + std::to_string(error) + ")";
}

}  // namespace
}  // namespace ooxml

using namespace ooxml;

extern "C" OOXMLWRITER_API bool CreateOOXMLDocument(const char16_t* path) {
  ooxml::TraceCall<&CreateOOXMLDocument>(path);
  return Guarded<&CreateOOXMLDocument>([&] {
    Session& session = StartSession();
    std::string reason = "no destination is given";
    if (path && *path && OpenPackage(*session.document, path, reason)) return true;
    SetLastError("CreateOOXMLDocument", reason.c_str());
    return false;
  });
}

extern "C" OOXMLWRITER_API bool GenerateOOXMLDocument() {
  ooxml::TraceCall<&GenerateOOXMLDocument>();
  return Guarded<&GenerateOOXMLDocument>([&] {
    Session& session = CurrentSession();
    WordProcessingMLDocument& document = *session.document;
    DiagnoseUnregisteredStyles(session);
    if (!document.package) throw std::logic_error("the document has no package (its destination could not be opened)");
    PlaceStillWaitingBookmarks(session);
    {
      const DeflateThreadScope deflateThread(document.package);
      SaveDocumentParts(document);
    }
    Package* package = std::exchange(document.package, nullptr);
    // Any byte that did not reach the destination makes the package unusable:
    // it is reported, and a memory block is then not delivered at all.
    const uint32_t error = PackageClose(package, 1);
    std::string reason;
    if (error != kPackageOk) reason = CloseFailure(document, error);
    bool result = error == kPackageOk;
    if (document.fileDestination) {
      std::string failure;
      result = document.fileDestination->Finish(result, failure);
      if (reason.empty()) reason = failure;
    }
    if (result && document.memoryBuffer) result = Deliver(document.destinationName, *document.memoryBuffer, reason);
    EndSession();
    if (!result) SetLastError("GenerateOOXMLDocument", reason.empty() ? "the package could not be written" : reason.c_str());
    return result;
  });
}
