/*
 * Reduces a package's bytes to one line of text about the first fault found. PackageFault unpacks
 * them with ParseZip, then passes each entry with an XML name to XmlFault, which parses it with
 * libxml2. An entry's fault is prefixed with its name, an archive's with "ZIP: ".
 */
#include "package_check.h"

#include <libxml/parser.h>

#include <memory>

#include "zip_reader.h"

namespace ooxml_test {
namespace {

bool IsXmlName(const std::string& name) {
  for (const char* suffix : {".xml", ".rels"}) {
    const std::string end = suffix;
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // suffix. "_rels/.rels" matches; the comparison is case-sensitive.
    if (name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
      return true;
  }
  return false;
}

struct ContextDeleter {
  void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};
struct DocDeleter {
  void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};

}  // namespace

std::string XmlFault(const std::string& text) {
  std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
  if (!context) return "the parser could not start";
  const std::unique_ptr<xmlDoc, DocDeleter> doc(xmlCtxtReadMemory(
      context.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
  // libxml2 still returns a document when a prefix is undeclared, so nsWellFormed has to be asked
  // too.
  if (doc && context->wellFormed && context->nsWellFormed) return {};
  const xmlError* error = xmlCtxtGetLastError(context.get());
  std::string message = error && error->message ? error->message : "not well-formed";
  // libxml2 ends its messages with a newline, which would split off the line number.
  if (!message.empty() && message.back() == '\n') message.pop_back();
  if (error) message += " (line " + std::to_string(error->line) + ")";
  return message;
}

std::string PackageFault(const std::string& bytes) {
  ZipArchive archive;
  try {
    archive = ParseZip(bytes);
  } catch (const ZipError& error) {
    return std::string("ZIP: ") + error.what();
  }
  for (const ZipEntry& entry : archive.entries) {
    if (!IsXmlName(entry.name)) continue;
    const std::string fault = XmlFault(entry.data);
    if (!fault.empty()) return entry.name + ": " + fault;
  }
  return {};
}

}  // namespace ooxml_test
