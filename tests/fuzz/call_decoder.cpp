/*
 * Turns the bytes of one input into calls on the library's exported functions and notes each
 * outcome that breaks a promise to the host. Run takes one opcode at a time; Step first refreshes
 * the pointer fields of the shared records, then changes the stored data or makes a call through
 * Call, which sorts exceptions into permitted ones and faults. A grammar operation puts its
 * expansion in the input's place for a while and feeds it to the same Step. Bookmarks, links and
 * rule lines gathered from calls that returned are held per document until Generate passes them to
 * the package checks. One work counter bounds the outer and the nested loop together.
 */
#include "call_decoder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <new>
#include <regex>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "call_format.h"
#include "call_grammar.h"
#include "docx_conformance.h"
#include "memory_host.h"
#include "package_check.h"
#include "placement_conformance.h"
#include "zip_reader.h"
#include "ooxmlwriter/ooxmlwriter.h"

namespace ooxml_fuzz {
namespace {

// The input: reading past its end gives zeros.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // An operation whose operands run out still executes, with zeros for what is lacking; the replay
  // loops test for the end only between operations.
  bool AtEnd() const { return at_ >= size_; }
  size_t At() const { return at_; }
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(U8() | U8() << 8); }
  uint32_t U32() { return U16() | static_cast<uint32_t>(U16()) << 16; }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  // Copies `count` bytes into `out` and skips `skip` more.
  void Bytes(void* out, size_t count, size_t skip = 0) {
    auto* bytes = static_cast<uint8_t*>(out);
    for (size_t i = 0; i < count; ++i) bytes[i] = U8();
    // The skip is cut to what is left, so at_ stops at size_ and cannot run past it. With 10 bytes
    // in all, at_ at 8 and a skip of 5, it moves by 2.
    at_ += std::min(skip, size_ - std::min(at_, size_));
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// The host's records, one of each, with the arrays their pointers reach.
struct Records {
  _CHARFORMAT charFormat{};
  _PARAGRAPHFORMAT paragraph{};
  _PARABORDER borders{};
  _BULLETFORMAT bullet{};
  _SECTIONFORMAT section{};
  _PAGECOLORFORMAT pageColor{};
  _HYPERLINKFORMAT hyperlink{};
  _DOCPROPS docProps{};
  _TABLEFORMAT table{};
  _TABLEROWFORMAT row{};
  _PICTUREFORMAT picture{};
  _IRREGULARPICTUREFORMAT irregular{};
  _BOX box{};
  _RuleLine ruleLine{};
  _RANGE range{};
  // ArrayAt and Entry grow these vectors and nothing shrinks them, so entries keep what an earlier
  // operation wrote even after a record's count has gone down and up again.
  std::vector<_TABSTOP> tabStops;
  std::vector<_COLUMNFORMAT> columns;
  std::vector<int32_t> columnWidths;
  std::vector<_TABLECELLFORMAT> cells;
  std::vector<_RECT> bands;
};

// Fields not set here stay 0, which means null. For a text field the number is the slot plus one:
// the link's 2 selects slot 1, the font names' 1 selects slot 0. For records and arrays any value
// but 0 means present.
std::array<uint8_t, kPointerCount> DefaultTargets() {
  std::array<uint8_t, kPointerCount> targets{};
  auto set = [&](Pointer field, uint8_t target) { targets[static_cast<int>(field)] = target; };
  set(Pointer::kCharFontName, 1);
  set(Pointer::kBulletFontName, 1);
  set(Pointer::kParaTabStops, 1);
  set(Pointer::kParaBullet, 1);
  set(Pointer::kSectionColumns, 1);
  set(Pointer::kHyperlinkUrl, 2);
  set(Pointer::kTableColumnWidths, 1);
  set(Pointer::kRowCells, 1);
  set(Pointer::kPictureParagraph, 1);
  set(Pointer::kIrregularBands, 1);
  set(Pointer::kRangeName, 1);
  return targets;
}

// The lines of open_faults: the conformance faults that are known.
const std::vector<std::regex>& OpenFaults() {
  // Read once, on first use, and kept for the life of the process, so edits to the list need a
  // restart. If the file can't be opened the list is empty and every conformance fault counts as a
  // finding.
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> read;
    std::ifstream file(OOXML_FUZZ_OPEN_FAULTS);
    for (std::string line; std::getline(file, line);)
      if (!line.empty() && line[0] != '#') read.emplace_back(line);
    return read;
  }();
  return patterns;
}

// The result takes ten characters and a terminator, which fits the buffer.
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

// Serves a single input: its records, slots and counters start fresh with the object, and Run
// moves the result out, so a second Run on the same object would have no meaning.
class Decoder {
 public:
  // The memory block starts at 2^20 bytes (kHost choice 1): large enough
  // for what one input makes, and ten times quicker to set up under the
  // sanitizers than the default block.
  Decoder(const uint8_t* data, size_t size, bool keepPackages)
      : in_(data, size), keepPackages_(keepPackages) {
    SetHost(1);
  }

