// "/word/footnotes.xml": the separator and continuation separator footnotes
// that the settings name, then every footnote of the document, and the
// hyperlinks used inside footnotes. Before the main document is written it
// decides, from the marks the host sent, which footnotes the consumer numbers
// itself (and from which number each section starts) and which keep their
// mark as literal text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "elements/footnote.h"
#include "ooxmlwriter/ooxmlwriter.h"
#include "parts/relationships.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {

class WordProcessingMLFootnotes : public WordProcessingMLPart {
 public:
  WordProcessingMLFootnotes();
  ~WordProcessingMLFootnotes() override;
  void WriteXml(WriteContext& context) const override;

  // A new footnote, ids from 1, made for a run that carries a mark; the host's
  // id finds it again unless an earlier footnote holds that id already.
  Footnote* CreateFootnote(const _LS_OBJID& id, Section* section);
  // The footnote registered under `id`, for a paragraph of its text (which
  // is then counted among the footnote paragraphs); null when there is none.
  Footnote* FootnoteForParagraph(const _LS_OBJID& id);
  // Decides automatic numbering and custom marks before the body is written.
  void PrepareNumbering();
  const Relationships* OwnRelationships() const override { return &relationships; }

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
  // The hyperlinks shown in footnotes ("fnId1", ...) and the images: related
  // from this part, so that each r:id and r:embed resolves in the part that
  // uses it.
  Relationships relationships;
  bool separatorLine = false;  // the separator footnote draws its line
};

}  // namespace ooxml
