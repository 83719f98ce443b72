#include "content_lint.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "puzzle/clue_file.h"
#include "puzzle/grid_solver.h"
#include "puzzle/int2.h"
#include "puzzle_files.h"

namespace puzzle_tool {

namespace {
namespace fs = std::filesystem;

constexpr size_t kMaxContentJsonBytes = 1u << 20;

// The grid sizes the level screen frames, width by height.
constexpr puzzle::Int2 kFramedSizes[] = {{5, 5}, {10, 10}, {15, 15}, {20, 15}, {20, 20}};

bool IsFramedSize(puzzle::Int2 size) {
  return std::find(std::begin(kFramedSizes), std::end(kFramedSizes), size) != std::end(kFramedSizes);
}

// A content path must stay inside the content folder.
bool IsSafeContentPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos)
    return false;
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}

class LevelLinter {
 public:
  LevelLinter(std::string contentDir, const ToolOptions& options, std::ostream& out, LintSummary& summary)
      : _contentDir(std::move(contentDir)), _options(options), _out(out), _summary(summary) {}

  void Lint(const fs::path& levelDir) {
    ++_summary.levels;
    const std::string contentFile = (levelDir / "content.json").string();
    std::string picture;
    if (!FindPicture(levelDir, contentFile, picture)) return;
    puzzle::GridData grid;
    std::string error;
    if (!ReadDesign(picture, grid, error)) return Unreadable(error);
    if (!IsFramedSize(grid.Size()))
      Problem(picture, "the grid is " + std::to_string(grid.Width()) + "x" + std::to_string(grid.Height()) +
                           "; the game frames 5x5, 10x10, 15x15, 20x15 and 20x20");
    const puzzle::Clues clues = puzzle::Clues::FromGrid(grid);
    if (puzzle::HasNoFilledCell(clues)) return Problem(picture, kNoFilledCell);
    if (puzzle::GridSolver::SolveByLineLogic(clues)) return;
    puzzle::SolveOptions solve;
    solve.timeLimitSeconds = _options.timeLimitSeconds;
    const puzzle::SolveReport report = puzzle::GridSolver::Solve(clues, solve);
    switch (report.status) {
      case puzzle::SolveStatus::Unique: Problem(picture, "line logic alone does not solve it"); break;
      case puzzle::SolveStatus::Multiple: Problem(picture, "more than one solution"); break;
      case puzzle::SolveStatus::NoSolution: Problem(picture, "no solution"); break;  // cannot happen for a picture
      case puzzle::SolveStatus::Undecided: Problem(picture, "undecided: the time limit ran out"); break;
    }
  }

 private:
  bool FindPicture(const fs::path& levelDir, const std::string& contentFile, std::string& picture) {
    std::error_code ec;
    if (!fs::is_regular_file(contentFile, ec)) return Problem(levelDir.string(), "no content.json"), false;
    std::string text, error;
    if (!ReadFileCapped(contentFile, kMaxContentJsonBytes, text, error)) return Unreadable(error), false;
    nlohmann::ordered_json json;
    try {
      json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      return Unreadable(contentFile + ": not valid JSON: " + e.what()), false;
    }
    std::string base;
    if (!json.is_object()) return Unreadable(contentFile + ": not a JSON object"), false;
    if (auto it = json.find("levelDesign"); it != json.end()) {
      if (!it->is_string()) return Problem(contentFile, "\"levelDesign\" must be a string"), false;
      const std::string design = it->get<std::string>();
      if (!IsSafeContentPath(design))
        return Problem(contentFile, "\"levelDesign\" \"" + design + "\" leaves the content folder"), false;
      base = _contentDir + "/" + design;
    } else {
      base = (levelDir / "picture").string();
    }
    for (const char* ext : {".pxl", ".png"})
      if (fs::is_regular_file(base + ext, ec)) return picture = base + ext, true;
    Problem(contentFile, "no level picture " + base + ".pxl or .png");
    return false;
  }

  void Problem(const std::string& where, const std::string& what) {
    ++_summary.problems;
    _out << where << ": " << what << '\n';
  }
  void Unreadable(const std::string& error) {
    ++_summary.problems;
    _summary.unreadable = true;
    _out << error << '\n';
  }

  std::string _contentDir;
  const ToolOptions& _options;
  std::ostream& _out;
  LintSummary& _summary;
};
}  // namespace

LintSummary LintContent(const std::string& contentDir, const ToolOptions& options, std::ostream& out) {
  LintSummary summary;
  const fs::path levels = fs::path(contentDir) / "Levels";
  std::error_code ec;
  if (!fs::is_directory(levels, ec)) {
    out << levels.string() << ": no Levels folder\n";
    summary.unreadable = true;
    ++summary.problems;
    return summary;
  }
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(levels, ec))
    if (entry.is_directory(ec)) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  LevelLinter linter(contentDir, options, out, summary);
  for (const fs::path& folder : folders) linter.Lint(folder);
  return summary;
}

int Lint(const std::string& contentDir, const ToolOptions& options, std::ostream& out, std::ostream& err) {
  const LintSummary summary = LintContent(contentDir, options, out);
  err << "lint: " << summary.levels << " levels, " << summary.problems << " problems\n";
  return summary.unreadable ? 2 : summary.problems > 0 ? 1 : 0;
}

}  // namespace puzzle_tool
