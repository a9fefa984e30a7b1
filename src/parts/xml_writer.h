// The one XML writer every part is written through: start tags with their
// attributes, text, end tags, as text into a sink. Escaping lives here and
// nowhere else.
//
// The bytes are those of a UTF-8 serialisation without formatting: an
// element without content in its short form ("<w:b/>"), attributes in the
// order they are added, text with the markup characters and CR escaped,
// attribute values with the markup characters, the quote, tab, LF and CR
// escaped, every other byte (control characters, non-ASCII and malformed
// UTF-8 alike) as it is. Text and attribute values end at their first NUL.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ooxml {

// Where the writer's bytes go, a buffer at a time.
class XmlSink {
 public:
  virtual ~XmlSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

// Collects everything written, for the writer's tests and small parts.
class StringSink final : public XmlSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// A growing byte buffer written through a cursor: room is made once for a
// whole piece, then its bytes are stored without further checks.
class XmlBuffer {
 public:
  std::string_view Bytes() const { return {data_.get(), size_}; }
  std::size_t Size() const { return size_; }
  void Clear() { size_ = 0; }

  // Room for `length` more bytes; returns where they go. Throws
  // std::bad_alloc when the buffer cannot grow.
  char* Reserve(std::size_t length) {
    if (capacity_ - size_ < length) Grow(length);
    return data_.get() + size_;
  }
  // The bytes up to `end` (from the last Reserve) are written.
  void Commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

 private:
  void Grow(std::size_t length);

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

class XmlWriter {
 public:
  // `autoFlush` 0: bytes reach the sink only through Flush; otherwise each
  // end tag hands the buffer on once it holds that many bytes.
  explicit XmlWriter(XmlSink& sink, std::size_t autoFlush = kChunk)
      : sink_(sink), autoFlush_(autoFlush) {}
  XmlWriter(const XmlWriter&) = delete;
  XmlWriter& operator=(const XmlWriter&) = delete;

  // "<?xml version="1.0" encoding="UTF-8"?>" and a line feed.
  void Declaration();
  // Opens an element; `name` (its qualified name, "w:p") must outlive it.
  // Names are string views so that a literal's length is known where it is
  // written, not counted at each call.
  void Start(std::string_view name);
  // Adds an attribute to the element just opened, before any of its content;
  // anything else is a fault of the caller and throws std::logic_error.
  void Attribute(std::string_view name, std::string_view value);
  // Character data; empty text writes nothing and leaves the element empty.
  void Text(std::string_view text);
  // Closes the innermost open element.
  void End();
  // The line feed after the root element.
  void EndDocument();

  std::size_t Depth() const { return open_.size(); }
  // The bytes written and not yet handed to the sink.
  std::size_t Buffered() const { return buffer_.Size(); }
  // Hands every buffered byte to the sink. An open start tag stays open.
  void Flush();

  // Completes an open start tag now (its element then takes the long form,
  // "<w:body></w:body>", even if nothing follows).
  void CloseStartTag() {
    if (!tagOpen_) return;
    char* cursor = buffer_.Reserve(1);
    *cursor++ = '>';
    buffer_.Commit(cursor);
    tagOpen_ = false;
  }

  // The size of the buffers handed on.
  static constexpr std::size_t kChunk = 64 * 1024;

 private:
  XmlSink& sink_;
  std::size_t autoFlush_;
  XmlBuffer buffer_;
  std::vector<std::string_view> open_;  // the open elements' names
  bool tagOpen_ = false;
};

}  // namespace ooxml
