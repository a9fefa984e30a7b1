// Date-time text of the host's time utility.
#include <ctime>

#include "host/host.h"

namespace ooxml::host {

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
