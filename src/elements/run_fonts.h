// "w:rFonts": the fonts of a run for the four script classes.
#pragma once

#include <string>

#include "elements/element.h"
#include "elements/lazy.h"

namespace ooxml {

struct RunFonts final : Element {
  RunFonts() : Element("w:rFonts") {}

  // UTF-8 font names; the character format fills only the main one, the
  // others fall back to it when written (and take no room until set).
  std::string ascii;           // main ("w:ascii")
  Lazy<std::string> eastAsia;  // "w:eastAsia"
  Lazy<std::string> hAnsi;     // high ANSI ("w:hAnsi")
  Lazy<std::string> cs;        // complex script ("w:cs")
  // Right-to-left text: "w:cs" here and the complex-script bold, italic and
  // size of the run properties are written too.
  bool complexScript = false;

  bool IsSet() const override { return !ascii.empty(); }

 protected:
  void WriteContent(WriteContext& context) const override;
};

}  // namespace ooxml
