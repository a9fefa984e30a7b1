// The public header as a host compiles it: C++17, pedantic, on its own.
// The offsets pin every record to the host's layout: natural alignment,
// 64-bit pointers, the host's unread fields kept as padding.
#include "ooxmlwriter/ooxmlwriter.h"

#include <cstddef>
#include <type_traits>

// Checks one field offset at compile time. The parameters are stringised, so a mismatch reports
// the pair itself, such as "_LS_OBJID.id2". An offset covers the sizes and padding of all that
// lies before the field, so a wider or added field earlier in the record shows up at the next
// checked one unless padding absorbs it.
#define OOXML_AT(record, field, offset) \
  static_assert(offsetof(record, field) == (offset), #record "." #field)

OOXML_AT(_LS_OBJID, id2, 2);
OOXML_AT(_LS_OBJID, id3, 4);

OOXML_AT(_CHARFORMAT, direction, 44);
OOXML_AT(_CHARFORMAT, fontName, 56);
OOXML_AT(_CHARFORMAT, fontFamily, 64);
OOXML_AT(_CHARFORMAT, wordFlags, 72);
OOXML_AT(_CHARFORMAT, charSet, 84);
OOXML_AT(_CHARFORMAT, verticalOffset, 92);
// Ten bytes lie between 96 and 106, the length of a PANOSE classification; the two flags after it
// are one byte apart.
OOXML_AT(_CHARFORMAT, panose, 96);
OOXML_AT(_CHARFORMAT, panoseValid, 106);
OOXML_AT(_CHARFORMAT, plain, 107);

OOXML_AT(_PARAGRAPHFORMAT, numberingType, 44);
OOXML_AT(_PARAGRAPHFORMAT, numberPrefix, 48);
OOXML_AT(_PARAGRAPHFORMAT, numberSuffix, 56);
OOXML_AT(_PARAGRAPHFORMAT, numberingLevel, 76);
OOXML_AT(_PARAGRAPHFORMAT, numberingTab, 100);
OOXML_AT(_PARAGRAPHFORMAT, dropCap, 116);
OOXML_AT(_PARAGRAPHFORMAT, dropCapFontSize, 132);
OOXML_AT(_PARAGRAPHFORMAT, tabStops, 136);
OOXML_AT(_PARAGRAPHFORMAT, extraMask, 152);
OOXML_AT(_PARAGRAPHFORMAT, borders, 160);
OOXML_AT(_PARAGRAPHFORMAT, bullet, 168);
OOXML_AT(_PARAGRAPHFORMAT, shading, 176);
OOXML_AT(_PARAGRAPHFORMAT, noDropCap, 180);
OOXML_AT(_PARAGRAPHFORMAT, styleId, 184);
// 196 is a multiple of 4 but not of 8, so _LS_OBJID must not gain a member that needs 8-byte
// alignment.
OOXML_AT(_PARAGRAPHFORMAT, footnoteId, 196);

OOXML_AT(_PARABORDER, rightColor, 48);
OOXML_AT(_PARABORDER, topSpace, 68);
OOXML_AT(_PARABORDER, shadingColor, 100);
OOXML_AT(_PARABORDER, noShading, 108);
OOXML_AT(_PARABORDER, frameX, 112);
OOXML_AT(_PARABORDER, frameVSpace, 136);
OOXML_AT(_PARABORDER, frameHSpace, 148);

OOXML_AT(_BULLETFORMAT, character, 512);
// The 16-bit character ends at 514. The embedded _CHARFORMAT holds pointers and so starts at the
// next multiple of 8, which is 520.
OOXML_AT(_BULLETFORMAT, charFormat, 520);

OOXML_AT(_SECTIONFORMAT, columnCount, 24);
// The count at 24 ends at 28, and four bytes of padding bring the pointer to 32.
OOXML_AT(_SECTIONFORMAT, columns, 32);
OOXML_AT(_SECTIONFORMAT, separatorLine, 52);
OOXML_AT(_SECTIONFORMAT, topMargin, 56);
OOXML_AT(_SECTIONFORMAT, leftMargin, 68);
OOXML_AT(_SECTIONFORMAT, titlePage, 76);
OOXML_AT(_SECTIONFORMAT, footerDistance, 84);

OOXML_AT(_PAGECOLORFORMAT, opacity, 4);
OOXML_AT(_HYPERLINKFORMAT, location, 8);
OOXML_AT(_DOCPROPS, title, 8);
// From title at 8 up to 80 there is room for nine 8-byte pointers, with company the last.
OOXML_AT(_DOCPROPS, company, 72);
OOXML_AT(_DOCPROPS, footnoteSeparatorLine, 80);

OOXML_AT(_TABLEFORMAT, indent, 12);
OOXML_AT(_TABLEFORMAT, columnWidths, 40);
OOXML_AT(_TABLEFORMAT, spaceBefore, 48);
OOXML_AT(_TABLEROWFORMAT, cells, 16);
OOXML_AT(_TABLECELLFORMAT, firstColumn, 8);
OOXML_AT(_TABLECELLFORMAT, topStyle, 28);
OOXML_AT(_TABLECELLFORMAT, shadingColor, 76);
OOXML_AT(_TABLECELLFORMAT, mergeContinue, 81);
OOXML_AT(_TABLECELLFORMAT, textDirection, 84);

OOXML_AT(_PICTUREFORMAT, width, 68);
OOXML_AT(_PICTUREFORMAT, paragraphFormat, 80);
OOXML_AT(_PICTUREFORMAT, direction, 88);
OOXML_AT(_IRREGULARPICTUREFORMAT, verticalOffset, 32);
OOXML_AT(_IRREGULARPICTUREFORMAT, bounds, 40);
OOXML_AT(_IRREGULARPICTUREFORMAT, bandCount, 56);
// Bounds takes 16 bytes from 40, the count sits at 56, and the pointer is aligned up from 60 to
// 64.
OOXML_AT(_IRREGULARPICTUREFORMAT, bands, 64);
OOXML_AT(_IRREGULARPICTUREFORMAT, polygonFactorY, 84);
OOXML_AT(_IRREGULARPICTUREFORMAT, behindText, 128);

OOXML_AT(_BOX, topStyle, 4);
OOXML_AT(_BOX, insetTop, 52);
OOXML_AT(_BOX, x, 68);
OOXML_AT(_BOX, textDirection, 108);
OOXML_AT(_BOX, strokeColor, 120);
OOXML_AT(_BOX, bordersAsParagraph, 124);

OOXML_AT(_RuleLine, horizontal, 16);
OOXML_AT(_RuleLine, length, 36);
OOXML_AT(_RANGE, name, 8);
OOXML_AT(_RANGE, maxLength, 20);

// Host text is UTF-16 in 16-bit units; the enumerations are 32-bit unsigned.
static_assert(std::is_same_v<decltype(_CHARFORMAT::fontName), const char16_t*>);
static_assert(std::is_same_v<decltype(_BULLETFORMAT::character), char16_t>);
static_assert(std::is_same_v<std::underlying_type_t<ZANERR>, uint32_t>);
static_assert(std::is_same_v<std::underlying_type_t<_LE_WHEREVISIBLE>, uint32_t>);
// The value is above INT32_MAX, so it needs the unsigned underlying type checked above.
static_assert(ZANERR_FAILED == 0x8004DA14u);

// The exported functions have the host's signatures.
static_assert(std::is_same_v<decltype(&AddTextRun),
                             bool (*)(const char16_t*, _CHARFORMAT*, _PARAGRAPHFORMAT*, int32_t,
                                      _LS_OBJID, bool)>);
// Since C++17 noexcept is part of a function's type, so adding it to the declaration would fail
// this comparison too.
static_assert(std::is_same_v<decltype(&AddPictureStream), void (*)(const unsigned char*, uint32_t, IMF_FORMAT)>);
// Hosts that pass bytes they may change still compile.
static_assert(std::is_invocable_v<decltype(&AddPictureStream), unsigned char*, uint32_t, IMF_FORMAT>);
static_assert(std::is_same_v<decltype(&ExitTable), void (*)(int32_t)>);

// The checks end with compilation, and decltype leaves its operand unevaluated, so they need no
// definition of the exported functions.
int main() { return 0; }
