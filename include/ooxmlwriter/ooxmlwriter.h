/* ooxmlwriter: writes WordprocessingML (.docx) packages from a host's layout calls.
 *
 * The host opens a document with CreateOOXMLDocument, replays its laid-out
 * content through the content calls in reading order and finishes with
 * GenerateOOXMLDocument. Every failure of a call (except the two style calls)
 * destroys the open document and throws ZANERR_FAILED (a ZANERR).
 *
 * Host text is NUL-terminated UTF-16 in 16-bit units (char16_t). This header
 * compiles as C++17.
 */
#ifndef OOXMLWRITER_OOXMLWRITER_H
#define OOXMLWRITER_OOXMLWRITER_H

#include <cstdint>
#include <cstdio>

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

/* ---- Input records ---------------------------------------------------- */
/* (declared below, field for field as the host lays them out) */

/* ---- Host services ---------------------------------------------------- */
/* The services the library calls on its host. OOXMLSetHostServices replaces
 * any of them; a null member keeps the library's default. */
struct OOXMLHostServices {
  uint32_t structSize; /* sizeof(OOXMLHostServices) */
  /* non-zero: `path` names a file the library may write directly */
  int32_t (*isStreamFile)(const char16_t* path);
  /* mode 5 = create for writing; 0 = opened, *handle set */
  int32_t (*openU8)(const char* name, int32_t mode, void** handle, int32_t flags);
  int32_t (*write)(void* handle, const void* bytes, uint32_t length, uint32_t* written);
  int32_t (*close)(void* handle);
  /* *handle stays 0 when the setting does not exist */
  int32_t (*settingGetHandle)(void* store, const char* name, uint64_t* handle, int32_t flags);
  /* *value left unchanged when there is none */
  int32_t (*settingGetInt)(void* store, uint64_t handle, int32_t* value);
  /* 0 = known language; *languageCode receives a static narrow string such as
   * "de" or a comma-separated list such as "zh,cn" */
  int32_t (*getLanguageInfo)(uint32_t languageId, const char** languageCode);
  FILE* (*fopenU8)(const char* path, const char* mode);
};

extern "C" {

/* Installs host services; null restores every default. */
OOXMLWRITER_API void OOXMLSetHostServices(const OOXMLHostServices* services);

OOXMLWRITER_API bool CreateOOXMLDocument(const char16_t* path);
OOXMLWRITER_API bool GenerateOOXMLDocument();

} /* extern "C" */

#endif
