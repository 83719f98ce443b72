#include "toolkit/async_cache_loader.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/log.h"
#include "engine/paths.h"
#include "scene_fixture.h"

namespace {

using Zuvo::AsyncCacheLoader;

// Loads finish only when the test says so.
struct ManualLoads {
  std::map<std::string, AsyncCacheLoader<int>::Done> pending;
  int started = 0;
  AsyncCacheLoader<int>::LoadFunction Function() {
    return [this](const std::string& path, AsyncCacheLoader<int>::Done done) {
      ++started;
      pending[path] = std::move(done);
    };
  }
  void Finish(const std::string& path, int value) {
    auto done = std::move(pending.at(path));
    pending.erase(path);
    done(std::make_shared<const int>(value));
  }
};

TEST(AsyncCacheLoaderTest, KeepsTheNewestEntriesUpToItsCapacity) {
  ManualLoads loads;
  AsyncCacheLoader<int> cache(2, loads.Function());
  cache.Load("a");
  cache.Load("b");
  cache.Load("a");  // already there: no second load
  EXPECT_EQ(loads.started, 2);
  cache.Load("c");       // a is dropped
  loads.Finish("a", 1);  // a late result for a dropped entry is ignored
  loads.Finish("b", 2);
  EXPECT_FALSE(cache.IsLoaded("a"));
  EXPECT_EQ(cache.Get("a"), nullptr);
  EXPECT_TRUE(cache.IsLoaded("b"));
  EXPECT_EQ(*cache.Get("b"), 2);
  EXPECT_FALSE(cache.IsLoaded("c"));  // still loading
  EXPECT_EQ(cache.Get("c"), nullptr);
}

TEST(AsyncCacheLoaderTest, UnloadForgetsThePathAndTheAssetButNotWhatOthersHold) {
  ManualLoads loads;
  AsyncCacheLoader<int> cache(3, loads.Function());
  cache.Load("a");
  loads.Finish("a", 7);
  std::shared_ptr<const int> held = cache.Get("a");
  cache.Unload("a");
  cache.Unload("never-loaded");
  EXPECT_FALSE(cache.IsLoaded("a"));
  EXPECT_EQ(*held, 7);
  cache.Load("a");  // loads again
  EXPECT_EQ(loads.started, 2);
}

TEST(AsyncCacheLoaderTest, LoaderDestroyedBeforeItsLoadsFinishIsSafe) {
  ManualLoads loads;
  {
    AsyncCacheLoader<int> cache(1, loads.Function());
    cache.Load("a");
  }
  loads.Finish("a", 1);
}

struct Monster {
  std::string name;
  int life = 0;
};
void from_json(const engine::Json& j, Monster& m) {
  j.at("name").get_to(m.name);
  j.at("life").get_to(m.life);
}

class AsyncCacheJsonTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    root = std::filesystem::temp_directory_path() / ("toolkit_loader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "goblin.json") << R"({"name": "goblin", "life": 3})";
    std::ofstream(root / "broken.json") << R"({"name": "troll"})";
    engine::Paths::SetContentRoot(root.string());
  }
  void TearDown() override {
    engine::Paths::Reset();
    std::filesystem::remove_all(root);
    SceneFixture::TearDown();
  }
  std::filesystem::path root;
};

TEST_F(AsyncCacheJsonTest, ReadsRecordsFromJsonResourcesOnALaterFrame) {
  engine::LogCapture log;
  AsyncCacheLoader<Monster> cache(4);
  cache.Load("goblin");
  cache.Load("broken");
  cache.Load("missing");
  EXPECT_FALSE(cache.IsLoaded("goblin"));
  for (int i = 0; i < 3 && !cache.IsLoaded("goblin"); ++i) Frame(1.0f / 60);
  ASSERT_TRUE(cache.IsLoaded("goblin"));
  EXPECT_EQ(cache.Get("goblin")->life, 3);
  // A record that does not fit and a missing file: loaded, nothing to get, one error each.
  EXPECT_TRUE(cache.IsLoaded("broken"));
  EXPECT_EQ(cache.Get("broken"), nullptr);
  EXPECT_EQ(cache.Get("missing"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
