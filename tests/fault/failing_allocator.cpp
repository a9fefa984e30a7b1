/*
 * Sends the program's operator new and, while XmlAllocationsCounted lives, libxml2's allocations
 * through one countdown that can make a chosen one fail. FailAllocationAfter sets the countdown,
 * MayAllocate takes one from it per attempt, and AllocationFailed tells whether it ran out. Both
 * families use malloc and free, so Release serves them both and keeps the count of live blocks.
 * The state is shared by all threads.
 */
#include "failing_allocator.h"

#include <libxml/xmlmemory.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace ooxml_test {
namespace {

// Atomic: the package writer's deflate thread allocates too.
std::atomic<long> allocationsBeforeFailure{-1};  // -1: no failure planned
std::atomic<bool> allocationFailed{false};
// A count, not a flag, so that pauses can nest.
std::atomic<int> pauses{0};
std::atomic<long> live{0};

// Where the planned failure happens: a place to break in a debugger.
[[gnu::noinline]] bool PlannedFailure() {
  allocationFailed = true;
  return false;
}

// Counts one allocation; false when it is the one planned to fail.
bool MayAllocate() {
  // A paused allocation does not use up the countdown, though its block still counts as live.
  if (pauses > 0) return true;
  long before = allocationsBeforeFailure.load();
  // Planned with 2, the attempts see 2, 1 and 0: two succeed, the third fails and leaves -1, so
  // later ones succeed again. The exchange lets just one thread take the 0; a lost race reloads
  // `before`, hence the repeated test.
  do {
    if (before < 0) return true;
  } while (!allocationsBeforeFailure.compare_exchange_weak(before, before - 1));
  return before > 0 || PlannedFailure();
}

void* Allocate(std::size_t size) {
  if (!MayAllocate()) throw std::bad_alloc();
  // malloc(0) may return null, which would pass for a failure here.
  void* memory = std::malloc(size ? size : 1);
  if (!memory) throw std::bad_alloc();
  ++live;
  return memory;
}

void Release(void* memory) {
  if (!memory) return;
  --live;
  std::free(memory);
}

void* XmlMalloc(size_t size) {
  if (!MayAllocate()) return nullptr;
  void* memory = std::malloc(size);
  if (memory) ++live;
  return memory;
}

// A failed reallocation leaves the block as it was.
void* XmlRealloc(void* memory, size_t size) {
  if (!MayAllocate()) return nullptr;
  void* moved = std::realloc(memory, size);
  // Only a null `memory` makes a new block; a moved one is already counted.
  if (moved && !memory) ++live;
  return moved;
}

char* XmlStrdup(const char* text) {
  const size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(XmlMalloc(size));
  if (copy) std::memcpy(copy, text, size);
  return copy;
}

struct XmlAllocators {
  xmlFreeFunc free;
  xmlMallocFunc malloc;
  xmlReallocFunc realloc;
  xmlStrdupFunc strdup;
} saved;

}  // namespace

void FailAllocationAfter(long count) {
  allocationsBeforeFailure = count;
  // Planning again, even with -1, clears the result, so AllocationFailed must be read first.
  allocationFailed = false;
}
bool AllocationFailed() { return allocationFailed; }
long LiveAllocations() { return live; }

// Blocks libxml2 allocated before the switch are freed by the same free().
XmlAllocationsCounted::XmlAllocationsCounted() {
  xmlMemGet(&saved.free, &saved.malloc, &saved.realloc, &saved.strdup);
  // Release also lowers the count for blocks libxml2 made before this, so LiveAllocations is
  // meaningful as a difference between two readings.
  xmlMemSetup(Release, XmlMalloc, XmlRealloc, XmlStrdup);
}
XmlAllocationsCounted::~XmlAllocationsCounted() {
  xmlMemSetup(saved.free, saved.malloc, saved.realloc, saved.strdup);
}

AllocationFailuresPaused::AllocationFailuresPaused() { ++pauses; }
AllocationFailuresPaused::~AllocationFailuresPaused() { --pauses; }

}  // namespace ooxml_test

void* operator new(std::size_t size) { return ooxml_test::Allocate(size); }
void* operator new[](std::size_t size) { return ooxml_test::Allocate(size); }
// Allocate reports failure by throwing, which must not leave a noexcept function.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ooxml_test::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ooxml_test::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* memory) noexcept { ooxml_test::Release(memory); }
void operator delete[](void* memory) noexcept { ooxml_test::Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { ooxml_test::Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { ooxml_test::Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { ooxml_test::Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { ooxml_test::Release(memory); }
