#pragma once
// Checks every level of a content folder: each folder Levels/<name>/ holds content.json, whose
// "levelDesign" names the level picture (a content path without extension, .pxl preferred to
// .png as the game loads it; picture.pxl or picture.png in the level folder when the key is
// absent). Each picture must have one of the sizes the game frames, exactly one solution, and
// be solved by line logic alone. One line per problem.
#include <iosfwd>
#include <string>

#include "commands.h"

namespace puzzle_tool {

struct LintSummary {
  int levels = 0;
  int problems = 0;
  bool unreadable = false;  // some file could not be read at all
};

LintSummary LintContent(const std::string& contentDir, const ToolOptions& options, std::ostream& out);
// The exit status: 0 clean, 1 problems, 2 unreadable files or no Levels folder.
int Lint(const std::string& contentDir, const ToolOptions& options, std::ostream& out, std::ostream& err);

}  // namespace puzzle_tool
