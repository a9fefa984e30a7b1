// The call recorder. When the environment variable OOXMLWRITER_TRACE names a
// file, every exported call is written there as one line of the layout
// script format (docs/script-format.md), with its records, before it runs;
// picture bytes go into files beside it. Replaying the file with
// ooxml-replay makes the same calls, so it gives the same package. Off when
// the variable is unset or empty; read once, at the first call.
//
// Each exported function starts with one line:
//   TraceCall<&AddTextRun>(text, charFormat, paraFormat, charStyleId, footnoteId, inHyperlink);
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "interface/call_schema.h"
#include "interface/record_schema.h"

namespace ooxml {

// One argument as the recorder sees it; pointers stay the caller's.
struct TracedValue {
  enum class Kind : uint8_t { kInteger, kBoolean, kText, kRecord, kEnum, kBytes };
  TracedValue(Kind kind, int64_t number, const void* pointer = nullptr,
              const schema::RecordSchema* record = nullptr,
              std::span<const schema::NamedValue> names = {})
      : kind(kind), number(number), pointer(pointer), record(record), names(names) {}
  Kind kind;
  int64_t number;
  const void* pointer;
  const schema::RecordSchema* record;
  std::span<const schema::NamedValue> names;
};

inline TracedValue Traced(int32_t value) { return {TracedValue::Kind::kInteger, value}; }
inline TracedValue Traced(uint32_t value) { return {TracedValue::Kind::kInteger, value}; }
inline TracedValue Traced(bool value) { return {TracedValue::Kind::kBoolean, value}; }
inline TracedValue Traced(const char16_t* text) { return {TracedValue::Kind::kText, 0, text}; }
inline TracedValue Traced(const unsigned char* bytes) { return {TracedValue::Kind::kBytes, 0, bytes}; }
template <schema::HostRecord T>
TracedValue Traced(const T* record) {
  return {TracedValue::Kind::kRecord, 0, record, schema::kSchemaOf<T>};
}
template <schema::HostRecord T>
TracedValue Traced(const T& record) {
  return Traced(&record);
}
template <class E>
  requires std::is_enum_v<E>
TracedValue Traced(E value) {
  return {TracedValue::Kind::kEnum, static_cast<uint32_t>(value), nullptr, nullptr,
          schema::kEnumNames<E>};
}

bool TraceEnabled();

// Writes one call; never throws, and a trace that cannot be written is
// given up without disturbing the call.
void TraceWrite(std::string_view call, std::span<const std::string_view> params,
                std::span<const TracedValue> values) noexcept;

template <auto Function, class... Args>
void TraceCall(const Args&... args) noexcept {
  constexpr const auto& call = schema::CallOf<Function>();
  static_assert(std::is_same_v<std::tuple<Args...>,
                               typename schema::Signature<decltype(Function)>::Parameters>,
                "TraceCall takes the call's own parameters, in order");
  if (!TraceEnabled()) return;
  const std::array<TracedValue, sizeof...(Args)> values{Traced(args)...};
  TraceWrite(call.name, call.params, values);
}

}  // namespace ooxml
