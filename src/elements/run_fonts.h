// "w:rFonts": the fonts of a run for the four script classes.
#pragma once

#include <string>

#include "elements/families.h"
#include "elements/lazy.h"

namespace ooxml {

struct RunFonts final : ValueElement<RunFonts> {
  static constexpr const char* kName = "w:rFonts";

  // The fonts of the other script classes; an empty name falls back to the
  // main one when written.
  struct Others {
    std::string eastAsia;  // "w:eastAsia"
    std::string hAnsi;     // high ANSI ("w:hAnsi")
    std::string cs;        // complex script ("w:cs")
  };

  // UTF-8 font names; the character format fills only the main one, the
  // others take no room until set.
  std::string ascii;  // main ("w:ascii")
  Lazy<Others> others;
  // Right-to-left text: "w:cs" here and the complex-script bold, italic and
  // size of the run properties are written too.
  bool complexScript = false;

  bool IsSet() const { return !ascii.empty(); }
  void WriteContent(WriteContext& context) const;
};

}  // namespace ooxml