  // The budget is tested between operations, so the last one may overshoot it. Each Step uses up
  // at least its opcode byte, which ends the loop even for operations that charge no work.
  Replay Run() {
    while (!in_.AtEnd() && work_ < kWorkBudget) Step(static_cast<Op>(in_.U8() % kOpCount));
    // No document outlives its input: a new one without a path replaces it,
    // and generating that one fails and frees it.
    try {
      // Made directly and not through Call, so these two closing calls add neither to the call
      // count nor to the faults. Only a ZANERR is swallowed here.
      CreateOOXMLDocument(nullptr);
      GenerateOOXMLDocument();
    } catch (ZANERR) {
    }
    return std::move(replay_);
  }

 private:
  struct Outcome {
    bool returned = false;  // the call returned instead of throwing
    bool value = false;     // what it returned, for the calls that return bool
  };

  // The number is that of the latest call made through Call, counted from 1, and matches the
  // number in the trace output.
  void Fault(const char* call, const std::string& what) {
    replay_.faults.push_back("call " + std::to_string(replay_.calls) + " " + call + ": " + what);
  }

  // One exported call with the exceptions a host can meet; allocation
  // failures pass the style calls unchanged by design.
  template <class R, class... P, class... A>
  Outcome Call(const char* name, bool passesAllocationFailures, R (*call)(P...), A... args) {
    Outcome outcome;
    // Counted before the call is tried, so that one that throws still has its number and still
    // costs work.
    ++replay_.calls;
    ++work_;
    try {
      // A void call has no result to convert; its value stays false, and callers look at returned
      // instead.
      if constexpr (std::is_void_v<R>)
        call(args...);
      else
        outcome.value = static_cast<bool>(call(args...));
      // Reached only when nothing was thrown. Bookkeeping that must follow a completed call, such
      // as the bookmark lists, depends on this flag.
      outcome.returned = true;
    } catch (ZANERR error) {
      if (error != ZANERR_FAILED) Fault(name, "threw ZANERR " + Hex(error));
    } catch (const std::bad_alloc&) {
      // This handler has to stand before the one for std::exception, from which std::bad_alloc
      // derives; behind it, a permitted allocation failure would be reported as a fault.
      if (!passesAllocationFailures) Fault(name, "let std::bad_alloc through");
    } catch (const std::exception& error) {
      // Because the exception is caught by reference, typeid names the type actually thrown and
      // not just std::exception.
      Fault(name, std::string("threw ") + typeid(error).name() + ": " + error.what());
    } catch (...) {
      Fault(name, "threw something other than ZANERR");
    }
    if (trace_)
      std::fprintf(stderr, "call %d %s: %s\n", replay_.calls, name,
                   !outcome.returned ? "threw" : outcome.value ? "true" : "returned");
    return outcome;
  }
  template <class R, class... P, class... A>
  Outcome Call(const char* name, R (*call)(P...), A... args) {
    // The strict form, for calls that must turn an allocation failure into ZANERR_FAILED.
    return Call(name, false, call, args...);
  }

