#include "parts/part_serializer.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include "package/package.h"
#include "parts/namespaces.h"
#include "parts/wordprocessingml_part.h"

namespace ooxml {
namespace {

// Every part's root declares all of these, whatever the part uses, so that
// the prefixed names of every element are namespace-well-formed.
constexpr std::array<std::pair<const char*, const char*>, 11> kRootNamespaces{{
    {"w", uri::kWordMain},
    {"r", uri::kRelationships},
    {"m", uri::kMath},
    {"o", uri::kOffice},
    {"v", uri::kVml},
    {"wp", uri::kWordDrawing},
    {"a", uri::kDrawingMain},
    {"pic", uri::kPicture},
    {"w10", uri::kWord10},
    {"dc", uri::kDublinCore},
    {"cp", uri::kCoreProperties},
}};

int WriteToPart(void* context, const char* bytes, int length) {
  if (length <= 0) return 0;
  return static_cast<int>(
      PartStreamWrite(static_cast<PartStream*>(context), bytes, static_cast<uint32_t>(length)));
}

int ClosePart(void* context) {
  PartStreamClose(static_cast<PartStream*>(context));
  return 0;
}

xmlNodePtr FirstElementChild(xmlDocPtr doc) {
  if (!doc) return nullptr;
  for (xmlNodePtr node = doc->children; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) return node;
  return nullptr;
}

// The save context's output buffer passes each chunk to the part stream and
// closes the stream when the buffer is closed.
xmlSaveCtxtPtr OpenContext(PartStream* stream) {
  return xmlSaveToIO(WriteToPart, ClosePart, stream, "UTF-8", 0);
}

// The whole document as the serialiser writes it, in memory.
std::string Dump(xmlDocPtr doc) {
  struct BufferFree {
    void operator()(xmlBufferPtr buffer) const { xmlBufferFree(buffer); }
  };
  std::unique_ptr<xmlBuffer, BufferFree> buffer(xmlBufferCreate());
  if (!buffer) throw std::bad_alloc();
  xmlSaveCtxtPtr context = xmlSaveToBuffer(buffer.get(), "UTF-8", 0);
  if (!context) throw std::bad_alloc();
  const long dumped = xmlSaveDoc(context, doc);
  if (xmlSaveClose(context) < 0 || dumped < 0) throw std::runtime_error("part head not serialised");
  return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                     static_cast<size_t>(xmlBufferLength(buffer.get())));
}

}  // namespace

void DeclareRootNamespaces(xmlNodePtr root) {
  for (const auto& [prefix, href] : kRootNamespaces) DeclareNamespace(root, href, prefix);
}

PartSerializer::~PartSerializer() {
  // Left by an exception: the stream is closed with what it holds, by the
  // save context once there is one.
  if (context_)
    xmlSaveClose(context_);
  else if (stream_)
    PartStreamClose(stream_);
}

