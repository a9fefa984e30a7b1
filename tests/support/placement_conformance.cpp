/*
 * Parses package parts with libxml2, selects nodes by XPath and returns the mismatches as text, so
 * an empty vector means none was found. The bookmark check goes through the story parts,
 * collecting names, ids and link anchors, and resolves the anchors only after the last part,
 * because a link in word/document.xml may lead to a bookmark in word/footnotes.xml. The rule line
 * check pairs the host's lines with the v:line elements of the body by index and counts the tables
 * before each.
 */
#include "placement_conformance.h"

#include <libxml/xpathInternals.h>

#include <set>

#include "docx.h"

namespace ooxml_test {
namespace {

// The nodes `xpath` selects in `part`, in document order.
class NodeSet {
 public:
  // The prefixes are bound for the expression alone and need not be those the part itself uses.
  // The nodes stay the property of the part's document, so `part` must outlive this set.
  NodeSet(const XmlPart& part, const char* xpath) {
    context_ = xmlXPathNewContext(part.doc());
    xmlXPathRegisterNs(context_, BAD_CAST "w", BAD_CAST "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    xmlXPathRegisterNs(context_, BAD_CAST "r", BAD_CAST "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    xmlXPathRegisterNs(context_, BAD_CAST "v", BAD_CAST "urn:schemas-microsoft-com:vml");
    object_ = xmlXPathEvalExpression(BAD_CAST xpath, context_);
  }
  ~NodeSet() {
    if (object_) xmlXPathFreeObject(object_);
    xmlXPathFreeContext(context_);
  }
  NodeSet(const NodeSet&) = delete;
  NodeSet& operator=(const NodeSet&) = delete;

  // An expression that fails to evaluate leaves a null object and counts as 0 nodes, so a mistyped
  // XPath looks like a part without matches.
  int size() const {
    return object_ && object_->type == XPATH_NODESET && object_->nodesetval ? object_->nodesetval->nodeNr : 0;
  }
  // Unchecked: `i` must be below size(), which also rules out the null object.
  xmlNodePtr operator[](int i) const { return object_->nodesetval->nodeTab[i]; }

 private:
  xmlXPathContextPtr context_;
  xmlXPathObjectPtr object_ = nullptr;
};

// A w: attribute's value, or `missing`.
std::string WAttribute(xmlNodePtr node, const char* name, const char* missing = "") {
  xmlChar* value = xmlGetNsProp(node, BAD_CAST name,
                                BAD_CAST "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
  // Null means the attribute is absent; an attribute that is present but empty gives "" and not
  // `missing`.
  if (!value) return missing;
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// "word/header1.xml" passes; "word/_rels/header1.xml.rels" does not, since it differs right after
// "word/".
bool IsStoryPart(const std::string& name) {
  return name == "word/document.xml" || name == "word/footnotes.xml" ||
         (name.starts_with("word/header") && name.ends_with(".xml")) ||
         (name.starts_with("word/footer") && name.ends_with(".xml"));
}

bool IsXmlCharacter(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The host's name as the library reads it: without the characters a part
// cannot hold.
std::u16string XmlCharactersOf(const std::u16string& text) {
  std::u16string kept;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Pairs are tested first because each half alone fails IsXmlCharacter; an unpaired surrogate
    // falls through to that test and is dropped.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      kept += c;
      kept += text[++i];
    } else if (IsXmlCharacter(c)) {
      kept += c;
    }
  }
  return kept;
}

}  // namespace

std::string WrittenBookmarkName(const std::u16string& hostName) {
  std::string name;
  for (size_t i = 0; i < hostName.size(); ++i) {
    char32_t c = hostName[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < hostName.size() && hostName[i + 1] >= 0xDC00 &&
        hostName[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one character and so one "_",
      // not two.
      c = 0x10000 + ((c - 0xD800) << 10) + (hostName[i + 1] - 0xDC00);
      ++i;
    }
    if (!IsXmlCharacter(c)) continue;
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    name += kept ? static_cast<char>(c) : '_';
  }
  if (name.empty()) return name;
  // "2024 Q1" has become "2024_Q1" here and leaves as "bm_2024_Q1"; a leading "_" gets the prefix
  // too.
  if (!((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) name.insert(0, "bm_");
  // Cut after the prefix is added, so a 40-character name starting with a digit loses its last
  // three. The name is pure ASCII by now, so bytes and characters agree.
  if (name.size() > 40) name.resize(40);
  return name;
}

std::vector<std::string> BookmarkFaults(const std::map<std::string, std::string>& items,
                                        const BookmarkCalls* calls) {
  std::vector<std::string> faults;
  std::set<std::string> names;
  std::set<std::string> ids;
  std::vector<std::pair<std::string, std::string>> anchors;  // part, name
  int bookmarks = 0;
  for (const auto& [item, data] : items) {
    if (!IsStoryPart(item)) continue;
    const XmlPart part(data);
    // Made anew for each part, while `ids` spans the package: an end cannot be matched by a start
    // in another part.
    std::set<std::string> started;
    const NodeSet marks(part, "//w:bookmarkStart | //w:bookmarkEnd");
    for (int i = 0; i < marks.size(); ++i) {
      const std::string id = WAttribute(marks[i], "id", "(none)");
      if (std::string(reinterpret_cast<const char*>(marks[i]->name)) == "bookmarkStart") {
        ++bookmarks;
        names.insert(WAttribute(marks[i], "name"));
        started.insert(id);
        if (!ids.insert(id).second) faults.push_back(item + ": bookmark id " + id + " given twice");
      } else if (!started.contains(id)) {
        faults.push_back(item + ": bookmark end " + id + " without its start before it");
      }
    }
    const NodeSet links(part, "//w:hyperlink[@w:anchor]");
    for (int i = 0; i < links.size(); ++i) {
      anchors.emplace_back(item, WAttribute(links[i], "anchor"));
      if (xmlHasNsProp(links[i], BAD_CAST "id",
                       BAD_CAST "http://schemas.openxmlformats.org/officeDocument/2006/relationships"))
        faults.push_back(item + ": an internal link with a relationship");
    }
  }
  // The names of links to bookmarks the host never gave: such a link may
  // lead nowhere.
  std::set<std::string> neverGiven;
  if (calls) {
    std::set<std::u16string> given;
    // Names and links are compared without the characters XML cannot hold, so a link "a" matches a
    // bookmark given as "a" plus a control character.
    for (const std::u16string& name : calls->names) given.insert(XmlCharactersOf(name));
    int named = 0;
    // Counts calls, not distinct names: the same name given twice must yield two bookmarks.
    for (const std::u16string& name : calls->names)
      if (!WrittenBookmarkName(name).empty()) ++named;
    if (named != bookmarks)
      faults.push_back("the package holds " + std::to_string(bookmarks) + " bookmarks; the host gave " +
                       std::to_string(named));
    // Kept in written form, as the anchors are: a link to an unknown "x y" excuses the anchor
    // "x_y".
    for (const std::u16string& link : calls->links)
      if (!given.contains(XmlCharactersOf(link))) neverGiven.insert(WrittenBookmarkName(link));
  }
  for (const auto& [item, anchor] : anchors)
    if (!names.contains(anchor) && !neverGiven.contains(anchor))
      faults.push_back(item + ": w:anchor " + anchor + " names no bookmark");
  return faults;
}

std::vector<std::string> LinePlacementFaults(const std::map<std::string, std::string>& items,
                                             const std::vector<LineAfterTables>& lines) {
  std::vector<std::string> faults;
  const auto document = items.find("word/document.xml");
  if (lines.empty() || document == items.end()) return faults;
  const XmlPart part(document->second);
  // One framed paragraph in the body turns the check off for the whole document, since the indexes
  // of the lines could no longer be matched.
  if (part.Count("//w:body//w:framePr") > 0) return faults;
  const NodeSet shapes(part, "//w:body//v:line");
  for (const LineAfterTables& expected : lines) {
    if (expected.line >= shapes.size()) {
      faults.push_back("word/document.xml: rule line " + std::to_string(expected.line) + " is missing");
      continue;
    }
    int tables = 0;
    // Climbs from the line to the direct child of the body that holds it, then counts the tables
    // among the siblings before that child. Nested tables do not count, and neither does a table
    // the line itself sits in.
    for (xmlNodePtr block = shapes[expected.line]; block && block->parent; block = block->parent) {
      if (block->parent->name && std::string(reinterpret_cast<const char*>(block->parent->name)) == "body") {
        for (xmlNodePtr before = block->prev; before; before = before->prev)
          if (before->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(before->name)) == "tbl")
            ++tables;
        break;
      }
    }
    // Only too few tables is a fault: a line given after 2 tables fails when anchored after 1 and
    // passes after 3.
    if (tables < expected.tables)
      faults.push_back("word/document.xml: rule line " + std::to_string(expected.line) + " given after " +
                       std::to_string(expected.tables) + " tables of the body is anchored after " +
                       std::to_string(tables));
  }
  return faults;
}

}  // namespace ooxml_test
