// Every exported call with the names of its parameters, in order: the names
// a layout script gives its arguments and the call recorder writes. The
// function itself is the key, so a call's name, its parameter names and its
// signature cannot drift apart. Header-only, like record_schema.h.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml::schema {

template <class F>
struct Signature;
template <class R, class... Args>
struct Signature<R (*)(Args...)> {
  using Result = R;
  using Parameters = std::tuple<Args...>;
  static constexpr size_t kArity = sizeof...(Args);
};

template <auto Function>
struct CallSchema {
  using Traits = Signature<decltype(Function)>;
  static constexpr auto kFunction = Function;
  std::string_view name;
  std::array<std::string_view, Traits::kArity> params;

  constexpr bool EveryParameterNamed() const {
    for (std::string_view param : params)
      if (param.empty()) return false;
    return true;
  }
};

#define OOXML_CALL(function, ...) \
  ::ooxml::schema::CallSchema<&::function>{#function, {__VA_ARGS__}}

inline constexpr auto kCalls = std::make_tuple(
    OOXML_CALL(CreateOOXMLDocument, "path"),
    OOXML_CALL(GenerateOOXMLDocument),
    OOXML_CALL(AddSection, "format"),
    OOXML_CALL(SetEndSection),
    OOXML_CALL(SetPageColor, "format"),
    OOXML_CALL(AddHeader, "where"),
    OOXML_CALL(ExitHeader),
    OOXML_CALL(AddFooter, "where"),
    OOXML_CALL(ExitFooter),
    OOXML_CALL(SetHeaderEvenOdd, "evenOdd"),
    OOXML_CALL(AddParagraph, "format"),
    OOXML_CALL(ExitParagraph),
    OOXML_CALL(SetNewLine),
    OOXML_CALL(AddTextRun, "text", "charFormat", "paraFormat", "charStyleId", "footnoteId",
               "inHyperlink"),
    OOXML_CALL(AddFieldCode, "kind", "charFormat"),
    OOXML_CALL(AddHyperLink, "format"),
    OOXML_CALL(AddBookmark, "name"),
    OOXML_CALL(AddParaStyle, "format", "number", "name", "keepsRunFonts", "alwaysLinked"),
    OOXML_CALL(AddCharStyle, "format", "number", "name", "unused"),
    OOXML_CALL(AddDocInfo, "properties"),
    OOXML_CALL(AddTable, "table"),
    OOXML_CALL(AddTableRow, "row"),
    OOXML_CALL(ExitCell),
    OOXML_CALL(ExitTable, "spaceAfter"),
    OOXML_CALL(AddPicture, "picture"),
    OOXML_CALL(AddIrregularPicture, "picture"),
    OOXML_CALL(AddPictureStream, "data", "length", "format"),
    OOXML_CALL(AddTextBox, "box"),
    OOXML_CALL(AddTextBoxFinished),
    OOXML_CALL(AddRuleLine, "line"),
    OOXML_CALL(AddFormObjectBegin, "range"),
    OOXML_CALL(AddFormObjectEnd));

#undef OOXML_CALL

constexpr bool EveryCallNamesItsParameters() {
  return std::apply([](const auto&... call) { return (call.EveryParameterNamed() && ...); },
                    kCalls);
}
static_assert(EveryCallNamesItsParameters(), "a call lists fewer parameter names than it takes");

// The entry of one exported function.
template <auto Function>
constexpr const CallSchema<Function>& CallOf() {
  return std::get<CallSchema<Function>>(kCalls);
}

// Calls `visit(call)` for every exported call, in the order above.
template <class Visit>
constexpr void ForEachCall(Visit&& visit) {
  std::apply([&](const auto&... call) { (visit(call), ...); }, kCalls);
}

}  // namespace ooxml::schema
