// Pictures through the host's calls: inline pictures in a paragraph of their
// own, anchored pictures with their positions, layering, transparent colour
// and wrap outline, the media parts their images become, and the stack rules
// that keep the calls balanced when a picture finds no place.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "docx.h"
#include "memory_host.h"
#include "paragraph_support.h"
#include "test_images.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

const std::string& Png() {
  static const std::string png = PngImage(4, 2);
  return png;
}

void Stream(const std::string& bytes, IMF_FORMAT format = IMF_FORMAT_PNG) {
  std::vector<unsigned char> copy(bytes.begin(), bytes.end());
  AddPictureStream(copy.data(), static_cast<uint32_t>(copy.size()), format);
}

void PlaceInline(int32_t width, int32_t height, int32_t direction = 0) {
  _PARAGRAPHFORMAT paragraph = paragraph_test::Format();
  _PICTUREFORMAT picture{};
  picture.width = width;
  picture.height = height;
  picture.paragraphFormat = &paragraph;
  picture.direction = direction;
  AddPicture(&picture);
}

void InlinePicture(int32_t width, int32_t height, const std::string& image = Png(),
                   IMF_FORMAT format = IMF_FORMAT_PNG) {
  PlaceInline(width, height);
  Stream(image, format);
}

// A floating picture whose outline is `bands` inside bounds (0, 0, 1000,
// 2000), at an outline scale of 1.0, positioned from the page.
struct Floating {
  explicit Floating(std::vector<_RECT> outline = {{0, 0, 1000, 1000}, {0, 1000, 1000, 2000}})
      : bands(std::move(outline)) {
    record.horizontalFrom = 1;
    record.verticalFrom = 1;
    record.bounds = {0, 0, 1000, 2000};
    record.bandCount = static_cast<int32_t>(bands.size());
    record.bands = bands.data();
    record.polygonDivisorX = record.polygonDivisorY = 15;
    record.polygonFactorX = record.polygonFactorY = 1;
  }
  void Place() { AddIrregularPicture(&record); }
  void PlaceWithImage() {
    Place();
    Stream(Png());
  }
  std::vector<_RECT> bands;
  _IRREGULARPICTUREFORMAT record{};
};

void CompatibilityMode(int32_t mode) {
  _DOCPROPS properties{};
  properties.compatibilityMode = mode;
  AddDocInfo(&properties);
}

const char* const kPictureUri = "http://schemas.openxmlformats.org/drawingml/2006/picture";

// The "a:graphic" of picture `number`, `size` being "cx=...,cy=...".
std::string Graphic(int number, const std::string& size, const std::string& blip = "") {
  const std::string n = std::to_string(number);
  return "a:graphic/(a:graphicData{uri=" + std::string(kPictureUri) +
         "}/(pic:pic/(pic:nvPicPr/(pic:cNvPr{id=" + n +
         ",name=Picture},pic:cNvPicPr{preferRelativeResize=false}),pic:blipFill/(a:blip{r:embed=prId" +
         n + "}" + blip + ",a:stretch/(a:fillRect)),pic:spPr/(a:xfrm/(a:off{x=0,y=0},a:ext{" + size +
         "}),a:prstGeom{prst=rect}))))";
}

