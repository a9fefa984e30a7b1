// The element tree's memory: while a document is open, its elements, their
// child lists and their runs' text come from one monotonic arena that the
// session owns. The arena takes large blocks from operator new and hands
// them out in order; giving memory back to it does nothing, and the blocks
// are freed together when the document is gone. A large document then costs
// a few hundred block frees instead of millions of small ones, and leaves
// no freed tree behind for the heap to merge at the host's next allocation.
// Elements made while no document is open come from the heap as before.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace ooxml {

class ElementArena {
 public:
  // Blocks double from a few pages up to 2 MiB: a small document takes a
  // few small blocks, a large one mostly blocks that the heap maps on their
  // own and gives back to the system at once. The largest blocks are huge
  // page aligned and advised as such: where the system backs them with huge
  // pages, building a large tree takes one page fault per 2 MiB instead of
  // one per 4 KiB.
  static constexpr size_t kFirstBlockSize = 16 * 1024;
  static constexpr size_t kLargestBlockSize = 2 * 1024 * 1024;

  ElementArena() = default;
  ~ElementArena();
  ElementArena(const ElementArena&) = delete;
  ElementArena& operator=(const ElementArena&) = delete;

  // `size` bytes at `alignment` (a power of two, at most the default new
  // alignment); throws std::bad_alloc when no block can be had.
  void* Allocate(size_t size, size_t alignment);
  // Whether `memory` lies in one of this arena's blocks.
  bool Owns(const void* memory) const;
  // The bytes of the blocks taken so far.
  size_t BlockBytes() const { return blockBytes_; }

 private:
  struct Block {
    char* begin;
    char* end;
    bool huge;  // taken at kLargestBlockSize alignment
  };
  char* NewBlock(size_t size);

  std::vector<Block> blocks_;  // in address order
  char* next_ = nullptr;       // the free rest of the newest block
  char* limit_ = nullptr;
  size_t nextBlockSize_ = kFirstBlockSize;
  size_t blockBytes_ = 0;
  mutable size_t lastOwner_ = 0;  // the block Owns found last
};

// Makes `arena` the one that element memory comes from while this object
// lives; the arena that was current before is current again afterwards.
class ElementArenaScope {
 public:
  explicit ElementArenaScope(ElementArena& arena);
  ~ElementArenaScope();
  ElementArenaScope(const ElementArenaScope&) = delete;
  ElementArenaScope& operator=(const ElementArenaScope&) = delete;

 private:
  ElementArena* previous_;
};

// The one allocation helper of the element tree: the current arena's
// memory, or the heap's when there is none. Releasing arena memory only
// marks it unusable (for the address sanitizer); heap memory is freed.
void* AllocateElementMemory(size_t size, size_t alignment);
void ReleaseElementMemory(void* memory, size_t size) noexcept;

// The allocator of the element tree's containers and strings.
template <class T>
struct ArenaAllocator {
  using value_type = T;
  ArenaAllocator() = default;
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(AllocateElementMemory(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* memory, size_t n) noexcept { ReleaseElementMemory(memory, n * sizeof(T)); }
  template <class U>
  bool operator==(const ArenaAllocator<U>&) const noexcept { return true; }
};

template <class T>
using ArenaVector = std::vector<T, ArenaAllocator<T>>;
using ArenaString = std::basic_string<char, std::char_traits<char>, ArenaAllocator<char>>;

}  // namespace ooxml
