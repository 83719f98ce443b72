#pragma once
// The XML puzzle format that the large web puzzle collections export, black-and-white puzzles
// only:
//
//   <?xml version="1.0"?>
//   <puzzleset>
//     <puzzle type="grid" defaultcolor="white">
//       <title>Coin</title>
//       <color name="white" char=".">fff</color>
//       <color name="black" char="X">000</color>
//       <clues type="columns"> <line><count>3</count></line> ... </clues>   left column first,
//       <clues type="rows"> <line><count>1</count><count>1</count></line> <line/> ... </clues>
//       <solution type="goal"><image>
//   |.XXX.|                        optional: the rows top first between bars, the default
//   |X.X.X|                        colour's character for an empty cell
//       </image></solution>
//     </puzzle>
//   </puzzleset>
//
// A <puzzleset> of several puzzles gives its first one. An empty <line/> is a line without
// filled cells.
#include <string>
#include <string_view>

#include "puzzle/clue_file.h"

namespace puzzle_tool {

bool ReadPuzzleXml(std::string_view text, puzzle::ClueFile& out, puzzle::ClueFileError& error);
// `goal` may be null; otherwise its size must match the clues.
std::string WritePuzzleXml(const puzzle::Clues& clues, const std::string& title, const puzzle::GridData* goal);

}  // namespace puzzle_tool
