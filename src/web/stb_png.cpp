#include "stb_png.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "screen/png_decode.h"
#include "screen/png_file.h"

// Only PNG, no standard-library file access of stb's own, no messages.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace zembrolt::web {

namespace {

constexpr unsigned char pngSignature[8] = {0x89, 'P',  'N',  'G',
                                           '\r', '\n', 0x1A, '\n'};

bool readFile(const std::string& path, std::vector<unsigned char>& bytes,
              std::string& reason) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    reason = std::strerror(errno);
    return false;
  }
  unsigned char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  if (std::ferror(file.get())) {
    reason = std::strerror(errno);
    return false;
  }
  return true;
}

// The size from the IHDR chunk, as libpng reads it before any pixel.
bool headerSize(const std::vector<unsigned char>& bytes, long long& w,
                long long& h) {
  if (bytes.size() < 24 || std::memcmp(&bytes[12], "IHDR", 4) != 0) {
    return false;
  }
  auto big = [&](std::size_t at) {
    return (static_cast<long long>(bytes[at]) << 24) | (bytes[at + 1] << 16) |
           (bytes[at + 2] << 8) | bytes[at + 3];
  };
  w = big(16);
  h = big(20);
  return true;
}

std::uint32_t bigEndian(const unsigned char* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
         (std::uint32_t{at[2]} << 8) | at[3];
}

std::uint32_t crc32(const unsigned char* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

std::uint32_t adler32(const unsigned char* data, std::size_t size) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::size_t i = 0; i < size; ++i) {
    a = (a + data[i]) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// What libpng checks and stb_image does not: the checksums of the critical
// chunks and of the compressed pixel data. A damaged file is refused, as on
// the desktop.
bool checksumsHold(const std::vector<unsigned char>& bytes) {
  std::vector<unsigned char> compressed;
  std::size_t at = 8;
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = bigEndian(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;
    const unsigned char* type = &bytes[at + 4];
    const bool critical = (type[0] & 0x20) == 0;
    if (critical && crc32(type, length + 4) != bigEndian(type + 4 + length)) {
      return false;
    }
    if (std::memcmp(type, "IDAT", 4) == 0) {
      compressed.insert(compressed.end(), type + 4, type + 4 + length);
    }
    if (std::memcmp(type, "IEND", 4) == 0) break;
    at += length + 12;
  }
  if (compressed.size() < 6) return false;
  int size = 0;
  std::unique_ptr<char, void (*)(void*)> inflated(
      stbi_zlib_decode_malloc(reinterpret_cast<const char*>(compressed.data()),
                              static_cast<int>(compressed.size()), &size),
      stbi_image_free);
  return inflated &&
         adler32(reinterpret_cast<const unsigned char*>(inflated.get()),
                 static_cast<std::size_t>(size)) ==
             bigEndian(&compressed[compressed.size() - 4]);
}

bool tooLarge(long long w, long long h) {
  return w > maxPictureSide || h > maxPictureSide || w * h > maxPicturePixels;
}

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* from = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), from, from + size);
}

}  // namespace

DecodedRef decodePngFile(const std::string& path, std::string& reason,
                         std::size_t maxBytes) {
  std::vector<unsigned char> bytes;
  if (!readFile(path, bytes, reason)) return nullptr;
  if (bytes.size() < sizeof pngSignature ||
      std::memcmp(bytes.data(), pngSignature, sizeof pngSignature) != 0) {
    reason = "not a PNG file";
    return nullptr;
  }
  long long w = 0;
  long long h = 0;
  if (!headerSize(bytes, w, h)) {
    reason = "damaged PNG header";
    return nullptr;
  }
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  if (w < 1 || h < 1 || tooLarge(w, h)) {
    reason = "picture size " + size + " is out of range";
    return nullptr;
  }
  if (static_cast<std::size_t>(w * h * 4) > maxBytes) {
    reason = "picture size " + size + " is over the memory left for pictures";
    return nullptr;
  }
  // Checked before decoding, so the two inflated copies never coexist.
  if (!checksumsHold(bytes)) {
    reason = "damaged PNG data";
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                            &width, &height, &channels, 4),
      stbi_image_free);
  if (!pixels) {
    reason = "damaged PNG data";
    return nullptr;
  }
  auto picture = std::make_shared<DecodedPicture>();
  picture->width = width;
  picture->height = height;
  picture->rgba.assign(
      pixels.get(),
      pixels.get() + static_cast<std::size_t>(width) * height * 4);
  return picture;
}

bool encodePng(const std::vector<std::uint8_t>& rgba, int width, int height,
               std::vector<std::uint8_t>& png, std::string& error) {
  png.clear();
  if (!pixelsToSave(rgba, width, height, error)) return false;
  if (!stbi_write_png_to_func(appendBytes, &png, width, height, 4, rgba.data(),
                              width * 4)) {
    error = "cannot encode the picture";
    return false;
  }
  return true;
}

}  // namespace zembrolt::web
