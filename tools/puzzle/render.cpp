#include "render.h"

#include <algorithm>
#include <ostream>

#include "png_file.h"
#include "puzzle_files.h"

namespace puzzle_tool {

engine::Picture RenderSquare(const engine::PixelArt& art, int side) {
  engine::Picture out;
  out.width = out.height = side;
  out.rgba.assign(static_cast<size_t>(side) * static_cast<size_t>(side) * 4, 0);
  const engine::Picture& src = art.colors;
  if (src.Empty() || side <= 0) return out;
  // The art's longer side fills the square; the other is centred.
  const int longer = std::max(src.width, src.height);
  const int w = std::max(1, src.width * side / longer), h = std::max(1, src.height * side / longer);
  const int left = (side - w) / 2, top = (side - h) / 2;
  for (int y = 0; y < h; ++y) {
    const int sy = y * src.height / h;
    for (int x = 0; x < w; ++x) {
      const int sx = x * src.width / w;
      const uint8_t* p =
          &src.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(src.width) + static_cast<size_t>(sx)) * 4];
      uint8_t* q =
          &out.rgba[(static_cast<size_t>(top + y) * static_cast<size_t>(side) + static_cast<size_t>(left + x)) * 4];
      std::copy(p, p + 4, q);
    }
  }
  return out;
}

int Render(const std::string& in, const std::string& outFile, int side, std::ostream& out, std::ostream& err) {
  if (side < 1 || side > kMaxRenderSide) {
    err << "render: the size must be 1 to " << kMaxRenderSide << " pixels, not " << side << '\n';
    return 2;
  }
  std::string text, error;
  engine::PixelArt art;
  if (!ReadFileCapped(in, size_t{16} << 20, text, error) || !engine::ParsePixelArt(text, in, art, error)) {
    err << error << '\n';
    return 2;
  }
  std::string bytes;
  if (!EncodePng(RenderSquare(art, side), bytes, error) || !WriteFileAtomic(outFile, bytes, error)) {
    err << error << '\n';
    return 2;
  }
  out << "wrote " << outFile << '\n';
  return 0;
}

}  // namespace puzzle_tool
