// Every host input record described once, field by field: its name, offset,
// type and, for pointers, what they point to and when the library reads
// them. The layout-script reader (tools/ooxml_replay) and the call recorder
// (interface/trace.cpp) both walk these tables, so a record's JSON form is
// written down in one place. Header-only: the replay tool links only the
// shared library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>

#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml::schema {

// Integer types of the records; the range a value must lie in comes from it.
enum class Scalar : uint8_t { kU8, kU16, kU32, kI32 };

// The kind decides which other members of Field carry meaning: scalar for kInteger, extent for the
// two fixed arrays, record for the three record kinds, count and readFrom for the two arrays
// behind a pointer. The rest keep their defaults.
enum class FieldKind : uint8_t {
  kInteger,        // one Scalar
  kChar16,         // one UTF-16 unit
  kChar16Array,    // char16_t[extent], NUL-terminated unless full
  kByteArray,      // uint8_t[extent]
  kHostText,       // const char16_t*, NUL-terminated, may be null
  kUtf8Text,       // const char*, NUL-terminated, may be null
  kRecord,         // a record held by value
  kRecordPointer,  // a pointer to one record, may be null
  kRecordArray,    // a pointer to `count` records
  kIntegerArray,   // a pointer to `count` int32_t
  // Reserved members are still listed in the tables, because CoversEveryMember needs their bytes
  // to work out where the next field must start.
  kReserved,       // host data the library does not read: not in the JSON form
};

// Field points to a RecordSchema and RecordSchema holds a span of Field, so one of the two has to
// be declared ahead. A pointer to an incomplete type is enough for Field.
struct RecordSchema;

// Whether the library reads what a pointer field points to, given the
// record that holds it; null: whenever the pointer is not null.
using ReadCondition = bool (*)(const void* record);

// A plain literal type: the makers below fill it in constant expressions, and the tables need no
// construction at run time. A maker sets only what its kind uses.
struct Field {
  std::string_view name;
  size_t offset = 0;
  // For a fixed array this is the whole array, not one element: char16_t[32] gives 64.
  size_t size = 0;   // bytes of the member
  size_t align = 1;  // its alignment
  FieldKind kind = FieldKind::kInteger;
  Scalar scalar = Scalar::kI32;  // kInteger, and the entries of kIntegerArray
  // Counted in elements, not in bytes.
  size_t extent = 0;             // fixed arrays: their length
  const RecordSchema* record = nullptr;  // kRecord, kRecordPointer, kRecordArray
  // Held as a name and resolved with RecordSchema::IndexOf in the same record, so the count may
  // lie before or after the pointer in memory.
  std::string_view count;        // arrays behind a pointer: the int32_t field with their length
  // With 1, a count of 0 or less leaves the pointer unread. With 2, a count of 1 does so too, and
  // the pointer may then hold anything.
  int32_t readFrom = 1;          // ... which the library reads when the count is at least this
  // Called with the address of the record that holds the pointer, not with the address of the
  // pointer member.
  ReadCondition readWhen = nullptr;
  bool neverNull = false;        // pointers the library always follows
};

// An aggregate that OOXML_RECORD initialises by position, so the order of these members must stay
// in step with that macro. The span does not own its fields: it views the array that the macro
// defines just before the schema.
struct RecordSchema {
  std::string_view name;
  size_t size;
  size_t align;
  std::span<const Field> fields;

  // The largest size_t, which no index into a field table can reach.
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // The index of the field of that name, or kNone (reserved fields have no
  // name in the JSON form).
  constexpr size_t IndexOf(std::string_view fieldName) const {
    // A linear search within one record: two records may use the same field name without clashing.
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].kind != FieldKind::kReserved && fields[i].name == fieldName) return i;
    return kNone;
  }
  // The result points into the static table, so it stays valid and must not be freed. It is null
  // for an unknown name and also for the name of a reserved field.
  const Field* Find(std::string_view fieldName) const {
    const size_t index = IndexOf(fieldName);
    return index == kNone ? nullptr : &fields[index];
  }
};

// The schema of a record type; specialised below for every record. (A
// separate flag says which types have one: addresses cannot be compared in
// constant expressions under the sanitizers.)
template <class T>
inline constexpr const RecordSchema* kSchemaOf = nullptr;
// OOXML_RECORD turns this to true only once the record's table exists. A record must therefore be
// described before another one that embeds it or points to it; in the other order the assertions
// in MakeField and MakeArrayField stop the build.
template <class T>
inline constexpr bool kIsHostRecord = false;

// Holds for the bare type only. The makers strip the pointer and the const of its target before
// they ask, because the specialisations are written for T and not for const T.
template <class T>
concept HostRecord = kIsHostRecord<T>;

