// A field carried by a run: written in place of the run as three runs (begin,
// the instruction, end), each with the field's own run properties. Every
// kind is a page number; the consumer computes the result, so none is cached.
#pragma once

#include "elements/run_properties.h"

namespace ooxml {

class FieldCode final : public Element {
 public:
  FieldCode() : Element("w:r") {}

  bool IsSet() const override { return kind != kUnset || runProperties.IsSet(); }
  // Appends the three runs under `parent` (a paragraph or a hyperlink) and
  // returns the last.
  bool Write(WriteContext& context) const override;

  int32_t kind = kUnset;  // the host's field kind
  RunProperties runProperties;
};

}  // namespace ooxml
