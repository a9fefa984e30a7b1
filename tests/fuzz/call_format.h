// The byte format of a call sequence, as the decoder reads it and the corpus
// writer writes it.
//
// An input is a series of operations, each one opcode byte (taken modulo
// kOpCount) and its operands; multi-byte operands are little-endian, and
// reading past the end gives zeros and ends the series. Data operations
// fill the decoder's one instance of every host record, its arrays, text
// slots and image bytes; call operations run one exported call on them.
// Every record starts zeroed, with its pointers at their defaults (below).
//
//   kSetRecord  kind:u8 offset:u16 length:u16 bytes[length]
//               copies bytes into the record at offset (modulo its size;
//               what passes its end is dropped). Array kinds address the
//               entry index:u16 first (kind index offset length bytes). The
//               pointer fields of a record are not bytes the input can set:
//               kPoint chooses them.
//   kSetText    slot:u8 count:u16 units[count]:u16   UTF-16, any units
//   kSetUtf8    slot:u8 count:u16 bytes[count]       any bytes
//   kSetImage   count:u16 bytes[count]               AddPictureStream's data
//   kPoint      field:u8 target:u8   target 0: null; else, for text fields,
//               slot (target - 1); for record and array fields, the record
//               or the array
//   kHost       choice:u8   bits 0-2: memory block setting (kMemorySettings),
//               bit 3: isStreamFile answers 1, bit 4: openU8 refuses;
//               the host starts as choice 1 (a block of 2^20 bytes)
//
// Call operands: a record argument is given by a bit of a flags:u8 (set:
// null); a text argument by a text:u8 (0: null, else slot text - 1).
// CreateOOXMLDocument's path:u8 is 0 for null, 1 for "", else the text of
// slot path - 2 followed by "*fuzz.docx": a path given is always a stream
// name, so no input writes a file.
#pragma once

#include <array>
#include <cstdint>

namespace ooxml_fuzz {

enum class Op : uint8_t {
  kSetRecord,
  kSetText,
  kSetUtf8,
  kSetImage,
  kPoint,
  kHost,
  kCreateOOXMLDocument,    // path:u8
  kGenerateOOXMLDocument,  //
  kAddSection,             // flags:u8
  kSetEndSection,          //
  kSetPageColor,           // flags:u8
  kAddHeader,              // where:u32
  kExitHeader,             //
  kAddFooter,              // where:u32
  kExitFooter,             //
  kSetHeaderEvenOdd,       // value:u8
  kAddParagraph,           // flags:u8
  kExitParagraph,          //
  kSetNewLine,             //
  kAddTextRun,             // text:u8 flags:u8 (bit 0 char, 1 paragraph, 2 inHyperlink)
                           // styleId:i32 id1:u16 id2:u16 id3:u32
  kAddFieldCode,           // kind:u32 flags:u8
  kAddHyperLink,           // flags:u8
  kAddParaStyle,           // flags:u8 (bit 0 format, 1 keepsRunFonts, 2 alwaysLinked)
                           // number:i32 name:u8
  kAddCharStyle,           // flags:u8 (bit 0 format, 1 unused) number:i32 name:u8
  kAddDocInfo,             // flags:u8
  kAddTable,               // flags:u8
  kAddTableRow,            // flags:u8
  kExitCell,               //
  kExitTable,              // spaceAfter:i32
  kAddPicture,             // flags:u8
  kAddIrregularPicture,    // flags:u8
  kAddPictureStream,       // flags:u8 (bit 0 data) length:u32 format:u32; with data
                           // the length is cut to the image bytes held
  kAddTextBox,             // flags:u8
  kAddTextBoxFinished,     //
  kAddRuleLine,            // flags:u8
  kAddFormObjectBegin,     // flags:u8
  kAddFormObjectEnd,       //
  kGrammar,                // length:u16 choices[length]: the calls ExpandGrammar
                           // makes of the choices (call_grammar.h)
  kAddBookmark,            // name:u8
  kCount
};
inline constexpr int kOpCount = static_cast<int>(Op::kCount);

enum class Record : uint8_t {
  kCharFormat,
  kParagraphFormat,
  kParaBorder,
  kBulletFormat,
  kSectionFormat,
  kPageColorFormat,
  kHyperlinkFormat,
  kDocProps,
  kTableFormat,
  kTableRowFormat,
  kPictureFormat,
  kIrregularPictureFormat,
  kBox,
  kRuleLine,
  kRange,
  // Arrays: an entry index follows the kind.
  kTabStop,
  kColumnFormat,
  kColumnWidth,
  kTableCellFormat,
  kBand,
  kCount
};
inline constexpr int kRecordCount = static_cast<int>(Record::kCount);
inline constexpr int kFirstArray = static_cast<int>(Record::kTabStop);

// The pointer fields kPoint sets, with their defaults.
enum class Pointer : uint8_t {
  kCharFontName,       // text slot 0
  kBulletFontName,     // text slot 0 (the bullet's character format)
  kParaTabStops,       // the tab stop array
  kParaBorders,        // null
  kParaBullet,         // the bullet record
  kSectionColumns,     // the column array
  kHyperlinkUrl,       // text slot 1
  kDocTitle,           // null, as every _DOCPROPS string
  kDocSubject,
  kDocCreator,
  kDocKeywords,
  kDocDescription,
  kDocCategory,
  kDocStylePrefix,
  kDocManager,
  kDocCompany,
  kTableColumnWidths,  // the column width array
  kRowCells,           // the cell array
  kPictureParagraph,   // the paragraph record
  kIrregularBands,     // the band array
  kRangeName,          // UTF-8 slot 0
  kCount
};
inline constexpr int kPointerCount = static_cast<int>(Pointer::kCount);

inline constexpr int kTextSlots = 8;
inline constexpr int kUtf8Slots = 4;

// kHost bits 0-2: the value of the memory block setting, in units of 2^20
// bytes; -2 is "no setting". 0, -1 and 3000 lie outside the accepted range.
inline constexpr std::array<int32_t, 8> kMemorySettings{-2, 1, 2, 3, 0, -1, 3000, 16};

// Bounds that keep one input's work small: entries of one array, units of
// one text, and all entries and units passed over the whole input.
inline constexpr int32_t kMaxEntries = 4096;
inline constexpr uint32_t kMaxTextUnits = 1u << 14;
inline constexpr uint64_t kWorkBudget = 1u << 20;

}  // namespace ooxml_fuzz
