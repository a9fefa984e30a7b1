// The sink of a part's XML writer: the part's stream in the package.
#pragma once

#include <cstdint>
#include <string_view>

#include "package/package.h"
#include "parts/xml_writer.h"

namespace ooxml {

class PartStreamSink final : public XmlSink {
 public:
  // `stream` null (it could not be opened): the bytes go nowhere, and the
  // package holds the error.
  explicit PartStreamSink(PartStream* stream) : stream_(stream) {}
  // Left by an exception, the stream is closed with what it holds.
  ~PartStreamSink() override { Close(); }
  PartStreamSink(const PartStreamSink&) = delete;
  PartStreamSink& operator=(const PartStreamSink&) = delete;

  void Write(std::string_view bytes) override {
    if (stream_ && !bytes.empty())
      PartStreamWrite(stream_, bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  void Close() {
    if (stream_) PartStreamClose(stream_);
    stream_ = nullptr;
  }

 private:
  PartStream* stream_;
};

}  // namespace ooxml
