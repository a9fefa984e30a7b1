#include "interface/library_state.h"

#include <libxml/parser.h>

#include <stdexcept>

namespace ooxml {
namespace {

// Library load and unload: libxml2's parser library is set up once.
struct LibraryLifetime {
  LibraryLifetime() {
    xmlInitParser();
    // Constructed before this object, so destroyed after it.
    Stack();
    CurrentDocumentSlot();
  }
  ~LibraryLifetime() {
    CurrentDocumentSlot().reset();
    Stack().clear();
    Stack().shrink_to_fit();
    xmlCleanupParser();
  }
};

}  // namespace

InsertionStack& Stack() {
  static InsertionStack stack;
  return stack;
}

std::unique_ptr<WordProcessingMLDocument>& CurrentDocumentSlot() {
  static std::unique_ptr<WordProcessingMLDocument> document;
  return document;
}

WordProcessingMLDocument& Document() {
  auto& document = CurrentDocumentSlot();
  if (!document) throw std::logic_error("no open document");
  return *document;
}

void DestroyDocument() {
  Stack().clear();
  auto& slot = CurrentDocumentSlot();
  // Take the document out of the slot first: its destruction must not be
  // seen through the slot while it runs.
  std::unique_ptr<WordProcessingMLDocument> document = std::move(slot);
  document.reset();
}

void FailCall() {
  try {
    DestroyDocument();
  } catch (...) {
  }
  throw ZANERR_FAILED;
}

static LibraryLifetime libraryLifetime;

}  // namespace ooxml
