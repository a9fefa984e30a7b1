// Host records to JSON and back, driven by the field tables of
// record_schema.h. The JSON form: an object keyed by field names, in which a
// field left out is zero (numbers 0, pointers and strings null; a pointer
// the library always follows is an empty string or a record of zeros);
// host text is a JSON string; fixed UTF-16 arrays are strings; a record held
// by value or pointed to is a nested object; a pointer to entries is an
// array, whose count field, when left out, is the array's length. Integers
// may also be written as "0x..." strings. Header-only, shared by the replay
// tool and the call recorder.
#pragma once

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/utf16.h"
#include "interface/record_schema.h"

namespace ooxml::schema {

// Objects keep their keys in the order written: "call" comes first.
using Json = nlohmann::ordered_json;

// What is wrong with a value, as "where: what" (where is a field path such
// as "charFormat.fontSize" or "row.cells[1].width").
class ValueError : public std::runtime_error {
 public:
  ValueError(const std::string& where, const std::string& what)
      : std::runtime_error(where.empty() ? what : where + ": " + what) {}
};

// ---- Text ---------------------------------------------------------------

// UTF-16 as UTF-8, every unit kept but lone surrogates, which UTF-8 cannot
// carry (the library drops them from host text too).
inline std::string Utf16ToUtf8(const char16_t* text, size_t length) {
  std::string out;
  out.reserve(length);
  char buffer[4];
  for (size_t i = 0; i < length; ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDFFF) {
      if (c > 0xDBFF || i + 1 == length || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) continue;
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    out.append(buffer, host::EncodeUtf8(c, buffer));
  }
  return out;
}

inline size_t Utf16Length(const char16_t* text) {
  size_t n = 0;
  while (text[n]) ++n;
  return n;
}

// Well-formed UTF-8 (as JSON strings are once parsed) as UTF-16.
inline std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra && i < text.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

// ---- Storage for what records point to ------------------------------------

// Owns the strings and records that the records of one call point to.
class RecordStorage {
 public:
  // Zeroed bytes aligned for any record (at least one byte, so that an empty
  // array is still a pointer).
  void* Allocate(size_t bytes) {
    bytes = std::max<size_t>(bytes, 1);
    void* block = ::operator new(bytes, std::align_val_t{kAlign});
    std::memset(block, 0, bytes);
    blocks_.emplace_back(block);
    return block;
  }
  const char16_t* Keep(std::u16string text) { return texts16_.emplace_back(std::move(text)).c_str(); }
  const char* Keep(std::string text) { return texts8_.emplace_back(std::move(text)).c_str(); }

 private:
  static constexpr size_t kAlign = alignof(std::max_align_t);
  struct Free {
    void operator()(void* block) const { ::operator delete(block, std::align_val_t{kAlign}); }
  };
  std::vector<std::unique_ptr<void, Free>> blocks_;
  std::deque<std::u16string> texts16_;
  std::deque<std::string> texts8_;
};

// ---- Reading --------------------------------------------------------------

inline std::string JsonTypeName(const Json& value) {
  if (value.is_number_float()) return "a fractional number";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_boolean()) return "a boolean";
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  return "null";
}

// An integer in the range of `type`: a JSON integer or a "0x..." string.
inline int64_t ReadInteger(const Json& value, Scalar type, const std::string& where) {
  int64_t number = 0;
  bool inRange = true;
  std::string shown;
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    inRange = u <= static_cast<uint64_t>(ScalarMax(type));
    number = inRange ? static_cast<int64_t>(u) : 0;
    shown = std::to_string(u);
  } else if (value.is_number_integer()) {
    number = value.get<int64_t>();
    shown = std::to_string(number);
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const bool hex = text.size() > 2 && text.size() <= 18 && text[0] == '0' &&
                     (text[1] == 'x' || text[1] == 'X') &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
    if (!hex) throw ValueError(where, "expected an integer or a \"0x...\" string, got \"" + text + "\"");
    const uint64_t u = std::stoull(text.substr(2), nullptr, 16);
    inRange = u <= static_cast<uint64_t>(ScalarMax(type));
    number = inRange ? static_cast<int64_t>(u) : 0;
    shown = text;
  } else {
    throw ValueError(where, "expected an integer, got " + JsonTypeName(value));
  }
  if (!inRange || number < ScalarMin(type) || number > ScalarMax(type))
    throw ValueError(where, shown + " is out of range for " + std::string(ScalarName(type)) + " (" +
                                std::to_string(ScalarMin(type)) + " to " +
                                std::to_string(ScalarMax(type)) + ")");
  return number;
}

