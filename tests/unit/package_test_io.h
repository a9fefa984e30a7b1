// Helpers for the package writer tests: a scripted in-memory stream whose
// callbacks can be made to fail, and short ways to write parts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "package/package.h"

namespace ooxml_test {

// A growable byte stream behind a PackageIo, counting the calls it gets.
// failWriteCall: the write call with this number (0-based) takes only half.
struct ScriptedStream {
  std::string bytes;
  uint64_t position = 0;
  int failWriteCall = -1;
  bool failRead = false, failSeek = false, failFlush = false, failTruncate = false,
       failClose = false;
  int writeCalls = 0;
  int writesAfterFailure = 0;
  bool failed = false;
  bool closed = false;

  ooxml::PackageIo Io() {
    ooxml::PackageIo io;
    io.context = this;
    io.read = [](void* context, void* buffer, uint32_t count) -> uint32_t {
      auto* self = static_cast<ScriptedStream*>(context);
      if (self->failRead || self->position + count > self->bytes.size()) return 0;
      self->bytes.copy(static_cast<char*>(buffer), count, self->position);
      self->position += count;
      return count;
    };
    io.write = [](void* context, const void* data, uint32_t count) -> uint32_t {
      auto* self = static_cast<ScriptedStream*>(context);
      if (self->failed) ++self->writesAfterFailure;
      uint32_t taken = self->writeCalls++ == self->failWriteCall ? count / 2 : count;
      if (taken < count) self->failed = true;
      if (self->bytes.size() < self->position + taken) self->bytes.resize(self->position + taken);
      self->bytes.replace(self->position, taken, static_cast<const char*>(data), taken);
      self->position += taken;
      return taken;
    };
    io.close = [](void* context) -> int32_t {
      auto* self = static_cast<ScriptedStream*>(context);
      self->closed = true;
      return self->failClose ? -1 : 0;
    };
    io.seek = [](void* context, uint64_t offset) -> int64_t {
      auto* self = static_cast<ScriptedStream*>(context);
      if (self->failSeek) return -1;
      self->position = offset;
      return static_cast<int64_t>(offset);
    };
    io.truncate = [](void* context, uint64_t length) -> int32_t {
      auto* self = static_cast<ScriptedStream*>(context);
      if (self->failTruncate) return -1;
      self->bytes.resize(length);
      return 0;
    };
    io.flush = [](void* context) -> int32_t {
      return static_cast<ScriptedStream*>(context)->failFlush ? -1 : 0;
    };
    return io;
  }
};

// A package over a memory block; closed by Close or, failing that, at the
// end of the test.
struct MemoryPackage {
  explicit MemoryPackage(uint32_t capacity = 1u << 20)
      : buffer(ooxml::MakeMemoryBuffer(capacity)), package(ooxml::PackageOpenMemory(buffer.get())) {}
  ~MemoryPackage() {
    if (package) ooxml::PackageClose(package, 0);
  }
  uint32_t Close(int compactAlways = 1) {
    uint32_t result = ooxml::PackageClose(package, compactAlways);
    package = nullptr;
    return result;
  }
  std::string Bytes() const {
    if (!buffer->data) return {};
    return std::string(reinterpret_cast<const char*>(buffer->data), buffer->capacity);
  }
  std::unique_ptr<ooxml::MemoryBuffer> buffer;
  ooxml::Package* package;
};

// Registers the two defaults a document registers right after opening.
inline void RegisterDefaults(ooxml::Package* package) {
  ooxml::PackageSetExtensionContentType(ooxml::PackageRegisterExtension(package, "xml"),
                                        ooxml::PackageRegisterContentType(package, "application/xml"));
  ooxml::PackageSetExtensionContentType(
      ooxml::PackageRegisterExtension(package, "rels"),
      ooxml::PackageRegisterContentType(package,
                                        "application/vnd.openxmlformats-package.relationships+xml"));
}

// Writes bytes through stream in chunks of at most chunk bytes.
inline void WriteChunked(ooxml::PartStream* stream, const std::string& bytes, size_t chunk = 4000) {
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    size_t count = std::min(chunk, bytes.size() - at);
    ooxml::PartStreamWrite(stream, bytes.data() + at, static_cast<uint32_t>(count));
  }
}

// Creates partName and writes bytes as its whole content; returns the handle.
inline const char* WritePart(ooxml::Package* package, const char* partName, const std::string& bytes,
                             const char* contentType = "application/xml") {
  const char* handle = ooxml::PackageCreatePart(package, partName, contentType);
  ooxml::PartStream* stream = ooxml::PackageOpenPartStream(package, handle, 0);
  WriteChunked(stream, bytes);
  ooxml::PartStreamClose(stream);
  return handle;
}

// Bytes that deflate cannot shrink, so that compressed sizes are predictable.
inline std::string RandomBytes(size_t count, uint32_t seed = 1) {
  std::mt19937 generator(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
  return bytes;
}

inline constexpr const char kMainDocumentType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr const char kOfficeDocumentRelationship[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char kMinimalDocument[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:body/></w:document>\n";

// The smallest package the conformance checker accepts: a main document
// part with its officeDocument relationship.
inline void WriteMinimalDocument(ooxml::Package* package) {
  RegisterDefaults(package);
  const char* document = WritePart(package, "/word/document.xml", kMinimalDocument, kMainDocumentType);
  ooxml::PackageAddRelationship(package, nullptr, "rId1", document, kOfficeDocumentRelationship);
}

// Other readers must accept what the writer wrote.
inline void ExpectOtherReadersAccept(const std::string& path) {
  std::string python = "/usr/bin/python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                       "sys.exit(z.testzip() is not None)' '" + path + "'";
  EXPECT_EQ(std::system(python.c_str()), 0) << path;
  std::string unzip = "unzip -tqq '" + path + "' > /dev/null";
  EXPECT_EQ(std::system(unzip.c_str()), 0) << path;
}

}  // namespace ooxml_test
