#include "parts/media_store.h"

#include <array>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "elements/attribute.h"
#include "package/package.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

namespace {

struct ImageFormat {
  const char* extension;
  const char* contentType;
};

// Host image format codes: 10 is BMP, 18 is PNG, anything else is stored as
// JPEG. "image/jpg" is no registered type: readers warn about it or refuse it.
constexpr std::array<ImageFormat, 3> kImageFormats{{
    {"bmp", "image/bmp"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
}};

uint32_t FormatIndex(int32_t hostFormat) { return hostFormat == 10 ? 0 : hostFormat == 18 ? 1 : 2; }

}  // namespace

const char* MediaStore::Store(Package* package, int number, const uint8_t* bytes, uint32_t length,
                              int32_t format) {
  const uint32_t index = FormatIndex(format);
  const ImageFormat& imageFormat = kImageFormats[index];
  const Key key{std::hash<std::string_view>{}(
                    std::string_view(reinterpret_cast<const char*>(bytes), bytes ? length : 0)),
                length, index};
  const auto found = stored_.find(key);
  if (found != stored_.end()) {
    switch (PackageComparePartData(package, found->second, bytes, length)) {
      case PartComparison::kEqual:
        return found->second;
      case PartComparison::kOutOfMemory:
        throw std::bad_alloc();
      case PartComparison::kDifferent:
        // Different bytes under an equal hash (or a package that failed):
        // this image gets a part of its own, and the key keeps naming the
        // first one, so that no image is compared with more than one other.
        break;
    }
  }
  const std::string partName =
      "/word/media/image" + FormatInt(number) + "." + imageFormat.extension;
  const char* handle = CreatePart(package, partName.c_str(), imageFormat.contentType);
  PartStream* stream = PackageOpenPartStream(package, handle, 0);
  if (bytes && length) PartStreamWrite(stream, bytes, length);
  const bool written = PartStreamClose(stream) == kPackageOk;
  if (written && found == stored_.end()) stored_.emplace(key, handle);
  return handle;
}

}  // namespace ooxml
