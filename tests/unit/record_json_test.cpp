// The JSON form of the host records and calls: every record survives JSON →
// record → JSON, the recorder follows only the pointers the library reads,
// and the call table lists every call the public header declares.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <set>
#include <sstream>

#include "interface/call_schema.h"
#include "interface/record_json.h"

namespace {

using namespace ooxml::schema;

// A JSON form with every field set to a value of its own (two entries for
// every array), so that two fields sharing bytes cannot both survive.
Json EveryField(const RecordSchema& schema, int& seed) {
  Json object = Json::object();
  for (const Field& field : schema.fields) {
    const std::string name(field.name);
    ++seed;
    switch (field.kind) {
      case FieldKind::kInteger:
        object[name] = field.scalar == Scalar::kI32 ? -seed : seed % (field.scalar == Scalar::kU8 ? 250 : 60000) + 1;
        break;
      case FieldKind::kChar16:
        object[name] = std::string(1, static_cast<char>('A' + seed % 26));
        break;
      case FieldKind::kChar16Array:
        object[name] = std::string(field.extent > 4 ? "\u00e9t\u00e9" : "(", 0, field.extent > 4 ? 5 : 1);
        break;
      case FieldKind::kByteArray:
        object[name] = std::vector<int>(field.extent, seed % 200 + 1);
        break;
      case FieldKind::kHostText:
        object[name] = "text " + std::to_string(seed) + " \U0001F600";
        break;
      case FieldKind::kUtf8Text:
        object[name] = "name " + std::to_string(seed);
        break;
      case FieldKind::kRecord:
      case FieldKind::kRecordPointer:
        object[name] = EveryField(*field.record, seed);
        break;
      case FieldKind::kRecordArray:
        object[name] = Json::array({EveryField(*field.record, seed), EveryField(*field.record, seed)});
        break;
      case FieldKind::kIntegerArray:
        object[name] = Json::array({seed, -seed});
        break;
      case FieldKind::kReserved:
        break;
    }
  }
  // Counts are the arrays' lengths, and the pointers the library reads only
  // under a condition are read.
  for (const Field& field : schema.fields)
    if (field.kind == FieldKind::kRecordArray || field.kind == FieldKind::kIntegerArray)
      object[std::string(field.count)] = 2;
  if (&schema == &kParagraphFormat) {
    object["mask"] = 0x80;
    object["numberingType"] = 1;
    object["extraMask"] = 0x1;
  }
  return object;
}

std::vector<const RecordSchema*> AllRecords() {
  return {&kObjectId, &kCharFormat, &kTabStop, &kParaBorder, &kBulletFormat, &kParagraphFormat,
          &kColumnFormat, &kSectionFormat, &kPageColorFormat, &kHyperlinkFormat, &kDocProps,
          &kTableFormat, &kTableCellFormat, &kTableRowFormat, &kPictureFormat, &kRect,
          &kIrregularPictureFormat, &kBox, &kRuleLine, &kRange};
}

TEST(RecordJson, EveryRecordSurvivesTheRoundTrip) {
  for (const RecordSchema* schema : AllRecords()) {
    SCOPED_TRACE(std::string(schema->name));
    int seed = 0;
    const Json form = EveryField(*schema, seed);
    RecordStorage storage;
    void* record = storage.Allocate(schema->size);
    ReadRecord(form, *schema, record, storage, "");
    // Keys in record order, as WriteRecord writes them.
    Json expected = Json::object();
    for (const Field& field : schema->fields)
      if (form.contains(field.name)) expected[std::string(field.name)] = form[std::string(field.name)];
    EXPECT_EQ(WriteRecord(*schema, record).dump(), expected.dump());
  }
}

TEST(RecordJson, FieldsLandInTheirMembers) {
  RecordStorage storage;
  _PARAGRAPHFORMAT format{};
  ReadRecord(Json::parse(R"json({"leftIndent": -720, "numberSuffix": ")", "tabStops": [{"position": 1440}],
                                 "footnoteId": {"id3": 7}})json"),
             kParagraphFormat, &format, storage, "");
  EXPECT_EQ(format.leftIndent, -720);
  EXPECT_EQ(std::u16string(format.numberSuffix), u")");
  ASSERT_EQ(format.tabCount, 1);
  EXPECT_EQ(format.tabStops[0].position, 1440);
  EXPECT_EQ(format.footnoteId.id3, 7u);
  EXPECT_EQ(format.bullet, nullptr);
  // The library always reads a run's font name and a picture's paragraph.
  _CHARFORMAT run{};
  ReadRecord(Json::object(), kCharFormat, &run, storage, "");
  ASSERT_NE(run.fontName, nullptr);
  EXPECT_EQ(run.fontName[0], u'\0');
  _PICTUREFORMAT picture{};
  ReadRecord(Json::object(), kPictureFormat, &picture, storage, "");
  EXPECT_NE(picture.paragraphFormat, nullptr);
}