// The match is on the exact type, not on size and sign, so an enum or a bool member does not pass
// as the integer of the same width.
template <class T>
constexpr Scalar ScalarOf() {
  if constexpr (std::is_same_v<T, uint8_t>) return Scalar::kU8;
  else if constexpr (std::is_same_v<T, uint16_t>) return Scalar::kU16;
  else if constexpr (std::is_same_v<T, uint32_t>) return Scalar::kU32;
  else {
    // The condition depends on T, so it is checked only when this branch is instantiated, that is
    // for a type none of the tests above accepted.
    static_assert(std::is_same_v<T, int32_t>, "records hold only these integer types");
    return Scalar::kI32;
  }
}

// Limits are given as int64_t because no 32-bit type holds both ends: kI32 starts at -2147483648
// and kU32 ends at 4294967295.
constexpr int64_t ScalarMin(Scalar s) {
  return s == Scalar::kI32 ? std::numeric_limits<int32_t>::min() : 0;
}
constexpr int64_t ScalarMax(Scalar s) {
  switch (s) {
    case Scalar::kU8: return std::numeric_limits<uint8_t>::max();
    case Scalar::kU16: return std::numeric_limits<uint16_t>::max();
    case Scalar::kU32: return std::numeric_limits<uint32_t>::max();
    // kI32 leaves the switch for the return below. Listing it instead of writing a default lets a
    // compiler warn when a new Scalar is not handled here.
    case Scalar::kI32: break;
  }
  return std::numeric_limits<int32_t>::max();
}
// The views refer to string literals, so they stay valid for the whole run.
constexpr std::string_view ScalarName(Scalar s) {
  switch (s) {
    case Scalar::kU8: return "uint8_t";
    case Scalar::kU16: return "uint16_t";
    case Scalar::kU32: return "uint32_t";
    case Scalar::kI32: break;
  }
  return "int32_t";
}

// Where a member of type M lies.
template <class M>
constexpr Field MemberField(std::string_view name, size_t offset) {
  Field field;
  field.name = name;
  field.offset = offset;
  field.size = sizeof(M);
  // The alignment is that of the type, and for an array that of its element. If the header packed
  // a record so that a member sat at an unaligned offset, CoversEveryMember would reject the
  // table.
  field.align = alignof(std::remove_all_extents_t<M>);
  return field;
}

// A field whose kind follows from the member's type.
template <class M>
constexpr Field MakeField(std::string_view name, size_t offset) {
  Field field = MemberField<M>(name, offset);
  // The order of these tests matters. The two text pointers must be caught before the general
  // pointer branch, which demands a described record, and char16_t must not reach ScalarOf, which
  // would refuse it.
  if constexpr (std::is_same_v<M, char16_t>) {
    field.kind = FieldKind::kChar16;
  } else if constexpr (std::is_array_v<M>) {
    using Element = std::remove_extent_t<M>;
    // Only one-dimensional arrays of these two types pass: the element of a two-dimensional array
    // is itself an array, and an int32_t[4] fails as well.
    static_assert(std::is_same_v<Element, char16_t> || std::is_same_v<Element, uint8_t>);
    field.kind = std::is_same_v<Element, char16_t> ? FieldKind::kChar16Array : FieldKind::kByteArray;
    field.extent = std::extent_v<M>;
  } else if constexpr (std::is_same_v<M, const char16_t*>) {
    // The type must match exactly. A pointer to non-const char16_t falls through to the record
    // pointer branch and stops the build there.
    field.kind = FieldKind::kHostText;
  } else if constexpr (std::is_same_v<M, const char*>) {
    field.kind = FieldKind::kUtf8Text;
  } else if constexpr (std::is_pointer_v<M>) {
    // Accepts both T* and const T*. A pointer to int32_t fails here, since it needs a count and
    // has to be listed with OOXML_ARRAY.
    static_assert(HostRecord<std::remove_const_t<std::remove_pointer_t<M>>>);
    field.kind = FieldKind::kRecordPointer;
    // The address of the target's schema lets a reader of the tables descend from this field into
    // the record it points to.
    field.record = kSchemaOf<std::remove_const_t<std::remove_pointer_t<M>>>;
  } else if constexpr (std::is_class_v<M>) {
    // A record held by value has no null state. Its bytes are part of the outer record, so
    // field.size is the full size of the inner one.
    static_assert(HostRecord<M>);
    field.kind = FieldKind::kRecord;
    field.record = kSchemaOf<M>;
  } else {
    field.kind = FieldKind::kInteger;
    field.scalar = ScalarOf<M>();
  }
  return field;
}

