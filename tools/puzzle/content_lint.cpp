#include "content_lint.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <vector>

#include "content_checks.h"
#include "level_records.h"
#include "map_lint.h"
#include "puzzle/clue_file.h"
#include "puzzle/grid_solver.h"
#include "puzzle_files.h"

namespace puzzle_tool {

namespace {
namespace fs = std::filesystem;

// The cells of a grid as text, to find two levels drawn alike.
std::string CellsOf(const puzzle::GridData& grid) {
  std::string cells = std::to_string(grid.Width()) + "x" + std::to_string(grid.Height()) + ":";
  for (int y = 0; y < grid.Height(); ++y)
    for (int x = 0; x < grid.Width(); ++x) cells += grid.IsGoodCell(x, y) ? '#' : '.';
  return cells;
}

class LevelLinter {
 public:
  LevelLinter(std::string contentDir, const ToolOptions& options, ProblemLog& log)
      : _contentDir(std::move(contentDir)), _options(options), _log(log) {}

  void Lint(const fs::path& levelDir) {
    const std::string name = levelDir.filename().string();
    const std::string contentFile = (levelDir / "content.json").string();
    CheckLevelName(name, levelDir.string(), _log);
    std::error_code ec;
    if (!fs::is_regular_file(contentFile, ec)) return _log.Problem(levelDir.string(), "no content.json");
    nlohmann::ordered_json record;
    std::string error;
    if (!ReadContentJson(contentFile, record, error)) return _log.Unreadable(error);
    CheckLevelRecord(record, contentFile, _templates, _log);
    std::string picture, where, problem;
    if (!FindLevelPicture(_contentDir, levelDir.string(), record, picture, where, problem))
      return _log.Problem(where, problem);
    puzzle::GridData grid;
    if (!ReadDesign(picture, grid, error)) return _log.Unreadable(error);
    if (!IsFramedSize(grid.Size()))
      _log.Problem(picture, "the grid is " + std::to_string(grid.Width()) + "x" + std::to_string(grid.Height()) +
                                "; the game frames 5x5, 10x10, 15x15, 20x15 and 20x20");
    CheckPictureSize(name, grid.Size(), picture, _log);
    CheckSolution(grid, picture);
    if (auto [it, added] = _drawnBy.emplace(CellsOf(grid), name); !added)
      _log.Problem(picture, "the same cells as level " + it->second);
  }

  const TemplateUses& Templates() const { return _templates; }

 private:
  void CheckSolution(const puzzle::GridData& grid, const std::string& picture) {
    const puzzle::Clues clues = puzzle::Clues::FromGrid(grid);
    if (puzzle::HasNoFilledCell(clues)) return _log.Problem(picture, kNoFilledCell);
    if (puzzle::GridSolver::SolveByLineLogic(clues)) return;
    puzzle::SolveOptions solve;
    solve.timeLimitSeconds = _options.timeLimitSeconds;
    const puzzle::SolveReport report = puzzle::GridSolver::Solve(clues, solve);
    switch (report.status) {
      case puzzle::SolveStatus::Unique: _log.Problem(picture, "line logic alone does not solve it"); break;
      case puzzle::SolveStatus::Multiple: _log.Problem(picture, "more than one solution"); break;
      case puzzle::SolveStatus::NoSolution: _log.Problem(picture, "no solution"); break;  // cannot happen for a picture
      case puzzle::SolveStatus::Undecided: _log.Problem(picture, "undecided: the time limit ran out"); break;
    }
  }

  std::string _contentDir;
  const ToolOptions& _options;
  ProblemLog& _log;
  std::map<std::string, std::string> _drawnBy;  // cells -> the first level drawn so
  TemplateUses _templates;
};
}  // namespace

LintSummary LintContent(const std::string& contentDir, const ToolOptions& options, std::ostream& out) {
  LintSummary summary;
  ProblemLog log(out, summary);
  const fs::path levels = fs::path(contentDir) / "Levels";
  std::error_code ec;
  if (!fs::is_directory(levels, ec)) {
    log.Unreadable(levels.string() + ": no Levels folder");
    return summary;
  }
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(levels, ec))
    if (entry.is_directory(ec)) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  summary.levels = static_cast<int>(folders.size());
  LevelLinter linter(contentDir, options, log);
  std::vector<std::string> names;
  for (const fs::path& folder : folders) {
    linter.Lint(folder);
    names.push_back(folder.filename().string());
  }
  CheckTemplateArt(contentDir, linter.Templates(), log);
  CheckRegistry(contentDir, names, log);
  CheckLevelTerms(contentDir, names, log);
  CheckDropRates(contentDir, log);
  CheckWorldMap(contentDir, names, log);
  return summary;
}

int Lint(const std::string& contentDir, const ToolOptions& options, std::ostream& out, std::ostream& err) {
  const LintSummary summary = LintContent(contentDir, options, out);
  err << "lint: " << summary.levels << " levels, " << summary.problems << " problems\n";
  return summary.unreadable ? 2 : summary.problems > 0 ? 1 : 0;
}

}  // namespace puzzle_tool