// A host may leave stale pointers where the library does not look; the
// recorder must not follow them either.
TEST(RecordJson, RecorderFollowsOnlyPointersTheLibraryReads) {
  auto* stale = reinterpret_cast<_BULLETFORMAT*>(uintptr_t{0x10});
  _PARAGRAPHFORMAT format{};
  format.bullet = stale;                                // numbering does not apply
  format.borders = reinterpret_cast<_PARABORDER*>(uintptr_t{0x10});  // extraMask 0x1 clear
  format.tabStops = reinterpret_cast<_TABSTOP*>(uintptr_t{0x10});    // tabCount 0
  EXPECT_EQ(WriteRecord(kParagraphFormat, &format).dump(), "{}");

  _SECTIONFORMAT section{};
  section.columnCount = 1;  // columns are read from two on
  section.columns = reinterpret_cast<_COLUMNFORMAT*>(uintptr_t{0x10});
  EXPECT_EQ(WriteRecord(kSectionFormat, &section).dump(), R"({"columnCount":1})");

  // A null array the library would read is written as null, which replays
  // as the same null pointer.
  _TABLEROWFORMAT row{};
  row.cellCount = 2;
  const Json written = WriteRecord(kTableRowFormat, &row);
  EXPECT_EQ(written.dump(), R"({"cellCount":2,"cells":null})");
  RecordStorage storage;
  _TABLEROWFORMAT replayed{};
  ReadRecord(written, kTableRowFormat, &replayed, storage, "");
  EXPECT_EQ(replayed.cellCount, 2);
  EXPECT_EQ(replayed.cells, nullptr);
}

TEST(RecordJson, HostTextKeepsEveryUnitUtf8CanCarry) {
  const std::u16string text = u"a\u0001\t\U0001F600\xD800z\xDC00";
  EXPECT_EQ(Utf16ToUtf8(text.data(), text.size()), "a\x01\t\xF0\x9F\x98\x80z");
  EXPECT_EQ(Utf8ToUtf16("a\x01\xC3\xA9\xF0\x9F\x98\x80"), u"a\u0001\u00e9\U0001F600");
}

TEST(CallSchema, ListsEveryCallOfThePublicHeader) {
  const auto header = std::filesystem::path(__FILE__).parent_path() / "../../include/ooxmlwriter/ooxmlwriter.h";
  std::ifstream in(header);
  ASSERT_TRUE(in) << header;
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  // Each declaration is a line: OOXMLWRITER_API, its result type, its name, "(".
  std::set<std::string> declared;
  for (size_t at = source.find("\nOOXMLWRITER_API "); at != std::string::npos;
       at = source.find("\nOOXMLWRITER_API ", at + 1)) {
    size_t end = source.find('(', at);
    while (end > at && source[end - 1] == ' ') --end;
    size_t start = end;
    while (start > at && (std::isalnum(static_cast<unsigned char>(source[start - 1])) || source[start - 1] == '_'))
      --start;
    declared.insert(source.substr(start, end - start));
  }
  declared.erase("OOXMLSetHostServices");  // a host service, not a layout call
  declared.erase("OOXMLLastError");        // reads the library's state, adds nothing
  declared.erase("OOXMLVersion");          // the same
  std::set<std::string> listed;
  ForEachCall([&](const auto& entry) { listed.insert(std::string(entry.name)); });
  EXPECT_EQ(listed, declared);
}

}  // namespace