// A pointer to `count` entries (records or int32_t).
template <class M>
constexpr Field MakeArrayField(std::string_view name, size_t offset, std::string_view count,
                               int32_t readFrom) {
  using Entry = std::remove_const_t<std::remove_pointer_t<M>>;
  // remove_pointer leaves a type that is no pointer unchanged, so without this check a record held
  // by value would pass as an array of records.
  static_assert(std::is_pointer_v<M>);
  Field field = MemberField<M>(name, offset);
  // Only stored here: the maker sees one member at a time and cannot tell whether the count
  // exists. CountsAreFields checks it once the table is complete.
  field.count = count;
  field.readFrom = readFrom;
  if constexpr (std::is_same_v<Entry, int32_t>) {
    // The scalar keeps its default, kI32, which is the type of the entries.
    field.kind = FieldKind::kIntegerArray;
  } else {
    static_assert(HostRecord<Entry>);
    field.kind = FieldKind::kRecordArray;
    field.record = kSchemaOf<Entry>;
  }
  return field;
}

// Takes a member of whatever type, without the checks of MakeField, because nothing descends into
// it. Its offset, size and alignment still count towards the layout check.
template <class M>
constexpr Field MakeReservedField(std::string_view name, size_t offset) {
  Field field = MemberField<M>(name, offset);
  field.kind = FieldKind::kReserved;
  return field;
}

