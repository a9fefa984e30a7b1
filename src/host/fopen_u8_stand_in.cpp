// Stand-in for the host's file opener until the host services are in place:
// UTF-8 paths are the platform's own here.
#include "host/host.h"

namespace ooxml::host {

FILE* fopenU8(const char* path, const char* mode) { return std::fopen(path, mode); }

}  // namespace ooxml::host
