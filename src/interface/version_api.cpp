// OOXMLVersion: the library's own version, fixed when it is built.
#include <ooxmlwriter/ooxmlwriter.h>

extern "C" OOXMLWRITER_API const char* OOXMLVersion(void) { return OOXMLWRITER_VERSION_STRING; }