TEST(Pictures, InlinePictureIsAParagraphOfItsOwn) {
  const Docx docx = WriteDocument("pictures_inline.docx", [] {
    text_test::Section();
    text_test::Paragraph([] { text_test::Run(u"before", text_test::CharFormat()); });
    PlaceInline(1440, 720, 2);
    Stream(Png());
    text_test::Paragraph([] { text_test::Run(u"after", text_test::CharFormat()); });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  ASSERT_EQ(document.Count(text_test::kBodyParagraphs), 3);
  EXPECT_EQ(document.Value(text_test::BodyParagraph(3) + "/w:r/w:t"), "after");
  // Direction 2 makes the picture's paragraph right to left.
  EXPECT_EQ(document.Value(text_test::BodyParagraph(2) + "/w:pPr/w:bidi/@w:val"), "true");
  EXPECT_EQ(document.Flat(text_test::BodyParagraph(2) + "/w:r"),
            std::vector<std::string>{
                "w:r/(w:drawing/(wp:inline/(wp:extent{cx=914400,cy=457200},"
                "wp:docPr{name=Picture,id=1}," +
                Graphic(1, "cx=914400,cy=457200") + ")))"});
  EXPECT_EQ(docx.Raw("word/media/image1.png"), Png());
  EXPECT_EQ(docx.Xml("word/_rels/document.xml.rels")
                .FlatOne("//rel:Relationship[@Id='prId1']"),
            "Relationship{Id=prId1,Type=http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/image,Target=media/image1.png}");
}

TEST(Pictures, ExtentsAreTwipsTimes635) {
  struct Case {
    int32_t width, height;
    const char* size;
  } cases[] = {
      {1440, 720, "cx=914400,cy=457200"},
      {1, 0, "cx=635,cy=0"},
      {-5, 720, "cx=1,cy=457200"},  // no negative sizes in the format
      // Products past 32 bits stop at the largest value instead of wrapping.
      {INT32_MAX, 10, "cx=2147483647,cy=6350"},
      {INT32_MIN, -1, "cx=1,cy=1"},
  };
  const Docx docx = WriteDocument("pictures_extents.docx", [&] {
    text_test::Section();
    for (const Case& c : cases) InlinePicture(c.width, c.height);
  });
  const XmlPart document = docx.Xml("word/document.xml");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string picture = "(//wp:inline)[" + std::to_string(i + 1) + "]";
    EXPECT_EQ(document.FlatOne(picture + "/wp:extent"), std::string("wp:extent{") + cases[i].size + "}");
    EXPECT_EQ(document.FlatOne(picture + "//a:ext"), std::string("a:ext{") + cases[i].size + "}");
  }
}

TEST(Pictures, ImagesAreNumberedInOrderAndStoredAsGiven) {
  // Format codes other than BMP (10) and PNG (18) are JPEG, of the
  // registered type "image/jpeg".
  struct Format {
    IMF_FORMAT code;
    std::string extension, contentType;
  };
  const std::vector<Format> formats = {{IMF_FORMAT_PNG, "png", "image/png"},
                                       {IMF_FORMAT_JPEG, "jpg", "image/jpeg"},
                                       {IMF_FORMAT_BMP, "bmp", "image/bmp"},
                                       {static_cast<IMF_FORMAT>(99), "jpg", "image/jpeg"}};
  // A different image each time: equal images would share one part.
  const auto image = [](int n, const std::string& extension) {
    const uint32_t width = static_cast<uint32_t>(n) * 8;
    return extension == "png" ? PngImage(width, 2) : extension == "bmp" ? BmpImage(width, 2) : JpegImage(width, 8);
  };
  const Docx docx = WriteDocument("pictures_numbering.docx", [&] {
    text_test::Section();
    for (int n = 1; n <= 11; ++n)
      InlinePicture(100, 100, image(n, formats[(n - 1) % 4].extension), formats[(n - 1) % 4].code);
  });
  const XmlPart document = docx.Xml("word/document.xml");
  const XmlPart types = docx.Xml("[Content_Types].xml");
  const XmlPart relationships = docx.Xml("word/_rels/document.xml.rels");
  for (int n = 1; n <= 11; ++n) {
    const std::string& extension = formats[(n - 1) % 4].extension;
    const std::string name = "media/image" + std::to_string(n) + "." + extension;
    const std::string id = "prId" + std::to_string(n);
    const std::string picture = "(//pic:pic)[" + std::to_string(n) + "]";
    EXPECT_EQ(docx.Raw("word/" + name), image(n, extension)) << name;
    EXPECT_EQ(types.Value("//ct:Override[@PartName='/word/" + name + "']/@ContentType"),
              formats[(n - 1) % 4].contentType);
    EXPECT_EQ(relationships.Value("//rel:Relationship[@Id='" + id + "']/@Target"), name);
    EXPECT_EQ(document.Value("(//wp:docPr)[" + std::to_string(n) + "]/@id"), std::to_string(n));
    EXPECT_EQ(document.Value(picture + "//pic:cNvPr/@id"), std::to_string(n));
    EXPECT_EQ(document.Value(picture + "//a:blip/@r:embed"), id);
  }
  EXPECT_EQ(relationships.Count("//rel:Relationship[starts-with(@Id,'prId')]"), 11);
}

TEST(Pictures, PicturesWithoutAPlaceKeepTheStackBalanced) {
  const auto noMedia = [](const Docx& docx) {
    for (const std::string& name : docx.Names()) EXPECT_EQ(name.find("word/media/"), std::string::npos) << name;
  };
  // Pictures before the first section go into a default section; an image
  // that nothing waits for is dropped, and the calls that follow still find
  // their containers.
  const Docx beforeSection = WriteDocument("pictures_no_container.docx", [] {
    InlinePicture(100, 100);
    Floating().PlaceWithImage();
    Stream(PngImage(3, 3));  // nothing waits for it
    text_test::Section();
    text_test::Paragraph([] { text_test::Run(u"text", text_test::CharFormat()); });
  });
  // The two pictures show one image, stored once; the dropped bytes are not stored.
  EXPECT_TRUE(beforeSection.Has("word/media/image1.png"));
  EXPECT_FALSE(beforeSection.Has("word/media/image2.png"));
  EXPECT_FALSE(beforeSection.Has("word/media/image3.png"));
  EXPECT_EQ(beforeSection.Xml("word/_rels/document.xml.rels")
                .Count("//rel:Relationship[@Target='media/image1.png']"), 2);
  const XmlPart first = beforeSection.Xml("word/document.xml");
  EXPECT_EQ(first.Count("//w:drawing"), 2);
  // The default section ends before the host's first section begins.
  EXPECT_EQ(first.Count("//w:body/w:p[w:pPr/w:sectPr]"), 2);
  EXPECT_EQ(first.Count("(//w:body/w:p[w:pPr/w:sectPr])[1]/preceding-sibling::w:p//w:drawing"), 2);
  EXPECT_EQ(first.Count("(//w:body/w:p[w:pPr/w:sectPr])[1]/following-sibling::w:p[.//w:t='text']"), 1);

  // A paragraph takes anchored pictures only; an image with nothing waiting
  // for it leaves the paragraph open.
  const Docx inParagraph = WriteDocument("pictures_in_open_paragraph.docx", [] {
    text_test::Section();
    AddParagraph(nullptr);
    text_test::Run(u"one ", text_test::CharFormat());
    InlinePicture(100, 100);
    Stream(Png());
    text_test::Run(u"two", text_test::CharFormat());
    ExitParagraph();
  });
  noMedia(inParagraph);
  const XmlPart document = inParagraph.Xml("word/document.xml");
  EXPECT_EQ(document.Count(text_test::kBodyParagraphs), 1);
  EXPECT_EQ(document.Value(text_test::BodyParagraph(1)), "one two");
}

TEST(Pictures, DrawingWhoseImageNeverArrivesIsNotWritten) {
  // Its drawing and picture would need the image's number as their ids.
  const Docx docx = WriteDocument("pictures_no_image.docx", [] {
    text_test::Section();
    PlaceInline(1440, 720);
    text_test::Section();
    text_test::Paragraph([] { Floating().Place(); });
    text_test::Section();
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:drawing"), 0);
  // The next call gives such a picture up: the inline picture's paragraph
  // goes with it; the host's paragraph of the floating one stays, empty.
  // Left: the first section's empty paragraph (a section break needs one),
  // the host's paragraph, and the empty third section's.
  EXPECT_EQ(document.Count("//w:body/w:p[w:r]"), 0);
  EXPECT_EQ(document.Count("//w:body/w:p[not(*)]"), 3);
  EXPECT_FALSE(docx.Has("word/media/image1.png"));
}

TEST(Pictures, AnchoredPicture) {
  const Docx docx = WriteDocument("pictures_anchored.docx", [] {
    text_test::Section();
    Floating picture;
    picture.record.distanceTop = 20;
    picture.record.distanceBottom = 40;
    picture.record.distanceRight = 60;
    picture.record.distanceLeft = -80;  // wrap distances are unsigned
    picture.record.horizontalOffset = 1440;
    picture.record.verticalOffset = -720;
    picture.record.transparentColor = 0x000000FF;  // red in host order
    picture.record.behindText = 1;
    text_test::Paragraph([&] {
      text_test::Run(u"text ", text_test::CharFormat());
      picture.PlaceWithImage();
    });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  // The anchor's run follows the text in the paragraph that was on top.
  EXPECT_EQ(document.Count(text_test::BodyParagraph(1) + "/w:r"), 2);
  EXPECT_EQ(
      document.FlatOne(text_test::BodyParagraph(1) + "/w:r[2]/w:drawing"),
      "w:drawing/(wp:anchor{distT=12700,distB=25400,distL=0,distR=38100,simplePos=false,"
      "relativeHeight=251658240,behindDoc=true,locked=false,layoutInCell=true,allowOverlap=true}/("
      "wp:simplePos{x=0,y=0},"
      "wp:positionH{relativeFrom=page}/(wp:posOffset=\"914400\"),"
      "wp:positionV{relativeFrom=page}/(wp:posOffset=\"-457200\"),"
      "wp:extent{cx=635000,cy=1270000},"
      "wp:wrapThrough{wrapText=bothSides}/(wp:wrapPolygon/(wp:start{x=0,y=0},wp:lineTo{x=0,y=2000},"
      "wp:lineTo{x=1000,y=2000},wp:lineTo{x=1000,y=0},wp:lineTo{x=0,y=0})),"
      "wp:docPr{name=IrregularPicture,id=1}," +
          Graphic(1, "cx=635000,cy=1270000",
                  "/(a:clrChange/(a:clrFrom/(a:srgbClr{val=FF0000}),"
                  "a:clrTo/(a:srgbClr{val=FF0000}/(a:alpha{val=0}))))") +
          "))");
}

// The anchored picture's own paragraph holds only a floating object, so the
// section's paragraph rule moves its run to the front of the next paragraph.
TEST(Pictures, AnchoredPictureInASectionIsAnchoredInTheNextParagraph) {
  const Docx docx = WriteDocument("pictures_anchored_section.docx", [] {
    text_test::Section();
    Floating().PlaceWithImage();
    text_test::Paragraph([] { text_test::Run(u"text", text_test::CharFormat()); });
  });
  const XmlPart document = docx.Xml("word/document.xml");
  EXPECT_EQ(document.Count("//w:body/w:p[w:r]"), 1);
  EXPECT_EQ(document.Count("//w:body/w:p[1]/w:r"), 2);
  EXPECT_EQ(document.Count("//w:body/w:p[1]/w:r[1]/w:drawing/wp:anchor"), 1);
  EXPECT_EQ(document.Value("//w:body/w:p[1]/w:r[2]/w:t"), "text");
}

TEST(Pictures, WrapPolygonFollowsTheBands) {
  struct Case {
    const char* what;
    std::vector<_RECT> bands;
    std::function<void(_IRREGULARPICTUREFORMAT&)> change;
    const char* wrap;
  };
  const auto none = [](_IRREGULARPICTUREFORMAT&) {};
  const char* const kSquare = "wp:wrapSquare{wrapText=bothSides}";
  const std::vector<Case> cases = {
      {"one band", {{0, 0, 10, 20}}, none,
       "wp:wrapThrough{wrapText=bothSides}/(wp:wrapPolygon/(wp:start{x=0,y=0},wp:lineTo{x=0,y=20},"
       "wp:lineTo{x=10,y=20},wp:lineTo{x=10,y=0},wp:lineTo{x=0,y=0}))"},
      // Left edge steps in after the first band, right edge after the second;
      // points are taken from the bounds' left-top corner (100, 50).
      {"steps",
       {{100, 50, 300, 150}, {150, 150, 300, 250}, {150, 250, 250, 350}},
       [](_IRREGULARPICTUREFORMAT& p) { p.bounds = {100, 50, 300, 350}; },
       "wp:wrapThrough{wrapText=bothSides}/(wp:wrapPolygon/(wp:start{x=0,y=0},"
       "wp:lineTo{x=0,y=100},wp:lineTo{x=50,y=100},wp:lineTo{x=50,y=300},wp:lineTo{x=150,y=300},"
       "wp:lineTo{x=150,y=200},wp:lineTo{x=200,y=200},wp:lineTo{x=200,y=0},wp:lineTo{x=0,y=0}))"},
      // Scales 1.5 and -1.5: 3 * 1.5 = 4.5 and 5 * -1.5 = -7.5 cut toward zero.
      {"scaled", {{0, 0, 3, 5}},
       [](_IRREGULARPICTUREFORMAT& p) {
         p.polygonFactorX = 1;
         p.polygonDivisorX = 10;
         p.polygonFactorY = -1;
         p.polygonDivisorY = 10;
       },
       "wp:wrapThrough{wrapText=bothSides}/(wp:wrapPolygon/(wp:start{x=0,y=0},wp:lineTo{x=0,y=-7},"
       "wp:lineTo{x=4,y=-7},wp:lineTo{x=4,y=0},wp:lineTo{x=0,y=0}))"},
      // Points far outside 32 bits stop at its limits.
      {"huge", {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}},
       [](_IRREGULARPICTUREFORMAT& p) {
         p.bounds = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
         p.polygonFactorX = p.polygonFactorY = INT32_MAX;
         p.polygonDivisorX = 1;
         p.polygonDivisorY = -1;
       },
       "wp:wrapThrough{wrapText=bothSides}/(wp:wrapPolygon/(wp:start{x=0,y=0},"
       "wp:lineTo{x=0,y=-2147483647},wp:lineTo{x=2147483647,y=-2147483647},"
       "wp:lineTo{x=2147483647,y=0},wp:lineTo{x=0,y=0}))"},
      // Without bands or with a zero divisor there is no outline to go
      // through: the text wraps around the picture's rectangle.
      {"no bands", {{0, 0, 10, 20}}, [](_IRREGULARPICTUREFORMAT& p) { p.bandCount = 0; }, kSquare},
      {"negative count", {{0, 0, 10, 20}}, [](_IRREGULARPICTUREFORMAT& p) { p.bandCount = -3; }, kSquare},
      {"null bands", {{0, 0, 10, 20}}, [](_IRREGULARPICTUREFORMAT& p) { p.bands = nullptr; }, kSquare},
      {"zero x divisor", {{0, 0, 10, 20}}, [](_IRREGULARPICTUREFORMAT& p) { p.polygonDivisorX = 0; }, kSquare},
      {"zero y divisor", {{0, 0, 10, 20}}, [](_IRREGULARPICTUREFORMAT& p) { p.polygonDivisorY = 0; }, kSquare},
  };
  const Docx docx = WriteDocument("pictures_wrap_polygons.docx", [&] {
    text_test::Section();
    for (const Case& c : cases) {
      Floating picture(c.bands);
      c.change(picture.record);
      picture.PlaceWithImage();
    }
  });
  const XmlPart document = docx.Xml("word/document.xml");
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(document.FlatOne("(//wp:anchor)[" + std::to_string(i + 1) +
                               "]/*[self::wp:wrapThrough or self::wp:wrapSquare]"),
              cases[i].wrap)
        << cases[i].what;
}

TEST(Pictures, PositionsAndLayering) {
  struct Case {
    int32_t horizontalFrom, verticalFrom;
    uint8_t behindText;
    const char *horizontal, *vertical, *behindDoc;
  } cases[] = {
      {0, 0, 1, "margin}/(wp:posOffset=\"635\")", "margin}/(wp:posOffset=\"-635\")", "true"},
      {1, 1, 0, "page}/(wp:posOffset=\"635\")", "page}/(wp:posOffset=\"-635\")", "false"},
      // The format has no horizontal "paragraph" and no vertical "column":
      // both are taken from the margin.
      {2, 2, 2, "margin}/(wp:posOffset=\"635\")", "paragraph}/(wp:posOffset=\"-635\")", "false"},
      {3, 3, 1, "column}/(wp:posOffset=\"635\")", "margin}/(wp:posOffset=\"-635\")", "true"},
      // No position (or one the host does not define): the anchor's own
      // column and paragraph, as the format requires a position.
      {-1, -1, 0, "column}/(wp:posOffset=\"0\")", "paragraph}/(wp:posOffset=\"0\")", "false"},
      {4, 9, 255, "column}/(wp:posOffset=\"0\")", "paragraph}/(wp:posOffset=\"0\")", "false"},
  };
  const Docx docx = WriteDocument("pictures_positions.docx", [&] {
    text_test::Section();
    for (const Case& c : cases) {
      Floating picture;
      picture.record.horizontalFrom = c.horizontalFrom;
      picture.record.verticalFrom = c.verticalFrom;
      picture.record.horizontalOffset = 1;
      picture.record.verticalOffset = -1;
      picture.record.behindText = c.behindText;
      picture.PlaceWithImage();
    }
  });
  const XmlPart document = docx.Xml("word/document.xml");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string anchor = "(//wp:anchor)[" + std::to_string(i + 1) + "]";
    EXPECT_EQ(document.FlatOne(anchor + "/wp:positionH"),
              std::string("wp:positionH{relativeFrom=") + cases[i].horizontal) << i;
    EXPECT_EQ(document.FlatOne(anchor + "/wp:positionV"),
              std::string("wp:positionV{relativeFrom=") + cases[i].vertical) << i;
    EXPECT_EQ(document.Value(anchor + "/@behindDoc"), cases[i].behindDoc) << i;
  }
}

TEST(Pictures, TransparentColourFromCompatibilityMode15) {
  const std::string change =
      "a:blip{r:embed=prId1}/(a:clrChange/(a:clrFrom/(a:srgbClr{val=3456FF}),"
      "a:clrTo/(a:srgbClr{val=3456FF}/(a:alpha{val=0}))))";
  struct Case {
    int32_t mode;  // 0: no AddDocInfo
    std::string blip;
  } cases[] = {{14, "a:blip{r:embed=prId1}"}, {15, change}, {16, change}, {0, change}};
  for (const Case& c : cases) {
    const Docx docx = WriteDocument("pictures_colour_change_" + std::to_string(c.mode) + ".docx", [&] {
      if (c.mode) CompatibilityMode(c.mode);
      text_test::Section();
      Floating picture;
      picture.record.transparentColor = 0xFFFF5634;  // bits 24 to 31 are not a colour
      picture.PlaceWithImage();
    });
    EXPECT_EQ(docx.Xml("word/document.xml").FlatOne("//a:blip"), c.blip) << c.mode;
  }
}

TEST(Pictures, BadInputDestroysTheDocument) {
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
      {"no picture", [] { AddPicture(nullptr); }},
      {"no paragraph format",
       [] {
         _PICTUREFORMAT picture{};
         picture.width = picture.height = 100;
         AddPicture(&picture);
       }},
      {"no irregular picture", [] { AddIrregularPicture(nullptr); }},
      {"no image bytes",
       [] {
         PlaceInline(100, 100);
         AddPictureStream(nullptr, 10, IMF_FORMAT_PNG);
       }},
  };
  for (const Case& c : cases) {
    const std::string path = TempPath(std::string("pictures_bad_") + c.what + ".docx");
    ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
    text_test::Section();
    InlinePicture(100, 100);
    EXPECT_TRUE(ThrowsZanErr(c.call)) << c.what;
    EXPECT_TRUE(ThrowsZanErr([] { GenerateOOXMLDocument(); })) << c.what << ": still open";
    // The package, with the image stored before the failure, goes with its
    // temporary file: nothing is left at the destination.
    EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
  }
}

TEST(Pictures, EmptyImageIsStoredEmpty) {
  const std::string path = TempPath("pictures_empty_image.docx");
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  text_test::Section();
  PlaceInline(100, 100);
  AddPictureStream(nullptr, 0, IMF_FORMAT_PNG);
  ASSERT_TRUE(GenerateOOXMLDocument());
  const Docx docx = Docx::Read(path);
  EXPECT_EQ(docx.Raw("word/media/image1.png"), "");
  EXPECT_EQ(docx.Xml("word/document.xml").Value("//a:blip/@r:embed"), "prId1");
}

// 50 MB of image that deflate cannot shrink: the signature of a PNG, then
// pseudo-random bytes.
std::string LargeImage() {
  std::string bytes = Png();
  bytes.resize(50u << 20);
  uint64_t state = 0x9E3779B97F4A7C15ull;
  for (size_t i = Png().size(); i < bytes.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    bytes[i] = static_cast<char>(state >> 56);
  }
  return bytes;
}

TEST(Pictures, LargeImageInFileAndMemoryMode) {
  const std::string image = LargeImage();
  const auto calls = [&] {
    text_test::Section();
    InlinePicture(1440, 1440, image);
  };
  const std::string path = TempPath("pictures_large.docx");
  ASSERT_TRUE(CreateOOXMLDocument(U16(path).c_str()));
  calls();
  ASSERT_TRUE(GenerateOOXMLDocument());
  EXPECT_TRUE(Docx::Read(path).Raw("word/media/image1.png") == image);

  struct Case {
    int32_t blockMegabytes;
    bool fits;
  } cases[] = {{64, true}, {40, false}};
  for (const Case& c : cases) {
    MemoryHost host;
    host.streamFileAnswer = 1;
    host.settings["Global.MaxOOXMLMemFileSizeGB"] = c.blockMegabytes;
    ASSERT_TRUE(CreateOOXMLDocument(u"memory*large.docx"));
    calls();
    // A block too small for the package is reported, never delivered.
    EXPECT_EQ(GenerateOOXMLDocument(), c.fits) << c.blockMegabytes;
    ASSERT_EQ(host.streams.count("*large.docx"), c.fits ? 1u : 0u) << c.blockMegabytes;
    if (c.fits) {
      EXPECT_TRUE(Docx::FromBytes(host.streams["*large.docx"]).Raw("word/media/image1.png") == image);
    }
  }
}

}  // namespace
