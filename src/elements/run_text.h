// "w:t": the text of a run, UTF-8, with its spaces, tabs and line ends kept.
#pragma once

#include <string_view>

#include "elements/element.h"

namespace ooxml {

struct RunText final : Element {
  RunText() : Element("w:t") {}
  explicit RunText(std::string_view text) : Element("w:t"), text(text.data(), text.size()) {}

  // The document's largest strings: they live in its arena.
  ArenaString text;

  bool IsSet() const override { return !text.empty(); }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
