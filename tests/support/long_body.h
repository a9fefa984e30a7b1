// A body long enough that the main document is deflated while it is still
// being written: `paragraphs` paragraphs of `letters` seeded random letters
// and spaces each (text that deflate shrinks to about 60%), under a header.
#pragma once

#include <cstdint>
#include <string>

#include "host_records.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_test {

inline void WriteLongBody(int paragraphs, int letters, uint64_t seed = 0x2545F4914F6CDD1Dull) {
  _SECTIONFORMAT section = LetterPage();
  AddSection(&section);
  _PARAGRAPHFORMAT paragraph = Zeroed<_PARAGRAPHFORMAT>();
  _CHARFORMAT format = TextFormat(0x1, u"Arial");
  AddHeader(LE_WHEREVISIBLE_DEFAULT);
  AddParagraph(&paragraph);
  AddTextRun(u"A long body", &format, &paragraph, 0, _LS_OBJID{}, false);
  ExitParagraph();
  ExitHeader();
  std::u16string text(static_cast<size_t>(letters), u' ');
  for (int p = 0; p < paragraphs; ++p) {
    for (char16_t& c : text) {
      seed ^= seed << 13;
      seed ^= seed >> 7;
      seed ^= seed << 17;
      c = seed % 7 == 0 ? u' ' : static_cast<char16_t>(u'a' + seed % 26);
    }
    AddParagraph(&paragraph);
    AddTextRun(text.c_str(), &format, &paragraph, 0, _LS_OBJID{}, false);
    ExitParagraph();
  }
}

}  // namespace ooxml_test
