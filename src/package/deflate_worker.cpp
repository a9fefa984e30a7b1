/*
 * Moves the deflating of part bytes onto one background thread, through a fixed ring of buffers.
 * Queue copies the caller's bytes into the buffer being filled, Submit adds that buffer to the
 * queue, and Run deflates the queued buffers in order. Queue and Drain share filling_ without a
 * lock, so they must be called from one thread at a time.
 */
#include "package/deflate_worker.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

#include "package/package_internal.h"

namespace ooxml {

std::unique_ptr<DeflateWorker> DeflateWorker::Start() noexcept {
  std::unique_ptr<DeflateWorker> worker(new (std::nothrow) DeflateWorker);
  if (!worker) return nullptr;
  // The thread starts last, so a failed allocation destroys a worker that has no thread to join.
  for (Buffer& buffer : worker->buffers_) {
    buffer.bytes.reset(new (std::nothrow) uint8_t[kBufferSize]);
    if (!buffer.bytes) return nullptr;
  }
  try {
    worker->thread_ = std::thread(&DeflateWorker::Run, worker.get());
  } catch (const std::system_error&) {
    return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return worker;
}

DeflateWorker::~DeflateWorker() {
  if (!thread_.joinable()) return;
  Drain();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  queuedWork_.notify_one();
  thread_.join();
}

void DeflateWorker::Queue(PartStream& stream, const uint8_t* bytes, uint32_t length) {
  while (length > 0) {
    // A buffer holds bytes of one stream only, and its table of write ends can fill before its
    // bytes do.
    if (filling_ && (filling_->stream != &stream || filling_->used == kBufferSize ||
                     filling_->writes == kWritesPerBuffer))
      Submit();
    if (!filling_) Acquire(stream);
    Buffer& buffer = *filling_;
    const uint32_t count = std::min(length, kBufferSize - buffer.used);
    std::memcpy(buffer.bytes.get() + buffer.used, bytes, count);
    buffer.used += count;
    bytes += count;
    length -= count;
    // Ends are offsets in the buffer: writes of 10 and 5 bytes store 10 and 15.
    buffer.writeEnds[buffer.writes++] = buffer.used;
    buffer.lastWriteGoesOn = length > 0;
  }
}

void DeflateWorker::Drain() {
  if (filling_) Submit();
  std::unique_lock<std::mutex> lock(mutex_);
  doneWork_.wait(lock, [this] { return queued_ == 0; });
}

void DeflateWorker::Submit() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++queued_;
  }
  filling_ = nullptr;
  queuedWork_.notify_one();
}

// The caller fills the buffer behind the queued ones; the worker never
// reads past those.
void DeflateWorker::Acquire(PartStream& stream) {
  std::unique_lock<std::mutex> lock(mutex_);
  doneWork_.wait(lock, [this] { return queued_ < kBuffers; });
  // Needs no lock afterwards: finishing a buffer raises head_ and lowers queued_ by one, so the
  // sum still names this slot.
  Buffer& buffer = buffers_[(head_ + queued_) % kBuffers];
  lock.unlock();
  buffer.stream = &stream;
  buffer.used = 0;
  buffer.writes = 0;
  buffer.lastWriteGoesOn = false;
  filling_ = &buffer;
}

void DeflateWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    queuedWork_.wait(lock, [this] { return queued_ > 0 || stopping_; });
    // Stopping ends the loop only once the queue is empty.
    if (queued_ == 0) return;
    Buffer& buffer = buffers_[head_];
    // The buffer stays counted in queued_ while it is deflated, so Acquire cannot hand it out.
    lock.unlock();
    Deflate(buffer);
    lock.lock();
    head_ = (head_ + 1) % kBuffers;
    --queued_;
    doneWork_.notify_one();
  }
}

// Each write is deflated as PartStreamWrite deflates it; a write split
// between two buffers keeps its output waiting across the split, so that
// the segment sees the flushes of one call.
void DeflateWorker::Deflate(Buffer& buffer) {
  PartStream& stream = *buffer.stream;
  Package& package = *stream.package;
  uint32_t start = 0;
  for (uint32_t i = 0; i < buffer.writes; ++i) {
    const uint32_t end = buffer.writeEnds[i];
    const bool endsWrite = i + 1 < buffer.writes || !buffer.lastWriteGoesOn;
    DeflateIntoSegment(stream, buffer.bytes.get() + start, end - start, endsWrite);
    start = end;
  }
  if (package.io.errorCode != kPackageOk) failed_.store(true, std::memory_order_relaxed);
}

}  // namespace ooxml