// Each macro names the member once: the JSON name is the member's name.
#define OOXML_FIELD(T, member) \
  ::ooxml::schema::MakeField<decltype(T::member)>(#member, offsetof(T, member))
// The count member is turned into a string and not looked up in T here, so a misspelt one compiles
// at this point and fails in the CountsAreFields assertion of OOXML_RECORD.
#define OOXML_ARRAY(T, member, countMember, readFrom)                                       \
  ::ooxml::schema::MakeArrayField<decltype(T::member)>(#member, offsetof(T, member), \
                                                         #countMember, readFrom)
#define OOXML_RESERVED(T, member) \
  ::ooxml::schema::MakeReservedField<decltype(T::member)>(#member, offsetof(T, member))

// Works on a copy, so it can wrap a maker's result inside a table. The condition may be a function
// or a lambda without captures, as long as it converts to ReadCondition. It receives an untyped
// pointer, so it must belong to the same record type as the field.
template <class F>
constexpr Field ReadOnlyWhen(Field field, F condition) {
  field.readWhen = condition;
  return field;
}

// A pointer the library always follows: a JSON form that leaves it out
// means an empty string or a record of zeros, never null.
constexpr Field NeverNull(Field field) {
  field.neverNull = true;
  return field;
}

// Integer division drops the remainder after adding align - 1: AlignUp(5, 4) is 8 / 4 * 4 = 8, and
// AlignUp(8, 4) is 11 / 4 * 4 = 8. The alignment must not be zero.
constexpr size_t AlignUp(size_t n, size_t align) { return (n + align - 1) / align * align; }

// True when the fields are listed in memory order and leave out no member:
// each starts where the one before ends, rounded up to its alignment, and
// the record ends after the last, rounded up to the record's alignment.
constexpr bool CoversEveryMember(const RecordSchema& schema) {
  size_t end = 0;
  for (const Field& field : schema.fields) {
    // If the field before ends at 5 and this one is aligned to 4, it has to start at 8. Swapping
    // two neighbours in a table also fails here, as the first of them then has an offset beyond
    // the expected one.
    if (field.offset != AlignUp(end, field.align)) return false;
    // Ties the scalar to the member's width, since the range and the name of a value are taken
    // from the scalar alone.
    if (field.kind == FieldKind::kInteger &&
        field.size != (field.scalar == Scalar::kU8 ? 1u : field.scalar == Scalar::kU16 ? 2u : 4u))
      return false;
    end = field.offset + field.size;
  }
  // Accounts for the padding at the end: fields that end at 5 in a record aligned to 4 need a size
  // of 8. An empty table gives 0 and so fails, as no C++ record has size 0.
  return schema.size == AlignUp(end, schema.align);
}

// The count field of an array field exists and is an int32_t.
constexpr bool CountsAreFields(const RecordSchema& schema) {
  for (const Field& field : schema.fields) {
    if (field.kind != FieldKind::kRecordArray && field.kind != FieldKind::kIntegerArray) continue;
    // IndexOf skips reserved fields, so an array whose count is listed with OOXML_RESERVED is
    // refused too.
    const size_t count = schema.IndexOf(field.count);
    // The test for kNone must come first: it keeps the two after it from indexing the span out of
    // range.
    if (count == RecordSchema::kNone || schema.fields[count].kind != FieldKind::kInteger ||
        schema.fields[count].scalar != Scalar::kI32)
      return false;
  }
  return true;
}

// The order inside is fixed: the field array, the schema that views it, the two specialisations
// that publish it under T, then the checks. The specialisations require the macro to be used in
// this namespace. Being inline, each schema has one address in the whole program, whichever source
// includes the header. A table that does not fit the public header is a compile error that names
// the record. The last assertion has no semicolon, so the use supplies it.
#define OOXML_RECORD(T, variable, ...)                                                      \
  inline constexpr Field variable##Fields[] = {__VA_ARGS__};                               \
  inline constexpr RecordSchema variable{#T, sizeof(T), alignof(T), variable##Fields};     \
  template <>                                                                              \
  inline constexpr const RecordSchema* kSchemaOf<T> = &variable;                           \
  template <>                                                                              \
  inline constexpr bool kIsHostRecord<T> = true;                                           \
  static_assert(CoversEveryMember(variable), #T ": a member is missing or out of order"); \
  static_assert(CountsAreFields(variable), #T ": an array's count field is missing")

OOXML_RECORD(_LS_OBJID, kObjectId,
             OOXML_FIELD(_LS_OBJID, id1), OOXML_FIELD(_LS_OBJID, id2), OOXML_FIELD(_LS_OBJID, id3));

// fontName is marked as never null, so a JSON form without it stands for an empty text. The
// reserved members keep their place between the others, since the list follows memory and not
// meaning.
OOXML_RECORD(_CHARFORMAT, kCharFormat,
             OOXML_FIELD(_CHARFORMAT, mask), OOXML_FIELD(_CHARFORMAT, fontSize),
             OOXML_FIELD(_CHARFORMAT, fontStyle), OOXML_FIELD(_CHARFORMAT, underline),
             OOXML_FIELD(_CHARFORMAT, strikeout), OOXML_FIELD(_CHARFORMAT, verticalAlign),
             OOXML_FIELD(_CHARFORMAT, color), OOXML_FIELD(_CHARFORMAT, backColor),
             OOXML_FIELD(_CHARFORMAT, language), OOXML_FIELD(_CHARFORMAT, spacing),
             OOXML_FIELD(_CHARFORMAT, stretch), OOXML_FIELD(_CHARFORMAT, direction),
             OOXML_RESERVED(_CHARFORMAT, reserved1), NeverNull(OOXML_FIELD(_CHARFORMAT, fontName)),
             OOXML_FIELD(_CHARFORMAT, fontFamily), OOXML_FIELD(_CHARFORMAT, lineFlags),
             OOXML_FIELD(_CHARFORMAT, wordFlags), OOXML_RESERVED(_CHARFORMAT, reserved2),
             OOXML_FIELD(_CHARFORMAT, charSet), OOXML_FIELD(_CHARFORMAT, pitch),
             OOXML_FIELD(_CHARFORMAT, verticalOffset), OOXML_FIELD(_CHARFORMAT, panose),
             OOXML_FIELD(_CHARFORMAT, panoseValid), OOXML_FIELD(_CHARFORMAT, plain));

OOXML_RECORD(_TABSTOP, kTabStop,
             OOXML_FIELD(_TABSTOP, position), OOXML_FIELD(_TABSTOP, kind),
             OOXML_FIELD(_TABSTOP, leader));

// The order is that of memory and is not uniform: left comes before right among the styles, widths
// and colours, but rightSpace comes before leftSpace. Tidying the list would break the offset
// check.
OOXML_RECORD(_PARABORDER, kParaBorder,
             OOXML_FIELD(_PARABORDER, flags),
             OOXML_FIELD(_PARABORDER, topStyle), OOXML_FIELD(_PARABORDER, topWidth),
             OOXML_FIELD(_PARABORDER, topColor),
             OOXML_FIELD(_PARABORDER, bottomStyle), OOXML_FIELD(_PARABORDER, bottomWidth),
             OOXML_FIELD(_PARABORDER, bottomColor),
             OOXML_FIELD(_PARABORDER, leftStyle), OOXML_FIELD(_PARABORDER, leftWidth),
             OOXML_FIELD(_PARABORDER, leftColor),
             OOXML_FIELD(_PARABORDER, rightStyle), OOXML_FIELD(_PARABORDER, rightWidth),
             OOXML_FIELD(_PARABORDER, rightColor),
             OOXML_RESERVED(_PARABORDER, reserved1),
             OOXML_FIELD(_PARABORDER, topSpace), OOXML_FIELD(_PARABORDER, bottomSpace),
             OOXML_FIELD(_PARABORDER, rightSpace), OOXML_FIELD(_PARABORDER, leftSpace),
             OOXML_RESERVED(_PARABORDER, reserved2),
             OOXML_FIELD(_PARABORDER, shadingColor), OOXML_RESERVED(_PARABORDER, reserved3),
             OOXML_FIELD(_PARABORDER, noShading),
             OOXML_FIELD(_PARABORDER, frameX), OOXML_FIELD(_PARABORDER, frameY),
             OOXML_FIELD(_PARABORDER, frameHAnchor), OOXML_FIELD(_PARABORDER, frameVAnchor),
             OOXML_FIELD(_PARABORDER, frameWidth), OOXML_FIELD(_PARABORDER, frameHeight),
             OOXML_FIELD(_PARABORDER, frameVSpace), OOXML_RESERVED(_PARABORDER, reserved4),
             OOXML_FIELD(_PARABORDER, frameHSpace), OOXML_RESERVED(_PARABORDER, reserved5));

OOXML_RECORD(_BULLETFORMAT, kBulletFormat,
             OOXML_FIELD(_BULLETFORMAT, fontName), OOXML_FIELD(_BULLETFORMAT, character),
             OOXML_FIELD(_BULLETFORMAT, charFormat));

// The library reads the bullet only for list paragraphs, the borders only
// with extraMask bit 0x1: elsewhere a host may leave stale pointers there.
inline bool NumberingApplies(const void* record) {
  // The cast is unchecked: the address must be that of a _PARAGRAPHFORMAT, which holds as long as
  // this condition is attached only to fields of that record. Both parts are needed: mask 0x80
  // with numberingType 0 gives false, and so does mask 0x7F with numberingType 1.
  const auto* format = static_cast<const _PARAGRAPHFORMAT*>(record);
  return (format->mask & 0x80) != 0 && format->numberingType != 0;
}
// Tests extraMask, a different member from the mask used above. A value of 0x3 gives true and 0x2
// gives false.
inline bool BordersValid(const void* record) {
  return (static_cast<const _PARAGRAPHFORMAT*>(record)->extraMask & 0x1) != 0;
}

// Must follow the records its pointers lead to, because the makers look up their schemas. tabStops
// lies before tabCount in memory, so code that walks the fields in order meets the pointer before
// its length and has to find the count by name.
OOXML_RECORD(_PARAGRAPHFORMAT, kParagraphFormat,
             OOXML_FIELD(_PARAGRAPHFORMAT, mask), OOXML_FIELD(_PARAGRAPHFORMAT, alignment),
             OOXML_FIELD(_PARAGRAPHFORMAT, firstIndent), OOXML_FIELD(_PARAGRAPHFORMAT, leftIndent),
             OOXML_FIELD(_PARAGRAPHFORMAT, rightIndent), OOXML_FIELD(_PARAGRAPHFORMAT, spaceBefore),
             OOXML_FIELD(_PARAGRAPHFORMAT, spaceAfter),
             OOXML_FIELD(_PARAGRAPHFORMAT, lineSpacingRule),
             OOXML_FIELD(_PARAGRAPHFORMAT, lineSpacing),
             OOXML_FIELD(_PARAGRAPHFORMAT, lineSpacingPercent),
             OOXML_RESERVED(_PARAGRAPHFORMAT, reserved1),
             OOXML_FIELD(_PARAGRAPHFORMAT, numberingType),
             OOXML_FIELD(_PARAGRAPHFORMAT, numberPrefix),
             OOXML_FIELD(_PARAGRAPHFORMAT, numberSuffix),
             OOXML_FIELD(_PARAGRAPHFORMAT, numberingLevel),
             OOXML_FIELD(_PARAGRAPHFORMAT, numberingStart),
             OOXML_RESERVED(_PARAGRAPHFORMAT, reserved2),
             OOXML_FIELD(_PARAGRAPHFORMAT, numberingTab), OOXML_FIELD(_PARAGRAPHFORMAT, breakKind),
             OOXML_RESERVED(_PARAGRAPHFORMAT, reserved3),
             OOXML_FIELD(_PARAGRAPHFORMAT, dropCap), OOXML_FIELD(_PARAGRAPHFORMAT, dropCapLines),
             OOXML_FIELD(_PARAGRAPHFORMAT, dropCapDistance),
             OOXML_RESERVED(_PARAGRAPHFORMAT, reserved4),
             OOXML_FIELD(_PARAGRAPHFORMAT, dropCapFontSize),
             OOXML_ARRAY(_PARAGRAPHFORMAT, tabStops, tabCount, 1),
             OOXML_FIELD(_PARAGRAPHFORMAT, tabCount), OOXML_RESERVED(_PARAGRAPHFORMAT, reserved5),
             OOXML_FIELD(_PARAGRAPHFORMAT, extraMask), OOXML_RESERVED(_PARAGRAPHFORMAT, reserved6),
             ReadOnlyWhen(OOXML_FIELD(_PARAGRAPHFORMAT, borders), &BordersValid),
             ReadOnlyWhen(OOXML_FIELD(_PARAGRAPHFORMAT, bullet), &NumberingApplies),
             OOXML_FIELD(_PARAGRAPHFORMAT, shading), OOXML_FIELD(_PARAGRAPHFORMAT, noDropCap),
             OOXML_FIELD(_PARAGRAPHFORMAT, styleId), OOXML_FIELD(_PARAGRAPHFORMAT, charStyleId),
             OOXML_FIELD(_PARAGRAPHFORMAT, outlineLevel),
             OOXML_FIELD(_PARAGRAPHFORMAT, footnoteId));

// Described ahead of the section record, whose columns are an array of these. FillColumns skips an
// entry whose width and space are both kUnset, so the number of columns written can be smaller
// than columnCount.
OOXML_RECORD(_COLUMNFORMAT, kColumnFormat,
             OOXML_FIELD(_COLUMNFORMAT, width), OOXML_FIELD(_COLUMNFORMAT, space));

// Columns are read only for more than one column.
OOXML_RECORD(_SECTIONFORMAT, kSectionFormat,
             OOXML_FIELD(_SECTIONFORMAT, mask), OOXML_FIELD(_SECTIONFORMAT, pageNumberStart),
             OOXML_FIELD(_SECTIONFORMAT, pageWidth), OOXML_FIELD(_SECTIONFORMAT, pageHeight),
             OOXML_FIELD(_SECTIONFORMAT, sectionStart), OOXML_FIELD(_SECTIONFORMAT, textDirection),
             OOXML_FIELD(_SECTIONFORMAT, columnCount),
             OOXML_ARRAY(_SECTIONFORMAT, columns, columnCount, 2),
             OOXML_RESERVED(_SECTIONFORMAT, reserved1), OOXML_FIELD(_SECTIONFORMAT, separatorLine),
             OOXML_FIELD(_SECTIONFORMAT, topMargin), OOXML_FIELD(_SECTIONFORMAT, bottomMargin),
             OOXML_FIELD(_SECTIONFORMAT, rightMargin), OOXML_FIELD(_SECTIONFORMAT, leftMargin),
             OOXML_RESERVED(_SECTIONFORMAT, reserved2), OOXML_FIELD(_SECTIONFORMAT, titlePage),
             OOXML_FIELD(_SECTIONFORMAT, headerDistance),
             OOXML_FIELD(_SECTIONFORMAT, footerDistance));

OOXML_RECORD(_PAGECOLORFORMAT, kPageColorFormat,
             OOXML_FIELD(_PAGECOLORFORMAT, color), OOXML_FIELD(_PAGECOLORFORMAT, opacity));

OOXML_RECORD(_HYPERLINKFORMAT, kHyperlinkFormat,
             OOXML_FIELD(_HYPERLINKFORMAT, url), OOXML_FIELD(_HYPERLINKFORMAT, location));

// Nothing here is marked with NeverNull, so a text that is not given may stay null instead of
// becoming an empty string.
OOXML_RECORD(_DOCPROPS, kDocProps,
             OOXML_FIELD(_DOCPROPS, compatibilityMode), OOXML_FIELD(_DOCPROPS, title),
             OOXML_FIELD(_DOCPROPS, subject), OOXML_FIELD(_DOCPROPS, creator),
             OOXML_FIELD(_DOCPROPS, keywords), OOXML_FIELD(_DOCPROPS, description),
             OOXML_FIELD(_DOCPROPS, category), OOXML_FIELD(_DOCPROPS, stylePrefix),
             OOXML_FIELD(_DOCPROPS, manager), OOXML_FIELD(_DOCPROPS, company),
             OOXML_FIELD(_DOCPROPS, footnoteSeparatorLine));

// columnWidths is read from a columnCount of 1, unlike the columns of a section, where the count
// of the same name has to reach 2.
OOXML_RECORD(_TABLEFORMAT, kTableFormat,
             OOXML_RESERVED(_TABLEFORMAT, reserved1), OOXML_FIELD(_TABLEFORMAT, columnCount),
             OOXML_FIELD(_TABLEFORMAT, justification), OOXML_FIELD(_TABLEFORMAT, indent),
             OOXML_RESERVED(_TABLEFORMAT, reserved2),
             OOXML_ARRAY(_TABLEFORMAT, columnWidths, columnCount, 1),
             OOXML_FIELD(_TABLEFORMAT, spaceBefore));

// Names such as topStyle occur in other records as well. That is no conflict, since a name is
// looked up within one schema.
OOXML_RECORD(_TABLECELLFORMAT, kTableCellFormat,
             OOXML_FIELD(_TABLECELLFORMAT, startRow), OOXML_RESERVED(_TABLECELLFORMAT, reserved1),
             OOXML_FIELD(_TABLECELLFORMAT, firstColumn), OOXML_FIELD(_TABLECELLFORMAT, lastColumn),
             OOXML_FIELD(_TABLECELLFORMAT, startColumn), OOXML_FIELD(_TABLECELLFORMAT, width),
             OOXML_FIELD(_TABLECELLFORMAT, verticalAlign),
             OOXML_FIELD(_TABLECELLFORMAT, topStyle), OOXML_FIELD(_TABLECELLFORMAT, topWidth),
             OOXML_FIELD(_TABLECELLFORMAT, topColor),
             OOXML_FIELD(_TABLECELLFORMAT, bottomStyle), OOXML_FIELD(_TABLECELLFORMAT, bottomWidth),
             OOXML_FIELD(_TABLECELLFORMAT, bottomColor),
             OOXML_FIELD(_TABLECELLFORMAT, leftStyle), OOXML_FIELD(_TABLECELLFORMAT, leftWidth),
             OOXML_FIELD(_TABLECELLFORMAT, leftColor),
             OOXML_FIELD(_TABLECELLFORMAT, rightStyle), OOXML_FIELD(_TABLECELLFORMAT, rightWidth),
             OOXML_FIELD(_TABLECELLFORMAT, rightColor),
             OOXML_FIELD(_TABLECELLFORMAT, shadingColor), OOXML_FIELD(_TABLECELLFORMAT, mergeStart),
             OOXML_FIELD(_TABLECELLFORMAT, mergeContinue),
             OOXML_FIELD(_TABLECELLFORMAT, textDirection));

// A cellCount of 0 leaves cells unread. The entry type of cells has to be described above this
// line, or MakeArrayField stops the build.
OOXML_RECORD(_TABLEROWFORMAT, kTableRowFormat,
             OOXML_FIELD(_TABLEROWFORMAT, rowIndex), OOXML_FIELD(_TABLEROWFORMAT, height),
             OOXML_FIELD(_TABLEROWFORMAT, cellCount),
             OOXML_ARRAY(_TABLEROWFORMAT, cells, cellCount, 1));

// A form without paragraphFormat means a record of zeros, not null. A zeroed _PARAGRAPHFORMAT is
// harmless to follow: mask, extraMask and tabCount are 0, so its bullet, borders and tabStops are
// not read.
OOXML_RECORD(_PICTUREFORMAT, kPictureFormat,
             OOXML_RESERVED(_PICTUREFORMAT, reserved1), OOXML_FIELD(_PICTUREFORMAT, width),
             OOXML_FIELD(_PICTUREFORMAT, height), OOXML_RESERVED(_PICTUREFORMAT, reserved2),
             NeverNull(OOXML_FIELD(_PICTUREFORMAT, paragraphFormat)),
             OOXML_FIELD(_PICTUREFORMAT, direction));

OOXML_RECORD(_RECT, kRect,
             OOXML_FIELD(_RECT, left), OOXML_FIELD(_RECT, top), OOXML_FIELD(_RECT, right),
             OOXML_FIELD(_RECT, bottom));

// Here bandCount lies before the pointer it measures. With 0 or less, bands is not read.
OOXML_RECORD(_IRREGULARPICTUREFORMAT, kIrregularPictureFormat,
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, horizontalFrom),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, verticalFrom),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, distanceTop),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, distanceBottom),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, distanceRight),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, distanceLeft),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, transparentColor),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, horizontalOffset),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, verticalOffset),
             OOXML_RESERVED(_IRREGULARPICTUREFORMAT, reserved1),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, bounds),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, bandCount),
             OOXML_ARRAY(_IRREGULARPICTUREFORMAT, bands, bandCount, 1),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, polygonDivisorX),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, polygonDivisorY),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, polygonFactorX),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, polygonFactorY),
             OOXML_RESERVED(_IRREGULARPICTUREFORMAT, reserved2),
             OOXML_FIELD(_IRREGULARPICTUREFORMAT, behindText));

