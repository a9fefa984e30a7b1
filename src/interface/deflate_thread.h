// Whether GenerateOOXMLDocument deflates the parts on a thread of its own,
// and the scope that thread lives in.
#pragma once

#include "package/package.h"

namespace ooxml {

// True unless the environment variable OOXMLWRITER_DEFLATE_THREAD is "0" or
// the host setting "Global.OOXMLDeflateThread" is 0. Either way the package
// is the same, byte for byte.
bool DeflateThreadWanted();

// The deflate thread while the parts of one GenerateOOXMLDocument are
// written, when it is wanted: joined when the scope ends, however it ends
// (the package's close writes its last few entries in the calling thread).
class DeflateThreadScope {
 public:
  explicit DeflateThreadScope(Package* package) : package_(package) {
    if (DeflateThreadWanted()) PackageStartDeflateWorker(package_);
  }
  ~DeflateThreadScope() { PackageStopDeflateWorker(package_); }
  DeflateThreadScope(const DeflateThreadScope&) = delete;
  DeflateThreadScope& operator=(const DeflateThreadScope&) = delete;

 private:
  Package* package_;
};

}  // namespace ooxml
