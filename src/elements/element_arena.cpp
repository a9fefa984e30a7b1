#include "elements/element_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

// GCC says __SANITIZE_ADDRESS__, clang __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define OOXML_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OOXML_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(OOXML_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#define OOXML_POISON(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define OOXML_UNPOISON(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#else
#define OOXML_POISON(memory, size) ((void)(memory), (void)(size))
#define OOXML_UNPOISON(memory, size) ((void)(memory), (void)(size))
#endif

// Memory is handed out in whole 8-byte units, so that the sanitizer can mark
// each released object unusable without touching its neighbours.

namespace ooxml {
namespace {

constexpr size_t kLargestBlockSize = ElementArena::kLargestBlockSize;

ElementArena* currentArena = nullptr;

}  // namespace

constexpr std::align_val_t kHugeAlignment{kLargestBlockSize};

ElementArena::~ElementArena() {
  for (const Block& block : blocks_) {
    OOXML_UNPOISON(block.begin, static_cast<size_t>(block.end - block.begin));
    if (block.huge)
      ::operator delete(block.begin, kHugeAlignment);
    else
      ::operator delete(block.begin);
  }
}

char* ElementArena::NewBlock(size_t size) {
  // Room in the list first: a failure then leaves nothing behind.
  blocks_.reserve(blocks_.size() + 1);
  const bool huge = size == kLargestBlockSize;
  auto* begin = static_cast<char*>(huge ? ::operator new(size, kHugeAlignment) : ::operator new(size));
  // Advice only: without huge pages the block is an ordinary one.
  if (huge) (void)madvise(begin, size, MADV_HUGEPAGE);
  const Block block{begin, begin + size, huge};
  blocks_.insert(std::upper_bound(blocks_.begin(), blocks_.end(), block,
                                  [](const Block& a, const Block& b) { return a.begin < b.begin; }),
                 block);
  blockBytes_ += size;
  return begin;
}

void* ElementArena::Allocate(size_t size, size_t alignment) {
  size = (std::max<size_t>(size, 1) + 7) & ~size_t{7};
  alignment = std::max<size_t>(alignment, 8);
  // A request above a quarter of the next block gets a block of its own, so
  // that the newest block's free rest is not thrown away for it.
  if (size > nextBlockSize_ / 4) return NewBlock(size);
  auto aligned = [&](char* p) {
    const auto address = reinterpret_cast<uintptr_t>(p);
    return p + ((alignment - address % alignment) % alignment);
  };
  char* start = next_ ? aligned(next_) : nullptr;
  if (!start || start + size > limit_) {
    const size_t blockSize = nextBlockSize_;
    start = NewBlock(blockSize);
    limit_ = start + blockSize;
    nextBlockSize_ = std::min(kLargestBlockSize, blockSize * 2);
  }
  next_ = start + size;
  return start;
}

bool ElementArena::Owns(const void* memory) const {
  const auto* p = static_cast<const char*>(memory);
  // The tree is destroyed roughly in the order it was built: the block of
  // the last answer is most often the block of the next question.
  if (lastOwner_ < blocks_.size() && p >= blocks_[lastOwner_].begin && p < blocks_[lastOwner_].end)
    return true;
  auto after = std::upper_bound(blocks_.begin(), blocks_.end(), p,
                                [](const char* q, const Block& block) { return q < block.begin; });
  if (after == blocks_.begin()) return false;
  const Block& block = *(after - 1);
  if (p >= block.end) return false;
  lastOwner_ = static_cast<size_t>(after - 1 - blocks_.begin());
  return true;
}

ElementArenaScope::ElementArenaScope(ElementArena& arena) : previous_(currentArena) {
  currentArena = &arena;
}

ElementArenaScope::~ElementArenaScope() { currentArena = previous_; }

void* AllocateElementMemory(size_t size, size_t alignment) {
  if (currentArena) return currentArena->Allocate(size, alignment);
  return ::operator new(size);
}

void ReleaseElementMemory(void* memory, size_t size) noexcept {
  if (!memory) return;
  if (currentArena && currentArena->Owns(memory)) {
    OOXML_POISON(memory, size);
    return;
  }
  // Unsized: clang provides the sized form only with -fsized-deallocation.
  ::operator delete(memory);
}

}  // namespace ooxml
