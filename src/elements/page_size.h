// "w:pgSz": the page size and orientation of a section, in twips.
#pragma once

#include <array>

#include "elements/element.h"

namespace ooxml {

inline constexpr std::array<const char*, 2> kPageOrientations{"landscape", "portrait"};
inline constexpr int32_t kLandscape = 0;
inline constexpr int32_t kPortrait = 1;

struct PageSize final : Element {
  PageSize() : Element("w:pgSz") {}
  int32_t width = kUnset;
  int32_t height = kUnset;
  int32_t orientation = kUnset;  // index into kPageOrientations
  bool IsSet() const override;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