inline void StoreInteger(void* at, Scalar type, int64_t number) {
  switch (type) {
    case Scalar::kU8: *static_cast<uint8_t*>(at) = static_cast<uint8_t>(number); break;
    case Scalar::kU16: *static_cast<uint16_t*>(at) = static_cast<uint16_t>(number); break;
    case Scalar::kU32: *static_cast<uint32_t*>(at) = static_cast<uint32_t>(number); break;
    case Scalar::kI32: *static_cast<int32_t*>(at) = static_cast<int32_t>(number); break;
  }
}

inline int64_t LoadInteger(const void* at, Scalar type) {
  switch (type) {
    case Scalar::kU8: return *static_cast<const uint8_t*>(at);
    case Scalar::kU16: return *static_cast<const uint16_t*>(at);
    case Scalar::kU32: return *static_cast<const uint32_t*>(at);
    case Scalar::kI32: break;
  }
  return *static_cast<const int32_t*>(at);
}

inline std::string ValidFieldNames(const RecordSchema& schema) {
  std::string names;
  for (const Field& field : schema.fields) {
    if (field.kind == FieldKind::kReserved) continue;
    if (!names.empty()) names += ", ";
    names += field.name;
  }
  return names;
}

// A value given for one of `names` by name (or by number).
inline uint32_t ReadEnum(const Json& value, std::span<const NamedValue> names,
                         const std::string& where) {
  if (value.is_string() && !value.get_ref<const std::string&>().starts_with("0x")) {
    std::string text = value.get<std::string>();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    std::string valid;
    for (const NamedValue& named : names) {
      if (named.name == text) return named.value;
      valid += (valid.empty() ? "" : ", ") + std::string(named.name);
    }
    throw ValueError(where, "unknown name \"" + value.get<std::string>() + "\"; valid names: " +
                                valid + " (or a number)");
  }
  return static_cast<uint32_t>(ReadInteger(value, Scalar::kU32, where));
}

inline std::u16string ReadText(const Json& value, const std::string& where) {
  if (!value.is_string()) throw ValueError(where, "expected a string, got " + JsonTypeName(value));
  return Utf8ToUtf16(value.get_ref<const std::string&>());
}

void ReadRecord(const Json& object, const RecordSchema& schema, void* record,
                RecordStorage& storage, const std::string& where);

// A record pointed to: an object, or null for a null pointer.
inline void* ReadRecordPointer(const Json& value, const RecordSchema& schema,
                               RecordStorage& storage, const std::string& where) {
  if (value.is_null()) return nullptr;
  void* record = storage.Allocate(schema.size);
  ReadRecord(value, schema, record, storage, where);
  return record;
}

