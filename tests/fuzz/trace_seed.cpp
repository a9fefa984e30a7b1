// fuzz_trace_seed TRACE OUT: spells a recorded host run (a layout script
// that OOXMLWRITER_TRACE wrote, docs/script-format.md) in the call format
// (call_format.h), so that the fuzzer starts from what real hosts send. Each
// record goes in whole before its call, with the texts and arrays it points
// to; picture files are read beside the trace (at most 65,535 bytes each).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "call_script.h"
#include "interface/record_json.h"

namespace {

using namespace ooxml_fuzz;
namespace schema = ooxml::schema;
using schema::Json;

// Text slots: 0 the font name, 1 the link target (the decoder's defaults),
// 2 the run text, 3 the bullet's font, 6 names; 7 the path. The document
// properties take every slot.
constexpr int kFontSlot = 0, kUrlSlot = 1, kTextSlot = 2, kBulletFontSlot = 3, kNameSlot = 6,
              kPathSlot = 7;

// Converts one trace line at a time into operations appended to s_. A call with a record first
// writes the texts and array entries the record points to, with a Point for each such field, then
// the record, and last the call with a byte that says whether its record is null. Slots are reused
// from call to call, so each call writes its own texts again before it needs them.
class Seed {
 public:
  explicit Seed(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void Line(const Json& line) {
    const std::string call = line.at("call").get<std::string>();
    // A missing key gives a null Json, so the helpers below treat an absent argument and an
    // explicit null alike.
    auto arg = [&](const char* name) { return line.contains(name) ? line.at(name) : Json(); };
    if (call == "CreateOOXMLDocument") {
      // The path argument is slot plus 2, here 9, while the other text arguments in this class are
      // slot plus 1.
      s_.Text(kPathSlot, u"trace").Do(Op::kCreateOOXMLDocument).U8(2 + kPathSlot);
      return;
    }
    if (call == "GenerateOOXMLDocument") return Plain(Op::kGenerateOOXMLDocument);
    if (call == "AddSection") return Section(arg("format"));
    if (call == "SetEndSection") return Plain(Op::kSetEndSection);
    if (call == "SetPageColor") return Simple<_PAGECOLORFORMAT>(Op::kSetPageColor, Record::kPageColorFormat, arg("format"));
    if (call == "AddHeader" || call == "AddFooter") {
      // A missing value is read as the number 0, since ReadEnum is then given Json(0) in place of
      // null.
      const uint32_t where = schema::ReadEnum(arg("where").is_null() ? Json(0) : arg("where"),
                                              schema::kEnumNames<_LE_WHEREVISIBLE>, "where");
      s_.Do(call == "AddHeader" ? Op::kAddHeader : Op::kAddFooter).U32(where);
      return;
    }
    if (call == "ExitHeader") return Plain(Op::kExitHeader);
    if (call == "ExitFooter") return Plain(Op::kExitFooter);
    if (call == "SetHeaderEvenOdd") {
      s_.Do(Op::kSetHeaderEvenOdd).U8(arg("evenOdd") == true);
      return;
    }
    if (call == "AddParagraph") {
      // Paragraph appends operations to s_ itself, so it has to run before the call is begun.
      // Inside the chain below, its bytes would land between the operation and its argument.
      const uint8_t null = Paragraph(arg("format"));
      s_.Do(Op::kAddParagraph).U8(null);
      return;
    }
    if (call == "ExitParagraph") return Plain(Op::kExitParagraph);
    if (call == "SetNewLine") return Plain(Op::kSetNewLine);
    if (call == "AddTextRun") return TextRun(line);
    if (call == "AddFieldCode") {
      const uint32_t kind = schema::ReadEnum(arg("kind").is_null() ? Json(0) : arg("kind"),
                                             schema::kEnumNames<_LE_FIELDCODE>, "kind");
      const uint8_t null = Char(arg("charFormat"));
      s_.Do(Op::kAddFieldCode).U32(kind).U8(null);
      return;
    }
    if (call == "AddHyperLink") return Hyperlink(arg("format"));
    if (call == "AddBookmark") {
      const uint8_t name = Name(arg("name"));
      s_.Do(Op::kAddBookmark).U8(name);
      return;
    }
    if (call == "AddParaStyle") {
      // Bit 0 is the null format that Paragraph reports, bit 1 keepsRunFonts and bit 2
      // alwaysLinked: a null format that is always linked gives 1 | 4 = 5.
      const uint8_t flags = Paragraph(arg("format")) | (arg("keepsRunFonts") == true ? 2 : 0) |
                            (arg("alwaysLinked") == true ? 4 : 0);
      // Name also writes to s_, so it too must finish before the operation byte goes in.
      const uint8_t name = Name(arg("name"));
      s_.Do(Op::kAddParaStyle).U8(flags).I32(Int(arg("number"))).U8(name);
      return;
    }
    if (call == "AddCharStyle") {
      // Bit 0 is the null format, bit 1 the unused flag: a given format marked unused yields 2.
      const uint8_t flags = Char(arg("format")) | (arg("unused") == true ? 2 : 0);
      const uint8_t name = Name(arg("name"));
      s_.Do(Op::kAddCharStyle).U8(flags).I32(Int(arg("number"))).U8(name);
      return;
    }
    if (call == "AddDocInfo") return DocInfo(arg("properties"));
    if (call == "AddTable") return Table(arg("table"));
    if (call == "AddTableRow") return Row(arg("row"));
    if (call == "ExitCell") return Plain(Op::kExitCell);
    if (call == "ExitTable") {
      s_.Do(Op::kExitTable).I32(Int(arg("spaceAfter")));
      return;
    }
    if (call == "AddPicture") return Picture(arg("picture"));
    if (call == "AddIrregularPicture") return IrregularPicture(arg("picture"));
    if (call == "AddPictureStream") return PictureStream(line);
    if (call == "AddTextBox") return Simple<_BOX>(Op::kAddTextBox, Record::kBox, arg("box"));
    if (call == "AddTextBoxFinished") return Plain(Op::kAddTextBoxFinished);
    if (call == "AddRuleLine") return Simple<_RuleLine>(Op::kAddRuleLine, Record::kRuleLine, arg("line"));
    if (call == "AddFormObjectBegin") return Range(arg("range"));
    if (call == "AddFormObjectEnd") return Plain(Op::kAddFormObjectEnd);
    // Ends the whole conversion: main catches this and returns 1 before it opens the output. A
    // call added to the trace format therefore needs a branch here.
    throw std::runtime_error("unknown call " + call);
  }

  const std::string& Bytes() const { return s_.Bytes(); }

 private:
  void Plain(Op op) { s_.Do(op); }

  // Null counts as 0, which lets callers pass an optional argument straight from arg.
  static int32_t Int(const Json& value) {
    return value.is_null() ? 0 : static_cast<int32_t>(schema::ReadInteger(value, schema::Scalar::kI32, ""));
  }

  template <class T>
  T Read(const Json& object) {
    // Starts from zeros, so that a member the JSON leaves out is zero or null rather than
    // indeterminate. Callers follow the pointers of the returned record, which is why the storage
    // handed to ReadRecord is a member and not a local of this function.
    T record = ooxml_test::Zeroed<T>();
    schema::ReadRecord(object, *schema::kSchemaOf<T>, &record, storage_, "");
    return record;
  }

  // A text slot set to `text`, or its pointer made null.
  void PointText(Pointer field, int slot, const char16_t* text) {
    // The target is slot plus 1 because 0 stands for null: slot 2 is written as 3. The Point is
    // written even for a null text, so that a pointer set for an earlier call does not carry over.
    if (text) s_.Text(slot, text);
    s_.Point(field, text ? static_cast<uint8_t>(slot + 1) : 0);
  }
  template <class T>
  void PointEntries(Pointer field, Record kind, const T* entries, int32_t count) {
    // A null array, or a count of zero or less, writes no entries, and entries from kMaxEntries on
    // are left out. The pointer depends on the array alone, so an array with a count of 0 still
    // gets target 1.
    for (int32_t i = 0; entries && i < count && i < kMaxEntries; ++i)
      s_.SetEntry(kind, static_cast<uint16_t>(i), entries[i]);
    s_.Point(field, entries ? 1 : 0);
  }

  // Each sets its record; the result is the flags bit for a null record.
  uint8_t Char(const Json& object) {
    // Nothing is written for null; the caller passes the 1 on in its flags.
    if (object.is_null()) return 1;
    const auto format = Read<_CHARFORMAT>(object);
    PointText(Pointer::kCharFontName, kFontSlot, format.fontName);
    s_.Set(Record::kCharFormat, format);
    return 0;
  }
  uint8_t Paragraph(const Json& object) {
    if (object.is_null()) return 1;
    const auto format = Read<_PARAGRAPHFORMAT>(object);
    PointEntries(Pointer::kParaTabStops, Record::kTabStop, format.tabStops, format.tabCount);
    // Borders and bullet are separate records behind pointers, so each is written by itself, and
    // its Point is written in both cases to clear one left from an earlier paragraph.
    if (format.borders) s_.Set(Record::kParaBorder, *format.borders);
    s_.Point(Pointer::kParaBorders, format.borders ? 1 : 0);
    if (format.bullet) {
      // The bullet has a font slot of its own because a text run writes its character format first
      // and its paragraph format second. In a shared slot, the bullet's font name would replace
      // the run's before the call is made.
      PointText(Pointer::kBulletFontName, kBulletFontSlot, format.bullet->charFormat.fontName);
      s_.Set(Record::kBulletFormat, *format.bullet);
    }
    s_.Point(Pointer::kParaBullet, format.bullet ? 1 : 0);
    s_.Set(Record::kParagraphFormat, format);
    return 0;
  }
  uint8_t Name(const Json& name) {
    // The result is a text argument, not a flag: 0 means null here and 7 the name just written,
    // whereas Char and Paragraph return 1 for null.
    if (name.is_null()) return 0;
    s_.Text(kNameSlot, schema::ReadText(name, "name"));
    return kNameSlot + 1;
  }

  template <class T>
  void Simple(Op op, Record kind, const Json& object) {
    // The record is left out when null, and the bool then becomes the argument byte 1.
    if (!object.is_null()) s_.Set(kind, Read<T>(object));
    s_.Do(op).U8(object.is_null());
  }

  void Section(const Json& object) {
    if (!object.is_null()) {
      const auto format = Read<_SECTIONFORMAT>(object);
      PointEntries(Pointer::kSectionColumns, Record::kColumnFormat, format.columns, format.columnCount);
      s_.Set(Record::kSectionFormat, format);
    }
    s_.Do(Op::kAddSection).U8(object.is_null());
  }

  void TextRun(const Json& line) {
    const Json text = line.contains("text") ? line.at("text") : Json();
    // Null gives 0, but an empty text is still a text: it writes a count of 0 and the argument 3.
    const uint8_t textArgument = text.is_null() ? 0 : kTextSlot + 1;
    if (!text.is_null()) s_.Text(kTextSlot, schema::ReadText(text, "text"));
    // Bit 0 is a null character format, bit 1 a null paragraph format, bit 2 the hyperlink flag. A
    // run with a charFormat, no paraFormat and inHyperlink true gives 0 | 1 << 1 | 4 = 6.
    uint8_t flags = Char(line.contains("charFormat") ? line.at("charFormat") : Json());
    flags |= Paragraph(line.contains("paraFormat") ? line.at("paraFormat") : Json()) << 1;
    if (line.contains("inHyperlink") && line.at("inHyperlink") == true) flags |= 4;
    // Stays all zero for a run without a footnoteId, as the call below writes the id in every
    // case.
    _LS_OBJID footnote{};
    if (line.contains("footnoteId")) footnote = Read<_LS_OBJID>(line.at("footnoteId"));
    const int32_t style = line.contains("charStyleId") ? Int(line.at("charStyleId")) : 0;
    s_.Do(Op::kAddTextRun).U8(textArgument).U8(flags).I32(style);
    // The id takes eight bytes, two 16-bit parts and one of 32 bits, written number by number and
    // so low byte first.
    s_.U16(static_cast<uint16_t>(footnote.id1)).U16(static_cast<uint16_t>(footnote.id2)).U32(footnote.id3);
  }

  void Hyperlink(const Json& object) {
    if (!object.is_null()) {
      const auto link = Read<_HYPERLINKFORMAT>(object);
      PointText(Pointer::kHyperlinkUrl, kUrlSlot, link.url);
      s_.Set(Record::kHyperlinkFormat, link);
    }
    s_.Do(Op::kAddHyperLink).U8(object.is_null());
  }

  void DocInfo(const Json& object) {
    if (!object.is_null()) {
      const auto properties = Read<_DOCPROPS>(object);
      const std::pair<Pointer, const char16_t*> texts[] = {
          {Pointer::kDocTitle, properties.title},         {Pointer::kDocSubject, properties.subject},
          {Pointer::kDocCreator, properties.creator},     {Pointer::kDocKeywords, properties.keywords},
          {Pointer::kDocDescription, properties.description}, {Pointer::kDocCategory, properties.category},
          {Pointer::kDocStylePrefix, properties.stylePrefix}, {Pointer::kDocManager, properties.manager},
          {Pointer::kDocCompany, properties.company}};
      // Nine texts in eight slots: the last two share one.
      int slot = 0;
      // Only a text that is present uses up a slot: with just a title and a company, they get
      // slots 0 and 1. With all nine, the manager and the company both point to slot 7, which
      // holds the company's text, written last.
      for (const auto& [field, text] : texts) {
        PointText(field, slot, text);
        if (text && slot < kTextSlots - 1) ++slot;
      }
      s_.Set(Record::kDocProps, properties);
    }
    s_.Do(Op::kAddDocInfo).U8(object.is_null());
  }

  void Table(const Json& object) {
    if (!object.is_null()) {
      const auto table = Read<_TABLEFORMAT>(object);
      PointEntries(Pointer::kTableColumnWidths, Record::kColumnWidth, table.columnWidths, table.columnCount);
      s_.Set(Record::kTableFormat, table);
    }
    s_.Do(Op::kAddTable).U8(object.is_null());
  }

  void Row(const Json& object) {
    if (!object.is_null()) {
      const auto row = Read<_TABLEROWFORMAT>(object);
      PointEntries(Pointer::kRowCells, Record::kTableCellFormat, row.cells, row.cellCount);
      s_.Set(Record::kTableRowFormat, row);
    }
    s_.Do(Op::kAddTableRow).U8(object.is_null());
  }

  void Picture(const Json& object) {
    if (!object.is_null()) {
      const auto picture = Read<_PICTUREFORMAT>(object);
      // The pointer is set for every picture, so a missing paragraphFormat is passed on as an
      // empty object, not as null. Paragraph then writes a zeroed record instead of returning
      // early, and the picture does not pick up the paragraph of an earlier call.
      s_.Point(Pointer::kPictureParagraph, 1);
      // The paragraph record is the one the picture points to.
      Paragraph(object.contains("paragraphFormat") ? object.at("paragraphFormat") : Json::object());
      s_.Set(Record::kPictureFormat, picture);
    }
    s_.Do(Op::kAddPicture).U8(object.is_null());
  }

  void IrregularPicture(const Json& object) {
    if (!object.is_null()) {
      const auto picture = Read<_IRREGULARPICTUREFORMAT>(object);
      PointEntries(Pointer::kIrregularBands, Record::kBand, picture.bands, picture.bandCount);
      s_.Set(Record::kIrregularPictureFormat, picture);
    }
    s_.Do(Op::kAddIrregularPicture).U8(object.is_null());
  }

  void PictureStream(const Json& line) {
    std::string bytes;
    if (line.contains("file")) {
      // Binary mode keeps the picture's bytes unchanged on platforms that translate line ends. A
      // file that cannot be opened gives an empty image, not an error.
      std::ifstream file(folder_ / line.at("file").get<std::string>(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(file), {});
      // Image writes its length in 16 bits but appends every byte. Uncut, 70,000 bytes would be
      // announced as 4,464, and the rest would be taken for operations.
      bytes.resize(std::min<size_t>(bytes.size(), 0xFFFF));
      s_.Image(bytes);
    }
    const uint32_t format = line.contains("format")
                                ? schema::ReadEnum(line.at("format"), schema::kEnumNames<IMF_FORMAT>, "format")
                                : 0;
    // Comes from the trace, not from the file, so it stays as recorded even when the image was
    // cut. A negative length wraps: -1 becomes 0xFFFFFFFF.
    const uint32_t length = line.contains("length") ? static_cast<uint32_t>(Int(line.at("length"))) : 0;
    s_.Do(Op::kAddPictureStream).U8(line.contains("file") ? 0 : 1).U32(length).U32(format);
  }

  void Range(const Json& object) {
    if (!object.is_null()) {
      const auto range = Read<_RANGE>(object);
      // The name is narrow text, so it goes in through Utf8 with its own operation. Target 1 below
      // is slot 0 plus 1, as with the other texts.
      if (range.name) s_.Utf8(0, range.name);
      s_.Point(Pointer::kRangeName, range.name ? 1 : 0);
      s_.Set(Record::kRange, range);
    }
    s_.Do(Op::kAddFormObjectBegin).U8(object.is_null());
  }

  std::filesystem::path folder_;
  // Shared by every Read and kept as long as the Seed, so it must not be cleared while a record
  // read through it is still in use.
  schema::RecordStorage storage_;
  CallScript s_;
};

}  // namespace

// Returns 2 for a wrong argument count, 1 when a line cannot be converted and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_trace_seed TRACE OUT\n");
    return 2;
  }
  try {
    // For a trace named without a folder, the parent path is empty and picture files are looked up
    // in the current directory.
    Seed seed(std::filesystem::path(argv[1]).parent_path());
    std::ifstream trace(argv[1]);
    // Each remaining line must be one complete JSON object; empty lines and those starting with #
    // are skipped. Order matters, since the script repeats the calls as the lines come.
    for (std::string text; std::getline(trace, text);)
      if (!text.empty() && text[0] != '#') seed.Line(Json::parse(text));
    // Opened only after every line was converted, so a trace that fails leaves an existing output
    // file as it was. Binary mode matters because a byte of the script may equal a line feed.
    std::ofstream(argv[2], std::ios::binary).write(seed.Bytes().data(), static_cast<std::streamsize>(seed.Bytes().size()));
    std::printf("%s: %zu bytes\n", argv[2], seed.Bytes().size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fuzz_trace_seed: %s\n", error.what());
    return 1;
  }
  return 0;
}
