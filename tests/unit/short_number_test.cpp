// The short number format of VML lengths and opacities: printf's "%.2f"
// (in the C locale) without trailing zeros or a dangling point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "elements/attribute.h"

using ooxml::FormatPoints;
using ooxml::FormatShortNumber;

namespace {

TEST(ShortNumber, TrimsZerosAndThePoint) {
  const std::vector<std::pair<double, std::string>> cases = {
      {12.5, "12.5"}, {3.0, "3"}, {0.25, "0.25"}, {10.0, "10"}, {100.0, "100"}, {0.5, "0.5"},
      {1.0, "1"}, {0.0, "0"}, {-1.5, "-1.5"}, {-0.05, "-0.05"},
      // Rounded to two decimals first; what rounds to zero has no sign.
      {0.004, "0"}, {-0.004, "0"}, {2.999, "3"}, {1.0 / 65536, "0"},
      {1e20, "100000000000000000000"},
      // No number at all is written as 0.
      {std::numeric_limits<double>::quiet_NaN(), "0"}, {std::numeric_limits<double>::infinity(), "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatShortNumber(value), text) << value;
  EXPECT_EQ(FormatPoints(144.5), "144.5pt");
}

// Every length the host can give in twips up to a metre, against the
// C library's own "%.2f" in the C locale.
TEST(ShortNumber, AgreesWithPrintfForTwipLengths) {
  for (int32_t twips = -60000; twips <= 60000; ++twips) {
    const double points = twips / 20.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", points);
    std::string expected = buffer;
    while (expected.back() == '0') expected.pop_back();
    if (expected.back() == '.') expected.pop_back();
    if (expected == "-0") expected = "0";
    ASSERT_EQ(FormatShortNumber(points), expected) << twips << " twips";
  }
}

}  // namespace
