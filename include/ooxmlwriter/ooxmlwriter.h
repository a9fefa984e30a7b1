/* ooxmlwriter: writes WordprocessingML (.docx) packages from a host's layout calls.
 *
 * The host opens a document with CreateOOXMLDocument, replays its laid-out
 * content through the content calls in reading order and finishes with
 * GenerateOOXMLDocument. Every failure of a call (except the two style calls)
 * destroys the open document and throws ZANERR_FAILED (a ZANERR);
 * OOXMLLastError() then gives the reason. Content a call cannot place (a
 * run with no open paragraph, a table under a paragraph, ...) is dropped
 * without a failure; with the environment variable OOXMLWRITER_DIAGNOSTICS
 * set to "stderr" or to a file path, the library writes one line for each
 * piece of content it drops or moves.
 *
 * Call grammar. One document at a time per process; every call from one
 * thread, in reading order. Open calls nest and each is closed by its own:
 *
 *   CreateOOXMLDocument  [AddDocInfo]  { section }  GenerateOOXMLDocument
 *   section    AddSection [SetPageColor] { header | footer | block | textbox
 *              | AddRuleLine | AddIrregularPicture picture } [SetEndSection]
 *   header     AddHeader { block | textbox } ExitHeader  (AddFooter, ExitFooter alike)
 *   block      paragraph | table | AddPicture picture | AddBookmark
 *   paragraph  AddParagraph { AddTextRun | SetNewLine | AddFieldCode | AddHyperLink
 *              | AddBookmark | AddFormObjectBegin ... AddFormObjectEnd } ExitParagraph
 *   table      AddTable { AddTableRow { cell } | AddBookmark } ExitTable
 *   cell       { block } ExitCell          (each cell of the row that gets content)
 *   textbox    AddTextBox { block } AddTextBoxFinished
 *   picture    AddPictureStream            (the bytes of the picture just placed)
 *
 * A run whose footnoteId is set places the reference of that footnote; a
 * later paragraph whose format carries the same footnoteId is its content
 * (its ExitParagraph closes the footnote too). Paragraphs and tables go into
 * the section, cell, text box, header, footer or footnote on top.
 * AddParaStyle, AddCharStyle and SetHeaderEvenOdd may come at any point
 * while the document is open; AddDocInfo before the content.
 *
 * Out of order, content is dropped or moved rather than failed: a run or
 * field with no open paragraph and a table under a paragraph are dropped,
 * picture bytes with no picture waiting are ignored, a picture that never
 * gets its bytes is abandoned by the next content call, a close with nothing
 * of its kind on top does nothing, a call that only closes returns when no
 * document is open, tables nested more than 64 deep are flattened into the
 * cell around them, and content before the first AddSection goes into a
 * default section. The calls still return and the document
 * still generates. To learn what was dropped or moved, set
 * OOXMLWRITER_DIAGNOSTICS=stderr|PATH (docs/script-format.md); after a
 * ZANERR, OOXMLLastError() gives its reason.
 *
 * Host text is NUL-terminated UTF-16 in 16-bit units (char16_t). Lengths are
 * in twips (twentieths of a point) unless a field says otherwise; font sizes
 * in hundredths of a point; colours are in host order, red in bits 0-7,
 * green in bits 8-15, blue in bits 16-23. Where a record has a `mask`, its
 * comment lists the bits, and a field a bit names is read only when that
 * bit is set. The records are laid out as the host lays them out
 * (natural alignment, 64-bit pointers); fields named reservedN are host data
 * the library does not read. This header compiles as C++17.
 */
#ifndef OOXMLWRITER_OOXMLWRITER_H
#define OOXMLWRITER_OOXMLWRITER_H

#include <cstdint>
#include <cstdio>

#include <ooxmlwriter/version.h>

#if defined(OOXMLWRITER_BUILDING)
#define OOXMLWRITER_API __attribute__((visibility("default")))
#else
#define OOXMLWRITER_API
#endif

/* The host's error enumeration. Its type information must be visible so that
 * a host catches it by type across the library boundary. */
enum __attribute__((visibility("default"))) ZANERR : uint32_t {
  ZANERR_FAILED = 0x8004DA14u
};

/* ---- Enumerations ----------------------------------------------------- */

/* On which pages of its section a header or footer shows. Values 0 to 7 are
 * accepted; every value other than FIRST and EVEN shows on the default pages. */
enum _LE_WHEREVISIBLE : uint32_t {
  LE_WHEREVISIBLE_DEFAULT = 0,
  LE_WHEREVISIBLE_FIRST = 1,
  LE_WHEREVISIBLE_EVEN = 4
};

