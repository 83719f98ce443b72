#pragma once
// The ".non" clue format that common nonogram solvers read:
//
//   title "Coin"          any other key line (title, by, catalogue, copyright, ...) is skipped
//   width 5
//   height 5
//   rows                  then one clue per row, top row first: lengths separated by commas,
//   3                     "0" for a row without filled cells
//   1,1
//   ...
//   columns               then one clue per column, left column first, read from the top
//   ...
//   goal "0111010001..."  optional: the solution, rows top first, 1 for a filled cell
//
// Blank lines are skipped. Line endings may be LF or CRLF. Clues may also separate their
// lengths with blanks ("2 1 3").
//
// Without "width" and "height" lines the file is a plain list of clues, as many solvers write
// them: "rows", one clue a line, then "columns", one clue a line; the sizes are the counts.
#include <string>
#include <string_view>

#include "puzzle/clue_file.h"

namespace puzzle {

using NonPuzzle = ClueFile;
using NonError = ClueFileError;

bool ReadNon(std::string_view text, NonPuzzle& out, NonError& error);
// `goal` may be null; otherwise its size must match the clues.
std::string WriteNon(const Clues& clues, const std::string& title, const GridData* goal);

}  // namespace puzzle
