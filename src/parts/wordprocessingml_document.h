// The main document part and the builder's central object: it owns every
// other part object, the body, the headers and footers and the registries of
// hyperlinks, images and bookmarks. Saving it writes the whole package.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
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

  XmlDoc BuildXml(WordProcessingMLDocument& document, Package* package,
                  const char* partHandle) override;

  Section* LastSection() { return body.LastSection(); }
  // A new header or footer part ("hId0", "fId0", ...) and its reference in
  // `section`, shown on the pages `whereVisible` names (kReferenceTypes).
  WordProcessingMLHeader& AddHeaderPart(int32_t whereVisible, Section& section);
  WordProcessingMLFooter& AddFooterPart(int32_t whereVisible, Section& section);
  // A hyperlink of the main body: "dhId1", "dhId2", ...
  std::string RegisterHyperlink(const std::string& target);
  // Stores an image at once (a new media part, or the part of an equal image
  // stored before); returns the picture's own relationship id and number.
  std::pair<std::string, int> AddImagePart(const uint8_t* bytes, uint32_t length, int32_t format);
  // Relates another part that shows images to each of them, under the ids
  // this part gives them.
  void RelateImages(Package* package, const char* partHandle, const std::set<std::string>& ids) const;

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
  std::map<std::string, std::string> hyperlinks;
  std::map<std::string, const char*> images;  // id -> image part handle
  MediaStore media;  // one media part per distinct image
  // The names of the bookmarks of every part; links find theirs when they
  // are written.
  BookmarkNames bookmarks;

  // Output (set by the document lifecycle).
  Package* package = nullptr;                 // owning; closed on destruction
  std::unique_ptr<FileDestination> fileDestination;  // file mode only
  std::string destinationName;                // memory mode only: the host stream name
  std::unique_ptr<MemoryBuffer> memoryBuffer;  // memory mode only
};

}  // namespace ooxml