/* The kind of a field. Every kind is written as a page number field. */
enum _LE_FIELDCODE : uint32_t {
  LE_FIELDCODE_PAGE = 0
};

/* The encoding of the image bytes given to AddPictureStream. Any value other
 * than BMP and PNG is stored as a JPEG image. */
enum IMF_FORMAT : uint32_t {
  IMF_FORMAT_JPEG = 0,
  IMF_FORMAT_BMP = 10,
  IMF_FORMAT_PNG = 18
};

/* ---- Character format ------------------------------------------------- */

/* A host object id (footnotes); all three parts 0 means "no object". */
struct _LS_OBJID {
  uint16_t id1;
  uint16_t id2;
  uint32_t id3;
};

/* The look of a piece of text. A field is read only when its bit in `mask`
 * is set, except fontName, fontFamily, lineFlags, wordFlags, charSet, pitch,
 * verticalOffset, panose, panoseValid and plain, which are always read. */
struct _CHARFORMAT {
  uint32_t mask;           /* 0x1 fontSize, 0x2 fontStyle, 0x4 underline, 0x8 strikeout,
                              0x10 verticalAlign, 0x20 color, 0x40 backColor, 0x80 language,
                              0x100 spacing, 0x200 stretch, 0x400 direction */
  int32_t fontSize;        /* hundredths of a point */
  uint32_t fontStyle;      /* 0 regular, 1 bold, 2 italic, 3 bold italic */
  uint32_t underline;      /* 0 none, 1 single, 2 double, 3 dash, 4 dotted */
  uint32_t strikeout;      /* not 0: struck through */
  uint32_t verticalAlign;  /* 1 baseline, 2 subscript, 3 superscript, 4 unchanged */
  uint32_t color;
  uint32_t backColor;      /* 0xFF000002 and 0x80000000: no background */
  uint32_t language;       /* host language id (a Windows LCID) */
  int32_t spacing;         /* extra space between characters, twips */
  int32_t stretch;         /* horizontal scale, tenths of a percent */
  uint32_t direction;      /* 2: right to left */
  uint32_t reserved1[2];
  const char16_t* fontName;  /* never null; may be empty */
  uint32_t fontFamily;     /* font family code 0 to 5; larger values ignored */
  uint32_t lineFlags;      /* bit 0: the run ends its line */
  uint32_t wordFlags;      /* bit 1: a line break follows; bit 6: a trailing "-" is a soft hyphen */
  uint32_t reserved2[2];
  uint32_t charSet;
  uint32_t pitch;
  int32_t verticalOffset;  /* raise (positive) or lower the text, twips; 0 none */
  uint8_t panose[10];
  uint8_t panoseValid;     /* not 0: panose is valid */
  uint8_t plain;           /* not 0 with fontStyle 0: explicitly neither bold nor italic */
};

/* ---- Paragraph format ------------------------------------------------- */

struct _TABSTOP {
  int32_t position;  /* twips */
  uint32_t kind;     /* 0 or 1 left, 2 centre, 3 right, 4 both, 5 decimal, 6 clear */
  uint32_t leader;   /* 0 none, 1 dots, 2 hyphens, 3 underscores, 4 heavy; 5+ none */
};

/* Borders, shading and frame position of a paragraph. Border styles: 3 single,
 * 4 double, 5 dashed, 6 dotted, 2 or less no border. */
struct _PARABORDER {
  uint32_t flags;  /* bit 2 (value 4): the frame fields are not used */
  int32_t topStyle;
  int32_t topWidth;
  uint32_t topColor;
  int32_t bottomStyle;
  int32_t bottomWidth;
  uint32_t bottomColor;
  int32_t leftStyle;
  int32_t leftWidth;
  uint32_t leftColor;
  int32_t rightStyle;
  int32_t rightWidth;
  uint32_t rightColor;
  uint32_t reserved1[4];
  int32_t topSpace;     /* distance of each border from the text */
  int32_t bottomSpace;
  int32_t rightSpace;
  int32_t leftSpace;
  uint32_t reserved2[4];
  uint32_t shadingColor;  /* 0xFF000002: none */
  uint32_t reserved3[1];
  uint8_t noShading;      /* not 0: shadingColor is not used */
  int32_t frameX;         /* 0: unset */
  int32_t frameY;         /* 0: unset */
  int32_t frameHAnchor;   /* 0 margin, 1 page, 2 text */
  int32_t frameVAnchor;
  int32_t frameWidth;     /* 0: unset */
  int32_t frameHeight;    /* 0: unset */
  int32_t frameVSpace;    /* negative: unset */
  uint32_t reserved4[2];
  int32_t frameHSpace;    /* negative: unset */
  uint32_t reserved5[1];
};

