// Nonoquest: options, the backend, the start-up scene, then either the window loop or a play script.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "base/static_state.h"
#include "app/headless_runner.h"
#include "app/play_script.h"
#include "core/build_version.h"
#include "core/game.h"
#include "engine/engine.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "puzzle/grid_data_loader.h"
#include "puzzle/puzzle_log.h"
#include "scenes/scenes.h"

namespace {

struct CommandLine {
  bool headless = false;
  std::string script;
  std::string shots;
  double dt = 1.0 / 60.0;
  uint64_t seed = 1;
  std::string dataDir;
  bool freshData = false;
  std::string content;
  std::string size = "1920x1080";
  bool fullscreen = false;
  std::string level;
  bool version = false;
  bool drawEveryFrame = false;
};

bool ParseSize(const std::string& text, int& w, int& h) {
  return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w >= 320 && h >= 240 && w <= 16384 && h <= 16384;
}

// Empties the save folder the player named; refuses anything that is not a plain folder.
bool EmptyFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(folder, ec)) return true;
  if (!fs::is_directory(folder, ec)) return false;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  const auto processStart = std::chrono::steady_clock::now();
  CommandLine o;
  CLI::App cli{"Nonoquest, a nonogram adventure"};
  cli.add_flag("--headless", o.headless, "No window and no sound device; draws off-screen");
  cli.add_option("--script", o.script, "Run a play script, then quit");
  cli.add_option("--shots", o.shots, "Where a script's shots are written");
  cli.add_option("--dt", o.dt, "Fixed frame step of a script run, in seconds")->check(CLI::Range(0.001, 0.1));
  cli.add_option("--seed", o.seed, "Seed of the random streams");
  cli.add_option("--data-dir", o.dataDir, "The save folder");
  cli.add_flag("--fresh-data", o.freshData, "Empty the save folder (given with --data-dir) before starting");
  cli.add_option("--content", o.content, "The content folder")->check(CLI::ExistingDirectory);
  cli.add_option("--size", o.size, "Window or off-screen size, WxH");
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
  cli.add_option("--level", o.level, "Development builds: open a level directly");
  cli.add_flag("--version", o.version, "Print the version");
  cli.add_flag("--draw-every-frame", o.drawEveryFrame, "Headless scripts: draw every frame, not only the shots");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int rc = cli.exit(e);
    return rc == 0 ? 0 : 2;
  }
  if (o.version) {
    std::printf("nonoquest %s%s\n", core::BuildVersion(), core::IsDevelopmentBuild() ? " (development)" : "");
    return 0;
  }
  int width = 0, height = 0;
  if (!ParseSize(o.size, width, height)) {
    std::fprintf(stderr, "--size: expected WxH between 320x240 and 16384x16384, got \"%s\"\n", o.size.c_str());
    return 2;
  }
  if (o.freshData && o.dataDir.empty()) {
    std::fprintf(stderr, "--fresh-data empties the folder given with --data-dir; give one\n");
    return 2;
  }
  if (!o.content.empty()) engine::Paths::SetContentRoot(std::filesystem::absolute(o.content).string());
  if (!o.dataDir.empty()) engine::Paths::SetDataFolder(std::filesystem::absolute(o.dataDir).string());
  if (o.freshData && !EmptyFolder(engine::Paths::DataFolder())) {
    std::fprintf(stderr, "--fresh-data: cannot empty %s\n", engine::Paths::DataFolder().c_str());
    return 2;
  }
  if (!o.level.empty()) {
    if (core::IsDevelopmentBuild()) {
      Game::SetDevelopmentLevelOverride(o.level);
    } else {
      engine::Log::Warning("--level is a development option; this release build ignores it.");
    }
  }

  std::optional<app::PlayScript> script;
  if (!o.script.empty()) {
    std::string text, error;
    if (!engine::ReadWholeFile(o.script, text)) {
      std::fprintf(stderr, "%s: cannot read the play script\n", o.script.c_str());
      return 2;
    }
    script = app::ParsePlayScript(text, o.script, error);
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }

  // The puzzle model reports through the game's log and reads text grids from the content.
  puzzle::PuzzleLog::SetSink([](puzzle::PuzzleLogLevel level, const std::string& text) {
    engine::Log::Write(static_cast<engine::LogLevel>(static_cast<int>(level)), text);
  });
  puzzle::GridDataLoader::SetStreamingAssetsFolder(engine::Paths::StreamingAssets());

  engine::Localization::Init(engine::Localization::SystemLanguage());
  engine::Random::Seed(o.seed);
  engine::EngineOptions eo;
  eo.headless = o.headless;
  eo.width = width;
  eo.height = height;
  eo.fullscreen = o.fullscreen;
  if (!engine::Engine::Init(eo)) return 1;
  if (o.headless && script && !o.drawEveryFrame) engine::Engine::SetRenderEveryFrame(false);

  scenes::RegisterAll();
  // Closing the window keeps the player's progress: the save is written before the loop stops.
  engine::Engine::SetQuitHandler([] {
    if (Game* game = Game::Get(); game && game->IsRunning()) game->save.Write();
  });
  engine::Engine::SetApplicationPauseHandler([](bool pause) {
    if (Game* game = Game::Get()) game->OnApplicationPause(pause);
  });
  scenes::StartBoot([processStart] {
    engine::Engine::AfterPresent([processStart] {
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart);
      engine::Log::Info("Title shown {0} ms after start.", ms.count());
    });
  });

  int rc = 0;
  if (script) {
    app::RunnerOptions ro;
    ro.shotsDir = o.shots;
    ro.dt = static_cast<float>(o.dt);
    rc = static_cast<int>(app::HeadlessRunner(std::move(*script), ro).Run());
  } else {
    engine::Engine::RunUntilQuit();
  }
  engine::Engine::Shutdown();
  base::StaticState::ResetAll();
  return rc;
}