  template <class T>
  static T* Unless(uint8_t flags, int bit, T* record) {
    // A set bit means null, so operands read past the end of the input, being zero, pass the
    // record. AddTextRun with flags 2 gets its character format (bit 0 clear) and no paragraph
    // format (bit 1 set).
    return flags & (1u << bit) ? nullptr : record;
  }
  uint8_t Target(Pointer field) const { return targets_[static_cast<int>(field)]; }
  // Choices beyond the slots wrap: 1 and 9 both give slot 0. The pointer goes stale when that slot
  // is resized, so it must be taken again for each operation. A receiver that stops at the first
  // zero unit sees only the text before it.
  const char16_t* TextArgument(uint8_t choice) const {
    return choice == 0 ? nullptr : texts_[(choice - 1) % kTextSlots].c_str();
  }
  const char16_t* TextAt(Pointer field) const { return TextArgument(Target(field)); }
  const char* Utf8At(Pointer field) const {
    const uint8_t target = Target(field);
    return target == 0 ? nullptr : utf8_[(target - 1) % kUtf8Slots].c_str();
  }
  template <class T>
  T* RecordAt(Pointer field, T* record) const {
    return Target(field) == 0 ? nullptr : record;
  }
  // A count beside a real array never exceeds its entries: the host's
  // arrays are never dangling. A null array keeps any count.
  template <class T>
  static T* ArrayAt(uint8_t target, std::vector<T>& entries, int32_t& count) {
    // The count is left alone here, so a record can claim entries while its array is null, and the
    // library has to cope with that pair.
    if (target == 0) return nullptr;
    // The count is a reference into the record, so the cut shows in what the library reads. A
    // count of 5000 becomes 4096 and the array is grown to match; a count of -3 stays -3 beside an
    // array of one entry.
    count = std::min(count, kMaxEntries);
    const size_t needed = static_cast<size_t>(std::max(count, 1));
    if (entries.size() < needed) entries.resize(needed);
    return entries.data();
  }
  // Negative counts add nothing; converted to unsigned as they are, they would use up the whole
  // budget at once. A table with 3 columns costs 4 in all, 3 here and 1 in Call.
  void Charge(int32_t count) { work_ += static_cast<uint64_t>(std::max(count, 0)); }

  // Sets every pointer field from its target, before each call.
  void Point() {
    // Repeated for each operation because the one before may have overwritten pointer fields with
    // raw input bytes, changed a count, or moved a text or array by resizing it. A call made
    // without this step could follow a dangling pointer.
    Records& r = records_;
    r.charFormat.fontName = TextAt(Pointer::kCharFontName);
    // The bullet carries a character format of its own, apart from the shared one, so its font
    // name needs setting separately.
    r.bullet.charFormat.fontName = TextAt(Pointer::kBulletFontName);
    r.paragraph.tabStops = ArrayAt(Target(Pointer::kParaTabStops), r.tabStops, r.paragraph.tabCount);
    r.paragraph.borders = RecordAt(Pointer::kParaBorders, &r.borders);
    r.paragraph.bullet = RecordAt(Pointer::kParaBullet, &r.bullet);
    r.section.columns = ArrayAt(Target(Pointer::kSectionColumns), r.columns, r.section.columnCount);
    r.hyperlink.url = TextAt(Pointer::kHyperlinkUrl);
    r.docProps.title = TextAt(Pointer::kDocTitle);
    r.docProps.subject = TextAt(Pointer::kDocSubject);
    r.docProps.creator = TextAt(Pointer::kDocCreator);
    r.docProps.keywords = TextAt(Pointer::kDocKeywords);
    r.docProps.description = TextAt(Pointer::kDocDescription);
    r.docProps.category = TextAt(Pointer::kDocCategory);
    r.docProps.stylePrefix = TextAt(Pointer::kDocStylePrefix);
    r.docProps.manager = TextAt(Pointer::kDocManager);
    r.docProps.company = TextAt(Pointer::kDocCompany);
    r.table.columnWidths = ArrayAt(Target(Pointer::kTableColumnWidths), r.columnWidths, r.table.columnCount);
    r.row.cells = ArrayAt(Target(Pointer::kRowCells), r.cells, r.row.cellCount);
    // Shares the one paragraph record, so a picture's paragraph format comes with the tab stops,
    // borders and bullet set above.
    r.picture.paragraphFormat = RecordAt(Pointer::kPictureParagraph, &r.paragraph);
    r.irregular.bands = ArrayAt(Target(Pointer::kIrregularBands), r.bands, r.irregular.bandCount);
    r.range.name = Utf8At(Pointer::kRangeName);
  }

