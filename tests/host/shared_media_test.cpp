// Pictures stored once: a picture whose image equals one stored before (the
// same bytes, stored in the same format) shares that image's media part, in
// file and in memory mode. Each picture keeps its own relationship id in the
// part that shows it; only the targets and the set of media parts change.
// The body-and-header package also serves tests/consumers/test_shared_media.py.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "docx.h"
#include "memory_host.h"
#include "picture_calls.h"
#include "test_images.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

enum class Mode { kFile, kMemory };

std::string ModeName(Mode mode) { return mode == Mode::kFile ? "file" : "memory"; }

// Runs `calls` in a document written in `mode`; the package is kept under
// `name` either way, for the conformance check and the consumers.
Docx Write(Mode mode, const std::string& name, const std::function<void()>& calls) {
  if (mode == Mode::kFile) return WriteDocument(name, calls);
  MemoryHost host;
  host.streamFileAnswer = 1;
  EXPECT_TRUE(CreateOOXMLDocument(U16("host*" + name).c_str()));
  calls();
  EXPECT_TRUE(GenerateOOXMLDocument());
  const std::string& bytes = host.streams["*" + name];
  WriteFileBytes(KeptPath(name), bytes);
  return Docx::FromBytes(bytes);
}

void InlinePicture(int32_t width, int32_t height, const std::string& image,
                   IMF_FORMAT format = IMF_FORMAT_PNG) {
  InlinePictureOf(width, height, image, format);
}

void TextParagraph(const char16_t* text) {
  text_test::Paragraph([text] { text_test::Run(text, text_test::CharFormat(u"Arial")); });
}

std::vector<std::string> MediaParts(const Docx& docx) {
  std::vector<std::string> out;
  for (const std::string& name : docx.Names())
    if (name.rfind("word/media/", 0) == 0) out.push_back(name);
  return out;
}

// The attribute `attribute` of every `element` of a part, in document order.
std::vector<std::string> Values(const Docx& docx, const std::string& part, const std::string& element,
                                const std::string& attribute) {
  const XmlPart xml = docx.Xml(part);
  std::vector<std::string> out;
  for (int i = 1; i <= xml.Count("//" + element); ++i)
    out.push_back(xml.Value("(//" + element + ")[" + std::to_string(i) + "]/@" + attribute));
  return out;
}

class SharedMedia : public ::testing::TestWithParam<Mode> {};

// The consumer check lays this out: three 2 x 1 inch pictures in the body,
// below a line of text and with a line between each two, and a 1 x 0.5 inch
// one in the header, all of one blue 200 x 100 pixel PNG.
TEST_P(SharedMedia, SamePictureInBodyAndHeaderIsStoredOnce) {
  const std::string image = PngImage(200, 100, 0x3070C0);
  const Docx docx = Write(GetParam(), "shared_media_" + ModeName(GetParam()) + ".docx", [&] {
    text_test::Section();
    TextParagraph(u"Above the first picture");
    InlinePicture(2880, 1440, image);  // prId1
    AddHeader(LE_WHEREVISIBLE_DEFAULT);
    InlinePicture(1440, 720, image);  // prId2
    ExitHeader();
    TextParagraph(u"Between the first and the second picture");
    InlinePicture(2880, 1440, image);  // prId3
    TextParagraph(u"Between the second and the third picture");
    InlinePicture(2880, 1440, image);  // prId4
  });
  ASSERT_EQ(MediaParts(docx), std::vector<std::string>{"word/media/image1.png"});
  EXPECT_EQ(docx.Raw("word/media/image1.png"), image);
  EXPECT_EQ(docx.Xml("[Content_Types].xml").Count("//ct:Override[starts-with(@PartName,'/word/media/')]"), 1);
  EXPECT_EQ(docx.Xml("[Content_Types].xml").Value("//ct:Override[@PartName='/word/media/image1.png']/@ContentType"),
            "image/png");

  // Every picture keeps its number and its id, in the part that shows it.
  EXPECT_EQ(Values(docx, "word/document.xml", "a:blip", "r:embed"),
            (std::vector<std::string>{"prId1", "prId3", "prId4"}));
  EXPECT_EQ(Values(docx, "word/document.xml", "wp:docPr", "id"), (std::vector<std::string>{"1", "3", "4"}));
  EXPECT_EQ(Values(docx, "word/headerhId0.xml", "a:blip", "r:embed"), std::vector<std::string>{"prId2"});
  EXPECT_EQ(Values(docx, "word/headerhId0.xml", "wp:docPr", "id"), std::vector<std::string>{"2"});
  // Four relationships of the pictures' own, all to the one part; the main
  // document relates every image of the package, the header's too.
  EXPECT_EQ(ImageRelationships(docx, "word/_rels/document.xml.rels"),
            (std::vector<std::string>{"prId1 media/image1.png", "prId2 media/image1.png",
                                      "prId3 media/image1.png", "prId4 media/image1.png"}));
  EXPECT_EQ(ImageRelationships(docx, "word/_rels/headerhId0.xml.rels"),
            std::vector<std::string>{"prId2 media/image1.png"});
}

