// Nonoquest: options, the backend, the start-up scene, then either the window loop or a play script.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "app/free_puzzle.h"
#include "app/headless_runner.h"
#include "app/play_script.h"
#include "base/static_state.h"
#include "core/build_kind.h"
#include "core/game.h"
#include "devtools/build_version.h"
#include "engine/audio/audio.h"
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

// Empties the save folder the player named; refuses anything that is not a plain folder.
bool EmptyFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A folder that does not exist counts as already empty, so a first run passes. A file at that
  // path is refused on the next line, before anything is removed.
  if (!fs::exists(folder, ec)) return true;
  if (!fs::is_directory(folder, ec)) return false;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
  return !ec;
}

}  // namespace

// Settles the options, content, save folder, puzzle and script before Engine::Init, so most bad
// input ends the run with a message and no engine to shut down. Returns the parser's own status
// when it gives no options, 2 for an option that cannot be carried out, 1 when the engine does not
// start, and otherwise 0 or the script's RunResult.
int main(int argc, char** argv) {
  // Read before anything else, so that the time logged for the title includes parsing, content
  // lookup and engine start.
  const auto processStart = std::chrono::steady_clock::now();
  std::vector<std::string> args(argv + 1, argv + argc);
  app::CommandLineResult parsed = app::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(parsed.exitStatus == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exitStatus;
  }
  const app::CommandLine& o = *parsed.options;
  if (o.version) {
    // The same text as the title's corner; the second line only in a development build.
    std::printf("nonoquest %s\n", BuildVersion::BuiltText());
    if (core::IsDevelopmentBuild()) std::printf("development build: cheats, commands and --level\n");
    return 0;
  }
  std::error_code ec;
  // An explicit content folder wins over one found from the program's path. With neither, the
  // content root stays as Paths has it.
  if (!o.content.empty()) {
    engine::Paths::SetContentRoot(std::filesystem::absolute(o.content, ec).string());
  } else if (const std::string installed =
                 engine::Paths::InstalledContentFor(engine::Paths::ProgramPath(argc > 0 ? argv[0] : ""));
             !installed.empty()) {
    engine::Paths::SetContentRoot(installed);
  }
  engine::Log::Info("Content from {0}.", engine::Paths::ContentRoot());
  // Must come before EmptyFolder, which empties whatever Paths::DataFolder() names at that moment.
  if (!o.dataDir.empty()) engine::Paths::SetDataFolder(std::filesystem::absolute(o.dataDir, ec).string());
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

  // The puzzle is handed to Game before the boot scene starts. One that cannot be prepared ends
  // the run here, with status 2.
  if (!o.puzzle.empty()) {
    auto puzzle = std::make_shared<FreePuzzle>();
    std::string message;
    if (!app::PrepareFreePuzzle(o.puzzle, 3.0, *puzzle, message)) {
      std::fprintf(stderr, "%s\n", message.c_str());
      return 2;
    }
    Game::SetStartPuzzle(std::move(puzzle));
  }

  std::optional<app::PlayScript> script;
  if (!o.script.empty()) {
    std::string text, error, why;
    if (!engine::ReadWholeFile(o.script, text, &why)) {
      std::fprintf(stderr, "%s: cannot read the play script (%s)\n", o.script.c_str(), why.c_str());
      return 2;
    }
    // The whole script is parsed before its first command runs, so a mistake on the last line is
    // reported at once and not after minutes of play.
    script = app::ParsePlayScript(text, o.script, error);
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }

  // The puzzle model reports through the game's log and reads text grids from the content.
  puzzle::PuzzleLog::SetSink([](puzzle::PuzzleLogLevel level, const std::string& text) {
    // The two level enums are separate types joined only by their numbers, so both must keep the
    // same levels at the same values.
    engine::Log::Write(static_cast<engine::LogLevel>(static_cast<int>(level)), text);
  });
  puzzle::GridDataLoader::SetStreamingAssetsFolder(engine::Paths::StreamingAssets());

  engine::Localization::Init(engine::Localization::SystemLanguage());
  // Init has already picked the system's language; the option replaces it. A language that is not
  // offered stops the run and lists those that are.
  if (!o.language.empty() && !engine::Localization::SetLanguage(o.language)) {
    std::string offered;
    for (const std::string& l : engine::Localization::Languages()) offered += (offered.empty() ? "" : ", ") + l;
    std::fprintf(stderr, "--language: \"%s\" is not one of the languages offered (%s)\n", o.language.c_str(),
                 offered.c_str());
    return 2;
  }
  engine::Random::Seed(o.seed);
  engine::EngineOptions eo;
  eo.headless = o.headless;
  eo.width = o.width;
  eo.height = o.height;
  eo.fullscreen = o.fullscreen;
  if (!engine::Engine::Init(eo)) return 1;
  // The first exit after Engine::Init, so it has to shut the engine down and reset the statics
  // itself, in the same order as the end of main.
  if (!o.audioOut.empty()) {
    std::string why;
    if (!engine::Audio::RecordTo(o.audioOut, why)) {
      std::fprintf(stderr, "--audio-out: cannot write %s (%s)\n", o.audioOut.c_str(), why.c_str());
      engine::Engine::Shutdown();
      base::StaticState::ResetAll();
      return 2;
    }
  }
  // All three conditions are needed: a window must be drawn, and so must a run without a script.
  // Shots still work, as the runner calls RenderNow before each one.
  if (o.headless && script && !o.drawEveryFrame) engine::Engine::SetRenderEveryFrame(false);

  scenes::RegisterAll();
  // Closing the window keeps the player's progress: the save is written before the loop stops.
  engine::Engine::SetQuitHandler([] {
    // Quitting before a game exists or runs writes nothing.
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
    // RunResult's values are the process's exit status: 0 when every command run succeeded, 1 at
    // the first that failed. The script is moved out and must not be used afterwards.
    rc = static_cast<int>(app::HeadlessRunner(std::move(*script), ro).Run());
  } else {
    engine::Engine::RunUntilQuit();
  }
  engine::Engine::Shutdown();
  base::StaticState::ResetAll();
  return rc;
}
