// The host's time utilities: the current time and its date-time text.
#include <cstdlib>
#include <ctime>

#include "host/host.h"

namespace ooxml::host {

int64_t CurrentTime() {
  // The reproducible-builds convention: a decimal count of seconds since
  // 1970, which every package written then carries as its time. A value
  // that is not one, or that W3CDTF cannot show, is not taken.
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
    int64_t seconds = 0;
    const char* c = epoch;
    for (; *c >= '0' && *c <= '9' && seconds <= kLastW3cdtfSecond; ++c) seconds = seconds * 10 + (*c - '0');
    if (*c == '\0' && seconds <= kLastW3cdtfSecond) return seconds;
  }
  return static_cast<int64_t>(std::time(nullptr));
}

buff_of<char> conv_time2str(int64_t secondsSince1970, uint32_t style) {
  buff_of<char> text;
  if (style != kTimeStyleW3cdtf) return text;
  const time_t seconds = static_cast<time_t>(secondsSince1970);
  std::tm utc{};
  if (gmtime_r(&seconds, &utc) == nullptr) return text;
  const long long year = 1900LL + utc.tm_year;
  if (year < 0 || year > 9999) return text;  // W3CDTF has four-digit years
  // Integer conversions of printf do not depend on the locale.
  text.addf("%04lld-%02d-%02dT%02d:%02d:%02dZ", year, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
            utc.tm_min, utc.tm_sec);
  return text;
}

}  // namespace ooxml::host
