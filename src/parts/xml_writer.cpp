/*
 * Turns calls for elements, attributes and text into escaped XML in one growing buffer, which goes
 * to the sink from End or Flush. A start tag stays without its closing bracket, with tagOpen_ set,
 * until content or End decides between the long and the short form. Bytes are stored by Reserve,
 * writing through the cursor, then Commit; the next Reserve may move the buffer, so a cursor must
 * be committed before it.
 */
#include "parts/xml_writer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace ooxml {

void XmlBuffer::Grow(std::size_t length) {
  // Keeps size_ + length within half of size_t's range, so that the doubling below cannot wrap.
  if (length > std::numeric_limits<std::size_t>::max() / 2 - size_) throw std::bad_alloc();
  // With 4000 of 4096 bytes used and 5000 wanted, the capacity goes to 8192 (4192 free), then
  // 16384.
  std::size_t capacity = capacity_ ? capacity_ : 4096;
  while (capacity - size_ < length) capacity *= 2;
  // Allocated before any member changes: if this throws, the buffer keeps its bytes.
  std::unique_ptr<char[]> data(new char[capacity]);
  if (size_) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

namespace {

// The replacements; no byte grows by more than the longest.
constexpr std::array<std::string_view, 8> kReplacements{"", "&lt;", "&gt;", "&amp;", "&quot;", "&#13;", "&#10;", "&#9;"};
constexpr std::size_t kLongestReplacement = 6;
constexpr uint8_t kStop = 0xFF;  // NUL: the text ends there

// Per byte: 0 to copy it, kStop to end, otherwise its replacement's index.
struct EscapeTable {
  std::array<uint8_t, 256> code{};
};

// Character data: the markup characters and CR (which a reader would turn
// into a line feed).
constexpr EscapeTable kText = [] {
  EscapeTable table;
  table.code[0] = kStop;
  table.code['<'] = 1;
  table.code['>'] = 2;
  table.code['&'] = 3;
  table.code['\r'] = 5;
  return table;
}();

// Attribute values: also the quote, and the white space that attribute
// value normalisation would turn into spaces.
constexpr EscapeTable kAttribute = [] {
  EscapeTable table = kText;
  table.code['"'] = 4;
  table.code['\n'] = 6;
  table.code['\t'] = 7;
  return table;
}();

char* Put(char* cursor, std::string_view text) {
  std::memcpy(cursor, text.data(), text.size());
  return cursor + text.size();
}

void AppendEscaped(XmlBuffer& out, std::string_view text, const EscapeTable& table) {
  // Room for the worst case: three bytes reserve 18, and with one '<' among them 1 + 4 + 1 = 6 are
  // committed.
  char* cursor = out.Reserve(text.size() * kLongestReplacement);
  for (const char c : text) {
    // Where char is signed, a byte from 0x80 up would otherwise give a negative index.
    const uint8_t code = table.code[static_cast<unsigned char>(c)];
    if (code == 0) {
      *cursor++ = c;
    } else {
      if (code == kStop) break;
      cursor = Put(cursor, kReplacements[code]);
    }
  }
  out.Commit(cursor);
}

void AppendRaw(XmlBuffer& out, std::string_view text) { out.Commit(Put(out.Reserve(text.size()), text)); }

}  // namespace

void XmlWriter::Declaration() { AppendRaw(buffer_, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"); }

void XmlWriter::Start(std::string_view name) {
  CloseStartTag();
  const std::string_view& open = open_.emplace_back(name);
  char* cursor = buffer_.Reserve(open.size() + 1);
  *cursor++ = '<';
  buffer_.Commit(Put(cursor, open));
  tagOpen_ = true;
}

void XmlWriter::Attribute(std::string_view name, std::string_view value) {
  if (!tagOpen_) throw std::logic_error("an attribute after the element's content");
  char* cursor = buffer_.Reserve(name.size() + 3);
  *cursor++ = ' ';
  cursor = Put(cursor, name);
  *cursor++ = '=';
  *cursor++ = '"';
  buffer_.Commit(cursor);
  AppendEscaped(buffer_, value, kAttribute);
  AppendRaw(buffer_, "\"");
}

void XmlWriter::Text(std::string_view text) {
  // Leaves the start tag open, so End can still write the short form; text beginning with NUL is
  // not empty and closes it.
  if (text.empty()) return;
  if (open_.empty()) throw std::logic_error("text outside the root element");
  CloseStartTag();
  AppendEscaped(buffer_, text, kText);
}

void XmlWriter::End() {
  if (open_.empty()) throw std::logic_error("an end tag without its element");
  const std::string_view name = open_.back();
  open_.pop_back();
  if (tagOpen_) {
    AppendRaw(buffer_, "/>");
    tagOpen_ = false;
  } else {
    char* cursor = buffer_.Reserve(name.size() + 3);
    *cursor++ = '<';
    *cursor++ = '/';
    cursor = Put(cursor, name);
    *cursor++ = '>';
    buffer_.Commit(cursor);
  }
  // Checked only after an end tag, so EndDocument's line feed waits for an explicit Flush.
  if (autoFlush_ && buffer_.Size() >= autoFlush_) Flush();
}

void XmlWriter::EndDocument() { AppendRaw(buffer_, "\n"); }

void XmlWriter::Flush() {
  if (buffer_.Size() == 0) return;
  sink_.Write(buffer_.Bytes());
  buffer_.Clear();
}

}  // namespace ooxml
