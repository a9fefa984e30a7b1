/*
 * Finds broken cross references in a package given as a map from ZIP item names to their bytes.
 * Checker::Run parses the XML items, turns relationship parts into lookup tables, keeps the other
 * trees, then builds tables of styles, numbering and footnotes. Last it walks the kept trees and
 * compares references with those tables, so the tables have to be complete before the walk starts.
 * Faults gather as strings in one vector and checking goes on after them, except that a package
 * without a main part ends the run early.
 */
#include "docx_conformance.h"

#include <libxml/parser.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <optional>
#include <set>

namespace ooxml_test {
namespace {

// Elements are matched by these namespace URIs and not by prefix, so a part may bind any prefix to
// them.
constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kV = "urn:schemas-microsoft-com:vml";
// How deep the library nests tables; a table past it is flattened.
constexpr int kMaxTableNesting = 64;
// The namespace of the elements inside a .rels part; kR above is the one of the r: attributes that
// refer to them.
constexpr const char* kPackageRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";
// ReadRelationships strips this prefix by its length, so a type of kTypes + "styles" is stored as
// just "styles", the form that Target and kRequirements compare with.
const std::string kTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Freeing the document frees its whole tree, so node pointers taken from it are valid only while
// the owning XmlDoc lives.
struct DocDeleter {
  void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
using XmlDoc = std::unique_ptr<xmlDoc, DocDeleter>;

// Gives null for text that is not well-formed, since recovery is not asked for. The flags keep
// libxml2 off the network and from printing errors, and lift its built-in size and depth limits,
// so that a very large or deeply nested part is not mistaken for a malformed one.
XmlDoc Parse(const std::string& text) {
  return XmlDoc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                  XML_PARSE_HUGE));
}

// A node or attribute without a namespace has a null `ns` and matches no URI.
bool InNamespace(const xmlNs* ns, const char* href) {
  return ns && ns->href && std::strcmp(reinterpret_cast<const char*>(ns->href), href) == 0;
}

bool Is(const xmlNode* node, const char* ns, const char* name) {
  return node && node->type == XML_ELEMENT_NODE && InNamespace(node->ns, ns) &&
         std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// The attribute `name` of namespace `ns` (null: no namespace).
std::optional<std::string> Attribute(const xmlNode* node, const char* ns, const char* name) {
  // `node` must be an element, because only elements carry an attribute list.
  for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
    if (std::strcmp(reinterpret_cast<const char*>(attr->name), name) != 0) continue;
    // With a null `ns` a namespaced attribute is passed over, so asking for a plain "id" does not
    // pick up an r:id on the same element.
    if (ns ? !InNamespace(attr->ns, ns) : attr->ns != nullptr) continue;
    // libxml2 allocates this string, hence the xmlFree after the copy. It can be null for an
    // attribute with an empty value; that still returns "", which keeps "present but empty" apart
    // from the nullopt of an absent attribute.
    xmlChar* value = xmlNodeListGetString(node->doc, attr->children, 1);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
  }
  return std::nullopt;
}
// An absent w:val and an empty one both read as "".
std::string Val(const xmlNode* node) { return Attribute(node, kW, "val").value_or(""); }

// Visits descendants in document order, each parent before its children. `parent` itself is not
// visited, which is why CheckPart handles the root's attributes separately. The walk reads
// node->next and the children after the visit, so `visit` must not remove or free the node.
template <class F>
void ForEachElement(xmlNode* parent, const F& visit) {
  for (xmlNode* node = parent->children; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    visit(node);
    ForEachElement(node, visit);
  }
}
// Direct child elements only; text and comments between them are skipped.
template <class F>
void ForEachChild(const xmlNode* parent, const F& visit) {
  for (xmlNode* node = parent->children; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) visit(node);
}

// "word/document.xml" -> "word/"; "" for an item at the root.
std::string Folder(const std::string& item) {
  // The trailing slash is kept, so a relative target can be appended directly.
  const size_t slash = item.rfind('/');
  return slash == std::string::npos ? std::string() : item.substr(0, slash + 1);
}

// The part a relationship part belongs to: "word/_rels/document.xml.rels"
// -> "word/document.xml"; "_rels/.rels" -> "" (the package).
std::optional<std::string> SourceOf(const std::string& rels) {
  const std::string folder = Folder(rels);
  const std::string suffix = ".rels";
  // 6 is the length of "_rels/". An item outside such a folder is no relationship part, and Run
  // keeps its tree as an ordinary part.
  if (folder.size() < 6 || folder.compare(folder.size() - 6, 6, "_rels/") != 0) return std::nullopt;
  // Keeps the length computed below from wrapping around. For "word/_rels/document.xml.rels" it is
  // 28 - 11 - 5 = 12, which is "document.xml"; for "_rels/.rels" it is 11 - 6 - 5 = 0, which
  // leaves "".
  if (rels.size() < folder.size() + suffix.size()) return std::nullopt;
  return folder.substr(0, folder.size() - 6) +
         rels.substr(folder.size(), rels.size() - folder.size() - suffix.size());
}

// A relative target resolved against the source part's folder, with "."
// and ".." segments removed; null when it climbs above the root.
std::optional<std::string> Resolve(const std::string& source, const std::string& target) {
  // A leading slash means the package root. Otherwise the source's folder goes in front:
  // "../media/a.png" from "word/document.xml" becomes "word/../media/a.png", where ".." drops
  // "word" and "media/a.png" remains. An empty source stands for the package and has the folder
  // "".
  std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : Folder(source) + target;
  std::vector<std::string> segments;
  size_t start = 0;
  for (;;) {
    const size_t end = path.find('/', start);
    // For the last segment `end` is npos, so substr takes the rest of the path.
    const std::string segment = path.substr(start, end == std::string::npos ? end : end - start);
    if (segment == "..") {
      // There is no folder left to leave: "../../a.png" from "word/document.xml" ends here at its
      // second "..".
      if (segments.empty()) return std::nullopt;
      segments.pop_back();
    } else if (segment != ".") {
      segments.push_back(segment);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string resolved;
  for (const std::string& segment : segments) resolved += (resolved.empty() ? "" : "/") + segment;
  return resolved;
}

struct Relationship {
  std::string type;  // without kTypes when it starts with it
  std::string target;
  bool external = false;
};

// Which relationship an attribute of the relationships namespace needs.
struct Requirement {
  const char* ns;
  const char* element;
  const char* attribute;
  const char* type;
  // kAny accepts both target modes; the other two are compared with Relationship::external.
  enum Mode { kAny, kInternal, kExternal } mode;
};
// An r: attribute whose element and name have no row here only has to name an existing
// relationship. a:blip has two rows because an embedded picture must lie in the package while a
// linked one must lie outside.
constexpr Requirement kRequirements[] = {
    {kW, "hyperlink", "id", "hyperlink", Requirement::kAny},
    {kW, "headerReference", "id", "header", Requirement::kInternal},
    {kW, "footerReference", "id", "footer", Requirement::kInternal},
    {kA, "blip", "embed", "image", Requirement::kInternal},
    {kA, "blip", "link", "image", Requirement::kExternal},
    {kV, "imagedata", "id", "image", Requirement::kAny},
};

// Serves a single Run: the tables only grow and the faults are moved out at the end. It holds the
// items by reference, so the map must outlive it.
class Checker {
 public:
  explicit Checker(const std::map<std::string, std::string>& items) : items_(items) {}

  std::vector<std::string> Run() {
    for (const auto& [name, data] : items_) {
      // Items that are not XML, such as pictures, are not parsed, but they still count as
      // relationship targets because those are looked up in items_.
      if (name == "[Content_Types].xml" || !IsXml(name)) continue;
      XmlDoc doc = Parse(data);
      if (!doc || !xmlDocGetRootElement(doc.get())) {
        Fault(name, "not well-formed");
        continue;
      }
      // A relationship part is read at once and its tree freed at the end of this pass, so
      // ReadRelationships copies what it needs into strings. Other trees move into parts_ and live
      // as long as the checker.
      if (auto source = SourceOf(name))
        ReadRelationships(name, *source, xmlDocGetRootElement(doc.get()));
      else
        parts_.emplace(name, std::move(doc));
    }
    // The source "" is the package itself. The fallback "" cannot match a part, since every key of
    // parts_ ends in ".xml" or ".rels".
    const std::string main = Target("", "officeDocument").value_or("");
    // The styles, numbering and footnotes parts are found through the main part's relationships,
    // so without it the remaining checks have nothing to compare with.
    if (!parts_.count(main)) {
      Fault("_rels/.rels", "no officeDocument relationship to a part of the package");
      return std::move(faults_);
    }
    if (auto styles = Target(main, "styles")) ReadStyles(*styles);
    if (auto numbering = Target(main, "numbering")) ReadNumbering(*numbering);
    // Stays "" when there is no footnotes part. Root then gives null, the footnote table stays
    // empty, and any w:footnoteReference is a fault.
    footnotesPart_ = Target(main, "footnotes").value_or("");
    ReadFootnotes(footnotesPart_);
    // The parts share docPrIds_, which makes a wp:docPr id that recurs in another part a fault
    // too.
    for (auto& [name, doc] : parts_) CheckPart(name, xmlDocGetRootElement(doc.get()));
    return std::move(faults_);
  }

 private:
  // The size is tested first so that the subtraction cannot wrap on a name shorter than the
  // suffix.
  static bool IsXml(const std::string& name) {
    for (const std::string end : {".xml", ".rels"})
      if (name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
        return true;
    return false;
  }

  void Fault(const std::string& item, const std::string& what) { faults_.push_back(item + ": " + what); }

  // ---- Relationships ----

  void ReadRelationships(const std::string& rels, const std::string& source, xmlNode* root) {
    // Looked up in items_ because parts_ is still being filled while relationship parts are read.
    if (!source.empty() && !items_.count(source)) Fault(rels, "belongs to no part of the package");
    std::map<std::string, Relationship>& ofSource = relationships_[source];
    ForEachChild(root, [&](xmlNode* node) {
      if (!Is(node, kPackageRelationships, "Relationship")) return;
      const std::string id = Attribute(node, nullptr, "Id").value_or("");
      Relationship relationship;
      relationship.type = Attribute(node, nullptr, "Type").value_or("");
      if (relationship.type.compare(0, kTypes.size(), kTypes) == 0)
        relationship.type.erase(0, kTypes.size());
      relationship.target = Attribute(node, nullptr, "Target").value_or("");
      relationship.external = Attribute(node, nullptr, "TargetMode").value_or("") == "External";
      const std::string what = "relationship \"" + id + "\"";
      // emplace keeps the first definition, so later lookups use that one; the target of the
      // repeated one is still checked below.
      if (!ofSource.emplace(id, relationship).second) Fault(rels, what + " is defined twice");
      // An external target is tested for its syntax only and is not looked up in the package.
      if (relationship.external) {
        if (!IsUriReference(relationship.target))
          Fault(rels, what + ": external target \"" + relationship.target + "\" is not a URI reference");
        return;
      }
      const auto target = Resolve(source, relationship.target);
      if (!target || !items_.count(*target))
        Fault(rels, what + ": target \"" + relationship.target + "\" names no part of the package");
    });
  }

  // The part that the first relationship of `type` from `source` targets.
  std::optional<std::string> Target(const std::string& source, const std::string& type) const {
    const auto found = relationships_.find(source);
    if (found == relationships_.end()) return std::nullopt;
    // "First" is in the map's order, sorted by id as text and not by place in the file: "rId10"
    // comes before "rId2". That matters only if a source has several internal relationships of one
    // type.
    for (const auto& [id, relationship] : found->second)
      if (relationship.type == type && !relationship.external) return Resolve(source, relationship.target);
    return std::nullopt;
  }

  // Runs on elements of every namespace, since a:blip and v:imagedata refer to relationships as
  // well as w: elements do.
  void CheckRelationshipAttributes(const std::string& part, const xmlNode* node) {
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
      if (!InNamespace(attr->ns, kR)) continue;
      const std::string attribute = reinterpret_cast<const char*>(attr->name);
      const std::string id = Attribute(node, kR, attribute.c_str()).value_or("");
      const std::string what = std::string(reinterpret_cast<const char*>(node->name)) + " r:" + attribute +
                               " \"" + id + "\"";
      // A part without relationships gets an empty table here, so each r: attribute in it is
      // reported as naming none.
      const auto& ofPart = relationships_[part];
      const auto found = ofPart.find(id);
      if (found == ofPart.end()) {
        Fault(part, what + " names no relationship of this part");
        continue;
      }
      for (const Requirement& need : kRequirements) {
        if (!Is(node, need.ns, need.element) || attribute != need.attribute) continue;
        const Relationship& relationship = found->second;
        // A wrong type hides a wrong target mode, so one attribute gives one fault at most for its
        // row.
        if (relationship.type != need.type)
          Fault(part, what + " names a relationship of type " + relationship.type + ", not " + need.type);
        else if ((need.mode == Requirement::kInternal && relationship.external) ||
                 (need.mode == Requirement::kExternal && !relationship.external))
          Fault(part, what + " names a relationship of the wrong target mode");
      }
    }
  }

  // ---- Styles, numbering, footnotes ----

  xmlNode* Root(const std::string& part) const {
    // Null for an unknown part name, including ""; the Read methods then leave their tables empty.
    const auto found = parts_.find(part);
    return found == parts_.end() ? nullptr : xmlDocGetRootElement(found->second.get());
  }

  void ReadStyles(const std::string& part) {
    xmlNode* root = Root(part);
    if (!root) return;
    ForEachChild(root, [&](xmlNode* style) {
      if (!Is(style, kW, "style")) return;
      const std::string id = Attribute(style, kW, "styleId").value_or("");
      // A style without w:type counts as a paragraph style. On a repeated id the first type stays
      // in force.
      if (!styles_.emplace(id, Attribute(style, kW, "type").value_or("paragraph")).second)
        Fault(part, "style id \"" + id + "\" is used twice");
    });
    // A second pass, because a style may name one that stands later in the part.
    ForEachChild(root, [&](xmlNode* style) {
      ForEachChild(style, [&](xmlNode* link) {
        for (const char* name : {"basedOn", "link", "next"})
          if (Is(link, kW, name) && !styles_.count(Val(link)))
            Fault(part, std::string("w:") + name + " \"" + Val(link) + "\" names no style");
      });
    });
  }

  void ReadNumbering(const std::string& part) {
    xmlNode* root = Root(part);
    if (!root) return;
    // Joins two steps into one lookup: if w:num "3" names abstract numbering "0" with levels "0"
    // to "8", levels_["3"] receives those nine strings and CheckNumbering needs no abstract id.
    // Levels are compared as text.
    std::map<std::string, std::set<std::string>> levelsOf;  // by abstract numbering id
    ForEachChild(root, [&](xmlNode* abstract) {
      if (!Is(abstract, kW, "abstractNum")) return;
      std::set<std::string>& levels = levelsOf[Attribute(abstract, kW, "abstractNumId").value_or("")];
      ForEachChild(abstract, [&](xmlNode* level) {
        if (Is(level, kW, "lvl")) levels.insert(Attribute(level, kW, "ilvl").value_or(""));
      });
    });
    // The abstract numberings are gathered in full first, so their order relative to w:num does
    // not matter.
    ForEachChild(root, [&](xmlNode* num) {
      if (!Is(num, kW, "num")) return;
      const std::string id = Attribute(num, kW, "numId").value_or("");
      std::string abstract;
      ForEachChild(num, [&](xmlNode* child) {
        if (Is(child, kW, "abstractNumId")) abstract = Val(child);
      });
      const auto levels = levelsOf.find(abstract);
      if (levels == levelsOf.end())
        Fault(part, "w:num \"" + id + "\" names no w:abstractNum");
      else if (!levels_.emplace(id, levels->second).second)
        Fault(part, "w:num \"" + id + "\" is defined twice");
    });
  }

  void ReadFootnotes(const std::string& part) {
    xmlNode* root = Root(part);
    if (!root) return;
    ForEachChild(root, [&](xmlNode* note) {
      if (!Is(note, kW, "footnote")) return;
      const std::string id = Attribute(note, kW, "id").value_or("");
      // A footnote without w:type is a normal one. Others, such as separators, keep their type
      // here so that CheckPart can reject references to them.
      if (!footnotes_.emplace(id, Attribute(note, kW, "type").value_or("normal")).second)
        Fault(part, "w:footnote \"" + id + "\" is defined twice");
    });
  }

  // `type` must be spelled as in w:type, since it is compared with the values stored by
  // ReadStyles.
  void CheckStyleReference(const std::string& part, const xmlNode* node, const char* type) {
    const std::string id = Val(node);
    const auto style = styles_.find(id);
    const std::string what = std::string("w:") + reinterpret_cast<const char*>(node->name) + " \"" + id + "\"";
    // An unknown paragraph style falls back to the default one.
    if (style == styles_.end()) {
      if (std::strcmp(type, "paragraph") != 0) Fault(part, what + " names no style");
    } else if (style->second != type) {
      Fault(part, what + " names a " + style->second + " style, not a " + type + " style");
    }
  }

  void CheckNumbering(const std::string& part, const xmlNode* numPr) {
    // A w:numPr without w:ilvl means level 0, so "0" must then be among the levels its list
    // defines.
    std::string id, level = "0";
    ForEachChild(numPr, [&](xmlNode* child) {
      if (Is(child, kW, "numId")) id = Val(child);
      if (Is(child, kW, "ilvl")) level = Val(child);
    });
    if (id.empty() || id == "0") return;  // 0 removes the numbering
    const auto levels = levels_.find(id);
    if (levels == levels_.end())
      Fault(part, "w:numId \"" + id + "\" names no w:num of the numbering part");
    else if (!levels->second.count(level))
      Fault(part, "level " + level + " of w:numId \"" + id + "\" is not defined by its list");
  }

  // ---- Stories ----

  // A cell's blocks end with a paragraph; a text box or footnote holds one.
  void CheckContainer(const std::string& part, const xmlNode* node) {
    // `last` follows block elements only; cell properties and bookmarks do not change it. A cell
    // with w:tcPr, w:p, w:tbl ends with "tbl" and is a fault, while a bookmark after the closing
    // paragraph is not. Only direct children count, so a paragraph inside a w:sdt does not satisfy
    // the rule.
    std::string last;
    bool paragraph = false;
    ForEachChild(node, [&](xmlNode* child) {
      if (!InNamespace(child->ns, kW)) return;
      const std::string name = reinterpret_cast<const char*>(child->name);
      if (name == "p" || name == "tbl" || name == "sdt" || name == "customXml") last = name;
      paragraph = paragraph || name == "p";
    });
    if (Is(node, kW, "tc")) {
      if (last != "p") Fault(part, last.empty() ? "a w:tc holds no paragraph" : "a w:tc ends with a w:" + last);
    } else if (!paragraph) {
      Fault(part, std::string("a w:") + reinterpret_cast<const char*>(node->name) + " holds no paragraph");
    }
  }

  // Tables nest at most kMaxTableNesting deep: one fault for the first
  // table past the limit on each path down.
  void CheckTableDepth(const std::string& part, const xmlNode* table) {
    // Counts the table itself and each w:tbl above it, up to the document node.
    int depth = 0;
    for (const xmlNode* node = table; node; node = node->parent)
      if (node->type == XML_ELEMENT_NODE && Is(node, kW, "tbl")) ++depth;
    // Equality gives the single fault: with a limit of 64 the table at depth 65 is reported, and
    // those at 66 and deeper inside it are not.
    if (depth == kMaxTableNesting + 1)
      Fault(part, "a w:tbl is nested " + std::to_string(depth) + " deep, past " + std::to_string(kMaxTableNesting));
  }

  void CheckPart(const std::string& part, xmlNode* root) {
    const bool footnotes = part == footnotesPart_;
    // ForEachElement starts below the root, so the root's own r: attributes are checked here.
    CheckRelationshipAttributes(part, root);
    ForEachElement(root, [&](xmlNode* node) {
      CheckRelationshipAttributes(part, node);
      if (!InNamespace(node->ns, kW)) {
        if (Is(node, kWp, "docPr")) {
          const std::string id = Attribute(node, nullptr, "id").value_or("");
          // A missing id reads as "", so a second wp:docPr without one is reported as not unique.
          if (!docPrIds_.insert(id).second) Fault(part, "wp:docPr id \"" + id + "\" is not unique");
        }
        return;
      }
      const char* name = reinterpret_cast<const char*>(node->name);
      // The namespace is known to be kW from here on, so the local name alone decides. The walk
      // goes on into the children afterwards, so a cell or text box nested in another gets its own
      // check.
      if (!std::strcmp(name, "pStyle")) CheckStyleReference(part, node, "paragraph");
      else if (!std::strcmp(name, "rStyle")) CheckStyleReference(part, node, "character");
      else if (!std::strcmp(name, "tblStyle")) CheckStyleReference(part, node, "table");
      else if (!std::strcmp(name, "numPr")) CheckNumbering(part, node);
      else if (!std::strcmp(name, "tc") || !std::strcmp(name, "txbxContent")) CheckContainer(part, node);
      else if (!std::strcmp(name, "footnote") && footnotes) CheckContainer(part, node);
      else if (!std::strcmp(name, "tbl")) CheckTableDepth(part, node);
      else if (!std::strcmp(name, "footnoteReference")) {
        const std::string id = Attribute(node, kW, "id").value_or("");
        const auto note = footnotes_.find(id);
        if (note == footnotes_.end())
          Fault(part, "w:footnoteReference \"" + id + "\" names no footnote");
        else if (note->second != "normal")
          Fault(part, "w:footnoteReference \"" + id + "\" names a " + note->second + " footnote");
      }
    });
  }

  const std::map<std::string, std::string>& items_;
  std::map<std::string, XmlDoc> parts_;  // every XML part but relationships and content types
  // The key "" holds the relationships of the package itself.
  std::map<std::string, std::map<std::string, Relationship>> relationships_;  // by source part
  std::map<std::string, std::string> styles_;               // id -> type
  std::map<std::string, std::set<std::string>> levels_;     // numbering instance -> its levels
  std::map<std::string, std::string> footnotes_;            // id -> type
  std::string footnotesPart_;
  std::set<std::string> docPrIds_;
  std::vector<std::string> faults_;
};

}  // namespace

bool IsUriReference(const std::string& target) {
  // A scheme exists only if ":" comes before any "/", "?" or "#" and the text starts with a
  // letter. "a/b:c" has none, as its "/" comes first.
  const size_t scheme = target.find_first_of(":/?#");
  const bool hasScheme = scheme != std::string::npos && target[scheme] == ':' && scheme > 0 &&
                         std::isalpha(static_cast<unsigned char>(target[0]));
  const size_t authorityStart = target.find("//") == (hasScheme ? scheme + 1 : 0) ? target.find("//") + 2
                                                                                   : std::string::npos;
  // npos when the authority reaches the end of the text, which the comparison below treats as no
  // upper limit.
  const size_t authorityEnd =
      authorityStart == std::string::npos ? 0 : target.find_first_of("/?#", authorityStart);
  const size_t firstSegmentEnd = target.find_first_of("/?#");
  bool fragment = false;
  // An empty target skips the loop and is accepted as a valid reference.
  for (size_t i = 0; i < target.size(); ++i) {
    const auto c = static_cast<unsigned char>(target[i]);
    // The test for control characters must come first: strchr would find a zero byte at the list's
    // terminator. Bytes of 0x80 and above pass.
    if (c <= 0x20 || c == 0x7F || std::strchr("\"<>\\^`{|}", c)) return false;
    // The length is tested before the two digits are read, so a "%" among the last two characters
    // is rejected without reading past the end.
    if (c == '%' && (i + 2 >= target.size() || !std::isxdigit(static_cast<unsigned char>(target[i + 1])) ||
                     !std::isxdigit(static_cast<unsigned char>(target[i + 2]))))
      return false;
    if (c == '#') {
      if (fragment) return false;
      fragment = true;
    }
    if ((c == '[' || c == ']') && (authorityStart == std::string::npos || i < authorityStart || i >= authorityEnd))
      return false;
    // Without a scheme a colon may appear only after the first "/", "?" or "#": "1a:b" fails
    // because a scheme cannot start with a digit, while "./1a:b" passes.
    if (c == ':' && !hasScheme && i < firstSegmentEnd) return false;
  }
  return true;
}

std::vector<std::string> ConformanceFaults(const std::map<std::string, std::string>& items) {
  // A new Checker for each call, so no ids or faults carry over from one package to the next.
  return Checker(items).Run();
}

}  // namespace ooxml_test
