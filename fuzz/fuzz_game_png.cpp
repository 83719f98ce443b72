// PNG pictures as the game reads them (SDL_image): any bytes decode or are refused with a
// reason; what decodes has the pixels its size promises.
#include <cstdlib>

#include "engine/resources.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Picture picture;
  std::string error;
  if (!engine::DecodePng(std::string(fuzz::Text(data, size)), picture, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
    std::abort();
  return 0;
}
