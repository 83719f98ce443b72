#pragma once
// Two plain-text clue formats that other nonogram solvers read and write. Both list one clue a
// line, group lengths separated by blanks, "0" for a line without filled cells; blank lines are
// skipped. Neither holds a solution.
//
// Olsak's format (".g"): lines starting with '#' are comments; a line starting with ':' opens
// the next section, the rows (top first) and then the columns (left first):
//
//   # Coin
//   : rows
//   3
//   1 1
//   : columns
//   2
//   1 1
//
// The CWD format (".cwd"): the number of rows, the number of columns, then the row clues (top
// first) and the column clues (left first), one a line.
#include <string>
#include <string_view>

#include "puzzle/clue_file.h"

namespace puzzle {

bool ReadOlsak(std::string_view text, ClueFile& out, ClueFileError& error);
std::string WriteOlsak(const Clues& clues, const std::string& title);

bool ReadCwd(std::string_view text, ClueFile& out, ClueFileError& error);
std::string WriteCwd(const Clues& clues);

}  // namespace puzzle
