#include "parts/packager.h"

#include <stdexcept>

#include "package/package.h"
#include "parts/document_write_context.h"
#include "parts/part_stream_sink.h"
#include "parts/wordprocessingml_document.h"

namespace ooxml {
namespace {

// One part being written: its package entry, its stream, its writer and the
// write context its elements ask. `chunk` as for XmlWriter.
class OpenPart {
 public:
  OpenPart(const WordProcessingMLDocument& document, const WordProcessingMLPart& part,
           std::size_t chunk)
      : part_(part),
        package_(document.package),
        handle_(CreatePart(package_, part.partName.c_str(), part.contentType)),
        // A stream that cannot be opened has recorded the package's error.
        sink_(PackageOpenPartStream(package_, handle_, 0)),
        out_(sink_, chunk),
        context_(document, out_) {}

  WriteContext& context() { return context_; }
  const char* handle() const { return handle_; }

  // Hands the rest to the stream, closes it and relates `parentPart` (null:
  // the package) to the part.
  void Close(const char* parentPart) {
    out_.Flush();
    sink_.Close();
    Relate(package_, parentPart, part_.relationshipId.c_str(), handle_, part_.relationshipType);
  }

 private:
  const WordProcessingMLPart& part_;
  Package* package_;
  const char* handle_;
  PartStreamSink sink_;
  XmlWriter out_;
  DocumentWriteContext context_;
};

void Save(const WordProcessingMLDocument& document, const WordProcessingMLPart& part,
          const char* parentPart) {
  OpenPart open(document, part, XmlWriter::kChunk);
  // The part's own relationships first, then its XML.
  if (const Relationships* relationships = part.OwnRelationships())
    relationships->WriteTo(document.package, open.handle());
  part.WriteXml(open.context());
  open.Close(parentPart);
}

}  // namespace

void SaveDocumentParts(WordProcessingMLDocument& document) {
  if (!document.package) throw std::logic_error("the document has no package");
  document.Finish();
  const WordProcessingMLDocument& model = document;

  // The main part is the first entry opened and the last one finished: its
  // body goes out first, in pieces that end at block ends (the writer hands
  // nothing on by itself), the other parts follow, and the main part's rest
  // comes last. The package's entries and their places stay those of every
  // earlier release.
  OpenPart main(model, model, 0);
  document.WriteBodyReleasingBlocks(main.context());
  Save(model, model.coreProperties, nullptr);
  Save(model, model.extendedProperties, nullptr);
  Save(model, model.numbering, main.handle());
  Save(model, model.fontTable, main.handle());
  // The main part's hyperlinks and images come after those two in its
  // relationships part, and before the headers and footers.
  model.relationships.WriteTo(model.package, main.handle());
  for (const WordProcessingMLHeader& header : model.headers) Save(model, header, main.handle());
  for (const WordProcessingMLFooter& footer : model.footers) Save(model, footer, main.handle());
  Save(model, model.styles, main.handle());
  Save(model, model.settings, main.handle());
  Save(model, model.footnotes, main.handle());
  model.WriteEnd(main.context());
  main.Close(nullptr);
}

}  // namespace ooxml
