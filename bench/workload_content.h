// The content of the benchmark document W(N): its texts, generated from a
// fixed list of 32 words by the MINSTD generator, and the order of its blocks
// (headings, body paragraphs, tables, bullet lists, pictures). Texts are
// UTF-8; "R&D", "naïve" and "café" exercise escaping and multi-byte text.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace workload {

inline constexpr std::array<const char*, 32> kWords{
    "annual", "report",  "shows",   "steady", "growth",  "across", "regions", "while",
    "costs",  "remain",  "under",   "control", "and",    "R&D",    "spending", "rose",
    "by",     "twelve",  "percent", "over",   "the",     "prior",  "year",    "na\xC3\xAFve",
    "forecasts", "missed", "demand", "from",  "export",  "markets", "caf\xC3\xA9", "chains"};

inline constexpr uint64_t kModulus = 2147483647;  // 2^31 - 1
inline constexpr uint64_t kMultiplier = 48271;    // MINSTD

inline constexpr char kHeaderText[] = "Deterministic benchmark report, page ";
inline constexpr char kFooterText[] =
    "Generated for the docx writer benchmark; not for distribution.";

// Code points of a UTF-8 text: every byte that does not continue a sequence.
inline size_t CodePoints(const std::string& text) {
  size_t count = 0;
  for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
  return count;
}

// Words drawn from kWords, separated by spaces, until the text holds at least
// minLength code points. The seed is advanced twice before the first word to
// move away from small seeds.
inline std::string Words(uint64_t seed, size_t minLength) {
  uint64_t x = seed % kModulus;
  x = x * kMultiplier % kModulus;
  x = x * kMultiplier % kModulus;
  std::string text;
  size_t length = 0;
  do {
    x = x * kMultiplier % kModulus;
    const std::string word = kWords[x % 32];
    if (!text.empty()) {
      text += ' ';
      ++length;
    }
    text += word;
    length += CodePoints(word);
  } while (length < minLength);
  return text;
}

inline std::string Decimal(uint64_t value) { return std::to_string(value); }

// The three runs of body paragraph p (1-based).
inline std::array<std::string, 3> BodyRuns(uint64_t p) {
  char number[16];
  std::snprintf(number, sizeof number, "P%06llu ", static_cast<unsigned long long>(p));
  return {number + Words(16 * p + 1, 28) + " ", Words(16 * p + 2, 11) + " ",
          Words(16 * p + 3, 21) + "."};
}

inline std::string HeadingText(uint64_t h) { return "Chapter " + Decimal(h) + ": " + Words(16 * h + 7, 20); }

// Row r and column c count from 1.
inline std::string CellText(uint64_t t, int r, int c) {
  return "T" + Decimal(t) + " R" + Decimal(r) + " C" + Decimal(c);
}

// Item i (1 to 5) of list l.
inline std::string ListItemText(uint64_t l, int i) {
  return "Item " + Decimal(i) + " of list " + Decimal(l) + ": " + Words(16 * (5 * l + i) + 9, 20);
}

inline constexpr int kTableRows = 5;
inline constexpr int kTableColumns = 4;
inline constexpr int kListItems = 5;

// Calls the visitor for every block of W(n) in document order:
// Heading(h), Body(p), Table(t), List(l), Picture(q).
template <class Visitor>
void ForEachBlock(uint64_t n, Visitor& visitor) {
  for (uint64_t p = 1; p <= n; ++p) {
    if ((p - 1) % 25 == 0) visitor.Heading((p - 1) / 25 + 1);
    visitor.Body(p);
    if (p % 50 == 0) visitor.Table(p / 50);
    if (p % 100 == 0) visitor.List(p / 100);
    if (p % 200 == 0) visitor.Picture(p / 200);
  }
}

}  // namespace workload
