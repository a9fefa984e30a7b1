#include "parts/relationships.h"

#include <cstdint>
#include <string_view>

#include "elements/attribute.h"
#include "parts/namespaces.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

std::string Relationships::RegisterHyperlink(const std::string& target) {
  std::string id = hyperlinkPrefix_ + FormatInt(static_cast<int64_t>(hyperlinkTargets_.size()) + 1);
  hyperlinkTargets_.push_back(target);
  return id;
}

void Relationships::RegisterImage(const std::string& id, const char* imagePart) {
  if (imagePart) images_.emplace(id, imagePart);
}

const std::string* Relationships::HyperlinkTarget(const std::string& id) const {
  if (id.compare(0, hyperlinkPrefix_.size(), hyperlinkPrefix_) != 0) return nullptr;
  const std::string_view digits = std::string_view(id).substr(hyperlinkPrefix_.size());
  if (digits.empty() || digits.size() > 18 || digits[0] == '0') return nullptr;
  uint64_t number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return nullptr;
    number = number * 10 + static_cast<uint64_t>(digit - '0');
  }
  return number <= hyperlinkTargets_.size() ? &hyperlinkTargets_[number - 1] : nullptr;
}

const char* Relationships::ImagePart(const std::string& id) const {
  const auto found = images_.find(id);
  return found == images_.end() ? nullptr : found->second;
}

void Relationships::WriteTo(Package* package, const char* source) const {
  for (size_t i = 0; i < hyperlinkTargets_.size(); ++i) {
    const std::string id = hyperlinkPrefix_ + FormatInt(static_cast<int64_t>(i) + 1);
    RelateExternal(package, source, id.c_str(), hyperlinkTargets_[i].c_str());
  }
  for (const auto& [id, imagePart] : images_) Relate(package, source, id.c_str(), imagePart, uri::kRelImage);
}

}  // namespace ooxml