void PartSerializer::Start(xmlNodePtr container) {
  xmlDocPtr doc = container->doc;
  DeclareRootNamespaces(FirstElementChild(doc));

  // Everything before the container's first child is what the serialiser
  // writes for the tree in which the container holds one empty text node:
  // the dump of that tree without the container's and its ancestors' end tags.
  for (xmlNodePtr node = container; node && node->type == XML_ELEMENT_NODE; node = node->parent) {
    tail_ += "</";
    if (node->ns && node->ns->prefix) {
      tail_ += reinterpret_cast<const char*>(node->ns->prefix);
      tail_ += ':';
    }
    tail_ += reinterpret_cast<const char*>(node->name);
    tail_ += '>';
  }
  tail_ += '\n';
  std::string head;
  {
    // The container's children are set aside while the dump runs.
    struct SetAside {
      xmlNodePtr container, first, last, hole = nullptr;
      ~SetAside() {
        if (hole) {
          xmlUnlinkNode(hole);
          xmlFreeNode(hole);
        }
        container->children = first;
        container->last = last;
      }
    } aside{container, std::exchange(container->children, nullptr),
            std::exchange(container->last, nullptr)};
    aside.hole = xmlNewDocText(doc, nullptr);
    if (!aside.hole) throw std::bad_alloc();
    xmlAddChild(container, aside.hole);
    head = Dump(doc);
  }
  if (head.size() < tail_.size() || head.compare(head.size() - tail_.size(), tail_.size(), tail_) != 0)
    throw std::logic_error("part head not as serialised");
  head.resize(head.size() - tail_.size());

  // Blocks the block writer does not take are written by a context without
  // a character encoder: the
  // tree is UTF-8 already, so the UTF-8 to UTF-8 conversion that a context
  // opened for "UTF-8" runs over every byte is skipped. Its text escaping
  // is then the one such a context uses (markup characters only), and the
  // document's encoding tells the attribute serialiser to keep non-ASCII
  // characters as they are, as xmlSaveDoc does while it saves as UTF-8.
  if (!doc->encoding) doc->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
  context_ = xmlSaveToIO(WriteToPart, ClosePart, stream_, nullptr, 0);
  if (!context_ || !doc->encoding) throw std::bad_alloc();
  xmlSaveSetEscape(context_, nullptr);
  // Nothing is buffered in the context yet: the head goes first.
  PartStreamWrite(stream_, head.data(), static_cast<uint32_t>(head.size()));
  pending_.Reserve(kChunk + kChunk / 4);
  container_ = container;
}

void PartSerializer::WriteCompleteChildren(xmlNodePtr container) {
  if (!container) return;
  if (container_ && container != container_) throw std::logic_error("one container streams per part");
  // Streaming starts with the first child: a container that stays empty
  // keeps its short form ("<w:body/>").
  if (!container->children) return;
  if (!container_) Start(container);
  while (xmlNodePtr child = container->children) {
    if (!AppendNodeXml(pending_, child)) {
      // A node the block writer does not know goes through the save
      // context, after what is pending.
      WritePending();
      const long written = xmlSaveTree(context_, child);
      if (written < 0 || xmlSaveFlush(context_) < 0) throw std::runtime_error("body block not serialised");
    }
    xmlUnlinkNode(child);
    xmlFreeNode(child);
  }
  if (pending_.Size() >= kChunk) WritePending();
}

void PartSerializer::WritePending() {
  // A write the package cannot take is recorded in the package, which
  // reports the part at its close.
  const std::string_view bytes = pending_.Bytes();
  if (!bytes.empty()) PartStreamWrite(stream_, bytes.data(), static_cast<uint32_t>(bytes.size()));
  pending_.Clear();
}

void PartSerializer::Finish(xmlDocPtr doc) {
  if (container_) {
    WriteCompleteChildren(container_);
    for (xmlNodePtr node = container_; node && node->type == XML_ELEMENT_NODE; node = node->parent)
      if (node->next) throw std::logic_error("content after the streamed container");
    // The end tags follow what is still pending.
    WritePending();
    if (xmlSaveFlush(context_) < 0) throw std::runtime_error("body not serialised");
    PartStreamWrite(stream_, tail_.data(), static_cast<uint32_t>(tail_.size()));
    stream_ = nullptr;
    if (xmlSaveClose(std::exchange(context_, nullptr)) < 0) throw std::runtime_error("body not serialised");
    return;
  }
  if (xmlNodePtr root = FirstElementChild(doc)) DeclareRootNamespaces(root);
  // Without a context nothing could be written: the destructor closes the
  // stream, and the part fails.
  xmlSaveCtxtPtr context = OpenContext(stream_);
  if (!context) throw std::bad_alloc();
  stream_ = nullptr;  // the context closes it
  const long dumped = doc ? xmlSaveDoc(context, doc) : 0;
  if (xmlSaveClose(context) < 0 || dumped < 0) throw std::runtime_error("part not serialised");
}

}  // namespace ooxml