// The insets and the distances run top, bottom, right, left, while the border members put left
// before right. Both follow the memory order that the layout check demands.
OOXML_RECORD(_BOX, kBox,
             OOXML_RESERVED(_BOX, reserved1),
             OOXML_FIELD(_BOX, topStyle), OOXML_FIELD(_BOX, topWidth), OOXML_FIELD(_BOX, topColor),
             OOXML_FIELD(_BOX, bottomStyle), OOXML_FIELD(_BOX, bottomWidth),
             OOXML_FIELD(_BOX, bottomColor),
             OOXML_FIELD(_BOX, leftStyle), OOXML_FIELD(_BOX, leftWidth), OOXML_FIELD(_BOX, leftColor),
             OOXML_FIELD(_BOX, rightStyle), OOXML_FIELD(_BOX, rightWidth),
             OOXML_FIELD(_BOX, rightColor),
             OOXML_FIELD(_BOX, insetTop), OOXML_FIELD(_BOX, insetBottom),
             OOXML_FIELD(_BOX, insetRight), OOXML_FIELD(_BOX, insetLeft),
             OOXML_FIELD(_BOX, x), OOXML_FIELD(_BOX, y),
             OOXML_FIELD(_BOX, horizontalFrom), OOXML_FIELD(_BOX, verticalFrom),
             OOXML_FIELD(_BOX, width), OOXML_FIELD(_BOX, height),
             OOXML_FIELD(_BOX, distanceTop), OOXML_FIELD(_BOX, distanceBottom),
             OOXML_FIELD(_BOX, distanceRight), OOXML_FIELD(_BOX, distanceLeft),
             OOXML_FIELD(_BOX, textDirection), OOXML_FIELD(_BOX, wrap),
             OOXML_FIELD(_BOX, fillColor), OOXML_FIELD(_BOX, strokeColor),
             OOXML_FIELD(_BOX, bordersAsParagraph));