/* The look of a list's bullet or number. */
struct _BULLETFORMAT {
  char16_t fontName[256];  /* NUL-terminated */
  char16_t character;      /* the bullet character */
  _CHARFORMAT charFormat;  /* format of the number or bullet */
};

struct _PARAGRAPHFORMAT {
  uint32_t mask;           /* 0x1 alignment, 0x2 firstIndent, 0x4 leftIndent, 0x8 rightIndent,
                              0x10 spaceBefore, 0x20 spaceAfter, 0x40 line spacing, 0x80 numbering,
                              0x100 page break before, 0x200 drop cap line spacing is scaled */
  uint32_t alignment;      /* 0 or 1 left, 2 centred, 3 right, 4 justified */
  int32_t firstIndent;     /* negative: hanging indent */
  int32_t leftIndent;
  int32_t rightIndent;
  int32_t spaceBefore;
  int32_t spaceAfter;
  uint32_t lineSpacingRule;  /* 0 single, 1 double, 2 one and a half, 3 at least,
                                4 exactly, 5 lineSpacingPercent */
  int32_t lineSpacing;       /* twips, rules 3 and 4 */
  int32_t lineSpacingPercent;  /* rule 5; 100 = single */
  uint32_t reserved1[1];
  uint32_t numberingType;  /* 0 none, 1 bullet, 2 decimal, 3 lower Roman, 4 upper Roman,
                              5 lower letter, 6 upper letter, 7 aiueo, 8 ideographic digits */
  char16_t numberPrefix[4];   /* NUL-terminated */
  char16_t numberSuffix[10];  /* NUL-terminated */
  uint32_t numberingLevel;    /* 0: outermost */
  uint32_t numberingStart;
  uint32_t reserved2[4];
  int32_t numberingTab;    /* tab after the number, twips; 0 none */
  uint32_t breakKind;      /* 0 page break before (with mask 0x100), 1 column break, 2 none */
  uint32_t reserved3[2];
  uint32_t dropCap;        /* not 0: the paragraph starts with a drop cap */
  int32_t dropCapLines;
  int32_t dropCapDistance;  /* twips */
  uint32_t reserved4[1];
  int32_t dropCapFontSize;  /* hundredths of a point */
  _TABSTOP* tabStops;      /* tabCount entries; may be null when tabCount is 0 */
  int32_t tabCount;
  uint32_t reserved5[1];
  uint32_t extraMask;      /* 0x1 borders valid, 0x4 bullet lists take bullet's look, 0x20 shading */
  uint32_t reserved6[1];
  _PARABORDER* borders;    /* may be null */
  _BULLETFORMAT* bullet;   /* valid whenever numbering applies */
  uint32_t shading;        /* 0xFF000002: none */
  uint8_t noDropCap;       /* not 0: ignore the drop cap fields */
  int32_t styleId;         /* 0 or less: none */
  int32_t charStyleId;     /* linked character style, read by AddParaStyle */
  int32_t outlineLevel;    /* 1 for the top level; 0 or less none */
  _LS_OBJID footnoteId;    /* the footnote the paragraph belongs to; all 0 none */
};

/* ---- Sections and page colour ----------------------------------------- */

/* One text column; -1 in either field means "not given". */
struct _COLUMNFORMAT {
  int32_t width;
  int32_t space;  /* space after the column */
};

struct _SECTIONFORMAT {
  uint32_t mask;            /* bit 0 headerDistance valid, bit 1 footerDistance valid */
  int32_t pageNumberStart;  /* 0: numbering does not restart */
  int32_t pageWidth;
  int32_t pageHeight;
  int32_t sectionStart;     /* 0 next page, 1 next column, 2 continuous, 3 even page,
                               4 odd page, 5 next page, 6 continuous; -1 not given */
  int32_t textDirection;    /* 0 to 7, 2 right to left; -1 not given */
  int32_t columnCount;
  _COLUMNFORMAT* columns;   /* columnCount entries, read when columnCount > 1 */
  uint8_t reserved1[12];
  uint8_t separatorLine;    /* not 0: a line between the columns */
  int32_t topMargin;
  int32_t bottomMargin;
  int32_t rightMargin;
  int32_t leftMargin;
  uint8_t reserved2[4];
  int32_t titlePage;        /* not 0: the first page has its own header and footer */
  int32_t headerDistance;   /* from the page edge; read with mask bit 0 */
  int32_t footerDistance;   /* from the page edge; read with mask bit 1 */
};

struct _PAGECOLORFORMAT {
  uint32_t color;
  int32_t opacity;  /* 65536ths, 65536 opaque; outside 1 to 65536 not given */
};

/* ---- Hyperlinks ------------------------------------------------------- */

