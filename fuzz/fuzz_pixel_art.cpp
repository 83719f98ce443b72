// Pixel art: any bytes are parsed or refused; what parses writes back to the same cells.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/pixel_art.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::PixelArt art;
  std::string error;
  if (!engine::ParsePixelArt(text, "fuzz.pxl", art, error)) {
    if (error.rfind("fuzz.pxl:", 0) != 0) std::abort();  // every error names the file and line
    return 0;
  }
  engine::PixelArt back;
  if (!engine::ParsePixelArt(engine::WritePixelArt(art), "again.pxl", back, error)) std::abort();
  if (back.filled != art.filled || back.colors.width != art.colors.width) std::abort();
  art.DesignPicture();
  return 0;
}