  // The bytes of the record or array entry that kSetRecord addresses.
  template <class T>
  static std::pair<void*, size_t> Bytes(T& record) {
    return {&record, sizeof record};
  }
  template <class T>
  std::pair<void*, size_t> Entry(std::vector<T>& entries) {
    // Reads the entry index from the input, so it has to run before the offset and length are
    // read. Index 4096 wraps to 0.
    const size_t index = in_.U16() % kMaxEntries;
    // New entries are zeroed. Growth may move the array and leave the record's pointer stale,
    // which is harmless as the next Step sets it again before any call.
    if (entries.size() <= index) entries.resize(index + 1);
    return {&entries[index], sizeof(T)};
  }
  // Gives the address and size of what a kind stands for. For the array kinds this also consumes
  // the index operand and may grow the array.
  std::pair<void*, size_t> RecordBytes(Record kind) {
    Records& r = records_;
    switch (kind) {
      case Record::kCharFormat: return Bytes(r.charFormat);
      case Record::kParagraphFormat: return Bytes(r.paragraph);
      case Record::kParaBorder: return Bytes(r.borders);
      case Record::kBulletFormat: return Bytes(r.bullet);
      case Record::kSectionFormat: return Bytes(r.section);
      case Record::kPageColorFormat: return Bytes(r.pageColor);
      case Record::kHyperlinkFormat: return Bytes(r.hyperlink);
      case Record::kDocProps: return Bytes(r.docProps);
      case Record::kTableFormat: return Bytes(r.table);
      case Record::kTableRowFormat: return Bytes(r.row);
      case Record::kPictureFormat: return Bytes(r.picture);
      case Record::kIrregularPictureFormat: return Bytes(r.irregular);
      case Record::kBox: return Bytes(r.box);
      case Record::kRuleLine: return Bytes(r.ruleLine);
      case Record::kRange: return Bytes(r.range);
      case Record::kTabStop: return Entry(r.tabStops);
      case Record::kColumnFormat: return Entry(r.columns);
      case Record::kColumnWidth: return Entry(r.columnWidths);
      case Record::kTableCellFormat: return Entry(r.cells);
      case Record::kBand: return Entry(r.bands);
      case Record::kCount: break;
    }
    // SetRecord reduces the kind modulo kRecordCount, so it can't arrive here; a size of 0 would
    // make its offset calculation divide by zero.
    return {nullptr, 0};
  }

  void SetRecord() {
    const auto [bytes, size] = RecordBytes(static_cast<Record>(in_.U8() % kRecordCount));
    // For a column width, 4 bytes long, an offset of 6 becomes 2.
    const size_t offset = in_.U16() % size;
    const size_t length = in_.U16();
    const size_t copied = std::min(length, size - offset);
    // What doesn't fit is skipped, not left behind, so the next opcode is read from the right
    // place. With offset 2 in a 4-byte entry and length 10, 2 bytes are copied and 8 skipped.
    in_.Bytes(static_cast<uint8_t*>(bytes) + offset, copied, length - copied);
  }

