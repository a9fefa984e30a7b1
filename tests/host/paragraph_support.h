// Helper of the paragraph format, list and style tests.
#pragma once

#include "ooxmlwriter/ooxmlwriter.h"

namespace paragraph_test {

// A paragraph format with nothing given, no break before the paragraph
// either (break kind 0 is a page break).
inline _PARAGRAPHFORMAT Format() {
  _PARAGRAPHFORMAT format{};
  format.breakKind = 2;
  return format;
}

}  // namespace paragraph_test