struct _HYPERLINKFORMAT {
  const char16_t* url;  /* the link target */
  uint32_t location;    /* 1 the last header, 2 the last footer, other: body or open footnote */
};

/* ---- Document properties ---------------------------------------------- */

/* A null string leaves its value unchanged; an empty string empties it. */
struct _DOCPROPS {
  int32_t compatibilityMode;  /* for example 15 */
  const char16_t* title;
  const char16_t* subject;
  const char16_t* creator;
  const char16_t* keywords;
  const char16_t* description;
  const char16_t* category;
  const char16_t* stylePrefix;  /* put in front of the names of the styles written */
  const char16_t* manager;
  const char16_t* company;
  int32_t footnoteSeparatorLine;  /* not 0: the footnote separator draws its line */
};

/* ---- Tables ----------------------------------------------------------- */

struct _TABLEFORMAT {
  uint32_t reserved1[1];
  int32_t columnCount;          /* entries of columnWidths */
  int32_t justification;        /* -1 none, 0 or 1 left, 2 center, 3 right, 4 both */
  int32_t indent;               /* used when above 0 */
  uint8_t reserved2[24];
  const int32_t* columnWidths;  /* twips, left to right; -1 skips a column */
  int32_t spaceBefore;          /* used when above 20 */
};

/* One cell of a row. Border styles: 0, 1, 3 single; 2 none; 4 double;
 * 5 dashed; 6 dotted. */
struct _TABLECELLFORMAT {
  int32_t startRow;       /* row in which the cell's content is given */
  uint32_t reserved1[1];
  int32_t firstColumn;    /* first grid column covered */
  int32_t lastColumn;     /* last grid column covered */
  int32_t startColumn;    /* grid column from which the content is given */
  int32_t width;          /* -1 none */
  int32_t verticalAlign;  /* -1 none, 0 top, 1 center, 2 bottom */
  int32_t topStyle;
  int32_t topWidth;
  uint32_t topColor;
  int32_t bottomStyle;
  int32_t bottomWidth;
  uint32_t bottomColor;
  int32_t leftStyle;
  int32_t leftWidth;
  uint32_t leftColor;
  int32_t rightStyle;
  int32_t rightWidth;
  uint32_t rightColor;
  uint32_t shadingColor;  /* bits 24-31 not all 0: no background */
  uint8_t mergeStart;     /* not 0: a vertically merged cell begins here */
  uint8_t mergeContinue;  /* not 0: continues the merged cell above */
  int32_t textDirection;  /* -1 none, 0 to 7 */
};

struct _TABLEROWFORMAT {
  int32_t rowIndex;
  int32_t height;             /* exact height; -1 none */
  int32_t cellCount;
  _TABLECELLFORMAT* cells;    /* cellCount records, left to right */
};

/* ---- Pictures --------------------------------------------------------- */

struct _PICTUREFORMAT {
  uint8_t reserved1[68];
  int32_t width;
  int32_t height;
  uint32_t reserved2[1];
  _PARAGRAPHFORMAT* paragraphFormat;  /* the paragraph carrying the picture; never null */
  int32_t direction;                  /* 2: right-to-left paragraph */
};

