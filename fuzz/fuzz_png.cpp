// PNG pictures through libpng: any bytes are decoded or refused, never beyond the size limit;
// what is decoded encodes and decodes again to the same pixels.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Picture picture;
  std::string error;
  if (!puzzle_tool::DecodePng(std::string(reinterpret_cast<const char*>(data), size), 200, picture, error)) return 0;
  if (picture.width < 1 || picture.height < 1 || picture.width > 200 || picture.height > 200 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
    std::abort();
  std::string bytes;
  engine::Picture back;
  if (!puzzle_tool::EncodePng(picture, bytes, error) || !puzzle_tool::DecodePng(bytes, 200, back, error) ||
      back.rgba != picture.rgba)
    std::abort();
  return 0;
}
