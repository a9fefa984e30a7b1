// Pictures in headers, footers and footnotes: each such part relates the
// images it shows under the ids the main document gives them, so that every
// "r:embed" resolves in the relationships of the part that holds it. The
// package also serves the LibreOffice check of tests/consumers/test_pictures.py.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "docx.h"
#include "picture_calls.h"
#include "test_images.h"
#include "text_support.h"

using namespace ooxml_test;

namespace {

void OpenHeader() { AddHeader(LE_WHEREVISIBLE_DEFAULT); }
void OpenFooter(_LE_WHEREVISIBLE where = LE_WHEREVISIBLE_DEFAULT) { AddFooter(where); }

// A US Letter page with one-inch margins.
void Letter() {
  _SECTIONFORMAT section{};
  section.pageWidth = 12240;
  section.pageHeight = 15840;
  section.topMargin = section.bottomMargin = section.leftMargin = section.rightMargin = 1440;
  section.sectionStart = -1;
  section.textDirection = -1;
  AddSection(&section);
}

_PARAGRAPHFORMAT NoBreak() {
  _PARAGRAPHFORMAT format{};
  format.breakKind = 2;
  return format;
}

void InlinePicture(int32_t width, int32_t height, const std::string& image, IMF_FORMAT format) {
  InlinePictureOf(width, height, image, format, NoBreak());
}

// A floating picture of width x height twips, one inch from the page's
// left and top edges, whose outline is its whole rectangle on the 21600
// grid of wrap polygons.
void FloatingPicture(int32_t width, int32_t height, const std::string& image) {
  _RECT band{0, 0, width, height};
  _IRREGULARPICTUREFORMAT picture{};
  picture.horizontalFrom = 1;
  picture.verticalFrom = 1;
  picture.horizontalOffset = 1440;
  picture.verticalOffset = 1440;
  picture.transparentColor = 0x00FFFFFF;
  picture.bounds = band;
  picture.bandCount = 1;
  picture.bands = &band;
  picture.polygonFactorX = 21600;
  picture.polygonDivisorX = width * 15;
  picture.polygonFactorY = 21600;
  picture.polygonDivisorY = height * 15;
  AddIrregularPicture(&picture);
  StreamImage(image, IMF_FORMAT_PNG);
}

void Paragraph(void (*content)()) {
  _PARAGRAPHFORMAT format = NoBreak();
  AddParagraph(&format);
  content();
  ExitParagraph();
}

std::vector<std::string> Embeds(const Docx& docx, const std::string& part) {
  std::vector<std::string> out;
  const XmlPart xml = docx.Xml(part);
  for (int i = 1; i <= xml.Count("//a:blip"); ++i)
    out.push_back(xml.Value("(//a:blip)[" + std::to_string(i) + "]/@r:embed"));
  return out;
}

TEST(HeaderFooterPictures, EachPartRelatesTheImagesItShows) {
  const Docx docx = WriteDocument("pictures_header_footer.docx", [] {
    Letter();
    InlinePicture(1440, 720, PngImage(20, 10), IMF_FORMAT_PNG);  // prId1, body
    OpenHeader();
    InlinePicture(1440, 720, JpegImage(16, 8), IMF_FORMAT_JPEG);  // prId2
    InlinePicture(720, 720, PngImage(8, 8), IMF_FORMAT_PNG);      // prId3
    ExitHeader();
    OpenFooter();
    Paragraph([] { FloatingPicture(720, 720, PngImage(8, 8)); });  // prId4, in a footer paragraph
    FloatingPicture(720, 720, PngImage(8, 8));  // prId5, an anchor paragraph of the footer's own
    ExitFooter();
    OpenFooter(LE_WHEREVISIBLE_FIRST);  // no pictures: no image relationships
    ExitFooter();
    InlinePicture(1440, 720, BmpImage(4, 2), IMF_FORMAT_BMP);  // prId6, body again
  });
  EXPECT_EQ(Embeds(docx, "word/document.xml"), (std::vector<std::string>{"prId1", "prId6"}));
  EXPECT_EQ(Embeds(docx, "word/headerhId0.xml"), (std::vector<std::string>{"prId2", "prId3"}));
  EXPECT_EQ(Embeds(docx, "word/footerfId0.xml"), (std::vector<std::string>{"prId4", "prId5"}));
  EXPECT_EQ(Embeds(docx, "word/footerfId1.xml"), std::vector<std::string>{});

  // The same id names the same media part wherever it is related; the
  // footer's two pictures show the header's second image, stored once.
  EXPECT_EQ(ImageRelationships(docx, "word/_rels/headerhId0.xml.rels"),
            (std::vector<std::string>{"prId2 media/image2.jpg", "prId3 media/image3.png"}));
  EXPECT_EQ(ImageRelationships(docx, "word/_rels/footerfId0.xml.rels"),
            (std::vector<std::string>{"prId4 media/image3.png", "prId5 media/image3.png"}));
  EXPECT_FALSE(docx.Has("word/_rels/footerfId1.xml.rels"));
  EXPECT_EQ(ImageRelationships(docx, "word/_rels/document.xml.rels").size(), 6u);

  // The anchored picture placed straight in the footer goes into a
  // paragraph of its own; the host's paragraph before it stays a paragraph
  // of its own too, although it holds nothing but an anchor.
  EXPECT_EQ(docx.Xml("word/footerfId0.xml").Count("/w:ftr/w:p"), 2);
  EXPECT_EQ(docx.Xml("word/footerfId0.xml").Count("/w:ftr/w:p/w:r/w:drawing/wp:anchor"), 2);
}

TEST(HeaderFooterPictures, FootnotePartRelatesTheImagesItShows) {
  static constexpr _LS_OBJID kNote{1, 0, 0};
  const Docx docx = WriteDocument("pictures_footnote.docx", [] {
    Letter();
    InlinePicture(1440, 720, PngImage(20, 10), IMF_FORMAT_PNG);  // prId1, body
    _CHARFORMAT run = text_test::CharFormat();
    _PARAGRAPHFORMAT body = NoBreak();
    AddParagraph(&body);
    AddTextRun(u"1", &run, nullptr, -1, kNote, false);
    AddTextRun(u" body text", &run, nullptr, -1, _LS_OBJID{}, false);
    ExitParagraph();
    _PARAGRAPHFORMAT note = NoBreak();
    note.footnoteId = kNote;
    AddParagraph(&note);
    AddTextRun(u"1 note text", &run, nullptr, -1, _LS_OBJID{}, false);
    FloatingPicture(720, 720, PngImage(8, 8));  // prId2, anchored in the footnote's paragraph
    ExitParagraph();
  });
  EXPECT_EQ(Embeds(docx, "word/document.xml"), std::vector<std::string>{"prId1"});
  EXPECT_EQ(Embeds(docx, "word/footnotes.xml"), std::vector<std::string>{"prId2"});
  EXPECT_EQ(ImageRelationships(docx, "word/_rels/footnotes.xml.rels"),
            std::vector<std::string>{"prId2 media/image2.png"});
}

// What tests/consumers/test_pictures.py lays out: an inline PNG in the body
// (200 x 100 pixels shown 2 x 1 inches), a JPEG in the header (16 x 8
// pixels shown 1 x 0.5 inches) and an anchored PNG (60 x 120 pixels shown
// 1 x 2 inches).
TEST(HeaderFooterPictures, DocumentForTheConsumerCheck) {
  const Docx docx = WriteDocument("pictures_consumer.docx", [] {
    Letter();
    OpenHeader();
    InlinePicture(1440, 720, JpegImage(16, 8), IMF_FORMAT_JPEG);
    ExitHeader();
    InlinePicture(2880, 1440, PngImage(200, 100, 0x2060A0), IMF_FORMAT_PNG);
    FloatingPicture(1440, 2880, PngImage(60, 120, 0xC04020));
    Paragraph([] {});
  });
  EXPECT_TRUE(docx.Has("word/media/image1.jpg"));
  EXPECT_TRUE(docx.Has("word/media/image2.png"));
  EXPECT_TRUE(docx.Has("word/media/image3.png"));
}

}  // namespace
