/*
 * Holds a part's links and images in two maps until WriteTo replays them as package relationships,
 * so registering and looking up need no package.
 */
#include "parts/relationships.h"

#include "elements/attribute.h"
#include "parts/namespaces.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

std::string Relationships::RegisterHyperlink(const std::string& target) {
  // Entries are never removed, so the size plus one is an unused number: with two links stored
  // under the prefix "dhId", the next id is "dhId3".
  std::string id = hyperlinkPrefix_ + FormatInt(static_cast<int64_t>(hyperlinks_.size()) + 1);
  hyperlinks_.emplace(id, target);
  return id;
}

void Relationships::RegisterImage(const std::string& id, const char* imagePart) {
  if (imagePart) images_.emplace(id, imagePart);
}

const std::string* Relationships::HyperlinkTarget(const std::string& id) const {
  const auto found = hyperlinks_.find(id);
  return found == hyperlinks_.end() ? nullptr : &found->second;
}

const char* Relationships::ImagePart(const std::string& id) const {
  const auto found = images_.find(id);
  return found == images_.end() ? nullptr : found->second;
}

void Relationships::WriteTo(Package* package, const char* source) const {
  // The map sorts ids as text, so "dhId10" is written before "dhId2".
  for (const auto& [id, target] : hyperlinks_) RelateExternal(package, source, id.c_str(), target.c_str());
  for (const auto& [id, imagePart] : images_) Relate(package, source, id.c_str(), imagePart, uri::kRelImage);
}

}  // namespace ooxml