  // Sets all three host properties from one byte, so bits left at zero turn the answers off again.
  // Choice 9 gives setting 1, a stream-file answer of 1 and no refusal.
  void SetHost(uint8_t choice) {
    const int32_t setting = kMemorySettings[choice & 7];
    // Removes the entry, since an absent setting is a different case from one with a bad value.
    if (setting == -2)
      host_.settings.erase("Global.MaxOOXMLMemFileSizeGB");
    else
      host_.settings["Global.MaxOOXMLMemFileSizeGB"] = setting;
    host_.streamFileAnswer = (choice >> 3) & 1;
    host_.refuseOpen = (choice >> 4) & 1;
  }

  void Create(uint8_t choice) {
    StartDocument();
    if (choice < 2) {
      Call("CreateOOXMLDocument", CreateOOXMLDocument, choice == 0 ? nullptr : u"");
      return;
    }
    // Going through c_str() cuts the text at its first zero unit. Without that, a zero inside the
    // slot would end the path early and hide the suffix that marks it as a stream name. Choice 9
    // takes slot 7.
    const std::u16string path = texts_[(choice - 2) % kTextSlots].c_str() + std::u16string(u"*fuzz.docx");
    Call("CreateOOXMLDocument", CreateOOXMLDocument, path.c_str());
  }

  // What the oracle compares the next package with: the bookmarks and
  // links the host gave, and where rule lines must land.
  void StartDocument() {
    bookmarkCalls_ = {};
    ruleLines_ = 0;
    linesAfterTables_.clear();
  }

  void Generate() {
    // Drops leftovers, so that whatever is found after the call was delivered by it.
    host_.streams.clear();
    const Outcome outcome = Call("GenerateOOXMLDocument", GenerateOOXMLDocument);
    // Taken out before the lists are reset, because the checks below still need them while the
    // early returns must leave nothing for the next document.
    const ooxml_test::BookmarkCalls bookmarkCalls = std::move(bookmarkCalls_);
    const std::vector<ooxml_test::LineAfterTables> linesAfterTables = std::move(linesAfterTables_);
    StartDocument();
    // A throw and a plain false are the same to the host: no package may have arrived.
    const bool written = outcome.returned && outcome.value;
    if (!written) {
      if (!host_.streams.empty()) Fault("GenerateOOXMLDocument", "delivered a package it did not report as written");
      return;
    }
    if (host_.streams.size() != 1) {
      Fault("GenerateOOXMLDocument", "reported a package as written and delivered " +
                                         std::to_string(host_.streams.size()));
      return;
    }
    std::string& bytes = host_.streams.begin()->second;
    // An empty string means sound. Only then are the archive's items read and the finer rules
    // applied, so a broken package yields one fault and not a string of consequences.
    const std::string fault = ooxml_test::PackageFault(bytes);
    if (!fault.empty()) {
      Fault("GenerateOOXMLDocument", "reported as written: " + fault);
    } else {
      const auto items = ooxml_test::ReadZip(bytes);
      std::vector<std::string> rules = ooxml_test::ConformanceFaults(items);
      for (std::string& rule : ooxml_test::BookmarkFaults(items, &bookmarkCalls)) rules.push_back(std::move(rule));
      for (std::string& rule : ooxml_test::LinePlacementFaults(items, linesAfterTables))
        rules.push_back(std::move(rule));
      replay_.linesPlaced += static_cast<int>(linesAfterTables.size());
      for (const std::string& rule : rules) {
        // Known faults are kept apart so that they don't hide new ones; each rule is judged by
        // itself, and one package can add to both lists.
        if (IsOpenFault(rule))
          replay_.openFaults.push_back(rule);
        else
          Fault("GenerateOOXMLDocument", "reported as written: not conformant: " + rule);
      }
    }
    ++replay_.generated;
    // The bytes are a reference into the host's streams, so they must be moved out before the
    // streams are cleared.
    if (keepPackages_) replay_.packages.push_back(std::move(bytes));
    host_.streams.clear();
  }

