// XML puzzle files: any bytes are read or refused; what is read writes back to the same clues,
// and small puzzles go through the solver under a short time limit.
#include <cstdint>
#include <string_view>

#include "clue_file_checks.h"
#include "xml_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  puzzle::ClueFile file;
  puzzle::ClueFileError error;
  if (!puzzle_tool::ReadPuzzleXml(std::string_view(reinterpret_cast<const char*>(data), size), file, error)) return 0;
  CheckRoundTripAndSolve(file, puzzle_tool::WritePuzzleXml(file.clues, file.title, file.hasGoal ? &file.goal : nullptr),
                         puzzle_tool::ReadPuzzleXml);
  return 0;
}
