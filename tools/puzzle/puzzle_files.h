#pragma once
// Reading and writing every format the puzzle tool knows, chosen by the file's extension:
// .png (a picture: red below one half is a filled cell), .pxl (pixel-art text), .txt (text
// grid), and the clue formats .non, .xml (the web collections' XML), .g (Olsak's) and .cwd.
// Every error names the file, and the line when there is one. Nothing here needs SDL, so the
// game can read a player's puzzle file through ReadPuzzle as well.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/pixel_art.h"  // standard library only: no SDL
#include "puzzle/clues.h"
#include "puzzle/grid_data.h"

namespace puzzle_tool {

enum class FileKind { Png, PixelArt, TextGrid, Clues, Xml, Olsak, Cwd, Unknown };
// The formats that hold clues (and perhaps a solution) rather than a picture.
bool IsClueFormat(FileKind kind);
FileKind KindOf(const std::string& file);
const char* KnownExtensions();

struct PuzzleSource {
  std::string file;
  FileKind kind = FileKind::Unknown;
  puzzle::Clues clues;
  std::string title;
  // The cells the clues come from; for a clue file, its stated solution when it has one.
  bool hasGrid = false;
  puzzle::GridData grid;
  // Pixel art, or a PNG read as pixel art: colours kept when writing pixel art again.
  bool hasArt = false;
  engine::PixelArt art;
};

// Any supported file, 1 to puzzle::kMaxPuzzleSide cells a side. False with `error` as
// "FILE: what" or "FILE:LINE: what".
bool ReadPuzzle(const std::string& file, PuzzleSource& out, std::string& error);
// A level picture (.png or .pxl) as a grid.
bool ReadDesign(const std::string& file, puzzle::GridData& grid, std::string& error);

// Writes `grid` as `file`'s format; `source` supplies colours and a title when it has them.
bool WritePuzzle(const std::string& file, const puzzle::GridData& grid, const PuzzleSource& source, std::string& error);

// Reads a regular file of at most `maxBytes`.
bool ReadFileCapped(const std::string& file, size_t maxBytes, std::string& out, std::string& error);
// Writes through a temporary file beside it, so that a failed write leaves the old file whole.
bool WriteFileAtomic(const std::string& file, const std::string& bytes, std::string& error);

}  // namespace puzzle_tool
