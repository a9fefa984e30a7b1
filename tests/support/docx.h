// Test support: reading a written package back through the independent ZIP
// reader and querying its XML parts with XPath.
#pragma once

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_paths.h"
#include "zip_reader.h"

namespace ooxml_test {

std::u16string U16(const std::string& utf8);

class XmlPart {
 public:
  explicit XmlPart(const std::string& text);  // throws when not well-formed
  ~XmlPart();
  XmlPart(XmlPart&&) noexcept;
  XmlPart(const XmlPart&) = delete;
  XmlPart& operator=(const XmlPart&) = delete;

  // Prefixes w, r, wp, a, pic, v, o, w10, m, cp, dc, dcterms, ct (content
  // types), rel (package relationships), ep (extended properties) are bound.
  int Count(const std::string& xpath) const;
  // The XPath string value ("string(...)"), e.g. Value("//w:pgSz/@w:w").
  std::string Value(const std::string& xpath) const;
  // Every matching node as one line: name{attr=value,...}/(child,child) with
  // text content as "text"; e.g. "w:ind{w:left=720,w:hanging=360}".
  std::vector<std::string> Flat(const std::string& xpath) const;
  std::string FlatOne(const std::string& xpath) const;  // the first, or ""

  xmlDocPtr doc() const { return doc_; }

 private:
  xmlDocPtr doc_ = nullptr;
};
// One line for a node and its subtree, as Flat writes it.
std::string FlatNode(xmlNodePtr node);

class Docx {
 public:
  static Docx Read(const std::string& path);
  static Docx FromBytes(const std::string& bytes);

  bool Has(const std::string& name) const;
  const std::string& Raw(const std::string& name) const;  // throws when missing
  XmlPart Xml(const std::string& name) const;
  std::vector<std::string> Names() const;  // in ZIP order

 private:
  std::vector<ZipEntry> entries_;
};

// Runs `calls` between CreateOOXMLDocument(OutputPath(name)) and
// GenerateOOXMLDocument (both must succeed) and reads the package back.
Docx WriteDocument(const std::string& name, const std::function<void()>& calls);

// "id target" of each image relationship in the relationship part
// `relationshipPart`, in file order.
std::vector<std::string> ImageRelationships(const Docx& docx, const std::string& relationshipPart);

// True when `call` throws ZANERR_FAILED.
bool ThrowsZanErr(const std::function<void()>& call);

}  // namespace ooxml_test
