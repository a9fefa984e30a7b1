// Whether GenerateOOXMLDocument deflates the parts on a thread of its own,
// and the scope that thread lives in.
#pragma once

#include "package/package.h"

namespace ooxml {

// True unless the environment variable OOXMLWRITER_DEFLATE_THREAD is "0" or
// the host setting "Global.OOXMLDeflateThread" is 0. Either way the package
// is the same, byte for byte.
bool DeflateThreadWanted();

// The deflate thread of one GenerateOOXMLDocument, when it is wanted: joined
// when the package is closed, or here when the call leaves before that.
class DeflateThreadScope {
 public:
  explicit DeflateThreadScope(Package*& package) : package_(package) {
    if (DeflateThreadWanted()) PackageStartDeflateWorker(package_);
  }
  ~DeflateThreadScope() { PackageStopDeflateWorker(package_); }
  DeflateThreadScope(const DeflateThreadScope&) = delete;
  DeflateThreadScope& operator=(const DeflateThreadScope&) = delete;

 private:
  Package*& package_;  // the document's: null once the package is closed
};

}  // namespace ooxml
