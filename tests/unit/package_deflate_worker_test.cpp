// The deflate thread: whatever the writes, streams and failures, a package
// written with it is byte for byte the one the caller's thread writes alone,
// and it fails the same way.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>

#include "package/deflate_worker.h"
#include "package/package_internal.h"
#include "package_test_io.h"
#include "zip_reader.h"

using namespace ooxml;
using namespace ooxml_test;

namespace {

// Text that deflates about as XML does.
std::string Markup(size_t count, uint32_t seed) {
  // The entity and the accented words put an ampersand and multi-byte UTF-8 into the input;
  // deflate sees them as plain bytes.
  static const char* const kWords[] = {"<w:p>", "<w:r>", "<w:t>", "text", " ", "R&amp;D", "café",
                                       "</w:t></w:r>", "</w:p>", "naïve", "\n"};
  // mt19937 gives the same sequence for the same seed everywhere, and taking its raw output modulo
  // the word count keeps it so. A scenario runs twice, and both runs must write identical input.
  std::mt19937 generator(seed);
  std::string text;
  while (text.size() < count) text += kWords[generator() % std::size(kWords)];
  // The loop overshoots by part of a word. The cut may split a tag or a UTF-8 sequence, which does
  // no harm because the text is only compared as bytes.
  text.resize(count);
  return text;
}

void Write(PartStream* stream, const std::string& bytes) {
  PartStreamWrite(stream, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

PartStream* Open(Package* package, const char* name) {
  return PackageOpenPartStream(package, PackageCreatePart(package, name, "t"), 0);
}

using Scenario = std::function<void(Package*)>;

// A stream a scenario leaves open across the package's close; inert then,
// and freed by its own close afterwards.
PartStream* leftOpen = nullptr;

// A case is run once without the worker and once with it, so write must produce the same calls
// each time: fixed seeds, and no state kept between runs except leftOpen.
struct Case {
  const char* what;
  Scenario write;
};

constexpr uint32_t kBuffer = DeflateWorker::kBufferSize;

// FailsAsTheCallersThreadFails picks its scenario by position, kCases[5], so a case inserted
// before the interleaved one must change that index too.
const Case kCases[] = {
    {"a large part in the serialiser's chunks",
     [](Package* p) {
       PartStream* s = Open(p, "word/document.xml");
       WriteChunked(s, Markup(3u << 20, 1), 4000);
       PartStreamClose(s);
     }},
    {"one write larger than every buffer together",
     [](Package* p) {
       PartStream* s = Open(p, "big.bin");
       // The write below is 12 buffers and 17 bytes long. If kBuffers grew to 12 or more, the case
       // would no longer prove that one call can outlast all of them, so the build stops instead.
       static_assert(DeflateWorker::kBuffers < 12);
       Write(s, Markup(6 * kBuffer, 2) + RandomBytes(6 * kBuffer + 17, 3));
       PartStreamClose(s);
     }},
    {"writes that end on, before and after a buffer's end",
     [](Package* p) {
       PartStream* s = Open(p, "edges.bin");
       // With B for kBuffer, the stream stands at B, 2B-1, 2B, 3B+1, 3B+1 and 5B+1 after these
       // writes: on an end, one short of it, on it again, then one past. The size also serves as
       // the seed.
       for (uint32_t size : {kBuffer, kBuffer - 1, 1u, kBuffer + 1, 0u, 2 * kBuffer})
         Write(s, RandomBytes(size, size));
       PartStreamClose(s);
     }},
    {"more writes than a buffer records, empty ones among them",
     [](Package* p) {
       PartStream* s = Open(p, "tiny.xml");
       const std::string text = Markup(300000, 4);
       // 300000 bytes in threes make 100000 writes, each followed by an empty one that must add
       // nothing to the part.
       for (size_t at = 0; at < text.size(); at += 3) {
         PartStreamWrite(s, text.data() + at, static_cast<uint32_t>(std::min<size_t>(3, text.size() - at)));
         PartStreamWrite(s, text.data(), 0);
       }
       PartStreamClose(s);
     }},
    {"the main document open while the other parts are written",
     [](Package* p) {
       PartStream* document = Open(p, "word/document.xml");
       WriteChunked(document, Markup(1u << 20, 5), 70000);
       for (const char* name : {"docProps/core.xml", "word/styles.xml", "word/footnotes.xml"}) {
         PartStream* part = Open(p, name);
         WriteChunked(part, Markup(20000, 6), 4000);
         PartStreamClose(part);
       }
       Write(document, "</w:body></w:document>\n");
       PartStreamClose(document);
     }},
    {"interleaved streams that outgrow their reservations in turn",
     [](Package* p) {
       std::mt19937 generator(7);
       PartStream* streams[3] = {Open(p, "a.bin"), Open(p, "b.bin"), Open(p, "c.bin")};
       for (int round = 0; round < 300; ++round) {
         // Sizes run from 1 to half a buffer, so buffers fill at uneven points. Size and stream
         // are drawn in separate statements, which fixes the order of the draws.
         const uint32_t size = generator() % (kBuffer / 2) + 1;
         const std::string bytes = round % 3 ? RandomBytes(size, round) : Markup(size, round);
         Write(streams[generator() % 3], bytes);
       }
       for (PartStream* stream : streams) PartStreamClose(stream);
     }},
    {"a stream still open when the package is closed",
     [](Package* p) {
       leftOpen = Open(p, "left.bin");
       // Data is queued before and after another part is written, and the last write of a third of
       // a buffer is still pending on an open stream when the package closes.
       Write(leftOpen, RandomBytes(3 * kBuffer, 8));
       WritePart(p, "after.xml", Markup(50000, 9));
       Write(leftOpen, RandomBytes(kBuffer / 3, 10));
     }},
};

struct Written {
  uint32_t result;
  std::string bytes;
  int writesAfterFailure;
};

// Runs one scenario on a fresh stream and package. arrange must act before PackageOpen, because
// failWriteCall counts write calls from the very first. scripted has to outlive the package, whose
// callbacks hold a pointer to it.
Written WritePackage(const Scenario& write, bool worker, void (*arrange)(ScriptedStream&) = nullptr) {
  ScriptedStream scripted;
  if (arrange) arrange(scripted);
  Package* package = PackageOpen(scripted.Io());
  RegisterDefaults(package);
  if (worker) {
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which this function's
    // return type does not allow.
    EXPECT_TRUE(PackageStartDeflateWorker(package));
  }
  write(package);
  const uint32_t result = PackageClose(package, 1);
  // exchange clears the global, so the next run does not close the same stream again.
  if (leftOpen) PartStreamClose(std::exchange(leftOpen, nullptr));
  return {result, scripted.bytes, scripted.writesAfterFailure};
}

TEST(DeflateWorker, WritesTheBytesOfTheCallersThread) {
  for (const Case& c : kCases) {
    const Written alone = WritePackage(c.write, false);
    const Written beside = WritePackage(c.write, true);
    // The run without the worker is the yardstick; if it failed, comparing the other with it would
    // prove nothing.
    ASSERT_EQ(alone.result, kPackageOk) << c.what;
    EXPECT_EQ(beside.result, kPackageOk) << c.what;
    // Compared inside EXPECT_TRUE so that a mismatch prints two sizes and not megabytes of binary.
    EXPECT_TRUE(beside.bytes == alone.bytes) << c.what << ": " << beside.bytes.size() << " bytes against "
                                             << alone.bytes.size();
    EXPECT_NO_THROW(ParseZip(beside.bytes)) << c.what;
  }
}

// The first failure sticks on either path, at the same place: the same code,
// the same bytes up to it, nothing written after it.
TEST(DeflateWorker, FailsAsTheCallersThreadFails) {
  const struct {
    const char* what;
    void (*arrange)(ScriptedStream&);
  } failures[] = {
      {"the first write", [](ScriptedStream& s) { s.failWriteCall = 0; }},
      {"a write while the part grows", [](ScriptedStream& s) { s.failWriteCall = 25; }},
      {"a late write", [](ScriptedStream& s) { s.failWriteCall = 400; }},
      {"the read of a move", [](ScriptedStream& s) { s.failRead = true; }},
      {"every seek", [](ScriptedStream& s) { s.failSeek = true; }},
  };
  // Streams that outgrow their reservations make entries move, which brings the read and seek
  // callbacks into play along with plain writes.
  const Scenario& interleaved = kCases[5].write;
  for (const auto& f : failures) {
    const Written alone = WritePackage(interleaved, false, f.arrange);
    const Written beside = WritePackage(interleaved, true, f.arrange);
    // Guards against a failure that is never reached, such as write call 400 in a run with fewer
    // calls: both runs would then succeed and match without testing anything.
    ASSERT_NE(alone.result, kPackageOk) << f.what;
    EXPECT_EQ(beside.result, alone.result) << f.what;
    EXPECT_TRUE(beside.bytes == alone.bytes) << f.what;
    // The stream counts these only after a write it cut short; for the read and seek rows the
    // comparisons above carry the test.
    EXPECT_EQ(beside.writesAfterFailure, 0) << f.what;
  }
}

TEST(DeflateWorker, StartsOncePerPackageAndStopsOnRequest) {
  MemoryPackage memory;
  EXPECT_FALSE(PackageStartDeflateWorker(nullptr));
  PackageStopDeflateWorker(memory.package);  // none running: nothing
  ASSERT_TRUE(PackageStartDeflateWorker(memory.package));
  EXPECT_FALSE(PackageStartDeflateWorker(memory.package)) << "one runs already";
  PartStream* stream = Open(memory.package, "a.xml");
  const std::string text = Markup(2 * kBuffer, 11);
  Write(stream, text);
  // Stopped with the stream open: what was queued is written, and the
  // stream goes on in the caller's thread.
  PackageStopDeflateWorker(memory.package);
  EXPECT_EQ(PackageErrorCode(memory.package), kPackageOk);
  Write(stream, text);
  ASSERT_EQ(PartStreamClose(stream), kPackageOk);
  ASSERT_EQ(memory.Close(), kPackageOk);
  // The first half went through the worker and the second did not, so a buffer lost, repeated or
  // reordered at the handover would show here.
  EXPECT_EQ(ReadZip(memory.Bytes())["a.xml"], text + text);
}

}  // namespace
