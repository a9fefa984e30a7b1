// The media store remembers an image only once all of its bytes are in the
// package: an image that fails on its way, by an I/O failure or by an
// allocation that fails, leaves the set of stored images as it was.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "failing_allocator.h"
#include "package/package.h"
#include "package_test_io.h"
#include "parts/media_store.h"

using namespace ooxml;
using namespace ooxml_test;

namespace {

constexpr int32_t kPng = 18;

const char* Store(MediaStore& media, Package* package, int number, const std::string& bytes) {
  return media.Store(package, number, reinterpret_cast<const uint8_t*>(bytes.data()),
                     static_cast<uint32_t>(bytes.size()), kPng);
}

TEST(MediaStore, AnImageThatFailsMidWayIsNotRemembered) {
  ScriptedStream stream;
  stream.failWriteCall = 0;  // the image's first bytes are the package's first write
  Package* package = PackageOpen(stream.Io());
  ASSERT_NE(package, nullptr);
  MediaStore media;
  const std::string image = RandomBytes(20000);
  EXPECT_STREQ(Store(media, package, 1, image), "word/media/image1.png");
  EXPECT_EQ(media.size(), 0u);
  EXPECT_STREQ(Store(media, package, 2, image), "word/media/image2.png");
  EXPECT_EQ(media.size(), 0u);
  EXPECT_EQ(PackageClose(package, 1), kPackageIoError);
}

TEST(MediaStore, AllocationFailureLeavesTheStoredSetAsItWas) {
  const std::string a = RandomBytes(5000, 1), b = RandomBytes(5000, 2);
  long k = 0;
  for (;; ++k) {
    MemoryPackage memory;
    MediaStore media;
    const char* first = Store(media, memory.package, 1, a);
    FailAllocationAfter(k);
    const char* again = nullptr;
    bool threw = false;
    try {
      again = Store(media, memory.package, 2, a);
      Store(media, memory.package, 3, b);
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    const bool failed = AllocationFailed();
    FailAllocationAfter(-1);
    // b is in the set exactly when it reached the package in full.
    const bool intact = PackageErrorCode(memory.package) == kPackageOk;
    EXPECT_EQ(media.size(), !threw && intact ? 2u : 1u) << "allocation " << k;
    if (again) {
      EXPECT_EQ(again, first) << "allocation " << k;
    }
    if (intact) {
      EXPECT_EQ(Store(media, memory.package, 4, a), first) << "allocation " << k;
    }
    if (!failed) break;
  }
  EXPECT_GT(k, 3);  // comparing and storing did allocate
}

}  // namespace
