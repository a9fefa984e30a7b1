// The rules of where content lands that a package alone cannot show: they
// compare the package with the calls that made it. The call fuzzer checks
// them on every package it gets, the host tests on theirs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ooxml_test {

// What the host gave of one document's bookmarks and internal links.
struct BookmarkCalls {
  std::vector<std::u16string> names;  // to AddBookmark calls that returned, as given
  std::vector<std::u16string> links;  // of AddHyperLink URLs "#name", without the "#"
};

// The faults of the package's bookmarks and internal links, each
// "ITEM: what"; `items` maps ZIP item names to their data.
// - a w:bookmarkStart id is given once in the package, and each
//   w:bookmarkEnd follows its start in the same part;
// - a w:hyperlink with a w:anchor has no r:id;
// - with `calls`: every name given to AddBookmark appears once (as many
//   bookmarks as names that hold a character a part can hold), and every
//   w:anchor names a bookmark of the package unless it is the name of a
//   link to a bookmark the host never gave; without: every w:anchor names
//   a bookmark.
std::vector<std::string> BookmarkFaults(const std::map<std::string, std::string>& items,
                                        const BookmarkCalls* calls);

// The name a bookmark of the host's name is written under before clashes
// are settled: XML characters only, one "_" for each character other than
// an ASCII letter, digit or "_", "bm_" before a name that does not start
// with a letter, at most 40 characters. Empty when the name holds no
// character a part can hold.
std::string WrittenBookmarkName(const std::u16string& hostName);

// An object given after tables is anchored after them: rule line `line`
// (counted from 0 in the order the host gave them) follows at least
// `tables` tables of the body. Checked where no paragraph is framed (frames
// carry rule lines of their own).
struct LineAfterTables {
  int line;
  int tables;
};
std::vector<std::string> LinePlacementFaults(const std::map<std::string, std::string>& items,
                                             const std::vector<LineAfterTables>& lines);

}  // namespace ooxml_test
