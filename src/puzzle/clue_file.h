#pragma once
// What every clue file format gives: the clues, a title, and optionally the intended solution;
// and the checks and pieces the plain-text readers share.
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/clues.h"
#include "puzzle/grid_data.h"

namespace puzzle {

struct ClueFile {
  Clues clues;
  std::string title;
  bool hasGoal = false;
  GridData goal;  // when hasGoal, the intended solution
};

struct ClueFileError {
  int line = 0;  // 1-based; 0 when the problem is the file as a whole
  std::string what;
};

// The lines of a text, each without its line end (LF or CRLF) and trimmed of blanks.
std::vector<std::string_view> TrimmedLines(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

// One clue from a line of group lengths separated by any of `separators`; "0" alone (or no
// number at all) is a line without filled cells. Lengths run from 1 to kMaxPuzzleSide.
// False with `error` naming the bad piece.
bool ParseClueLine(std::string_view line, std::string_view separators, std::vector<int>& clue, std::string& error);

// True when no line has a group: a picture without filled cells, solved before it starts.
bool HasNoFilledCell(const Clues& clues);

}  // namespace puzzle
