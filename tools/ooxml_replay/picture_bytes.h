// The image bytes of an AddPictureStream line: a file beside the script
// ("file") or inline base64 ("base64").
#pragma once

#include <string>
#include <string_view>

namespace replay {

// Standard base64 (RFC 4648), '=' padding optional; throws ValueError on
// any other character.
std::string DecodeBase64(std::string_view text, const std::string& where);

// The whole file at `path`; throws ValueError naming it when it cannot be
// read.
std::string ReadPictureFile(const std::string& path, const std::string& where);

}  // namespace replay
