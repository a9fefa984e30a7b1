// What an element's Write has: the part's XML writer, and read-only answers
// to the few questions an element asks of the document it belongs to. The
// answers given here are those of a document without styles or bookmarks,
// so that an element can be written on its own; the document's own context
// gives the real ones.
#pragma once

#include <cstdint>
#include <string>

#include "parts/xml_writer.h"

namespace ooxml {

class WriteContext {
 public:
  explicit WriteContext(XmlWriter& out) : out(out) {}
  virtual ~WriteContext() = default;
  WriteContext(const WriteContext&) = delete;
  WriteContext& operator=(const WriteContext&) = delete;

  // Whether a paragraph style is registered under the number.
  virtual bool HasParagraphStyle(int32_t /*styleNumber*/) const { return false; }
  // The value of "w:pStyle" for a paragraph style number.
  virtual std::string ParagraphStyleReference(int32_t /*styleNumber*/) const { return {}; }
  // The value of "w:rStyle"; empty when the number has no character style.
  virtual std::string CharacterStyleReference(int32_t /*styleNumber*/) const { return {}; }
  // Whether runs in paragraphs of the style keep their own main font.
  virtual bool KeepsRunFonts(int32_t /*styleNumber*/) const { return false; }
  // The bookmark name a link to the host's bookmark name leads to.
  virtual std::string BookmarkAnchor(const std::string& hostName) const { return hostName; }
  // The compatibility mode the settings part declares.
  virtual int32_t CompatibilityMode() const { return 0; }
  // Told after each block of the body is written: the document's context
  // hands the writer's buffer on in large pieces.
  virtual void BlockWritten() {}

  XmlWriter& out;
};

}  // namespace ooxml
