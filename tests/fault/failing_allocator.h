// Allocation failure on demand. A program linked with this replaces
// operator new; with XmlAllocationsCounted alive, libxml2 allocates through
// the same count. Once planned, the allocation after `count` successful ones
// fails: operator new throws std::bad_alloc, libxml2 gets null.
#pragma once

namespace ooxml_test {

// Plans the failure; -1 plans none.
void FailAllocationAfter(long count);
// True when the planned failure happened since the last plan.
bool AllocationFailed();
// Blocks allocated and not yet freed through the counted allocators.
long LiveAllocations();

// libxml2's allocations are counted (and can fail) while this lives.
class XmlAllocationsCounted {
 public:
  XmlAllocationsCounted();
  ~XmlAllocationsCounted();
  XmlAllocationsCounted(const XmlAllocationsCounted&) = delete;
  XmlAllocationsCounted& operator=(const XmlAllocationsCounted&) = delete;
};

// No planned failure happens while this lives: for a test's own work in
// the middle of a run (a host service's bookkeeping).
class AllocationFailuresPaused {
 public:
  AllocationFailuresPaused();
  ~AllocationFailuresPaused();
  AllocationFailuresPaused(const AllocationFailuresPaused&) = delete;
  AllocationFailuresPaused& operator=(const AllocationFailuresPaused&) = delete;
};

}  // namespace ooxml_test
