// The serialisation of a part's libxml2 document into its part stream, as
// xmlSaveDoc writes it: the declaration, a line feed, the root element with
// the namespace declarations every part's root carries, a final line feed.
//
// A part with a large body (the main document) may hand over the children
// of one container (the "w:body" node) as they are completed: they are
// written at once and freed, so that the part's tree never holds more than
// one body block, and the bytes stay those of the whole tree saved at the
// end. The start tags down to the container are the serialiser's own, taken
// from a dump of the tree without the container's children; the blocks are
// written by the block writer (node_writer.h), which gives the save
// context's bytes.
#pragma once

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cstddef>
#include <string>

#include "parts/node_writer.h"

namespace ooxml {

struct PartStream;

class PartSerializer {
 public:
  explicit PartSerializer(PartStream* stream) : stream_(stream) {}
  ~PartSerializer();
  PartSerializer(const PartSerializer&) = delete;
  PartSerializer& operator=(const PartSerializer&) = delete;

  // Writes every child `container` holds now and frees it. The first call
  // that finds a child declares the root's namespaces and writes everything
  // before the container's first child; later calls must name the same
  // container, and nothing may be added after the container on its path to
  // the root.
  void WriteCompleteChildren(xmlNodePtr container);
  // Writes `doc` (null: nothing), or what of it has not been written yet,
  // and closes the stream. Throws when libxml2 could not serialise it all;
  // the stream is closed then too (by the destructor).
  void Finish(xmlDocPtr doc);

 private:
  void Start(xmlNodePtr container);
  void WritePending();

  // The blocks' bytes go to the stream in chunks of about this size.
  static constexpr std::size_t kChunk = 64 * 1024;

  PartStream* stream_;
  xmlSaveCtxtPtr context_ = nullptr;
  xmlNodePtr container_ = nullptr;  // set once streaming has started
  std::string tail_;                // the end tags from the container up
  XmlBuffer pending_;               // blocks written, not yet in the stream
};

// Declares on `root` the eleven namespaces of every part's root; throws
// std::bad_alloc when libxml2 cannot.
void DeclareRootNamespaces(xmlNodePtr root);

}  // namespace ooxml
