// The media parts of a document: one part per distinct image. A picture
// whose bytes and format match an image stored earlier shares that image's
// part; only its relationship is its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace ooxml {

struct Package;

class MediaStore {
 public:
  // The media part that holds `bytes` in the host's image format `format`:
  // the part of an equal image stored before, or a new part
  // "/word/media/image<number>.<extension>" written now. An image enters the
  // set of stored images only once every one of its bytes was written; a
  // failure before that throws (std::bad_alloc) or leaves the package's
  // error code set, and the set stays as it was.
  const char* Store(Package* package, int number, const uint8_t* bytes, uint32_t length,
                    int32_t format);

  size_t size() const { return stored_.size(); }

 private:
  // What an image is known by: a hash of its bytes, their count and its
  // format (an index into the table of formats). The bytes themselves stay
  // in the package only, and a candidate is compared with what the package
  // holds.
  struct Key {
    uint64_t hash;
    uint32_t length;
    uint32_t format;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return static_cast<size_t>(key.hash); }
  };
  // Key -> the media part's handle (the package's copy of its name).
  std::unordered_map<Key, const char*, KeyHash> stored_;
};

}  // namespace ooxml