inline void ReadField(const Json& value, const Field& field, std::byte* at, RecordStorage& storage,
                      const std::string& where) {
  switch (field.kind) {
    case FieldKind::kInteger:
      StoreInteger(at, field.scalar, ReadInteger(value, field.scalar, where));
      return;
    case FieldKind::kChar16: {
      int64_t unit = 0;
      if (value.is_string()) {
        const std::u16string text = ReadText(value, where);
        if (text.size() != 1)
          throw ValueError(where, "expected one UTF-16 unit, got " + std::to_string(text.size()));
        unit = text[0];
      } else {
        unit = ReadInteger(value, Scalar::kU16, where);
      }
      const auto c = static_cast<char16_t>(unit);
      std::memcpy(at, &c, sizeof c);
      return;
    }
    case FieldKind::kChar16Array: {
      const std::u16string text = ReadText(value, where);
      if (text.size() > field.extent)
        throw ValueError(where, "\"" + value.get<std::string>() + "\" has " +
                                    std::to_string(text.size()) + " UTF-16 units; it holds at most " +
                                    std::to_string(field.extent));
      std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
      return;
    }
    case FieldKind::kByteArray: {
      if (!value.is_array()) throw ValueError(where, "expected an array of numbers, got " + JsonTypeName(value));
      if (value.size() > field.extent)
        throw ValueError(where, "has " + std::to_string(value.size()) + " entries; it holds at most " +
                                    std::to_string(field.extent));
      for (size_t i = 0; i < value.size(); ++i)
        StoreInteger(at + i, Scalar::kU8,
                     ReadInteger(value[i], Scalar::kU8, where + "[" + std::to_string(i) + "]"));
      return;
    }
    case FieldKind::kHostText: {
      const char16_t* text = value.is_null() ? nullptr : storage.Keep(ReadText(value, where));
      std::memcpy(at, &text, sizeof text);
      return;
    }
    case FieldKind::kUtf8Text: {
      if (!value.is_null() && !value.is_string())
        throw ValueError(where, "expected a string, got " + JsonTypeName(value));
      const char* text = value.is_null() ? nullptr : storage.Keep(value.get<std::string>());
      std::memcpy(at, &text, sizeof text);
      return;
    }
    case FieldKind::kRecord:
      ReadRecord(value, *field.record, at, storage, where);
      return;
    case FieldKind::kRecordPointer: {
      void* record = ReadRecordPointer(value, *field.record, storage, where);
      std::memcpy(at, &record, sizeof record);
      return;
    }
    case FieldKind::kRecordArray:
    case FieldKind::kIntegerArray: {
      void* entries = nullptr;
      if (!value.is_null()) {
        if (!value.is_array()) throw ValueError(where, "expected an array, got " + JsonTypeName(value));
        const bool records = field.kind == FieldKind::kRecordArray;
        const size_t entrySize = records ? field.record->size : sizeof(int32_t);
        auto* bytes = static_cast<std::byte*>(storage.Allocate(entrySize * value.size()));
        for (size_t i = 0; i < value.size(); ++i) {
          const std::string entryWhere = where + "[" + std::to_string(i) + "]";
          if (records)
            ReadRecord(value[i], *field.record, bytes + i * entrySize, storage, entryWhere);
          else
            StoreInteger(bytes + i * entrySize, Scalar::kI32, ReadInteger(value[i], Scalar::kI32, entryWhere));
        }
        entries = bytes;
      }
      std::memcpy(at, &entries, sizeof entries);
      return;
    }
    case FieldKind::kReserved:
      return;
  }
}

// Fills `record` (already zeroed) from `object`.
inline void ReadRecord(const Json& object, const RecordSchema& schema, void* record,
                       RecordStorage& storage, const std::string& where) {
  if (!object.is_object())
    throw ValueError(where, "expected an object (a " + std::string(schema.name) + " record), got " +
                                JsonTypeName(object));
  auto* bytes = static_cast<std::byte*>(record);
  const std::string prefix = where.empty() ? "" : where + ".";
  for (const auto& [key, value] : object.items()) {
    const Field* field = schema.Find(key);
    if (!field)
      throw ValueError(where, "unknown field \"" + key + "\" of " + std::string(schema.name) +
                                  "; valid fields: " + ValidFieldNames(schema));
    ReadField(value, *field, bytes + field->offset, storage, prefix + key);
  }
  for (const Field& field : schema.fields) {
    if (field.neverNull && !object.contains(field.name)) {
      const void* empty = field.kind == FieldKind::kHostText ? static_cast<const void*>(storage.Keep(std::u16string()))
                                                              : storage.Allocate(field.record->size);
      std::memcpy(bytes + field.offset, &empty, sizeof empty);
    }
    // An array's count is its length unless given; a count the array does
    // not cover would make the library read past it.
    if (field.kind != FieldKind::kRecordArray && field.kind != FieldKind::kIntegerArray) continue;
    const auto array = object.find(field.name);
    const Field& countField = *schema.Find(field.count);
    const bool countGiven = object.contains(countField.name);
    if (array != object.end() && array->is_null()) continue;  // a null pointer, as asked
    const size_t length = array == object.end() ? 0 : array->size();
    if (!countGiven) {
      if (array != object.end())
        StoreInteger(bytes + countField.offset, Scalar::kI32,
                     ReadInteger(Json(length), Scalar::kI32, prefix + std::string(field.count)));
      continue;
    }
    const int64_t count = LoadInteger(bytes + countField.offset, Scalar::kI32);
    if (count >= field.readFrom && static_cast<uint64_t>(count) > length)
      throw ValueError(where, std::string(field.count) + " is " + std::to_string(count) + " but " +
                                  std::string(field.name) + " has " + std::to_string(length) +
                                  (length == 1 ? " entry" : " entries"));
  }
}

