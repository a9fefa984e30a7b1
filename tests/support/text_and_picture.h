// A short document body for tests of where a package goes: a page with a
// paragraph of `text` and one inline picture of `image`, whose image part the
// library writes at once.
#pragma once

#include <string>

#include "host_records.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_test {

inline void WriteTextAndPicture(const char16_t* text, const std::string& image) {
  _SECTIONFORMAT section = LetterPage();
  AddSection(&section);
  _PARAGRAPHFORMAT paragraph = Zeroed<_PARAGRAPHFORMAT>();
  _CHARFORMAT format = TextFormat(0x1, u"Arial");
  AddParagraph(&paragraph);
  AddTextRun(text, &format, &paragraph, 0, _LS_OBJID{}, false);
  ExitParagraph();
  _PICTUREFORMAT picture = Zeroed<_PICTUREFORMAT>();
  picture.width = picture.height = 1440;
  picture.paragraphFormat = &paragraph;
  AddPicture(&picture);
  AddPictureStream(reinterpret_cast<const unsigned char*>(image.data()), static_cast<uint32_t>(image.size()),
                   IMF_FORMAT_PNG);
}

}  // namespace ooxml_test
