// "/word/footnotes.xml": the separator and continuation separator footnotes
// that the settings name, then every footnote of the document, and the
// hyperlinks used inside footnotes. Before the main document is written it
// decides, from the marks the host sent, which footnotes the consumer numbers
// itself (and from which number each section starts) and which keep their
// mark as literal text.
#pragma once

#include <map>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "elements/footnote.h"
#include "ooxmlwriter/ooxmlwriter.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLFootnotes : public WordProcessingMLPart {
 public:
  WordProcessingMLFootnotes();
  ~WordProcessingMLFootnotes() override;
  void WriteXml(WordProcessingMLDocument& document, WriteContext& context, Package* package,
                const char* partHandle) override;

  // A new footnote, ids from 1, made for a run that carries a mark; the host's
  // id finds it again unless an earlier footnote holds that id already.
  Footnote* CreateFootnote(const _LS_OBJID& id, Section* section);
  // The footnote registered under `id`, for a paragraph of its text (which
  // is then counted among the footnote paragraphs); null when there is none.
  Footnote* FootnoteForParagraph(const _LS_OBJID& id);
  // Decides automatic numbering and custom marks before the body is written.
  void PrepareNumbering();
  // A hyperlink shown in a footnote: "fnId1", "fnId2", ...
  std::string RegisterHyperlink(const std::string& target);

  struct ObjectIdLess {
    bool operator()(const _LS_OBJID& a, const _LS_OBJID& b) const {
      return std::tie(a.id1, a.id2, a.id3) < std::tie(b.id1, b.id2, b.id3);
    }
  };

  std::vector<std::unique_ptr<Footnote>> footnotes;  // in creation order
  std::map<_LS_OBJID, Footnote*, ObjectIdLess> footnotesById;
  // One entry per paragraph linked to a footnote, in arrival order: the
  // footnote it belongs to. (The footnote, not the paragraph, is kept: an
  // anchor paragraph may merge into the next one and go.)
  std::vector<Footnote*> footnoteParagraphs;
  std::map<std::string, std::string> hyperlinks;
  // Images shown in footnotes: related from this part as well, so that each
  // r:embed resolves in the part that uses it.
  std::set<std::string> imageIds;
  bool separatorLine = false;  // the separator footnote draws its line
};

}  // namespace ooxml
