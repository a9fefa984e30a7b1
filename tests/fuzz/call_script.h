// Writes inputs of the call format (call_format.h): the seeds of the corpus
// are call sequences a host makes, spelled with this.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "call_format.h"
#include "host_records.h"

namespace ooxml_fuzz {

using ooxml_test::Zeroed;

// Builds one byte string by appending. Each public writer returns the object, so an operation byte
// and its arguments chain in the order they are to be read, and nothing already written is
// changed. A caller must supply every argument an operation takes, as no separator marks where one
// ends.
class CallScript {
 public:
  CallScript& Do(Op op) { return U8(static_cast<uint8_t>(op)); }
  CallScript& U8(uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
    return *this;
  }
  // Low byte first, whatever the byte order of the machine: 0x1234 is written as 34 12.
  CallScript& U16(uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
  CallScript& U32(uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
  CallScript& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }

  // The whole record, or one entry of an array kind.
  template <class T>
  CallScript& Set(Record kind, const T& record) {
    Do(Op::kSetRecord).U8(static_cast<uint8_t>(kind));
    return Raw(record);
  }
  template <class T>
  CallScript& SetEntry(Record kind, uint16_t index, const T& entry) {
    // An entry differs from a whole record by the 16-bit index between the kind and the offset.
    Do(Op::kSetRecord).U8(static_cast<uint8_t>(kind)).U16(index);
    return Raw(entry);
  }
  CallScript& Text(int slot, std::u16string_view text) {
    // The count is in UTF-16 units, not bytes: u"trace" writes 5, then ten bytes.
    Do(Op::kSetText).U8(static_cast<uint8_t>(slot)).U16(static_cast<uint16_t>(text.size()));
    for (char16_t unit : text) U16(unit);
    return *this;
  }
  CallScript& Utf8(int slot, std::string_view text) {
    Do(Op::kSetUtf8).U8(static_cast<uint8_t>(slot)).U16(static_cast<uint16_t>(text.size()));
    bytes_.append(text);
    return *this;
  }
  CallScript& Image(std::string_view bytes) {
    Do(Op::kSetImage).U16(static_cast<uint16_t>(bytes.size()));
    bytes_.append(bytes);
    return *this;
  }
  CallScript& Point(Pointer field, uint8_t target) {
    return Do(Op::kPoint).U8(static_cast<uint8_t>(field)).U8(target);
  }
  // The calls of the grammar's choices (call_grammar.h).
  CallScript& Grammar(std::string_view choices) {
    Do(Op::kGrammar).U16(static_cast<uint16_t>(choices.size()));
    bytes_.append(choices);
    return *this;
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  template <class T>
  CallScript& Raw(const T& record) {
    // Copying the bytes of an object is defined only for trivially copyable types. A pointer
    // member goes in as a bare address, so what it refers to has to be written separately and tied
    // to it with Point.
    static_assert(std::is_trivially_copyable_v<T>);
    U16(0).U16(static_cast<uint16_t>(sizeof record));  // offset, length
    bytes_.append(reinterpret_cast<const char*>(&record), sizeof record);
    return *this;
  }

  std::string bytes_;
};

}  // namespace ooxml_fuzz
