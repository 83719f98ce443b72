#pragma once
// The puzzle tool's commands. Each returns the process exit status: 0 success, 1 a puzzle
// without exactly one solution (or undecided in time), 2 bad input.
#include <iosfwd>
#include <string>
#include <vector>

namespace puzzle_tool {

// The one-line problem of a puzzle without a single filled cell, for check and lint alike.
inline constexpr const char* kNoFilledCell = "no cell is filled: the puzzle is solved before it starts";

struct ToolOptions {
  double timeLimitSeconds = 10.0;
};

int Check(const std::vector<std::string>& files, const ToolOptions& options, std::ostream& out, std::ostream& err);
int Solve(const std::string& file, const ToolOptions& options, std::ostream& out, std::ostream& err);
int Convert(const std::string& in, const std::string& outFile, const ToolOptions& options, std::ostream& out,
            std::ostream& err);

}  // namespace puzzle_tool
