#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "base/list_pool.h"
#include "base/static_state.h"
#include "core/cvar_list.h"
#include "core/game.h"
#include "engine/paths.h"
#include "engine/time.h"

namespace fs = std::filesystem;

// This program links every library whole, so every module's registration is in. A class
// template's state exists per use and registers itself at its first use, so templates are left
// out here.
TEST(StaticState, EveryClassWithAStaticResetIsRegisteredUnderItsName) {
  const auto names = base::StaticState::Names();
  const std::set<std::string> registered(names.begin(), names.end());
  static const std::regex klass(R"(^(?:class|struct)\s+(\w+))");
  static const std::regex reset(R"(^\s*static void Reset\w*\(\))");
  std::vector<std::string> forgotten;
  for (const auto& entry : fs::recursive_directory_iterator(NONOQUEST_SOURCE_DIR "/src")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string line, previous, current;
    for (; std::getline(in, line); previous = line) {
      std::smatch m;
      if (std::regex_search(line, m, klass)) current = previous.rfind("template", 0) == 0 ? "" : m[1].str();
      if (current.empty() || current == "StaticState") continue;
      if (std::regex_search(line, reset) && !registered.count(current))
        forgotten.push_back(entry.path().filename().string() + ": " + current);
    }
  }
  EXPECT_TRUE(forgotten.empty()) << "no base::StaticState::Registration for: " << testing::PrintToString(forgotten);
  // Scenes go first and the log last, so nothing logs into a log that is already gone.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "World");
  EXPECT_EQ(names.back(), "Log");
}

TEST(StaticState, OneCallReturnsEveryModuleToAFreshStart) {
  engine::Time::BeginFrame(0.5f);
  engine::Paths::SetContentRoot("/nowhere");
  Zuvo::ListPool<double>::Dispose(Zuvo::ListPool<double>::Use());
  struct Model {
    virtual ~Model() = default;
  } model;
  Game::models.RegisterUnique(&model);

  base::StaticState::ResetAll();

  EXPECT_EQ(engine::Time::FrameCount(), 0);
  EXPECT_NE(engine::Paths::ContentRoot(), "/nowhere");
  EXPECT_EQ(Zuvo::ListPool<double>::SpareCount(), 0u);
  EXPECT_EQ(Game::models.Find<Model>(), nullptr);
}