/* A rectangle of an irregular picture, twips. */
struct _RECT {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

/* A floating picture with a wrap outline. */
struct _IRREGULARPICTUREFORMAT {
  int32_t horizontalFrom;   /* -1 none, 0 margin, 1 page, 2 paragraph, 3 column */
  int32_t verticalFrom;     /* -1 none, 0 margin, 1 page, 2 paragraph, 3 column */
  int32_t distanceTop;      /* distances of the surrounding text */
  int32_t distanceBottom;
  int32_t distanceRight;
  int32_t distanceLeft;
  uint32_t transparentColor;
  int32_t horizontalOffset;
  int32_t verticalOffset;
  uint32_t reserved1[1];
  _RECT bounds;             /* the picture's rectangle; origin of the outline */
  int32_t bandCount;        /* 1 or more */
  _RECT* bands;             /* the outline as horizontal bands, top to bottom */
  int32_t polygonDivisorX;  /* outline scale: factor * 15 / divisor */
  int32_t polygonDivisorY;
  int32_t polygonFactorX;
  int32_t polygonFactorY;
  uint8_t reserved2[40];
  uint8_t behindText;       /* 1: behind the text */
};

/* ---- Text boxes, rule lines, form fields ------------------------------ */

/* A text box frame. Border styles: 2 or less none, 3 single, 4 double,
 * 5 dashed, 6 dotted. */
struct _BOX {
  uint32_t reserved1[1];
  int32_t topStyle;
  int32_t topWidth;
  uint32_t topColor;
  int32_t bottomStyle;  /* also decides the frame's outline */
  int32_t bottomWidth;
  uint32_t bottomColor;
  int32_t leftStyle;
  int32_t leftWidth;
  uint32_t leftColor;
  int32_t rightStyle;
  int32_t rightWidth;
  uint32_t rightColor;
  int32_t insetTop;      /* inner margins between frame and text */
  int32_t insetBottom;
  int32_t insetRight;
  int32_t insetLeft;
  int32_t x;             /* left-top corner from its references */
  int32_t y;
  int32_t horizontalFrom;  /* 0 margin, 1 page, 2 paragraph, 3 column */
  int32_t verticalFrom;
  int32_t width;
  int32_t height;
  int32_t distanceTop;   /* distances of the surrounding text */
  int32_t distanceBottom;
  int32_t distanceRight;
  int32_t distanceLeft;
  int32_t textDirection;  /* 0 and 1 left to right, 2 right to left, 3 to 6 vertical */
  int32_t wrap;           /* how text wraps around the frame */
  uint32_t fillColor;     /* bits 24-31 not all 0: no fill */
  uint32_t strokeColor;   /* bits 24-31 not all 0: no outline */
  uint8_t bordersAsParagraph;  /* not 0: edges drawn as paragraph borders inside */
};

struct _RuleLine {
  int32_t style;         /* 2 none given, 4 double, 5 dashed, 6 dotted, other solid */
  int32_t width;         /* thickness */
  uint32_t color;        /* 0x80000000 black, 0xFF000002 white */
  uint32_t reserved1[1];
  int32_t horizontal;    /* not 0: runs to the right; 0: runs down */
  int32_t x;
  int32_t y;
  int32_t horizontalFrom;  /* -1 none, 0 margin, 1 page, 2 text */
  int32_t verticalFrom;
  int32_t length;
};

struct _RANGE {
  int32_t kind;          /* 57 check box, 58 circled text, 59 text input */
  const char* name;      /* UTF-8 field name, kinds 57 and 59 */
  int32_t checkBoxSize;  /* half-points; -1 none */
  int32_t maxLength;     /* text input; 0 no limit */
};

/* The records' sizes as the host lays them out. */
static_assert(sizeof(_LS_OBJID) == 8, "host record layout");
static_assert(sizeof(_CHARFORMAT) == 112, "host record layout");
static_assert(sizeof(_TABSTOP) == 12, "host record layout");
static_assert(sizeof(_PARABORDER) == 156, "host record layout");
static_assert(sizeof(_BULLETFORMAT) == 632, "host record layout");
static_assert(sizeof(_PARAGRAPHFORMAT) == 208, "host record layout");
static_assert(sizeof(_COLUMNFORMAT) == 8, "host record layout");
static_assert(sizeof(_SECTIONFORMAT) == 88, "host record layout");
static_assert(sizeof(_PAGECOLORFORMAT) == 8, "host record layout");
static_assert(sizeof(_HYPERLINKFORMAT) == 16, "host record layout");
static_assert(sizeof(_DOCPROPS) == 88, "host record layout");
static_assert(sizeof(_TABLEFORMAT) == 56, "host record layout");
static_assert(sizeof(_TABLECELLFORMAT) == 88, "host record layout");
static_assert(sizeof(_TABLEROWFORMAT) == 24, "host record layout");
static_assert(sizeof(_PICTUREFORMAT) == 96, "host record layout");
static_assert(sizeof(_RECT) == 16, "host record layout");
static_assert(sizeof(_IRREGULARPICTUREFORMAT) == 136, "host record layout");
static_assert(sizeof(_BOX) == 128, "host record layout");
static_assert(sizeof(_RuleLine) == 40, "host record layout");
static_assert(sizeof(_RANGE) == 24, "host record layout");
static_assert(sizeof(_LE_WHEREVISIBLE) == 4 && sizeof(_LE_FIELDCODE) == 4 &&
              sizeof(IMF_FORMAT) == 4 && sizeof(ZANERR) == 4, "host enumerations are 32-bit");

/* ---- Host services ---------------------------------------------------- */

/* The services the library calls on its host. OOXMLSetHostServices replaces
 * any of them; a null member keeps the library's default.
 *
 * Destinations. CreateOOXMLDocument writes the package straight into the
 * destination file when its name has no '*' and isStreamFile says it names a
 * file; otherwise it builds the package in memory and, at
 * GenerateOOXMLDocument, hands the finished bytes to openU8 (mode 5), one
 * write, close. A host that wants the package in memory registers
 * isStreamFile, openU8, write and close and passes a name containing '*'; the
 * name given to openU8 is the text from the last '*' on when isStreamFile
 * accepts the name, else the whole name. Without registration the defaults
 * write files. A destination in file mode makes every file operation
 * through fopenU8 and the file operations below (docs/host-services.md). */
struct OOXMLHostServices {
  uint32_t structSize; /* sizeof(OOXMLHostServices); members past it are not read */
  /* non-zero: `path` names a file the library may write directly */
  int32_t (*isStreamFile)(const char16_t* path);
  /* mode 5 = create for writing; 0 = opened, *handle set */
  int32_t (*openU8)(const char* name, int32_t mode, void** handle, int32_t flags);
  /* writes `length` bytes; *written receives the count */
  int32_t (*write)(void* handle, const void* bytes, uint32_t length, uint32_t* written);
  int32_t (*close)(void* handle);
  /* *handle stays 0 when the setting does not exist */
  int32_t (*settingGetHandle)(void* store, const char* name, uint64_t* handle, int32_t flags);
  /* *value left unchanged when there is none */
  int32_t (*settingGetInt)(void* store, uint64_t handle, int32_t* value);
  /* 0 = known language; *languageCode receives a static narrow string: two
   * letters such as "de" (the tag "de-DE"), or a comma followed by the tag,
   * optionally after the two-letter code, such as "en,en-GB" or ",fil-PH" */
  int32_t (*getLanguageInfo)(uint32_t languageId, const char** languageCode);
  /* the stdio stream of a UTF-8 path, or null */
  FILE* (*fopenU8)(const char* path, const char* mode);