// ---- Writing --------------------------------------------------------------

// A UTF-16 unit as a one-character string when it is a printable character,
// else as its number.
inline Json WriteChar16(char16_t unit) {
  if (unit >= 0x20 && unit != 0x7F && (unit < 0xD800 || unit > 0xDFFF) && unit < 0xFFFE)
    return Utf16ToUtf8(&unit, 1);
  return unit;
}

template <class T>
T LoadAs(const std::byte* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

Json WriteRecord(const RecordSchema& schema, const void* record);

// The JSON form of one field of `record`; nothing when it is zero, or when
// it points to what the library does not read (both replay the same).
inline std::optional<Json> WriteField(const Field& field, const RecordSchema& schema,
                                      const std::byte* record) {
  const std::byte* at = record + field.offset;
  switch (field.kind) {
    case FieldKind::kInteger: {
      const int64_t number = LoadInteger(at, field.scalar);
      if (number == 0) return {};
      return Json(number);
    }
    case FieldKind::kChar16: {
      const auto unit = LoadAs<char16_t>(at);
      if (unit == 0) return {};
      return WriteChar16(unit);
    }
    case FieldKind::kChar16Array: {
      std::u16string units(field.extent, u'\0');
      std::memcpy(units.data(), at, field.extent * sizeof(char16_t));
      const size_t length = host::Utf16Length(units.data(), field.extent);
      if (length == 0) return {};
      return Json(Utf16ToUtf8(units.data(), length));
    }
    case FieldKind::kByteArray: {
      const auto* values = reinterpret_cast<const uint8_t*>(at);
      if (std::all_of(values, values + field.extent, [](uint8_t v) { return v == 0; })) return {};
      return Json(std::vector<uint8_t>(values, values + field.extent));
    }
    case FieldKind::kHostText: {
      const auto* text = LoadAs<const char16_t*>(at);
      if (!text) return {};
      return Json(Utf16ToUtf8(text, Utf16Length(text)));
    }
    case FieldKind::kUtf8Text: {
      const auto* text = LoadAs<const char*>(at);
      if (!text) return {};
      return Json(std::string(text));
    }
    case FieldKind::kRecord: {
      Json object = WriteRecord(*field.record, at);
      if (object.empty()) return {};
      return object;
    }
    case FieldKind::kRecordPointer: {
      const auto* pointee = LoadAs<const void*>(at);
      if (!pointee || (field.readWhen && !field.readWhen(record))) return {};
      return WriteRecord(*field.record, pointee);
    }
    case FieldKind::kRecordArray:
    case FieldKind::kIntegerArray: {
      // The entries the library reads; null for a null pointer it would read.
      const int32_t count = LoadAs<int32_t>(record + schema.Find(field.count)->offset);
      if (count < field.readFrom || (field.readWhen && !field.readWhen(record))) return {};
      const auto* entries = LoadAs<const std::byte*>(at);
      if (!entries) return Json(nullptr);
      Json array = Json::array();
      for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        if (field.kind == FieldKind::kRecordArray)
          array.push_back(WriteRecord(*field.record, entries + i * field.record->size));
        else
          array.push_back(LoadAs<int32_t>(entries + i * sizeof(int32_t)));
      }
      return array;
    }
    case FieldKind::kReserved:
      break;
  }
  return {};
}

// The JSON form of a record: its fields that are not zero, in record order.
inline Json WriteRecord(const RecordSchema& schema, const void* record) {
  Json object = Json::object();
  for (const Field& field : schema.fields)
    if (std::optional<Json> value = WriteField(field, schema, static_cast<const std::byte*>(record)))
      object[std::string(field.name)] = std::move(*value);
  return object;
}

}  // namespace ooxml::schema
