#include "parts/wordprocessingml_footnotes.h"

#include "parts/wordprocessingml_document.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "elements/attribute.h"
#include "elements/footnote_reference.h"
#include "elements/section.h"
#include "package/package.h"
#include "parts/namespaces.h"

namespace ooxml {
namespace {

constexpr int32_t kDecimalFormat = 1;  // of kFootnoteNumberFormats

// A "w:footnote" of the given type and id holding one paragraph, with
// `mark` in a run of it when `mark` is not null.
void WriteSeparatorFootnote(XmlWriter& out, const char* type, int32_t id, const char* mark) {
  out.Start("w:footnote");
  AddAttribute(out, "w:type", type);
  AddAttribute(out, "w:id", Always{id});
  out.Start("w:p");
  if (mark) {
    out.Start("w:r");
    WriteEmpty(out, mark);
    out.End();
  }
  out.End();
  out.End();
}

// The mark read as a decimal number: "(12)", "[3]" and "7" are numbers. Opening
// brackets, tabs and line ends may come first, closing brackets, tabs and
// line ends after each digit; any other character, or a value that does not
// fit 31 bits, makes the mark a custom one.
std::optional<int32_t> MarkNumber(std::string_view mark) {
  constexpr std::string_view kBefore = "([\r\n\t";
  constexpr std::string_view kAfterDigit = ")]\r\n\t";
  size_t i = 0;
  while (i < mark.size() && kBefore.find(mark[i]) != std::string_view::npos) ++i;
  if (i == mark.size()) return std::nullopt;
  int64_t value = 0;
  for (;;) {
    const char c = mark[i++];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    while (i < mark.size() && kAfterDigit.find(mark[i]) != std::string_view::npos) ++i;
    if (i == mark.size()) return static_cast<int32_t>(value);
  }
}

// The numbering decision, footnote paragraph by footnote paragraph. The
// footnotes of a section form a group; in each group the most common offset
// between mark and position (ties to the smallest) is the one the consumer
// can reproduce from one start number, and every footnote off it keeps its
// mark as text.
class FootnoteNumbering {
 public:
  void Meet(Footnote& footnote) {
    FootnoteReference* reference = footnote.reference;
    // Its run was dropped: the footnote is never shown and takes no place.
    if (!reference) return;
    if (group_ && footnote.section != group_) FinishGroup();
    if (!group_) group_ = footnote.section;

    if (const std::optional<int32_t> number = MarkNumber(footnote.markText)) {
      const int32_t offset = *number - position_;
      Tally& tally = tallies_[{offset, reference->format}];
      if (tally.count++ == 0) tally.first = reference;
      reference->number = *number;
      reference->format = kDecimalFormat;
      reference->offset = offset;
      reference->position = position_;
    } else {
      reference->customMark = true;
      ++customMarks_;
    }
    reference->customMarksBefore = customMarks_;
    groupList_.push_back(reference);
    ++position_;
  }

  void FinishGroup() {
    if (group_ && !tallies_.empty()) Decide();
    tallies_.clear();
    groupList_.clear();
    groupStartCustomMarks_ = customMarks_;
    group_ = nullptr;
  }

 private:
  struct Tally {
    int32_t count = 0;
    FootnoteReference* first = nullptr;
  };

  void Decide() {
    auto best = tallies_.begin();
    for (auto it = tallies_.begin(); it != tallies_.end(); ++it)
      if (it->second.count > best->second.count) best = it;
    const FootnoteReference* chosen = best->second.first;
    // A section that goes on with the previous one's numbering keeps its
    // start.
    if (previous_ && !chosen->customMark && previous_->format == chosen->format &&
        previous_->offset == chosen->offset)
      chosen = previous_;

    // The custom marks are counted again from the group's start, in order,
    // so that each footnote counts only those before it.
    customMarks_ = groupStartCustomMarks_;
    for (FootnoteReference* reference : groupList_) {
      reference->customMarksBefore = customMarks_;
      if (reference->format != chosen->format || reference->offset != chosen->offset)
        reference->customMark = true;
      if (reference->customMark) ++customMarks_;
    }

    const int64_t start = int64_t{chosen->customMarksBefore} - chosen->position + chosen->number;
    if (start >= 0 && start <= std::numeric_limits<int32_t>::max()) {
      group_->footnoteNumberFormat = chosen->format;
      group_->footnoteNumberingStart = static_cast<int32_t>(start);
      previous_ = chosen;
      return;
    }
    // No start number reproduces the marks: all of them are written as text.
    for (FootnoteReference* reference : groupList_) {
      if (!reference->customMark) ++customMarks_;
      reference->customMark = true;
    }
  }

  int32_t customMarks_ = 0;
  int32_t groupStartCustomMarks_ = 0;
  int32_t position_ = 0;
  Section* group_ = nullptr;
  std::map<std::pair<int32_t, int32_t>, Tally> tallies_;  // (offset, format)
  std::vector<FootnoteReference*> groupList_;
  const FootnoteReference* previous_ = nullptr;  // chosen by the last numbered group
};

}  // namespace

WordProcessingMLFootnotes::WordProcessingMLFootnotes()
    : WordProcessingMLPart(uri::kTypeFootnotes, uri::kRelFootnotes, "/word/footnotes.xml", "footnotesId"),
      relationships("fnId") {}

WordProcessingMLFootnotes::~WordProcessingMLFootnotes() {
  // The texts go first, while every footnote still lives: a reference inside
  // one footnote's text unlinks itself from another footnote.
  for (auto& footnote : footnotes) footnote->children.clear();
}

Footnote* WordProcessingMLFootnotes::CreateFootnote(const _LS_OBJID& id, Section* section) {
  Footnote* footnote = footnotes.emplace_back(std::make_unique<Footnote>()).get();
  footnote->section = section;
  footnote->id = static_cast<int32_t>(footnotes.size());
  footnotesById.emplace(id, footnote);
  return footnote;
}

Footnote* WordProcessingMLFootnotes::FootnoteForParagraph(const _LS_OBJID& id) {
  const auto found = footnotesById.find(id);
  if (found == footnotesById.end()) return nullptr;
  footnoteParagraphs.push_back(found->second);
  return found->second;
}

void WordProcessingMLFootnotes::PrepareNumbering() {
  FootnoteNumbering numbering;
  for (Footnote* footnote : footnoteParagraphs) numbering.Meet(*footnote);
  numbering.FinishGroup();
  // Without its reference (the run that carried the mark was dropped) a
  // footnote is numbered like any other.
  for (const auto& footnote : footnotes)
    footnote->customMark = footnote->reference && footnote->reference->customMark;
}

void WordProcessingMLFootnotes::WriteXml(WriteContext& context) const {
  XmlWriter& out = context.out;
  StartPartRoot(out, "w:footnotes");
  // The ids are the ones the settings part names in its "w:footnotePr".
  WriteSeparatorFootnote(out, "separator", -1, separatorLine ? "w:separator" : nullptr);
  WriteSeparatorFootnote(out, "continuationSeparator", 0, "w:continuationSeparator");
  for (const auto& footnote : footnotes) footnote->Write(context);
  EndPartRoot(out);
}

}  // namespace ooxml
