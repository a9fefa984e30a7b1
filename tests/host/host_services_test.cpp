// Host services installed from a program linked against the shared library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>

#include "memory_host.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace {

TEST(HostServices, RegistrationIsExportedAndTheServicesBehindItAreNot) {
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "OOXMLSetHostServices"),
            reinterpret_cast<void*>(&OOXMLSetHostServices));
  // ooxml::host::kZanIsStreamFile: the library's own dispatch stays hidden,
  // so a host's symbols of the same name never interpose it.
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "_ZN5ooxml4host16kZanIsStreamFileEPKDs"), nullptr);
}

// A host built against an older header passes a shorter record: the
// library must not read past its structSize (the sanitizer build sees any
// read of the block's end).
TEST(HostServices, AShorterRecordIsNotReadPastItsSize) {
  constexpr size_t size = offsetof(OOXMLHostServices, openU8);
  auto* older = static_cast<OOXMLHostServices*>(std::malloc(size));
  ASSERT_NE(older, nullptr);
  older->structSize = size;
  older->isStreamFile = [](const char16_t*) -> int32_t { return 0; };
  OOXMLSetHostServices(older);
  std::free(older);
  OOXMLSetHostServices(nullptr);
  {
    ooxml_test::MemoryHost memory;  // a full record, restored on exit
  }
}

}  // namespace
