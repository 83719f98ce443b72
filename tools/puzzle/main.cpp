// nonoquest-puzzle: checks, solves and converts puzzles, and lints, measures and shows the game's levels.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "commands.h"
#include "content_lint.h"
#include "picture_report.h"
#include "render.h"
#include "sheet.h"

#ifndef NONOQUEST_CONTENT_DIR
#define NONOQUEST_CONTENT_DIR "content"
#endif

namespace {
// An installed tool lints the installed content: <its folder>/../share/nonoquest, when that holds
// the game's content; otherwise the content beside the sources it was built from.
std::string DefaultContentDir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = (self.parent_path() / ".." / "share" / "nonoquest").lexically_normal();
    if (fs::is_regular_file(installed / "Tweak.json", ec)) return installed.string();
  }
  return NONOQUEST_CONTENT_DIR;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks, solves and converts nonogram puzzles, and lints the game's levels."};
  app.require_subcommand(1);
  puzzle_tool::ToolOptions options;
  app.add_option("--time-limit", options.timeLimitSeconds,
                 "Seconds the solver may spend on one puzzle before answering \"undecided\"")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();

  std::vector<std::string> checkFiles;
  auto* check = app.add_subcommand("check", "Size, clues, uniqueness, line logic and difficulty of each file");
  check->add_option("FILE", checkFiles, "Pictures (.png, .pxl), text grids (.txt) or clue files (.non)")->required();
  check->fallthrough();

  std::string solveFile;
  auto* solve = app.add_subcommand("solve", "Solve a clue file and print the grid, top row first");
  solve->add_option("FILE", solveFile, "The puzzle")->required();
  solve->fallthrough();

  std::string convertIn, convertOut;
  auto* convert = app.add_subcommand("convert", "Convert between .png, .pxl, .txt and .non");
  convert->add_option("IN", convertIn, "The file to read")->required();
  convert->add_option("OUT", convertOut, "The file to write; its extension chooses the format")->required();
  convert->fallthrough();

  std::string contentDir = DefaultContentDir();
  auto* lint = app.add_subcommand("lint", "Check every level of a content folder");
  lint->add_option("CONTENT_DIR", contentDir, "The content folder")->capture_default_str();
  lint->fallthrough();

  auto* report = app.add_subcommand("report", "Size, sweeps, first-sweep share and fill of each level's picture");
  report->add_option("CONTENT_DIR", contentDir, "The content folder")->capture_default_str();
  report->fallthrough();

  std::string sheetFile;
  auto* sheet = app.add_subcommand("sheet", "A contact sheet PNG of every level's picture in colour");
  sheet->add_option("OUT", sheetFile, "The PNG to write")->required();
  sheet->add_option("CONTENT_DIR", contentDir, "The content folder")->capture_default_str();
  sheet->fallthrough();

  std::string renderIn, renderOut;
  int renderSize = 0;
  auto* render = app.add_subcommand("render", "Pixel art (.pxl) as a square PNG in its own colours, e.g. an icon");
  render->add_option("ART", renderIn, "The .pxl file")->required();
  render->add_option("OUT", renderOut, "The PNG to write")->required();
  render->add_option("--size", renderSize, "Side of the PNG in pixels")->required();
  render->fallthrough();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }

  if (*check) return puzzle_tool::Check(checkFiles, options, std::cout, std::cerr);
  if (*solve) return puzzle_tool::Solve(solveFile, options, std::cout, std::cerr);
  if (*convert) return puzzle_tool::Convert(convertIn, convertOut, options, std::cout, std::cerr);
  if (*lint) return puzzle_tool::Lint(contentDir, options, std::cout, std::cerr);
  if (*report) return puzzle_tool::Report(contentDir, std::cout, std::cerr);
  if (*render) return puzzle_tool::Render(renderIn, renderOut, renderSize, std::cout, std::cerr);
  if (*sheet) return puzzle_tool::Sheet(sheetFile, contentDir, std::cerr);
  return 2;
}