  // Carries out one operation, reading its operands in the order call_format.h gives. Operands are
  // mostly taken into locals first, because C++ doesn't fix the order in which call arguments are
  // evaluated.
  void Step(Op op) {
    Records& r = records_;
    Point();
    switch (op) {
      case Op::kSetRecord: SetRecord(); break;
      case Op::kSetText: {
        std::u16string& text = texts_[in_.U8() % kTextSlots];
        text.resize(std::min<uint32_t>(in_.U16(), kMaxTextUnits));
        // Units are taken as they come, so unpaired surrogates and embedded zeros are possible.
        for (char16_t& unit : text) unit = in_.U16();
        break;
      }
      case Op::kSetUtf8: {
        std::string& text = utf8_[in_.U8() % kUtf8Slots];
        text.resize(std::min<uint32_t>(in_.U16(), kMaxTextUnits));
        in_.Bytes(text.data(), text.size());
        break;
      }
      case Op::kSetImage:
        image_.resize(in_.U16());
        in_.Bytes(image_.data(), image_.size());
        break;
      case Op::kPoint: {
        const uint8_t field = in_.U8() % kPointerCount;
        // Only stored here; the field itself changes when the next Step calls Point.
        targets_[field] = in_.U8();
        break;
      }
      case Op::kHost: SetHost(in_.U8()); break;
      case Op::kCreateOOXMLDocument: Create(in_.U8()); break;
      case Op::kGenerateOOXMLDocument: Generate(); break;
      case Op::kAddSection: {
        _SECTIONFORMAT* format = Unless(in_.U8(), 0, &r.section);
        // Charged only when the array is there: beside a null array the count is unbounded, and a
        // single call could exhaust the budget. The other calls with arrays follow the same
        // pattern.
        if (format && format->columns) Charge(format->columnCount);
        Call("AddSection", AddSection, format);
        break;
      }
      case Op::kSetEndSection: Call("SetEndSection", SetEndSection); break;
      case Op::kSetPageColor: Call("SetPageColor", SetPageColor, Unless(in_.U8(), 0, &r.pageColor)); break;
      // Any 32-bit value is cast, so the call also meets codes outside the enumeration.
      case Op::kAddHeader: Call("AddHeader", AddHeader, static_cast<_LE_WHEREVISIBLE>(in_.U32())); break;
      case Op::kExitHeader: Call("ExitHeader", ExitHeader); break;
      case Op::kAddFooter: Call("AddFooter", AddFooter, static_cast<_LE_WHEREVISIBLE>(in_.U32())); break;
      case Op::kExitFooter: Call("ExitFooter", ExitFooter); break;
      case Op::kSetHeaderEvenOdd: Call("SetHeaderEvenOdd", SetHeaderEvenOdd, (in_.U8() & 1) != 0); break;
      case Op::kAddParagraph: {
        _PARAGRAPHFORMAT* format = Unless(in_.U8(), 0, &r.paragraph);
        if (format && format->tabStops) Charge(format->tabCount);
        Call("AddParagraph", AddParagraph, format);
        break;
      }
      case Op::kExitParagraph: Call("ExitParagraph", ExitParagraph); break;
      case Op::kSetNewLine: Call("SetNewLine", SetNewLine); break;
      case Op::kAddTextRun: {
        const char16_t* text = TextArgument(in_.U8());
        const uint8_t flags = in_.U8();
        const int32_t styleId = in_.I32();
        _LS_OBJID footnoteId{};
        footnoteId.id1 = in_.U16();
        footnoteId.id2 = in_.U16();
        footnoteId.id3 = in_.U32();
        _PARAGRAPHFORMAT* paragraph = Unless(flags, 1, &r.paragraph);
        // Measured up to the first zero unit, not by the slot's size; the cast is lossless as a
        // slot holds at most 16384 units.
        if (text) Charge(static_cast<int32_t>(std::char_traits<char16_t>::length(text)));
        if (paragraph && paragraph->tabStops) Charge(paragraph->tabCount);
        Call("AddTextRun", AddTextRun, text, Unless(flags, 0, &r.charFormat), paragraph, styleId,
             footnoteId, (flags & 4) != 0);
        break;
      }
      case Op::kAddFieldCode: {
        const auto kind = static_cast<_LE_FIELDCODE>(in_.U32());
        Call("AddFieldCode", AddFieldCode, kind, Unless(in_.U8(), 0, &r.charFormat));
        break;
      }
      case Op::kAddHyperLink: {
        _HYPERLINKFORMAT* link = Unless(in_.U8(), 0, &r.hyperlink);
        // Only a link into the document that the library took is remembered, without its mark:
        // "#B" is stored as "B". An empty address fails the test on its terminator.
        if (Call("AddHyperLink", AddHyperLink, link).returned && link && link->url && link->url[0] == u'#')
          bookmarkCalls_.links.emplace_back(link->url + 1);
        break;
      }
      case Op::kAddBookmark: {
        const char16_t* name = TextArgument(in_.U8());
        // An empty name is recorded like any other; a null one is not.
        if (Call("AddBookmark", AddBookmark, name).returned && name) bookmarkCalls_.names.emplace_back(name);
        break;
      }
      case Op::kAddParaStyle: {
        const uint8_t flags = in_.U8();
        const int32_t number = in_.I32();
        const char16_t* name = TextArgument(in_.U8());
        _PARAGRAPHFORMAT* format = Unless(flags, 0, &r.paragraph);
        if (format && format->tabStops) Charge(format->tabCount);
        // The true lets std::bad_alloc pass without a fault, here and for AddCharStyle.
        Call("AddParaStyle", true, AddParaStyle, format, number, name, (flags & 2) != 0,
             (flags & 4) != 0);
        break;
      }
      case Op::kAddCharStyle: {
        const uint8_t flags = in_.U8();
        const int32_t number = in_.I32();
        const char16_t* name = TextArgument(in_.U8());
        Call("AddCharStyle", true, AddCharStyle, Unless(flags, 0, &r.charFormat), number, name,
             (flags & 2) != 0);
        break;
      }
      case Op::kAddDocInfo: Call("AddDocInfo", AddDocInfo, Unless(in_.U8(), 0, &r.docProps)); break;
      case Op::kAddTable: {
        _TABLEFORMAT* table = Unless(in_.U8(), 0, &r.table);
        if (table && table->columnWidths) Charge(table->columnCount);
        Call("AddTable", AddTable, table);
        break;
      }
      case Op::kAddTableRow: {
        _TABLEROWFORMAT* row = Unless(in_.U8(), 0, &r.row);
        if (row && row->cells) Charge(row->cellCount);
        Call("AddTableRow", AddTableRow, row);
        break;
      }
      case Op::kExitCell: Call("ExitCell", ExitCell); break;
      case Op::kExitTable: Call("ExitTable", ExitTable, in_.I32()); break;
      case Op::kAddPicture: Call("AddPicture", AddPicture, Unless(in_.U8(), 0, &r.picture)); break;
      case Op::kAddIrregularPicture: {
        _IRREGULARPICTUREFORMAT* picture = Unless(in_.U8(), 0, &r.irregular);
        if (picture && picture->bands) Charge(picture->bandCount);
        Call("AddIrregularPicture", AddIrregularPicture, picture);
        break;
      }
      case Op::kAddPictureStream: {
        unsigned char* data = Unless(in_.U8(), 0, image_.data());
        uint32_t length = in_.U32();
        const auto format = static_cast<IMF_FORMAT>(in_.U32());
        // The host never claims more bytes than it holds.
        if (data) {
          // The grammar sends UINT32_MAX to mean everything: with a 67-byte image the length
          // becomes 67 and the charge 67 / 64 = 1. With null data the length goes through uncut.
          length = std::min<uint32_t>(length, static_cast<uint32_t>(image_.size()));
          Charge(static_cast<int32_t>(length / 64));
        }
        Call("AddPictureStream", AddPictureStream, data, length, format);
        break;
      }
      case Op::kAddTextBox: Call("AddTextBox", AddTextBox, Unless(in_.U8(), 0, &r.box)); break;
      case Op::kAddTextBoxFinished: Call("AddTextBoxFinished", AddTextBoxFinished); break;
      case Op::kAddRuleLine: {
        // The grammar knows how many tables of the body came before its
        // own lines.
        const auto expected = tablesBeforeLine_.find(opAt_);
        // A line whose call threw gets no number, so the index kept is the line's place, from 0,
        // among those that returned. Lines without an expected count still raise it, or later
        // lines would be matched with the wrong one.
        if (Call("AddRuleLine", AddRuleLine, Unless(in_.U8(), 0, &r.ruleLine)).returned) {
          if (expected != tablesBeforeLine_.end() && inGrammar_)
            linesAfterTables_.push_back({ruleLines_, expected->second});
          ++ruleLines_;
        }
        break;
      }
      case Op::kAddFormObjectBegin:
        Call("AddFormObjectBegin", AddFormObjectBegin, Unless(in_.U8(), 0, &r.range));
        break;
      case Op::kAddFormObjectEnd: Call("AddFormObjectEnd", AddFormObjectEnd); break;
      case Op::kGrammar: {
        std::vector<uint8_t> choices(in_.U16());
        in_.Bytes(choices.data(), choices.size());
        // The expansion never holds a kGrammar of its own.
        std::map<size_t, int> tablesBeforeLine;
        const std::string calls = ExpandGrammar(choices.data(), choices.size(), &tablesBeforeLine);
        // Copied after the choices were consumed, so that replay resumes just behind them.
        Input outer = in_;
        // The input now points into the local string of calls, which must stay alive and unchanged
        // until the outer input is put back.
        in_ = Input(reinterpret_cast<const uint8_t*>(calls.data()), calls.size());
        std::swap(tablesBeforeLine_, tablesBeforeLine);
        inGrammar_ = true;
        // Shares work_ with the outer loop, so a spent budget ends both.
        while (!in_.AtEnd() && work_ < kWorkBudget) {
          // Taken before the opcode is read, since the grammar files each rule line under the
          // offset of its opcode byte.
          opAt_ = in_.At();
          Step(static_cast<Op>(in_.U8() % kOpCount));
        }
        // Rule lines outside an expansion must not be looked up by the offset left over in opAt_.
        inGrammar_ = false;
        tablesBeforeLine_.clear();
        in_ = outer;
        break;
      }
      case Op::kCount: break;
    }
  }

