#include "png_file.h"

#include <png.h>

#include <cstdint>
#include <cstring>

namespace puzzle_tool {

namespace {
std::string TooLarge(uint32_t width, uint32_t height, int maxSide) {
  return "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels; a puzzle has at most " +
         std::to_string(maxSide) + " cells a side";
}

// The signature and the size in the header, checked before libpng sees the bytes, so that a
// truncated or huge file gets a plain message and nothing is allocated for it.
bool CheckHeader(const std::string& bytes, int maxSide, std::string& error) {
  static const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return error = "not a PNG file", false;
  if (bytes.size() < 33) return error = "truncated PNG: the header is incomplete", false;
  if (bytes.compare(12, 4, "IHDR") != 0) return error = "not a PNG file: no IHDR header", false;
  if (bytes.find("IEND", 33) == std::string::npos) return error = "truncated PNG: no IEND chunk", false;
  const auto u32 = [&](size_t at) {
    return uint32_t{static_cast<unsigned char>(bytes[at])} << 24 |
           uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16 |
           uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8 |
           uint32_t{static_cast<unsigned char>(bytes[at + 3])};
  };
  const uint32_t width = u32(16), height = u32(20);
  if (width == 0 || height == 0) return error = "the picture has no pixels", false;
  if (width > static_cast<uint32_t>(maxSide) || height > static_cast<uint32_t>(maxSide))
    return error = TooLarge(width, height, maxSide), false;
  return true;
}
}  // namespace

bool DecodePng(const std::string& bytes, int maxSide, engine::Picture& out, std::string& error) {
  if (!CheckHeader(bytes, maxSide, error)) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return error = std::string("unreadable PNG: ") + image.message, false;
  if (image.width == 0 || image.height == 0) {
    png_image_free(&image);
    return error = "the picture has no pixels", false;
  }
  if (image.width > static_cast<png_uint_32>(maxSide) || image.height > static_cast<png_uint_32>(maxSide)) {
    error = TooLarge(image.width, image.height, maxSide);
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    error = std::string("unreadable PNG: ") + image.message;
    png_image_free(&image);
    out = engine::Picture();
    return false;
  }
  return true;
}

bool EncodePng(const engine::Picture& picture, std::string& out, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, picture.rgba.data(), 0, nullptr))
    return error = std::string("cannot encode the PNG: ") + image.message, false;
  out.assign(static_cast<size_t>(size), '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.rgba.data(), 0, nullptr))
    return error = std::string("cannot encode the PNG: ") + image.message, false;
  out.resize(static_cast<size_t>(size));
  return true;
}

}  // namespace puzzle_tool
