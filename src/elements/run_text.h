// "w:t": the text of a run, UTF-8, with its spaces, tabs and line ends kept.
#pragma once

#include <string>
#include <utility>

#include "elements/element.h"

namespace ooxml {

struct RunText final : Element {
  RunText() : Element("w:t") {}
  explicit RunText(std::string text) : Element("w:t"), text(std::move(text)) {}

  std::string text;

  bool IsSet() const override { return !text.empty(); }

 protected:
  void WriteContent(WordProcessingMLDocument& document, xmlNodePtr node) const override;
};

}  // namespace ooxml
