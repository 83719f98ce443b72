#include "puzzle_files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/paths.h"
#include "engine/resources.h"
#include "puzzle/grid_data_loader.h"
#include "puzzle/non_format.h"
#include "puzzle/puzzle_limits.h"
#include "puzzle/text_grid.h"

namespace puzzle_tool {

namespace {
constexpr size_t kMaxPngBytes = 16u << 20;
constexpr size_t kMaxTextBytes = 4u << 20;

bool EndsWith(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
  return true;
}

std::string At(const std::string& file, int line) { return line > 0 ? file + ":" + std::to_string(line) : file; }

std::string TooLarge(int width, int height) {
  return "the picture is " + std::to_string(width) + "x" + std::to_string(height) +
         " pixels; a puzzle line holds at most " + std::to_string(puzzle::kMaxLineLength) + " cells";
}

// The size in a PNG's header, checked before decoding so that a huge or broken file is refused
// without allocating for it.
bool CheckPngHeader(const std::string& bytes, std::string& error) {
  static const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return error = "not a PNG file", false;
  if (bytes.size() < 33) return error = "truncated PNG: the header is incomplete", false;
  if (bytes.compare(12, 4, "IHDR") != 0) return error = "not a PNG file: no IHDR header", false;
  if (bytes.find("IEND", 33) == std::string::npos) return error = "truncated PNG: no IEND chunk", false;
  const auto u32 = [&](size_t at) {
    return uint32_t{static_cast<unsigned char>(bytes[at])} << 24 | uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16 |
           uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8 | uint32_t{static_cast<unsigned char>(bytes[at + 3])};
  };
  const uint32_t width = u32(16), height = u32(20);
  if (width == 0 || height == 0) return error = "the picture has no pixels", false;
  if (width > static_cast<uint32_t>(puzzle::kMaxLineLength) || height > static_cast<uint32_t>(puzzle::kMaxLineLength))
    return error = TooLarge(static_cast<int>(std::min<uint32_t>(width, 1u << 30)),
                            static_cast<int>(std::min<uint32_t>(height, 1u << 30))),
           false;
  return true;
}

puzzle::PictureView ViewOf(const engine::Picture& p) { return {p.width, p.height, p.rgba.data(), p.rgba.size()}; }

// A PNG as pixel art: its own colours, filled where the red rule says so.
engine::PixelArt ArtOfPicture(const engine::Picture& picture) {
  engine::PixelArt art;
  art.colors = picture;
  art.filled.resize(static_cast<size_t>(picture.width) * picture.height);
  for (size_t i = 0; i < art.filled.size(); ++i) art.filled[i] = picture.rgba[i * 4] < 128 ? 1 : 0;
  return art;
}

// Black on white, one pixel per cell, top row first.
engine::PixelArt ArtOfGrid(const puzzle::GridData& grid) {
  engine::PixelArt art;
  art.colors.width = grid.Width();
  art.colors.height = grid.Height();
  art.colors.rgba.resize(static_cast<size_t>(grid.Width()) * grid.Height() * 4);
  art.filled.resize(static_cast<size_t>(grid.Width()) * grid.Height());
  for (int r = 0; r < grid.Height(); ++r)
    for (int x = 0; x < grid.Width(); ++x) {
      const size_t i = static_cast<size_t>(r) * grid.Width() + x;
      const bool filled = grid.IsGoodCell(x, grid.Height() - 1 - r);
      art.filled[i] = filled;
      const uint8_t v = filled ? 0x20 : 0xF4;
      art.colors.rgba[i * 4 + 0] = art.colors.rgba[i * 4 + 1] = art.colors.rgba[i * 4 + 2] = v;
      art.colors.rgba[i * 4 + 3] = 255;
    }
  return art;
}

bool ReadPicture(const std::string& file, FileKind kind, PuzzleSource& out, std::string& error) {
  std::string bytes;
  if (!ReadFileCapped(file, kind == FileKind::Png ? kMaxPngBytes : kMaxTextBytes, bytes, error)) return false;
  if (kind == FileKind::Png) {
    engine::Picture picture;
    if (!CheckPngHeader(bytes, error) || !engine::DecodePng(bytes, picture, error))
      return error = file + ": " + error, false;
    out.art = ArtOfPicture(picture);
  } else if (!engine::ParsePixelArt(bytes, file, out.art, error)) {
    return false;  // the error already reads "FILE:LINE: what"
  }
  out.hasArt = true;
  const engine::Picture design = out.art.DesignPicture();
  if (!puzzle::IsSupportedGridSize(design.width, design.height))
    return error = file + ": " + TooLarge(design.width, design.height), false;
  if (!puzzle::GridDataLoader::TryLoad(ViewOf(design), out.grid, error)) return error = file + ": " + error, false;
  out.hasGrid = true;
  return true;
}
}  // namespace

FileKind KindOf(const std::string& file) {
  if (EndsWith(file, ".png")) return FileKind::Png;
  if (EndsWith(file, ".pxl")) return FileKind::PixelArt;
  if (EndsWith(file, ".txt")) return FileKind::TextGrid;
  if (EndsWith(file, ".non")) return FileKind::Clues;
  return FileKind::Unknown;
}

const char* KnownExtensions() { return ".png, .pxl, .txt (text grid) or .non (clues)"; }

bool ReadFileCapped(const std::string& file, size_t maxBytes, std::string& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return error = file + ": no such file", false;
  if (!std::filesystem::is_regular_file(file, ec)) return error = file + ": not a regular file", false;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return error = file + ": cannot read the file", false;
  if (size > maxBytes) return error = file + ": too large (" + std::to_string(size) + " bytes)", false;
  std::ifstream in(file, std::ios::binary);
  out.assign(static_cast<size_t>(size), '\0');
  if (!in || !in.read(out.data(), static_cast<std::streamsize>(size))) return error = file + ": cannot read the file", false;
  return true;
}

bool ReadPuzzle(const std::string& file, PuzzleSource& out, std::string& error) {
  out = PuzzleSource();
  out.file = file;
  out.kind = KindOf(file);
  switch (out.kind) {
    case FileKind::Png:
    case FileKind::PixelArt:
      if (!ReadPicture(file, out.kind, out, error)) return false;
      break;
    case FileKind::TextGrid: {
      std::string text;
      if (!ReadFileCapped(file, kMaxTextBytes, text, error)) return false;
      puzzle::TextGridError e;
      if (!puzzle::ReadTextGrid(text, out.grid, e)) return error = At(file, e.line) + ": " + e.what, false;
      out.hasGrid = true;
      break;
    }
    case FileKind::Clues: {
      std::string text;
      if (!ReadFileCapped(file, kMaxTextBytes, text, error)) return false;
      puzzle::NonPuzzle non;
      puzzle::NonError e;
      if (!puzzle::ReadNon(text, non, e)) return error = At(file, e.line) + ": " + e.what, false;
      out.clues = std::move(non.clues);
      out.title = std::move(non.title);
      if (non.hasGoal) {
        out.hasGrid = true;
        out.grid = std::move(non.goal);
      }
      if (const std::string problem = out.clues.Problem(); !problem.empty()) return error = file + ": " + problem, false;
      return true;
    }
    case FileKind::Unknown:
      return error = file + ": unknown format; use " + std::string(KnownExtensions()), false;
  }
  out.clues = puzzle::Clues::FromGrid(out.grid);
  return true;
}

bool ReadDesign(const std::string& file, puzzle::GridData& grid, std::string& error) {
  PuzzleSource source;
  const FileKind kind = KindOf(file);
  if (kind != FileKind::Png && kind != FileKind::PixelArt) return error = file + ": not a level picture", false;
  if (!ReadPuzzle(file, source, error)) return false;
  grid = std::move(source.grid);
  return true;
}

bool WritePuzzle(const std::string& file, const puzzle::GridData& grid, const PuzzleSource& source,
                 std::string& error) {
  std::string text;
  switch (KindOf(file)) {
    case FileKind::Png: {
      // The design in black and white, so that reading it back gives the same cells.
      const engine::Picture picture = ArtOfGrid(grid).DesignPicture();
      return engine::SavePng(picture, file, error);
    }
    case FileKind::PixelArt:
      // Colours survive when the source had them and still matches the grid cell for cell.
      text = engine::WritePixelArt(source.hasArt && source.grid == grid ? source.art : ArtOfGrid(grid));
      break;
    case FileKind::TextGrid: text = puzzle::WriteTextGrid(grid); break;
    case FileKind::Clues: text = puzzle::WriteNon(puzzle::Clues::FromGrid(grid), source.title, &grid); break;
    case FileKind::Unknown: return error = file + ": unknown format; use " + std::string(KnownExtensions()), false;
  }
  if (!engine::WriteWholeFileAtomic(file, text)) return error = file + ": cannot write the file", false;
  return true;
}

}  // namespace puzzle_tool