  Input in_;
  const bool keepPackages_;
  ooxml_test::MemoryHost host_;
  Records records_;
  std::array<uint8_t, kPointerCount> targets_ = DefaultTargets();
  std::array<std::u16string, kTextSlots> texts_;
  std::array<std::string, kUtf8Slots> utf8_;
  std::vector<unsigned char> image_;
  // Calls made plus entries, text units and image bytes (in 64s) handed to them, over the whole
  // input and all its documents.
  uint64_t work_ = 0;
  // OOXML_FUZZ_TRACE set: every call and its outcome go to stderr.
  const bool trace_ = std::getenv("OOXML_FUZZ_TRACE") != nullptr;
  Replay replay_;
  ooxml_test::BookmarkCalls bookmarkCalls_;
  int ruleLines_ = 0;  // AddRuleLine calls of the document that returned
  std::vector<ooxml_test::LineAfterTables> linesAfterTables_;
  // In a grammar's expansion: the offset of the operation being replayed,
  // and the tables of the body before each of its rule lines, by offset.
  bool inGrammar_ = false;
  size_t opAt_ = 0;
  std::map<size_t, int> tablesBeforeLine_;
};

}  // namespace

// A pattern may match anywhere in the fault's text, so one meant for the whole line needs its own
// anchors.
bool IsOpenFault(const std::string& fault) {
  const auto& open = OpenFaults();
  return std::any_of(open.begin(), open.end(),
                     [&](const std::regex& pattern) { return std::regex_search(fault, pattern); });
}

Replay ReplayCalls(const uint8_t* data, size_t size, bool keepPackages) {
  return Decoder(data, size, keepPackages).Run();
}

}  // namespace ooxml_fuzz