// Noise that deflate cannot shrink, longer than the chunks a stored part is
// read back in.
std::string Noise(size_t size, uint64_t state) {
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    byte = static_cast<char>(state >> 56);
  }
  return bytes;
}

std::string LastByteChanged(std::string bytes) {
  bytes.back() = static_cast<char>(bytes.back() ^ 1);
  return bytes;
}

TEST_P(SharedMedia, OnlyEqualBytesInTheSameFormatShareAPart) {
  struct Picture {
    std::string bytes;
    IMF_FORMAT format;
  };
  struct Case {
    const char* what;
    std::vector<Picture> pictures;
    std::vector<std::string> targets;  // of prId1, prId2, ...
  };
  const std::string png = PngImage(8, 4);
  const std::string jpeg = JpegImage(16, 8);
  const std::string red = BmpImage(4, 2, 0xC03030), green = BmpImage(4, 2, 0x30C030);
  ASSERT_EQ(red.size(), green.size());
  const std::string noise = Noise(100000, 0x9E3779B97F4A7C15ull);
  const IMF_FORMAT otherCode = static_cast<IMF_FORMAT>(99);  // stored as JPEG too
  const std::vector<Case> cases = {
      {"two different pictures of the same size",
       {{red, IMF_FORMAT_BMP}, {green, IMF_FORMAT_BMP}},
       {"media/image1.bmp", "media/image2.bmp"}},
      {"the same bytes declared as two formats",
       {{png, IMF_FORMAT_PNG}, {png, IMF_FORMAT_BMP}},
       {"media/image1.png", "media/image2.bmp"}},
      {"two codes that both store a JPEG",
       {{jpeg, IMF_FORMAT_JPEG}, {jpeg, otherCode}},
       {"media/image1.jpg", "media/image1.jpg"}},
      {"an image again after another one",
       {{png, IMF_FORMAT_PNG}, {jpeg, IMF_FORMAT_JPEG}, {png, IMF_FORMAT_PNG}},
       {"media/image1.png", "media/image2.jpg", "media/image1.png"}},
      {"large images, equal and differing in their last byte",
       {{noise, IMF_FORMAT_JPEG}, {noise, IMF_FORMAT_JPEG}, {LastByteChanged(noise), IMF_FORMAT_JPEG}},
       {"media/image1.jpg", "media/image1.jpg", "media/image3.jpg"}},
      {"empty images", {{"", IMF_FORMAT_PNG}, {"", IMF_FORMAT_PNG}}, {"media/image1.png", "media/image1.png"}},
  };
  int number = 0;
  for (const Case& c : cases) {
    const Docx docx = Write(GetParam(), "shared_media_case" + std::to_string(++number) + "_" +
                                            ModeName(GetParam()) + ".docx", [&] {
      text_test::Section();
      for (const Picture& picture : c.pictures) InlinePicture(1440, 720, picture.bytes, picture.format);
    });
    std::vector<std::string> expected;
    std::set<std::string> parts;
    for (size_t i = 0; i < c.targets.size(); ++i) {
      expected.push_back("prId" + std::to_string(i + 1) + " " + c.targets[i]);
      // A part holds the bytes of the first picture that named it.
      if (parts.insert("word/" + c.targets[i]).second) {
        const std::string name = "word/" + c.targets[i];
        EXPECT_TRUE(docx.Has(name) && docx.Raw(name) == c.pictures[i].bytes) << c.what << ": " << name;
      }
    }
    EXPECT_EQ(ImageRelationships(docx, "word/_rels/document.xml.rels"), expected) << c.what;
    const std::vector<std::string> media = MediaParts(docx);
    EXPECT_EQ(std::set<std::string>(media.begin(), media.end()), parts) << c.what;
    EXPECT_EQ(docx.Xml("[Content_Types].xml").Count("//ct:Override[starts-with(@PartName,'/word/media/')]"),
              static_cast<int>(parts.size()))
        << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SharedMedia, ::testing::Values(Mode::kFile, Mode::kMemory),
                         [](const auto& info) { return ModeName(info.param); });

// A picture whose bytes never come, or whose bytes fail to arrive, stores
// nothing: the images before it are found as they were.
TEST(SharedMediaFailures, BytesThatNeverComeStoreNothing) {
  const std::string a = PngImage(8, 4), b = PngImage(4, 8);
  const Docx docx = WriteDocument("shared_media_abandoned.docx", [&] {
    text_test::Section();
    InlinePicture(1440, 720, a);  // prId1
    _PARAGRAPHFORMAT paragraph{};
    _PICTUREFORMAT abandoned{};
    abandoned.paragraphFormat = &paragraph;
    AddPicture(&abandoned);  // given up by the next call
    TextParagraph(u"after the picture without bytes");
    InlinePicture(1440, 720, b);  // prId2
    InlinePicture(1440, 720, a);  // prId3
  });
  EXPECT_EQ(ImageRelationships(docx, "word/_rels/document.xml.rels"),
            (std::vector<std::string>{"prId1 media/image1.png", "prId2 media/image2.png",
                                      "prId3 media/image1.png"}));
  EXPECT_EQ(MediaParts(docx), (std::vector<std::string>{"word/media/image1.png", "word/media/image2.png"}));

  // Bytes that fail to arrive (no data for a length above 0) end the
  // document; the next one stores the same image afresh.
  const std::string path = TempPath("shared_media_failed.docx");
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  text_test::Section();
  InlinePicture(1440, 720, a);
  _PARAGRAPHFORMAT paragraph{};
  _PICTUREFORMAT picture{};
  picture.paragraphFormat = &paragraph;
  AddPicture(&picture);
  EXPECT_TRUE(ThrowsZanErr([&] { AddPictureStream(nullptr, static_cast<uint32_t>(a.size()), IMF_FORMAT_PNG); }));
  const Docx next = WriteDocument("shared_media_after_failure.docx", [&] {
    text_test::Section();
    InlinePicture(1440, 720, a);
  });
  EXPECT_EQ(MediaParts(next), std::vector<std::string>{"word/media/image1.png"});
  EXPECT_TRUE(next.Raw("word/media/image1.png") == a);
}

// A memory block of 2 MiB holds a package with a 1.5 MB image shown twice
// only when the image is stored once; in a block of 1 MiB the first copy
// already fails mid-image, and the second, compared with a part that was
// never written in full, makes no package that reads as complete.
TEST(SharedMediaInMemory, SizeOfTheBlockCountsEachImageOnce) {
  const std::string image = Noise(1500000, 0x2545F4914F6CDD1Dull);
  struct Case {
    int32_t blockMegabytes;
    bool fits;
  } cases[] = {{2, true}, {1, false}};
  for (const Case& c : cases) {
    MemoryHost host;
    host.streamFileAnswer = 1;
    host.settings["Global.MaxOOXMLMemFileSizeGB"] = c.blockMegabytes;
    ASSERT_TRUE(CreateOOXMLDocument(u"host*twice.docx"));
    text_test::Section();
    InlinePicture(1440, 1440, image, IMF_FORMAT_JPEG);
    InlinePicture(1440, 1440, image, IMF_FORMAT_JPEG);
    EXPECT_EQ(GenerateOOXMLDocument(), c.fits) << c.blockMegabytes;
    ASSERT_EQ(host.streams.count("*twice.docx"), c.fits ? 1u : 0u) << c.blockMegabytes;
    if (c.fits) {
      const std::string& bytes = host.streams["*twice.docx"];
      WriteFileBytes(KeptPath("shared_media_large_memory.docx"), bytes);
      const Docx docx = Docx::FromBytes(bytes);
      EXPECT_EQ(MediaParts(docx), std::vector<std::string>{"word/media/image1.jpg"});
      EXPECT_TRUE(docx.Raw("word/media/image1.jpg") == image);
    }
  }
}

}  // namespace
