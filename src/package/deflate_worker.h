// A thread that deflates the part streams' bytes while the caller writes
// the next ones.
//
// The caller's writes are copied into a few fixed buffers and handed over in
// the order they were made; the worker replays each write on its stream as
// the caller's thread would have (the same deflate calls' output positions,
// the same flushes into the ZIP segments, in the same order), so the package
// comes out byte for byte the same. Everything else that touches the
// segments or the I/O head (opening and closing streams, the package's close,
// its error code) first drains the queue, and the worker is idle then.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace ooxml {

struct PartStream;

class DeflateWorker {
 public:
  // Large enough that handing a buffer over costs nothing against its
  // deflate. Together they hold some 20 ms of deflate work, so that a
  // worker the scheduler keeps waiting on a busy machine does not stop the
  // writer at once; 2 MiB stays small beside the document.
  static constexpr uint32_t kBufferSize = 256 * 1024;
  static constexpr size_t kBuffers = 8;
  // Writes whose ends a buffer records; more writes take the next buffer.
  static constexpr uint32_t kWritesPerBuffer = 64;

  // The worker with its buffers and thread, or null when either cannot be
  // had (the streams then deflate in the caller's thread, to the same bytes).
  static std::unique_ptr<DeflateWorker> Start() noexcept;
  // Drains the queue and joins the thread.
  ~DeflateWorker();
  DeflateWorker(const DeflateWorker&) = delete;
  DeflateWorker& operator=(const DeflateWorker&) = delete;

  // Queues a copy of one write to `stream`; waits while every buffer is full.
  void Queue(PartStream& stream, const uint8_t* bytes, uint32_t length);
  // Returns once every queued write has reached its segment.
  void Drain();
  // Whether the package's error code was seen set: later writes are dropped.
  bool Failed() const { return failed_.load(std::memory_order_relaxed); }

 private:
  struct Buffer {
    PartStream* stream = nullptr;
    uint32_t used = 0;
    uint32_t writes = 0;
    std::array<uint32_t, kWritesPerBuffer> writeEnds{};  // offsets after each write
    bool lastWriteGoesOn = false;  // the last write continues in the next buffer
    std::unique_ptr<uint8_t[]> bytes;
  };

  DeflateWorker() = default;
  void Run();
  void Deflate(Buffer& buffer);
  void Submit();
  void Acquire(PartStream& stream);

  std::array<Buffer, kBuffers> buffers_;
  Buffer* filling_ = nullptr;  // the caller's buffer, not yet queued

  std::mutex mutex_;
  std::condition_variable queuedWork_;  // the worker waits for work or the stop
  std::condition_variable doneWork_;    // the caller waits for space or the drain
  size_t head_ = 0;    // the buffer the worker deflates next
  size_t queued_ = 0;  // buffers handed over and not yet done
  bool stopping_ = false;
  std::atomic<bool> failed_{false};
  std::thread thread_;
};

}  // namespace ooxml
