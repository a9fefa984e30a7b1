// "w:headerReference" and "w:footerReference": a section's link to one of its
// header or footer parts.
#pragma once

#include <array>
#include <string>

#include "elements/element.h"

namespace ooxml {

// The pages a header or footer shows on, by the host's visibility code 0 to 7.
inline constexpr std::array<const char*, 8> kReferenceTypes{
    "default", "first", "default", "default", "even", "default", "default", "default"};

struct HeaderFooterReference final : Element {
  // `name` is "w:headerReference" or "w:footerReference".
  explicit HeaderFooterReference(const char* name) : Element(name) {}
  int32_t type = kUnset;  // index into kReferenceTypes
  std::string relationshipId;
  // Both attributes are required: a type outside the table writes nothing.
  bool IsSet() const override;

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
