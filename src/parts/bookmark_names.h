// The names of the document's bookmarks. A host names its link
// destinations as it likes; Word takes a bookmark name of at most 40
// characters, letters, digits and "_" only, starting with a letter, and
// unique in the document whatever the case of its letters. Each bookmark is
// given such a name when it is added, and a link to the host's name finds
// it, whether the link came before the bookmark or after.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace ooxml {

// The host's name (UTF-8) as Word takes it, before clashes are settled:
// every character but the ASCII letters, digits and "_" becomes "_", a name
// that does not start with a letter gets "bm_" in front, and the result is
// cut to 40 characters.
std::string CleanBookmarkName(std::string_view hostName);

class BookmarkNames {
 public:
  struct Bookmark {
    int32_t id;        // 0, 1, ... in the order of adding: unique in the package
    std::string name;  // as written
  };
  // Registers a bookmark under the host's name (not empty). A name already
  // taken gets "_2", "_3", ... (cut so that it stays within 40 characters).
  Bookmark Add(const std::string& hostName);
  // What a link to `hostName` names: the first bookmark added under that
  // name, else the name cleaned as a bookmark's would be.
  std::string AnchorFor(const std::string& hostName) const;
  // Whether a bookmark was added under the host's name.
  bool Knows(const std::string& hostName) const { return byHostName_.contains(hostName); }

 private:
  std::string Unique(const std::string& name);

  std::map<std::string, std::string> byHostName_;
  std::set<std::string> taken_;             // names given, in lower case
  std::map<std::string, int> nextSuffix_;   // the next number to try after a clash, by name in lower case
  int32_t count_ = 0;
};

}  // namespace ooxml
