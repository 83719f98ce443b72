#include "sheet.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "level_records.h"
#include "pixel_font.h"
#include "png_file.h"
#include "puzzle_files.h"

namespace puzzle_tool {

namespace {
constexpr int kGap = 8;         // between tiles and round the sheet
constexpr int kLabelScale = 2;  // image pixels per font pixel
constexpr int kLabelHeight = kGlyphHeight * kLabelScale + 6;
constexpr int kCellWidth = kTileSide + kGap;
constexpr int kCellHeight = kTileSide + kLabelHeight + kGap;

constexpr uint8_t kSheetColour[4] = {0x2a, 0x2a, 0x30, 0xff};
// A mid grey under each picture, so that light and dark pictures both show their edges.
constexpr uint8_t kTileColour[4] = {0x80, 0x80, 0x88, 0xff};
constexpr uint8_t kLabelColour[4] = {0xf0, 0xf0, 0xf0, 0xff};

void FillRect(engine::Picture& sheet, int left, int top, int width, int height, const uint8_t rgba[4]) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      std::copy(rgba, rgba + 4, &sheet.rgba[(static_cast<size_t>(y) * static_cast<size_t>(sheet.width) + x) * 4]);
}

// `art` scaled up by `scale`, blended by its alpha over what the sheet holds there.
void Blit(engine::Picture& sheet, const engine::Picture& art, int left, int top, int scale) {
  for (int y = 0; y < art.height * scale; ++y)
    for (int x = 0; x < art.width * scale; ++x) {
      const uint8_t* from =
          &art.rgba[(static_cast<size_t>(y / scale) * static_cast<size_t>(art.width) + x / scale) * 4];
      uint8_t* to = &sheet.rgba[(static_cast<size_t>(top + y) * static_cast<size_t>(sheet.width) + left + x) * 4];
      const int alpha = from[3];
      for (int k = 0; k < 3; ++k) to[k] = static_cast<uint8_t>((from[k] * alpha + to[k] * (255 - alpha) + 127) / 255);
    }
}

// The picture as the game shows it solved: a pixel art's colours, a PNG's own pixels.
bool ReadColours(const std::string& file, engine::Picture& colours, std::string& error) {
  PuzzleSource source;
  if (!ReadPuzzle(file, source, error)) return false;
  if (!source.hasArt) return error = file + ": not a level picture", false;
  colours = source.art.colors;
  return true;
}
}  // namespace

int Sheet(const std::string& outFile, const std::string& contentDir, std::ostream& err) {
  if (KindOf(outFile) != FileKind::Png) return err << outFile << ": the sheet is written as .png\n", 2;
  std::vector<std::string> levels;
  std::string error;
  if (!ReadRegistryNames(contentDir, levels, error)) return err << error << '\n', 2;
  const int count = static_cast<int>(levels.size());
  const int rows = std::max(1, (count + kSheetColumns - 1) / kSheetColumns);
  engine::Picture sheet;
  sheet.width = kGap + std::min(std::max(count, 1), kSheetColumns) * kCellWidth;
  sheet.height = kGap + rows * kCellHeight;
  sheet.rgba.resize(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 4);
  FillRect(sheet, 0, 0, sheet.width, sheet.height, kSheetColour);

  int status = 0;
  for (int i = 0; i < count; ++i) {
    const int left = kGap + (i % kSheetColumns) * kCellWidth;
    const int top = kGap + (i / kSheetColumns) * kCellHeight;
    FillRect(sheet, left, top, kTileSide, kTileSide, kTileColour);
    const std::string& level = levels[static_cast<size_t>(i)];
    std::string picture;
    engine::Picture colours;
    if (LevelPictureFile(contentDir, level, picture, error) && ReadColours(picture, colours, error) &&
        !colours.Empty()) {
      const int scale = std::max(1, kTileSide / std::max(colours.width, colours.height));
      if (colours.width * scale <= kTileSide && colours.height * scale <= kTileSide)
        Blit(sheet, colours, left + (kTileSide - colours.width * scale) / 2,
             top + (kTileSide - colours.height * scale) / 2, scale);
      else
        err << picture << ": larger than a tile of " << kTileSide << " pixels; left out\n";
    } else {
      err << error << '\n';
      status = 2;
    }
    const int labelLeft = left + std::max(0, (kTileSide - TextWidth(level, kLabelScale)) / 2);
    DrawText(sheet, labelLeft, top + kTileSide + 4, level, kLabelScale, kLabelColour);
  }

  std::string bytes;
  if (!EncodePng(sheet, bytes, error) || !WriteFileAtomic(outFile, bytes, error))
    return err << outFile << ": " << error << '\n', 2;
  err << "sheet: " << count << " levels, " << sheet.width << "x" << sheet.height << " pixels, " << outFile << '\n';
  return status;
}

}  // namespace puzzle_tool
