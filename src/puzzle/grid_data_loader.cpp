#include "puzzle/grid_data_loader.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/static_state.h"
#include "puzzle/puzzle_limits.h"
#include "puzzle/puzzle_log.h"
#include "puzzle/text_grid.h"

namespace puzzle {

namespace {
const char* const kDefaultFolder = ".";

std::string& Folder() {
  static std::string folder = kDefaultFolder;
  return folder;
}

bool StaysInside(const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos ||
      relative.find('\0') != std::string::npos)
    return false;
  for (const auto& part : std::filesystem::path(relative))
    if (part == "..") return false;
  return true;
}

bool ReadSmallFile(const std::string& file, std::string& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return error = file + ": no such file", false;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return error = file + ": cannot read the file", false;
  if (size > GridDataLoader::kMaxTextGridBytes) return error = file + ": too large for a text grid", false;
  std::ifstream in(file, std::ios::binary);
  out.assign(static_cast<size_t>(size), '\0');
  if (!in.read(out.data(), static_cast<std::streamsize>(size))) return error = file + ": cannot read the file", false;
  return true;
}
}  // namespace

bool GridDataLoader::TryLoad(const PictureView& picture, GridData& out, std::string& error) {
  out = GridData();
  if (picture.width <= 0 || picture.height <= 0) return error = "the picture is empty", false;
  if (!IsSupportedGridSize(picture.width, picture.height))
    return error = "the picture is " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                   " pixels; a puzzle line holds at most " + std::to_string(kMaxLineLength) + " cells",
           false;
  const size_t needed = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
  if (picture.rgba == nullptr || picture.byteCount < needed)
    return error = "the picture holds fewer pixels than its size says", false;
  out.Alloc(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) out.SetCell(x, y, picture.RedFromBottom(x, y) < 128);
  return true;
}

GridData GridDataLoader::Load(const PictureView& levelTexture) {
  GridData grid;
  std::string error;
  if (!TryLoad(levelTexture, grid, error)) PuzzleLog::Error("Cannot build the grid: " + error);
  return grid;
}

GridData GridDataLoader::Load(const std::string& path) {
  GridData grid;
  if (!StaysInside(path)) {
    PuzzleLog::Error("Refused a text grid path outside the streaming assets folder: \"" + path + "\"");
    return grid;
  }
  const std::string file = Folder() + "/" + path;
  std::string text, error;
  if (!ReadSmallFile(file, text, error)) {
    PuzzleLog::Error(error);
    return grid;
  }
  TextGridError formatError;
  if (!ReadTextGrid(text, grid, formatError)) {
    PuzzleLog::Error("Invalid format");
    const std::string where = formatError.line > 0 ? file + ":" + std::to_string(formatError.line) : file;
    PuzzleLog::Info(where + ": " + formatError.what);
  }
  return grid;
}

void GridDataLoader::SetStreamingAssetsFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& GridDataLoader::StreamingAssetsFolder() { return Folder(); }
void GridDataLoader::Reset() { Folder() = kDefaultFolder; }

}  // namespace puzzle

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kGridDataLoaderState{"GridDataLoader", base::StaticState::PUZZLE,
                                                                  [] { puzzle::GridDataLoader::Reset(); }};
