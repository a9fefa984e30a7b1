// The memory back-end: the package is written into one block of fixed
// capacity, which the last step cuts to the package's length.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "package/package.h"

namespace ooxml {

namespace {

MemoryBuffer* BufferOf(void* context) { return static_cast<MemoryBuffer*>(context); }

uint32_t MemoryRead(void* context, void* buffer, uint32_t count) {
  MemoryBuffer* memory = BufferOf(context);
  uint32_t available = memory->capacity - memory->position;
  uint32_t taken = count < available ? count : available;
  if (taken > 0) std::memcpy(buffer, memory->data + memory->position, taken);
  memory->position += taken;
  return taken;
}

// Bytes beyond the capacity are dropped; the smaller count tells the writer.
uint32_t MemoryWrite(void* context, const void* bytes, uint32_t count) {
  MemoryBuffer* memory = BufferOf(context);
  memory->demand = std::max<uint64_t>(memory->demand, uint64_t{memory->position} + count);
  uint32_t available = memory->capacity - memory->position;
  uint32_t taken = count < available ? count : available;
  if (taken > 0) std::memcpy(memory->data + memory->position, bytes, taken);
  memory->position += taken;
  return taken;
}

// Serves as close and as flush: the block belongs to its owner.
int32_t MemoryNothing(void*) { return 0; }

int64_t MemorySeek(void* context, uint64_t offset) {
  MemoryBuffer* memory = BufferOf(context);
  memory->demand = std::max(memory->demand, offset);
  memory->position = offset < memory->capacity ? static_cast<uint32_t>(offset) : memory->capacity;
  return memory->position;
}

// Resizes the block to length bytes, keeping what fits.
int32_t MemoryTruncate(void* context, uint64_t length) {
  MemoryBuffer* memory = BufferOf(context);
  if (length > UINT32_MAX) return -1;
  if (length == 0) {
    std::free(memory->data);
    memory->data = nullptr;
  } else {
    void* data = std::realloc(memory->data, static_cast<size_t>(length));
    if (!data) return -1;
    memory->data = static_cast<uint8_t*>(data);
  }
  memory->capacity = static_cast<uint32_t>(length);
  if (memory->position > memory->capacity) memory->position = memory->capacity;
  return 0;
}

}  // namespace

MemoryBuffer::~MemoryBuffer() { std::free(data); }

std::unique_ptr<MemoryBuffer> MakeMemoryBuffer(uint32_t capacity) {
  auto buffer = std::make_unique<MemoryBuffer>();
  if (capacity > 0) {
    buffer->data = static_cast<uint8_t*>(std::malloc(capacity));
    if (!buffer->data) throw std::bad_alloc();
  }
  buffer->capacity = capacity;
  return buffer;
}

Package* PackageOpenMemory(MemoryBuffer* buffer) {
  if (!buffer) return nullptr;
  // The block holds no package yet: the logical size starts at 0.
  return PackageOpen({.read = MemoryRead,
                      .write = MemoryWrite,
                      .close = MemoryNothing,
                      .seek = MemorySeek,
                      .truncate = MemoryTruncate,
                      .flush = MemoryNothing,
                      .context = buffer});
}

}  // namespace ooxml
