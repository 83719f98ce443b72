#include "engine/animation/animation_assets.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/paths.h"

using namespace engine;
namespace fs = std::filesystem;

class AnimationAssetsTest : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("nonoquest-anim-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(root / "Animations");
    Write("Animations/chest_idle.json", R"({"loop": true, "length": 1})");
    Write("Animations/chest.json", R"({"states": {"idle": {"clip": "Animations/chest_idle"}, "open": {}}})");
    Write("Animations/needs_missing.json", R"({"states": {"idle": {"clip": "Animations/nowhere"}}})");
    Write("Animations/broken.json", R"({"states": )");
    Paths::SetContentRoot(root.string());
  }
  void TearDown() override {
    AnimationAssets::Reset();
    Paths::Reset();
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) {
    ASSERT_TRUE(WriteWholeFileAtomic((root / rel).string(), text));
  }
};

TEST_F(AnimationAssetsTest, ControllerLoadsClipsByPathAndSharesThem) {
  auto chest = AnimationAssets::LoadController("Animations/chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->name, "chest");
  ASSERT_NE(chest->FindState("idle")->clip, nullptr);
  EXPECT_EQ(chest->FindState("idle")->clip, AnimationAssets::LoadClip("Animations/chest_idle"));
  EXPECT_EQ(chest->FindState("idle")->clip->name, "chest_idle");
  EXPECT_EQ(AnimationAssets::LoadController("Animations/chest"), chest);  // cached
  chest.reset();
  AnimationAssets::ReleaseUnused();
  auto again = AnimationAssets::LoadController("Animations/chest");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->states.size(), 2u);
}

TEST_F(AnimationAssetsTest, MissingOrBadFilesGiveOneErrorEach) {
  struct Case {
    const char* path;
    const char* mentions;
  } cases[] = {
      {"Animations/absent", "Animations/absent"},
      {"Animations/needs_missing", "Animations/nowhere"},
      {"Animations/broken", "broken.json"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(AnimationAssets::LoadController(c.path), nullptr) << c.path;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.path;
    EXPECT_TRUE(log.Contains(c.mentions)) << c.path;
  }
  LogCapture log;
  EXPECT_EQ(AnimationAssets::LoadClip("Animations/broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
