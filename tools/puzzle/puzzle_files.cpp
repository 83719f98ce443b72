#include "puzzle_files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "png_file.h"
#include "puzzle/non_format.h"
#include "puzzle/plain_clue_formats.h"
#include "puzzle/puzzle_limits.h"
#include "puzzle/text_grid.h"
#include "xml_format.h"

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
  return "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels; a puzzle has at most " +
         std::to_string(puzzle::kMaxPuzzleSide) + " cells a side";
}

// One cell per pixel of a design picture: red below one half is a filled cell; the bottom row
// of the picture is row 0.
puzzle::GridData GridOfDesign(const engine::Picture& design) {
  puzzle::GridData grid;
  grid.Alloc(design.width, design.height);
  for (int y = 0; y < design.height; ++y)
    for (int x = 0; x < design.width; ++x) grid.SetCell(x, y, design.PixelFromBottom(x, y)[0] < 128);
  return grid;
}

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
    if (!DecodePng(bytes, puzzle::kMaxPuzzleSide, picture, error)) return error = file + ": " + error, false;
    out.art = ArtOfPicture(picture);
  } else if (!engine::ParsePixelArt(bytes, file, out.art, error)) {
    return false;  // the error already reads "FILE:LINE: what"
  }
  out.hasArt = true;
  const engine::Picture design = out.art.DesignPicture();
  if (!puzzle::IsSolvableSize(design.width, design.height))
    return error = file + ": " + TooLarge(design.width, design.height), false;
  out.grid = GridOfDesign(design);
  out.hasGrid = true;
  return true;
}

bool ReadClueFile(const std::string& file, FileKind kind, PuzzleSource& out, std::string& error) {
  std::string text;
  if (!ReadFileCapped(file, kMaxTextBytes, text, error)) return false;
  puzzle::ClueFile clueFile;
  puzzle::ClueFileError e;
  const bool read = kind == FileKind::Xml     ? ReadPuzzleXml(text, clueFile, e)
                    : kind == FileKind::Olsak ? puzzle::ReadOlsak(text, clueFile, e)
                    : kind == FileKind::Cwd   ? puzzle::ReadCwd(text, clueFile, e)
                                              : puzzle::ReadNon(text, clueFile, e);
  if (!read) return error = At(file, e.line) + ": " + e.what, false;
  if (const std::string problem = clueFile.clues.Problem(); !problem.empty())
    return error = file + ": " + problem, false;
  out.clues = std::move(clueFile.clues);
  out.title = std::move(clueFile.title);
  if (clueFile.hasGoal) {
    out.hasGrid = true;
    out.grid = std::move(clueFile.goal);
  }
  return true;
}
}  // namespace

FileKind KindOf(const std::string& file) {
  if (EndsWith(file, ".png")) return FileKind::Png;
  if (EndsWith(file, ".pxl")) return FileKind::PixelArt;
  if (EndsWith(file, ".txt")) return FileKind::TextGrid;
  if (EndsWith(file, ".non")) return FileKind::Clues;
  if (EndsWith(file, ".xml")) return FileKind::Xml;
  if (EndsWith(file, ".g")) return FileKind::Olsak;
  if (EndsWith(file, ".cwd")) return FileKind::Cwd;
  return FileKind::Unknown;
}

bool IsClueFormat(FileKind kind) {
  return kind == FileKind::Clues || kind == FileKind::Xml || kind == FileKind::Olsak || kind == FileKind::Cwd;
}

const char* KnownExtensions() {
  return ".png, .pxl, .txt (text grid), or the clue formats .non, .xml, .g (Olsak) and .cwd";
}

bool WriteFileAtomic(const std::string& file, const std::string& bytes, std::string& error) {
  const std::string temp = file + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return error = file + ": cannot write the file", false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return error = file + ": cannot write the file", false;
  }
  return true;
}

bool ReadFileCapped(const std::string& file, size_t maxBytes, std::string& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return error = file + ": no such file", false;
  if (!std::filesystem::is_regular_file(file, ec)) return error = file + ": not a regular file", false;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return error = file + ": cannot read the file", false;
  if (size > maxBytes) return error = file + ": too large (" + std::to_string(size) + " bytes)", false;
  std::ifstream in(file, std::ios::binary);
  out.assign(static_cast<size_t>(size), '\0');
  if (!in || !in.read(out.data(), static_cast<std::streamsize>(size)))
    return error = file + ": cannot read the file", false;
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
    case FileKind::Clues:
    case FileKind::Xml:
    case FileKind::Olsak:
    case FileKind::Cwd: return ReadClueFile(file, out.kind, out, error);
    case FileKind::Unknown: return error = file + ": unknown format; use " + std::string(KnownExtensions()), false;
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
      if (!EncodePng(ArtOfGrid(grid).DesignPicture(), text, error)) return error = file + ": " + error, false;
      break;
    }
    case FileKind::PixelArt:
      // Colours survive when the source had them and still matches the grid cell for cell.
      text = engine::WritePixelArt(source.hasArt && source.grid == grid ? source.art : ArtOfGrid(grid));
      break;
    case FileKind::TextGrid: text = puzzle::WriteTextGrid(grid); break;
    case FileKind::Clues: text = puzzle::WriteNon(puzzle::Clues::FromGrid(grid), source.title, &grid); break;
    case FileKind::Xml: text = WritePuzzleXml(puzzle::Clues::FromGrid(grid), source.title, &grid); break;
    case FileKind::Olsak: text = puzzle::WriteOlsak(puzzle::Clues::FromGrid(grid), source.title); break;
    case FileKind::Cwd: text = puzzle::WriteCwd(puzzle::Clues::FromGrid(grid)); break;
    case FileKind::Unknown: return error = file + ": unknown format; use " + std::string(KnownExtensions()), false;
  }
  return WriteFileAtomic(file, text, error);
}

}  // namespace puzzle_tool
