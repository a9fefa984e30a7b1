// What elements and parts write, read back: the writer's text under a root
// that declares every part's namespaces, parsed by libxml2, each top node
// in one-line form (docx.h's FlatNode).
#pragma once

#include <string>
#include <vector>

#include "docx.h"
#include "parts/document_write_context.h"
#include "parts/wordprocessingml_document.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml_test {

// The text `write` gives through a document's write context, under a root.
template <class Write>
std::string WrittenText(const ooxml::WordProcessingMLDocument& document, Write write) {
  ooxml::StringSink sink;
  ooxml::XmlWriter out(sink);
  ooxml::DocumentWriteContext context(document, out);
  ooxml::StartPartRoot(out, "root");
  out.CloseStartTag();
  write(static_cast<ooxml::WriteContext&>(context));
  ooxml::EndPartRoot(out);
  out.Flush();
  return sink.text;
}

// The top nodes `write` writes, in one-line form.
template <class Write>
std::vector<std::string> WrittenNodes(const ooxml::WordProcessingMLDocument& document, Write write) {
  const XmlPart part(WrittenText(document, write));
  std::vector<std::string> nodes;
  for (xmlNodePtr node = xmlDocGetRootElement(part.doc())->children; node; node = node->next)
    nodes.push_back(FlatNode(node));
  return nodes;
}

// The same separated by a blank; "" when `write` writes nothing.
template <class Write>
std::string WrittenFlat(const ooxml::WordProcessingMLDocument& document, Write write) {
  std::string flat;
  for (const std::string& node : WrittenNodes(document, write)) flat += (flat.empty() ? "" : " ") + node;
  return flat;
}

// What one element writes: an Element or a one-value element.
template <class E>
std::string WrittenElement(const ooxml::WordProcessingMLDocument& document, const E& element) {
  return WrittenFlat(document, [&](ooxml::WriteContext& context) { element.Write(context); });
}

// A whole part as it is written, parsed.
inline XmlPart WrittenPart(ooxml::WordProcessingMLDocument& document, ooxml::WordProcessingMLPart& part) {
  ooxml::StringSink sink;
  ooxml::XmlWriter out(sink);
  ooxml::DocumentWriteContext context(document, out);
  part.WriteXml(context);
  out.Flush();
  return XmlPart(sink.text);
}

}  // namespace ooxml_test
