#pragma once
// Checks a content folder. Each folder Levels/<name>/ holds content.json, whose "levelDesign"
// names the level picture (see level_records.h). Each picture must have one of the sizes the
// game frames and the size its name says, exactly one solution, be solved by line logic alone,
// and differ from every other level's. The records, the registry, the titles and the drop
// tables follow the rules of content_checks.h. One line per problem.
#include <iosfwd>
#include <string>

#include "commands.h"
#include "lint_problems.h"

namespace puzzle_tool {

LintSummary LintContent(const std::string& contentDir, const ToolOptions& options, std::ostream& out);
// The exit status: 0 clean, 1 problems, 2 unreadable files or no Levels folder.
int Lint(const std::string& contentDir, const ToolOptions& options, std::ostream& out, std::ostream& err);

}  // namespace puzzle_tool
