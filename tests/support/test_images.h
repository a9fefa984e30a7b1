// Small, real image files for the picture tests, made in code: an RGB PNG,
// a grey baseline JPEG and a 24-bit BMP of a given size in pixels, which any
// decoder reads. Header-only.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace ooxml_test {

namespace image_detail {

inline void PutBigEndian(std::string& out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

inline void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void PutPngChunk(std::string& out, const char* kind, const std::string& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()), 4);
  const std::string body = kind + data;
  out += body;
  PutBigEndian(out, static_cast<uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                              static_cast<uInt>(body.size()))),
               4);
}

}  // namespace image_detail

// An 8-bit RGB PNG filled with one colour (0xRRGGBB).
inline std::string PngImage(uint32_t width, uint32_t height, uint32_t rgb = 0x3070C0) {
  using namespace image_detail;
  std::string header;
  PutBigEndian(header, width, 4);
  PutBigEndian(header, height, 4);
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  std::string rows;
  for (uint32_t y = 0; y < height; ++y) {
    rows.push_back('\0');  // filter: none
    for (uint32_t x = 0; x < width; ++x) PutBigEndian(rows, rgb, 3);
  }
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
               reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size())) != Z_OK)
    throw std::runtime_error("PngImage: compress failed");
  packed.resize(size);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutPngChunk(png, "IHDR", header);
  PutPngChunk(png, "IDAT", packed);
  PutPngChunk(png, "IEND", "");
  return png;
}

// A grey baseline JPEG; width and height are multiples of 8. Every 8 x 8
// block is mid grey, so each is coded as "no change, end of block" with a
// one-code Huffman table per class: two bits a block.
inline std::string JpegImage(uint32_t width, uint32_t height) {
  using namespace image_detail;
  if (width % 8 || height % 8 || !width || !height)
    throw std::invalid_argument("JpegImage: sides must be multiples of 8");
  std::string jpeg("\xFF\xD8", 2);  // start of image
  jpeg += std::string("\xFF\xDB\x00\x43\x00", 5) + std::string(64, '\x01');  // quantisation: all 1
  jpeg += std::string("\xFF\xC0\x00\x0B\x08", 5);  // baseline frame, 8 bits
  PutBigEndian(jpeg, height, 2);
  PutBigEndian(jpeg, width, 2);
  jpeg += std::string("\x01\x01\x11\x00", 4);  // one component, 1 x 1 sampling, table 0
  for (const char tableClass : {'\x00', '\x10'}) {  // DC, then AC: one code "0" for symbol 0
    jpeg += std::string("\xFF\xC4\x00\x14", 4);
    jpeg.push_back(tableClass);
    jpeg += std::string("\x01", 1) + std::string(15, '\0') + std::string(1, '\0');
  }
  jpeg += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);  // scan of the component
  const uint64_t bits = 2ull * (width / 8) * (height / 8);
  jpeg += std::string(bits / 8, '\0');
  if (bits % 8) jpeg.push_back(static_cast<char>(0xFF >> (bits % 8)));  // padded with 1 bits
  jpeg += std::string("\xFF\xD9", 2);  // end of image
  return jpeg;
}

// A 24-bit uncompressed BMP filled with one colour (0xRRGGBB).
inline std::string BmpImage(uint32_t width, uint32_t height, uint32_t rgb = 0xC03030) {
  using namespace image_detail;
  const uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = rowBytes * height;
  std::string bmp("BM", 2);
  PutLittleEndian(bmp, 54 + pixelBytes, 4);
  PutLittleEndian(bmp, 0, 4);
  PutLittleEndian(bmp, 54, 4);   // offset of the pixels
  PutLittleEndian(bmp, 40, 4);   // info header size
  PutLittleEndian(bmp, width, 4);
  PutLittleEndian(bmp, height, 4);
  PutLittleEndian(bmp, 1, 2);    // planes
  PutLittleEndian(bmp, 24, 2);   // bits per pixel
  PutLittleEndian(bmp, 0, 4);    // no compression
  PutLittleEndian(bmp, pixelBytes, 4);
  PutLittleEndian(bmp, 2835, 4);  // 72 pixels per inch
  PutLittleEndian(bmp, 2835, 4);
  PutLittleEndian(bmp, 0, 4);
  PutLittleEndian(bmp, 0, 4);
  for (uint32_t y = 0; y < height; ++y) {
    std::string row;
    for (uint32_t x = 0; x < width; ++x) PutLittleEndian(row, rgb, 3);  // blue, green, red
    row.resize(rowBytes, '\0');
    bmp += row;
  }
  return bmp;
}

// Bytes deflate cannot shrink behind a PNG signature (no decodable image),
// so that a package holding them is about as large as they are.
inline std::string IncompressiblePng(size_t size, uint64_t seed = 0x9E3779B97F4A7C15ull) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  bytes.resize(std::max<size_t>(size, 8));
  for (size_t i = 8; i < bytes.size(); ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    bytes[i] = static_cast<char>(seed >> 56);
  }
  return bytes;
}

}  // namespace ooxml_test
