// Placeholder until the host-level tests arrive: keeps host_tests buildable.
#include <gtest/gtest.h>

TEST(HostPlaceholder, LibraryLinks) { SUCCEED(); }
