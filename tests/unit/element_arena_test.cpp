// The element arena: while it is current, elements and their lists take a
// few blocks from the heap instead of one allocation each, give nothing back
// one by one, and leave nothing behind once the arena is gone; without one,
// elements live on the heap as before.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "elements/element_arena.h"
#include "elements/paragraph.h"
#include "elements/run_text.h"
#include "failing_allocator.h"

namespace {

using namespace ooxml;
using ooxml_test::LiveAllocations;

bool AlignedFor(const void* memory, size_t alignment) {
  return reinterpret_cast<uintptr_t>(memory) % alignment == 0;
}

TEST(ElementArena, ThousandsOfElementsTakeAFewBlocksAndFreeThemAtTheEnd) {
  const long before = LiveAllocations();
  {
    ElementArena arena;
    ElementArenaScope scope(arena);
    auto paragraph = std::make_unique<Paragraph>();
    for (int i = 0; i < 2000; ++i) {
      TextRun* run = paragraph->Append(std::make_unique<TextRun>());
      run->Append(std::make_unique<RunText>("text"));
      EXPECT_TRUE(arena.Owns(run));
      EXPECT_TRUE(AlignedFor(run, alignof(TextRun)));
    }
    EXPECT_TRUE(arena.Owns(paragraph.get()));
    EXPECT_TRUE(arena.Owns(paragraph->children.data()));
    // The blocks, and the list of blocks.
    const long blocks = LiveAllocations() - before;
    EXPECT_GT(blocks, 1);
    EXPECT_LT(blocks, 40);
    EXPECT_GE(arena.BlockBytes(), 2000 * (sizeof(TextRun) + sizeof(RunText)));
    paragraph.reset();  // destroys every element; frees nothing
    EXPECT_EQ(LiveAllocations() - before, blocks);
  }
  EXPECT_EQ(LiveAllocations(), before);
}

TEST(ElementArena, WithoutAnArenaElementsLiveOnTheHeap) {
  const long before = LiveAllocations();
  auto outside = std::make_unique<RunText>("before");
  EXPECT_EQ(LiveAllocations(), before + 1);
  {
    ElementArena arena;
    ElementArenaScope scope(arena);
    EXPECT_FALSE(arena.Owns(outside.get()));
    outside.reset();  // heap memory is freed, arena current or not
    EXPECT_EQ(LiveAllocations(), before);
    {
      ElementArena inner;
      ElementArenaScope innerScope(inner);
      auto element = std::make_unique<RunText>();
      EXPECT_TRUE(inner.Owns(element.get()));
      EXPECT_FALSE(arena.Owns(element.get()));
    }
    // The arena that was current is current again.
    auto element = std::make_unique<RunText>();
    EXPECT_TRUE(arena.Owns(element.get()));
  }
  EXPECT_EQ(LiveAllocations(), before);
}

TEST(ElementArena, LargeRequestGetsABlockOfItsOwn) {
  ElementArena arena;
  ElementArenaScope scope(arena);
  // Larger than the first block, before any other.
  ArenaVector<char> first(4 * ElementArena::kFirstBlockSize, 'x');
  EXPECT_EQ(arena.BlockBytes(), 4 * ElementArena::kFirstBlockSize);
  ArenaVector<char> small(100);
  const size_t blockBytes = arena.BlockBytes();
  ArenaVector<char> large(ElementArena::kLargestBlockSize);
  EXPECT_EQ(arena.BlockBytes(), blockBytes + ElementArena::kLargestBlockSize);
  ArenaVector<char> next(100);
  // The newest shared block still serves small requests.
  EXPECT_EQ(arena.BlockBytes(), blockBytes + ElementArena::kLargestBlockSize);
  for (const auto* list : {&first, &small, &large, &next}) {
    EXPECT_TRUE(arena.Owns(list->data()));
    EXPECT_TRUE(arena.Owns(list->data() + list->size() - 1));
  }
  EXPECT_FALSE(arena.Owns(&blockBytes));
}

// Each allocation in turn fails, in the middle of a tree: std::bad_alloc,
// and nothing is left once the arena is gone.
TEST(ElementArena, FailedBlockEndsInBadAllocWithoutLeak) {
  const long before = LiveAllocations();
  bool completed = false;
  for (long k = 0; !completed; ++k) {
    {
      ElementArena arena;
      ElementArenaScope scope(arena);
      ooxml_test::FailAllocationAfter(k);
      try {
        auto paragraph = std::make_unique<Paragraph>();
        for (int i = 0; i < 300; ++i) paragraph->Append(std::make_unique<TextRun>());
        completed = true;
      } catch (const std::bad_alloc&) {
      }
      ooxml_test::FailAllocationAfter(-1);
    }
    ASSERT_EQ(LiveAllocations(), before) << "failing allocation " << k;
    ASSERT_LT(k, 100);
  }
}

}  // namespace
