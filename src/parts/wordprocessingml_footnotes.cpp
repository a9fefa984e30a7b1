#include "parts/wordprocessingml_footnotes.h"

#include "elements/attribute.h"
#include "package/package.h"
#include "parts/namespaces.h"

namespace ooxml {
namespace {

// A "w:footnote" of the given type and id holding one paragraph; returns the
// paragraph.
xmlNodePtr AddSeparatorFootnote(xmlNodePtr root, const char* type, int32_t id) {
  xmlNodePtr footnote = AddNode(root, "w:footnote");
  AddAttribute(footnote, "w:type", type);
  AddAttribute(footnote, "w:id", Always{id});
  return AddNode(footnote, "w:p");
}

}  // namespace

WordProcessingMLFootnotes::WordProcessingMLFootnotes()
    : WordProcessingMLPart(uri::kTypeFootnotes, uri::kRelFootnotes, "/word/footnotes.xml", "footnotesId") {}

std::string WordProcessingMLFootnotes::RegisterHyperlink(const std::string& target) {
  std::string id = "fnId" + FormatInt(static_cast<int64_t>(hyperlinks.size()) + 1);
  hyperlinks.emplace(id, target);
  return id;
}

XmlDoc WordProcessingMLFootnotes::BuildXml(WordProcessingMLDocument& document, Package* package,
                                           const char* partHandle) {
  for (const auto& [id, target] : hyperlinks)
    PackageAddExternalRelationship(package, partHandle, id.c_str(), target.c_str());

  xmlNodePtr root = nullptr;
  XmlDoc doc = NewPartDocument("w:footnotes", &root);
  // The ids are the ones the settings part names in its "w:footnotePr".
  xmlNodePtr separator = AddSeparatorFootnote(root, "separator", -1);
  if (separatorLine) AddNode(AddNode(separator, "w:r"), "w:separator");
  AddNode(AddNode(AddSeparatorFootnote(root, "continuationSeparator", 0), "w:r"),
          "w:continuationSeparator");
  for (const auto& footnote : footnotes) footnote->Write(document, root);
  return doc;
}

}  // namespace ooxml
