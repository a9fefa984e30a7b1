// The calls a host makes for a picture: the image bytes from a copy of the
// host's own (the library must not keep the pointer), and an inline picture
// in a paragraph of its own. Header-only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_test {

inline void StreamImage(const std::string& bytes, IMF_FORMAT format) {
  std::vector<unsigned char> copy(bytes.begin(), bytes.end());
  AddPictureStream(copy.data(), static_cast<uint32_t>(copy.size()), format);
}

// `width` x `height` twips, in a paragraph of `paragraph`'s format.
inline void InlinePictureOf(int32_t width, int32_t height, const std::string& image, IMF_FORMAT format,
                            _PARAGRAPHFORMAT paragraph = {}) {
  _PICTUREFORMAT picture{};
  picture.width = width;
  picture.height = height;
  picture.paragraphFormat = &paragraph;
  AddPicture(&picture);
  StreamImage(image, format);
}

}  // namespace ooxml_test
