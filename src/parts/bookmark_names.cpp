/*
 * Turns host names into bookmark names within Word's rules and keeps the two matched. Adding a
 * bookmark cleans the name, settles clashes against the lower-case names already given, then
 * records the result under the host's name. A link reads that record, or without one falls back on
 * cleaning alone.
 */
#include "parts/bookmark_names.h"

#include <string>

namespace ooxml {
namespace {

constexpr size_t kMaxNameLength = 40;  // characters; the names written are ASCII

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameCharacter(unsigned char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The length of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

std::string Folded(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

}  // namespace

std::string CleanBookmarkName(std::string_view hostName) {
  std::string name;
  name.reserve(hostName.size());
  // One "_" for each character that is not a name character, however many
  // bytes it takes.
  for (size_t i = 0; i < hostName.size(); i += SequenceLength(static_cast<unsigned char>(hostName[i]))) {
    const auto c = static_cast<unsigned char>(hostName[i]);
    name += IsNameCharacter(c) ? static_cast<char>(c) : '_';
  }
  // Done before the cut, so the prefix counts towards the 40 characters: "2nd" becomes "bm_2nd",
  // an empty name "bm_".
  if (name.empty() || !IsAsciiLetter(static_cast<unsigned char>(name[0]))) name.insert(0, "bm_");
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  return name;
}

BookmarkNames::Bookmark BookmarkNames::Add(const std::string& hostName) {
  Bookmark bookmark{count_, Unique(CleanBookmarkName(hostName))};
  ++count_;
  // emplace leaves an existing entry alone, so links to a host name added twice keep naming its
  // first bookmark.
  byHostName_.emplace(hostName, bookmark.name);
  return bookmark;
}

std::string BookmarkNames::AnchorFor(const std::string& hostName) const {
  const auto found = byHostName_.find(hostName);
  return found != byHostName_.end() ? found->second : CleanBookmarkName(hostName);
}

std::string BookmarkNames::Unique(const std::string& name) {
  const std::string folded = Folded(name);
  if (taken_.insert(folded).second) return name;
  int& next = nextSuffix_.try_emplace(folded, 2).first->second;
  // The loop is needed because "a_2" may already be taken by a host name spelled that way; "a"
  // then gets "a_3".
  for (;; ++next) {
    std::string suffix(1, '_');
    suffix += std::to_string(next);
    std::string candidate = name.substr(0, kMaxNameLength - suffix.size()) + suffix;
    if (taken_.insert(Folded(candidate)).second) {
      ++next;
      return candidate;
    }
  }
}

}  // namespace ooxml