  /* The file operations of a destination written in file mode (and of the
   * default stream-file service). Paths are UTF-8; each operation returns 0
   * or an errno value, and the streams are those fopenU8 or openUnnamed
   * gave, on which the library also uses stdio. */
  /* what `path` is, following symbolic links: *kind 0 nothing, 1 a regular
   * file, 2 a folder, 3 a device, 4 anything else (FIFO, socket);
   * *permissions the mode bits (07777); 0 also when nothing is there */
  int32_t (*fileStatus)(const char* path, uint32_t* kind, uint32_t* permissions);
  /* 0 when the existing file `path` may be written */
  int32_t (*checkWritable)(const char* path);
  /* the file a symbolic link `path` names, into `target` (size bytes,
   * NUL-terminated); non-zero when `path` is no link, which is then used as
   * it stands */
  int32_t (*resolveLink)(const char* path, char* target, uint32_t size);
  /* the longest file name `folder` takes, in bytes; 0 or less: unknown */
  int32_t (*nameLimit)(const char* folder);
  /* a new file in `folder` (null: the system's temporary folder) that has no
   * name yet, open for reading and writing with the mode bits `permissions`;
   * null with errno set, EOPNOTSUPP where files without names cannot be made
   * (the library then makes a named one with fopenU8 mode "w+bx") */
  FILE* (*openUnnamed)(const char* folder, uint32_t permissions);
  /* gives a file of openUnnamed the name `path`, which must not exist */
  int32_t (*linkUnnamed)(FILE* stream, const char* path);
  /* replaces `to` by `from` at once (same folder) */
  int32_t (*renameFile)(const char* from, const char* to);
  int32_t (*removeFile)(const char* path);
  /* the mode bits of the open file */
  int32_t (*setPermissions)(FILE* stream, uint32_t permissions);
  /* the file's bytes (stdio buffers flushed first) on stable storage */
  int32_t (*syncFile)(FILE* stream);
  /* the folder's entries (a rename in it) on stable storage */
  int32_t (*syncFolder)(const char* folder);
};

extern "C" {

/* Installs host services; null restores every default. The services are
 * copied; a member left null keeps its default. */
OOXMLWRITER_API void OOXMLSetHostServices(const OOXMLHostServices* services);

/* The reason for the last ZANERR a call of this library threw, for example
 * "AddTextRun: a text run needs a character format", or for the last false
 * from CreateOOXMLDocument or GenerateOOXMLDocument, for example
 * "CreateOOXMLDocument: cannot create "/x/y.docx": No such file or
 * directory"; empty after a call that succeeded. The text stays valid until
 * the next call. */
OOXMLWRITER_API const char* OOXMLLastError(void);

/* The version of the library the program runs with, "MAJOR.MINOR.PATCH";
 * OOXMLWRITER_VERSION_STRING is the version of the header it was built
 * with. A static text; the call leaves OOXMLLastError() as it was. */
OOXMLWRITER_API const char* OOXMLVersion(void);

/* ---- Document lifecycle ----------------------------------------------- */

/* Opens a new document for the destination `path` (a file path, or a
 * stream name containing '*'), discarding a document still open. Returns
 * false, with the reason in OOXMLLastError(), when the destination cannot
 * be opened: a missing or unwritable folder, a name longer than the folder
 * takes, a folder, FIFO or socket, a file that may not be written, a stream
 * name over 1023 bytes. A device (/dev/null) is written directly. Throws
 * ZANERR on any other failure. */
OOXMLWRITER_API bool CreateOOXMLDocument(const char16_t* path);

/* Writes every part, finishes the package, delivers it and closes the
 * document, whatever the result. Returns false whenever the package could
 * not be written in full: an I/O error or a full disk, a memory block too
 * small for it, a stream-file service that refuses it or takes fewer
 * bytes, a file that cannot replace the destination; OOXMLLastError() then
 * says which. A file destination then keeps what it held before. A true
 * means the package is on stable storage (the file and its folder are
 * synced). Throws ZANERR on any other failure. */
OOXMLWRITER_API bool GenerateOOXMLDocument();

/* ---- Sections --------------------------------------------------------- */

/* Starts a new section with its page setup and makes it the insertion point
 * for the following content. Returns true; throws ZANERR on failure. */
OOXMLWRITER_API bool AddSection(_SECTIONFORMAT* format);

/* Marks the last section as the one that closes the body. Returns without
 * a document open. Throws ZANERR on failure. */
OOXMLWRITER_API void SetEndSection();

/* Gives the last section a page-sized background of the colour. Throws
 * ZANERR on failure (also when no section exists). */
OOXMLWRITER_API void SetPageColor(_PAGECOLORFORMAT* format);

/* ---- Headers and footers ---------------------------------------------- */

/* Opens a header of the last section on the pages `where` says; content
 * calls fill it until ExitHeader. Throws ZANERR on failure. */
OOXMLWRITER_API void AddHeader(_LE_WHEREVISIBLE where);

/* Closes the header on top of the insertion points, if one is; returns
 * without a document open. Throws ZANERR on failure. */
OOXMLWRITER_API void ExitHeader();

/* Opens a footer of the last section on the pages `where` says; content
 * calls fill it until ExitFooter. Throws ZANERR on failure. */
OOXMLWRITER_API void AddFooter(_LE_WHEREVISIBLE where);

/* Closes the footer on top of the insertion points, if one is; returns
 * without a document open. Throws ZANERR on failure. */
OOXMLWRITER_API void ExitFooter();

/* Says whether even and odd pages have different headers and footers.
 * Throws ZANERR on failure. */
OOXMLWRITER_API void SetHeaderEvenOdd(bool evenOdd);

/* ---- Paragraphs and text ---------------------------------------------- */

/* Opens a paragraph (format may be null) in the current container. Returns
 * true; throws ZANERR on failure. */
OOXMLWRITER_API bool AddParagraph(_PARAGRAPHFORMAT* format);

/* Closes the current paragraph (and a footnote it opened); returns without
 * a document open. Throws ZANERR on failure. */
OOXMLWRITER_API void ExitParagraph();

/* Ends the current line of the open paragraph; returns without a document
 * open. Throws ZANERR on failure. */
OOXMLWRITER_API void SetNewLine();

/* Adds a run of `text` (may be null) with its character format to the open
 * paragraph. `paraFormat` is the paragraph's format, needed (and changed in
 * place) when the paragraph has a drop cap; `charStyleId` 0 or less is no
 * style; a non-zero `footnoteId` starts a footnote at the run; `inHyperlink`
 * puts the run in the current hyperlink. Returns true; throws ZANERR on
 * failure. */
OOXMLWRITER_API bool AddTextRun(const char16_t* text, _CHARFORMAT* charFormat,
                                _PARAGRAPHFORMAT* paraFormat, int32_t charStyleId,
                                _LS_OBJID footnoteId, bool inHyperlink);

/* ---- Fields and hyperlinks -------------------------------------------- */

/* Adds a page number field to the open paragraph. Returns true; throws
 * ZANERR on failure. */
OOXMLWRITER_API bool AddFieldCode(_LE_FIELDCODE kind, _CHARFORMAT* charFormat);

/* Registers a link target and makes it the current hyperlink of the runs
 * that follow with their hyperlink flag. A link of the last header or
 * footer given before any header or footer exists belongs to the body. A
 * url "#name" leads to the bookmark that AddBookmark names "name"; "#"
 * alone leads nowhere, and the runs are then written without a link. A
 * null record or url throws ZANERR, as does any other failure. */
OOXMLWRITER_API void AddHyperLink(_HYPERLINKFORMAT* format);

/* ---- Bookmarks (an extension of the host interface) ------------------- */

/* Places a bookmark named `name` at the insertion point: after the runs of
 * the open paragraph, or, when no paragraph is open, at the start of the
 * next paragraph the host opens in the current section, cell, text box,
 * header, footer or footnote; given just before a table or between its
 * rows, in the first paragraph of one of the next row's cells. One that no
 * such paragraph takes goes at the end of the paragraph nearest before it,
 * or into the empty paragraph an empty container is given; one in a text
 * box that a floating picture replaces goes into the paragraph that
 * anchored the box. Before any section it goes into the default one. A
 * hyperlink whose url is "#" followed by the same name leads to it, whether
 * AddHyperLink comes before or after. The name written follows Word's rules:
 * at most 40 characters, ASCII letters, digits and '_' (any other character
 * becomes '_'), a letter first (else the prefix "bm_"), and unique whatever
 * the case (else "_2", "_3", ... is appended). A null or empty name does
 * nothing. Throws ZANERR on failure. */
OOXMLWRITER_API void AddBookmark(const char16_t* name);

/* ---- Styles ----------------------------------------------------------- */

/* Registers a paragraph style under `number`. `keepsRunFonts` false makes
 * runs of the style lose their own font; `alwaysLinked` always takes the
 * linked character style's format. The document stays open when the call
 * fails: an allocation failure reaches the caller as std::bad_alloc, any
 * other failure as ZANERR_FAILED. */
OOXMLWRITER_API void AddParaStyle(_PARAGRAPHFORMAT* format, int32_t number, const char16_t* name,
                                  bool keepsRunFonts, bool alwaysLinked);

/* Registers a character style under `number` (the record may be changed in
 * place); the last argument is not used. Fails as AddParaStyle does, with
 * the document left open. */
OOXMLWRITER_API void AddCharStyle(_CHARFORMAT* format, int32_t number, const char16_t* name,
                                  bool unused);

/* ---- Document properties ---------------------------------------------- */

/* Stores the document's properties, compatibility mode, style-name prefix
 * and footnote separator flag; null strings keep earlier values. Throws
 * ZANERR on failure. */
OOXMLWRITER_API void AddDocInfo(_DOCPROPS* properties);

/* ---- Tables ----------------------------------------------------------- */

/* Opens a table with its column grid in the current container. Tables nest
 * at most 64 deep: a table opened deeper gets no rows or cells of its own,
 * and the content of its cells goes into the cell around it, in reading
 * order. Throws ZANERR on failure. */
OOXMLWRITER_API void AddTable(_TABLEFORMAT* table);

/* Adds a row with all its cells; the cells that receive content become the
 * insertion points, the first on top. Throws ZANERR on failure. */
OOXMLWRITER_API void AddTableRow(_TABLEROWFORMAT* row);

/* Closes the current cell; returns without a document open. Throws ZANERR
 * on failure. */
OOXMLWRITER_API void ExitCell();

/* Closes the current table; `spaceAfter` twips of space follow it. Returns
 * without a document open. Throws ZANERR on failure. */
OOXMLWRITER_API void ExitTable(int32_t spaceAfter);

/* ---- Pictures --------------------------------------------------------- */

/* Places an inline picture in a paragraph of its own; its bytes follow with
 * AddPictureStream. Throws ZANERR on failure. */
OOXMLWRITER_API void AddPicture(_PICTUREFORMAT* picture);

/* Places a floating picture with a wrap outline; its bytes follow with
 * AddPictureStream. Throws ZANERR on failure. */
OOXMLWRITER_API void AddIrregularPicture(_IRREGULARPICTUREFORMAT* picture);

/* Stores the encoded image of the picture just placed as a media part; the
 * bytes are copied during the call and never changed. Throws ZANERR on
 * failure. */
OOXMLWRITER_API void AddPictureStream(const unsigned char* data, uint32_t length, IMF_FORMAT format);

/* ---- Text boxes and rule lines ---------------------------------------- */

/* Opens a text box anchored in the current header or footer, else in the
 * last section; content calls fill it until AddTextBoxFinished. Returns
 * true; throws ZANERR on failure. */
OOXMLWRITER_API bool AddTextBox(_BOX* box);

/* Closes the current text box; returns without a document open. Throws
 * ZANERR on failure. */
OOXMLWRITER_API void AddTextBoxFinished();

/* Draws a horizontal or vertical line in the last section. Throws ZANERR on
 * failure. */
OOXMLWRITER_API void AddRuleLine(_RuleLine* line);

/* ---- Form fields ------------------------------------------------------ */

/* Begins a form field (check box, text input or circled text) in the open
 * paragraph. Returns true; throws ZANERR on failure. */
OOXMLWRITER_API bool AddFormObjectBegin(_RANGE* range);

/* Ends the form field begun last. Returns true, also without a document
 * open; throws ZANERR on failure. */
OOXMLWRITER_API bool AddFormObjectEnd();

} /* extern "C" */

#endif
