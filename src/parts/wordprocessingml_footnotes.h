// "/word/footnotes.xml": the separator and continuation separator footnotes
// that the settings name, then every footnote of the document, and the
// hyperlinks used inside footnotes.
#pragma once

#include <map>
#include <string>

#include "elements/element.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLFootnotes : public WordProcessingMLPart {
 public:
  WordProcessingMLFootnotes();
  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;
  // Decides automatic numbering and custom marks before the body is written.
  void PrepareNumbering() {}
  // A hyperlink shown in a footnote: "fnId1", "fnId2", ...
  std::string RegisterHyperlink(const std::string& target);

  ElementList footnotes;  // in creation order, written after the separators
  std::map<std::string, std::string> hyperlinks;
  bool separatorLine = false;  // the separator footnote draws its line
};

}  // namespace ooxml
