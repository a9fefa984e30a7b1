// The arguments of one exported call read from its script line, by the
// parameter's type: records through their field tables, host text as
// UTF-16, enumerations by number or by name. Whatever is left out is zero:
// 0, false, a null pointer.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "interface/record_json.h"

namespace replay {

using ooxml::schema::Json;
using ooxml::schema::RecordStorage;
using ooxml::schema::ValueError;

template <class T>
T ReadArgument(const Json* value, std::string_view name, RecordStorage& storage) {
  namespace schema = ooxml::schema;
  const std::string where(name);
  if (!value) return T{};
  if constexpr (std::is_same_v<T, bool>) {
    if (!value->is_boolean()) throw ValueError(where, "expected true or false, got " + schema::JsonTypeName(*value));
    return value->get<bool>();
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return static_cast<int32_t>(schema::ReadInteger(*value, schema::Scalar::kI32, where));
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return static_cast<uint32_t>(schema::ReadInteger(*value, schema::Scalar::kU32, where));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(schema::ReadEnum(*value, schema::kEnumNames<T>, where));
  } else if constexpr (std::is_same_v<T, const char16_t*>) {
    if (value->is_null()) return nullptr;
    return storage.Keep(schema::ReadText(*value, where));
  } else if constexpr (std::is_pointer_v<T>) {
    using Record = std::remove_pointer_t<T>;
    static_assert(schema::HostRecord<Record>, "a parameter type without a reader");
    return static_cast<T>(schema::ReadRecordPointer(*value, *schema::kSchemaOf<Record>, storage, where));
  } else {
    static_assert(schema::HostRecord<T>, "a parameter type without a reader");
    T record{};
    schema::ReadRecord(*value, *schema::kSchemaOf<T>, &record, storage, where);
    return record;
  }
}

}  // namespace replay