// In AddRuleLine, horizontal picks the axis that length extends: nonzero adds it to x, zero adds
// it to y. Positions are in twentieths of a point, so x 1440 with length 720 ends at 2160, which
// is 108 points.
OOXML_RECORD(_RuleLine, kRuleLine,
             OOXML_FIELD(_RuleLine, style), OOXML_FIELD(_RuleLine, width),
             OOXML_FIELD(_RuleLine, color), OOXML_RESERVED(_RuleLine, reserved1),
             OOXML_FIELD(_RuleLine, horizontal), OOXML_FIELD(_RuleLine, x),
             OOXML_FIELD(_RuleLine, y), OOXML_FIELD(_RuleLine, horizontalFrom),
             OOXML_FIELD(_RuleLine, verticalFrom), OOXML_FIELD(_RuleLine, length));

OOXML_RECORD(_RANGE, kRange,
             OOXML_FIELD(_RANGE, kind), OOXML_FIELD(_RANGE, name),
             OOXML_FIELD(_RANGE, checkBoxSize), OOXML_FIELD(_RANGE, maxLength));

#undef OOXML_RECORD
#undef OOXML_FIELD
#undef OOXML_ARRAY
#undef OOXML_RESERVED

// ---- Enumerations: values by name where the header names them ----------

struct NamedValue {
  // The entries are brace-initialised, so an enumerator with a negative value would be a narrowing
  // conversion and would not compile.
  std::string_view name;
  uint32_t value;
};

