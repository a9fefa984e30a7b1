/*
 * Runs a test's host calls against a new document, then opens the finished package so that its
 * parts can be compared as bytes, by XPath or as one-line text. WriteDocument creates the
 * document, makes the calls, generates the file and reads it back into a Docx, which holds the zip
 * entries by name. Xml parses an entry into an XmlPart, the owner of a libxml2 tree, and the
 * part's queries go through Evaluate. A part that is absent or malformed, or a bad expression,
 * throws, while an XPath that matches nothing simply gives 0, an empty string or an empty list.
 */
#include "docx.h"

#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_test {
namespace {

// The prefixes that test expressions may use. They are bound for the query alone, whatever
// prefixes the part declares, and an expression with a prefix not listed here fails to evaluate.
const std::pair<const char*, const char*> kPrefixes[] = {
    {"w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {"o", "urn:schemas-microsoft-com:office:office"},
    {"v", "urn:schemas-microsoft-com:vml"},
    {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
    {"w10", "urn:schemas-microsoft-com:office:word"},
    {"dc", "http://purl.org/dc/elements/1.1/"},
    {"dcterms", "http://purl.org/dc/terms/"},
    {"cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
    {"ct", "http://schemas.openxmlformats.org/package/2006/content-types"},
    {"rel", "http://schemas.openxmlformats.org/package/2006/relationships"},
    {"ep", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
};

// Owns both libxml2 objects of one query and frees the result before its context. Copying it would
// free them twice, so it is passed by reference.
struct XPathResult {
  xmlXPathContextPtr context = nullptr;
  xmlXPathObjectPtr object = nullptr;
  ~XPathResult() {
    if (object) xmlXPathFreeObject(object);
    if (context) xmlXPathFreeContext(context);
  }
};

// Fills the caller's result step by step, so the context is freed by the caller's object even when
// this throws.
void Evaluate(xmlDocPtr doc, const std::string& xpath, XPathResult& result) {
  result.context = xmlXPathNewContext(doc);
  for (const auto& [prefix, href] : kPrefixes)
    xmlXPathRegisterNs(result.context, BAD_CAST prefix, BAD_CAST href);
  result.object = xmlXPathEvalExpression(BAD_CAST xpath.c_str(), result.context);
  // Null means the expression could not be evaluated. One that matches no node still yields an
  // object.
  if (!result.object) throw std::runtime_error("bad xpath: " + xpath);
}

// The prefix is the one the part itself uses; an element in a default namespace comes out with its
// local name only.
std::string QualifiedName(xmlNodePtr node) {
  std::string name;
  if (node->ns && node->ns->prefix) name = std::string(reinterpret_cast<const char*>(node->ns->prefix)) + ":";
  return name + reinterpret_cast<const char*>(node->name);
}

// An attribute without a prefix has no namespace, so a relationship's Type stays plain while
// styleId in a style gives w:styleId.
std::string AttrName(xmlAttrPtr attr) {
  std::string name;
  if (attr->ns && attr->ns->prefix) name = std::string(reinterpret_cast<const char*>(attr->ns->prefix)) + ":";
  return name + reinterpret_cast<const char*>(attr->name);
}

}  // namespace

// Expects well-formed UTF-8: the lead byte gives the number of continuation bytes, each adding six
// bits. For E2 82 AC the lead leaves 2, then 0x82, then 0x20AC, the euro sign.
std::u16string U16(const std::string& utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; extra = 1; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; extra = 2; }
    else { cp = c & 0x07; extra = 3; }
    ++i;
    // The second condition keeps a sequence cut off at the end of the string from being read past
    // it.
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) cp = cp << 6 | (utf8[i] & 0x3F);
    // Code points beyond 16 bits become a surrogate pair. U+1F600 leaves 0xF600, whose upper bits
    // 0x3D give D83D and lower bits 0x200 give DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

XmlPart::XmlPart(const std::string& text) {
  // The parser stays off the network and prints nothing, since a failure is reported by the
  // exception below. XML_PARSE_HUGE lifts libxml2's built-in size limits for large parts.
  doc_ = xmlReadMemory(text.data(), static_cast<int>(text.size()), "part.xml", nullptr,
                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
  if (!doc_) throw std::runtime_error("not well-formed XML: " + text.substr(0, 200));
}
XmlPart::~XmlPart() {
  if (doc_) xmlFreeDoc(doc_);
}
// The source gives up its tree, so that only one of the two destructors frees it.
XmlPart::XmlPart(XmlPart&& other) noexcept : doc_(other.doc_) { other.doc_ = nullptr; }

// The expression is wrapped in count(), so it must select nodes; one that gives a string or number
// throws.
int XmlPart::Count(const std::string& xpath) const {
  XPathResult r;
  Evaluate(doc_, "count(" + xpath + ")", r);
  return static_cast<int>(r.object->floatval);
}

// XPath's string() takes the first node in document order, and gives "" when there is none.
std::string XmlPart::Value(const std::string& xpath) const {
  XPathResult r;
  Evaluate(doc_, "string(" + xpath + ")", r);
  return r.object->stringval ? reinterpret_cast<const char*>(r.object->stringval) : "";
}

std::vector<std::string> XmlPart::Flat(const std::string& xpath) const {
  XPathResult r;
  Evaluate(doc_, xpath, r);
  std::vector<std::string> out;
  // A result that is no node set gives an empty list, and the set's pointer may be null when
  // nothing matched.
  if (r.object->type == XPATH_NODESET && r.object->nodesetval)
    for (int i = 0; i < r.object->nodesetval->nodeNr; ++i) out.push_back(FlatNode(r.object->nodesetval->nodeTab[i]));
  return out;
}

std::string XmlPart::FlatOne(const std::string& xpath) const {
  auto all = Flat(xpath);
  return all.empty() ? "" : all.front();
}

// Writes a node as name{attributes}/(children), recursively and in document order. A run holding
// the text Hi becomes w:r/(w:t="Hi"). Comments and other node kinds give "", as a null node does,
// and the parent leaves them out.
std::string FlatNode(xmlNodePtr node) {
  if (!node) return "";
  if (node->type == XML_TEXT_NODE) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = "\"" + std::string(content ? reinterpret_cast<const char*>(content) : "") + "\"";
    xmlFree(content);
    return text;
  }
  if (node->type != XML_ELEMENT_NODE) return "";
  std::string out = QualifiedName(node);
  if (node->properties) {
    out += "{";
    bool first = true;
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
      // libxml2 returns a copy that must be freed here, and may return null for an empty value.
      xmlChar* v = xmlNodeListGetString(node->doc, a->children, 1);
      out += (first ? "" : ",") + AttrName(a) + "=" + (v ? reinterpret_cast<const char*>(v) : "");
      xmlFree(v);
      first = false;
    }
    out += "}";
  }
  std::vector<std::string> children;
  for (xmlNodePtr c = node->children; c; c = c->next) {
    std::string flat = FlatNode(c);
    if (!flat.empty()) children.push_back(flat);
  }
  // Only text starts with a quote, as no element name can. A single text child is therefore
  // written after "=", while text among other children goes into the parentheses.
  if (children.size() == 1 && children[0][0] == '"') return out + "=" + children[0];
  if (!children.empty()) {
    out += "/(";
    for (size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + children[i];
    out += ")";
  }
  return out;
}

Docx Docx::Read(const std::string& path) { return FromBytes(ReadFileBytes(path)); }

Docx Docx::FromBytes(const std::string& bytes) {
  Docx docx;
  ZipArchive archive = ParseZip(bytes);
  // The writer compacts every package it finishes: no holes between entries.
  if (!archive.Contiguous()) throw ZipError("entries are not contiguous");
  docx.entries_ = std::move(archive.entries);
  return docx;
}

bool Docx::Has(const std::string& name) const {
  for (const auto& e : entries_)
    if (e.name == name) return true;
  return false;
}

// The reference points into this Docx and is valid only as long as it lives. Of entries with equal
// names the first is returned.
const std::string& Docx::Raw(const std::string& name) const {
  for (const auto& e : entries_)
    if (e.name == name) return e.data;
  throw std::runtime_error("no part " + name);
}

// Parses again on each call. The part has a tree of its own and may outlive the Docx.
XmlPart Docx::Xml(const std::string& name) const { return XmlPart(Raw(name)); }

std::vector<std::string> Docx::Names() const {
  std::vector<std::string> names;
  for (const auto& e : entries_) names.push_back(e.name);
  return names;
}

// An exception from the calls passes through before the document is generated. The path is
// converted because the host interface takes UTF-16.
Docx WriteDocument(const std::string& name, const std::function<void()>& calls) {
  const std::string path = OutputPath(name);
  const std::u16string path16 = U16(path);
  if (!CreateOOXMLDocument(path16.c_str())) throw std::runtime_error("CreateOOXMLDocument failed: " + path);
  calls();
  if (!GenerateOOXMLDocument()) throw std::runtime_error("GenerateOOXMLDocument failed: " + path);
  return Docx::Read(path);
}

std::vector<std::string> ImageRelationships(const Docx& docx, const std::string& relationshipPart) {
  const XmlPart part = docx.Xml(relationshipPart);
  const std::string images = "//rel:Relationship[contains(@Type,'/image')]";
  std::vector<std::string> out;
  for (int i = 1; i <= part.Count(images); ++i) {
    // The parentheses make the index count over all matches; without them [n] would count within
    // each parent element.
    const std::string entry = "(" + images + ")[" + std::to_string(i) + "]";
    out.push_back(part.Value(entry + "/@Id") + " " + part.Value(entry + "/@Target"));
  }
  return out;
}

// True only for ZANERR_FAILED. Another ZANERR value, another exception or a normal return all give
// false.
bool ThrowsZanErr(const std::function<void()>& call) {
  try {
    call();
  } catch (ZANERR e) {
    return e == ZANERR_FAILED;
  } catch (...) {
    return false;
  }
  return false;
}

}  // namespace ooxml_test
