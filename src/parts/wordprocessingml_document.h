// The main document part and the builder's central object: it owns every
// other part object, the body, the headers and footers, the main part's
// relationships (its hyperlinks, every image) and the bookmark registry. The
// packager finishes it and saves its parts.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "elements/body.h"
#include "elements/shape.h"
#include "parts/bookmark_names.h"
#include "parts/media_store.h"
#include "parts/wordprocessingml_doc_props.h"
#include "parts/wordprocessingml_ext_props.h"
#include "parts/wordprocessingml_fonts.h"
#include "parts/wordprocessingml_footnotes.h"
#include "parts/wordprocessingml_header_footer.h"
#include "parts/wordprocessingml_numbering.h"
#include "parts/relationships.h"
#include "parts/wordprocessingml_part.h"
#include "parts/wordprocessingml_settings.h"
#include "parts/wordprocessingml_styles.h"

namespace ooxml {

struct MemoryBuffer;
class FileDestination;

class WordProcessingMLDocument final : public WordProcessingMLPart {
 public:
  WordProcessingMLDocument();
  ~WordProcessingMLDocument() override;

  // The finishing step, once all content is in: footnote numbering (and the
  // numbering properties of each section it decides) and the adjustments
  // the sections' layout needs. Writing then only reads the model.
  void Finish();

  // The part's XML in two pieces, so that the packager can save the other
  // parts between them: everything up to the end of the body's blocks, then
  // the rest of the body and the end tags, each handed on alone.
  void WriteBody(WriteContext& context) const;
  // WriteBody for the packager: each block is destroyed once it is written
  // (Section::WriteReleasingBlocks); the part is then written, and the body
  // read, this once.
  void WriteBodyReleasingBlocks(WriteContext& context);
  void WriteEnd(WriteContext& context) const;
  void WriteXml(WriteContext& context) const override {
    WriteBody(context);
    WriteEnd(context);
  }
  const Relationships* OwnRelationships() const override { return &relationships; }

  Section* LastSection() { return body.LastSection(); }
  // A new header or footer part ("hId0", "fId0", ...) and its reference in
  // `section`, shown on the pages `whereVisible` names (kReferenceTypes).
  WordProcessingMLHeader& AddHeaderPart(int32_t whereVisible, Section& section);
  WordProcessingMLFooter& AddFooterPart(int32_t whereVisible, Section& section);
  // Stores an image at once (a new media part, or the part of an equal image
  // stored before) and relates the main document to it; returns the
  // picture's own relationship id and number.
  std::pair<std::string, int> AddImagePart(const uint8_t* bytes, uint32_t length, int32_t format);

  WordProcessingMLDocProps coreProperties;
  WordProcessingMLExtProps extendedProperties;
  WordProcessingMLNumbering numbering;
  WordProcessingMLFonts fontTable;
  WordProcessingMLSettings settings;
  WordProcessingMLStyles styles;
  WordProcessingMLFootnotes footnotes;
  Body body;
  // By value in creation order; deques keep the addresses the stack holds.
  std::deque<WordProcessingMLFooter> footers;
  std::deque<WordProcessingMLHeader> headers;
  // The hyperlinks of the main body ("dhId1", ...) and every picture's
  // image ("prId1", ...), which the other parts that show an image relate
  // too.
  Relationships relationships{"dhId"};
  MediaStore media;  // one media part per distinct image
  // The names of the bookmarks of every part; links find theirs when they
  // are written.
  BookmarkNames bookmarks;

  // Output (set by the document lifecycle).
  Package* package = nullptr;                 // owning; closed on destruction
  std::unique_ptr<FileDestination> fileDestination;  // file mode only
  std::string destinationName;                // memory mode only: the host stream name
  std::unique_ptr<MemoryBuffer> memoryBuffer;  // memory mode only

 private:
  // The root's start and the body's start tag, handed on alone.
  void StartBody(XmlWriter& out) const;
};

}  // namespace ooxml