// An enumeration without a specialisation gets an empty span, for which EnumName finds no name, so
// generic code can ask for the names of whatever enumeration it meets.
template <class E>
inline constexpr std::span<const NamedValue> kEnumNames{};

// The first name of a value is the one written; the others are accepted.
inline constexpr NamedValue kWhereVisibleNames[] = {{"default", LE_WHEREVISIBLE_DEFAULT},
                                                    {"first", LE_WHEREVISIBLE_FIRST},
                                                    {"even", LE_WHEREVISIBLE_EVEN}};
inline constexpr NamedValue kFieldCodeNames[] = {{"page", LE_FIELDCODE_PAGE}};
// Two names share IMF_FORMAT_JPEG. EnumName stops at the first match and gives "jpg", so the order
// of these two entries decides what is written.
inline constexpr NamedValue kImageFormatNames[] = {
    {"jpg", IMF_FORMAT_JPEG}, {"jpeg", IMF_FORMAT_JPEG}, {"bmp", IMF_FORMAT_BMP},
    {"png", IMF_FORMAT_PNG}};

// Each specialisation is a view of an array above, so the array has to be defined first. The key
// is the enumeration type, not its name as text.
template <>
inline constexpr std::span<const NamedValue> kEnumNames<_LE_WHEREVISIBLE>{kWhereVisibleNames};
template <>
inline constexpr std::span<const NamedValue> kEnumNames<_LE_FIELDCODE>{kFieldCodeNames};
template <>
inline constexpr std::span<const NamedValue> kEnumNames<IMF_FORMAT>{kImageFormatNames};

// The name written for a value, or empty when it has none.
constexpr std::string_view EnumName(std::span<const NamedValue> names, uint32_t value) {
  // Compares values only, so the caller must pass the names that belong to the value's own
  // enumeration: the same number can mean something else in another one.
  for (const NamedValue& named : names)
    if (named.value == value) return named.name;
  // No entry above has an empty name, so an empty result can only mean that the value is unnamed,
  // and the caller has to write it some other way.
  return {};
}

}  // namespace ooxml::schema
