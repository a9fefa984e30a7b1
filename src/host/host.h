// The services the library calls on its host: stream files, the settings
// store, the language table and the string and time utilities. Each service
// call goes to the host's registered service (OOXMLSetHostServices), or to
// the library's default.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ooxml::host {

// Stream files. Results: 0 success, non-zero failure.
int32_t kZanIsStreamFile(const char16_t* path);
int32_t kZanOpenU8(const char* name, int32_t mode, void** handle, int32_t flags);
int32_t kZanWrite(void* handle, const void* bytes, uint32_t length, uint32_t* written);
int32_t kZanClose(void* handle);
constexpr int32_t kStreamCreateForWriting = 5;  // the mode of kZanOpenU8

// Settings store: *handle stays 0 when the setting does not exist, *value
// stays unchanged when it has no integer value.
int32_t kZanSettingGetHandle(void* store, const char* name, uint64_t* handle, int32_t flags);
int32_t kZanSettingGetInt(void* store, uint64_t handle, int32_t* value);

struct LanguageInfo {
  // Two letters ("de", the tag "de-DE"), or a comma-separated form whose
  // tag follows the comma ("en,en-GB", ",fil-PH").
  const char* languageCode = nullptr;
};
// 0 and info->languageCode set for a known language id; non-zero otherwise.
int32_t ChrGetLanguageInfo(uint32_t languageId, LanguageInfo* info);

FILE* fopenU8(const char* path, const char* mode);

}  // namespace ooxml::host

struct OOXMLHostServices;

namespace ooxml::host {

// The services now in force (registered or default); the file operations
// of a destination are called through its members.
const OOXMLHostServices& ActiveServices();

// UTF-16 to UTF-8. Well-formed surrogate pairs become one 4-byte character;
// lone surrogates are replaced by U+FFFD. A null text gives "".
class Utf8Str {
 public:
  explicit Utf8Str(const char16_t* text);
  const char* c_str() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
 private:
  std::string text_;
};

// Copies at most size-1 bytes of src and always terminates (size 0 writes
// nothing); never splits a UTF-8 sequence. A null src copies "". Returns dest.
char* strcpy_r(char* dest, size_t size, const char* src);

// A growable NUL-terminated buffer with printf-style appending.
template <class C>
class buff_of;

template <>
class buff_of<char> {
 public:
  buff_of() = default;
  explicit buff_of(const char* text) : text_(text ? text : "") {}
  const char* c_str() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }
  size_t length() const { return text_.size(); }
  buff_of& addf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  buff_of& vaddf(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
  void resize(size_t n) { if (n < text_.size()) text_.resize(n); }
  void remove_at(size_t position, size_t count) {
    if (position < text_.size()) text_.erase(position, count);
  }
  std::string& str() { return text_; }
 private:
  std::string text_;
};

template <class C>
class buff_of_f;

template <>
class buff_of_f<char> : public buff_of<char> {
 public:
  explicit buff_of_f(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// Seconds since 1970: the time given by the environment variable
// SOURCE_DATE_EPOCH when it holds a decimal number of seconds up to the end
// of the year 9999, else the current time.
int64_t CurrentTime();
inline constexpr int64_t kLastW3cdtfSecond = 253402300799;  // 9999-12-31T23:59:59Z

// Style 0x1002: W3CDTF in UTC, "YYYY-MM-DDThh:mm:ssZ". Other styles, and
// times whose year is outside 0000-9999, give an empty buffer.
constexpr uint32_t kTimeStyleW3cdtf = 0x1002;
buff_of<char> conv_time2str(int64_t secondsSince1970, uint32_t style);

}  // namespace ooxml::host
