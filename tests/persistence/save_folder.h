#pragma once
// A data folder of its own for each test of the save on disk, and the means to look at the
// bytes in it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/paths.h"
#include "persistence/save.h"
#include "persistence/save_file.h"

class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = testing::TempDir() + "/nonoquest-save-" + info->test_suite_name() + "-" + info->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Paths::SetDataFolder(dir);
    Save::ResetPath();
  }
  void TearDown() override {
    SaveFile::SetStepHook(nullptr);
    ::chmod(dir.c_str(), 0755);
    std::filesystem::remove_all(dir);
    engine::Paths::Reset();
    Save::ResetPath();
  }

  std::string PathOf(const std::string& name) const { return dir + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    ASSERT_TRUE(engine::WriteWholeFileAtomic(PathOf(name), bytes));
  }
  // The bytes of a file, or "<none>" when there is no regular file of that name.
  std::string Bytes(const std::string& name) const {
    std::string out;
    return engine::ReadWholeFile(PathOf(name), out) ? out : "<none>";
  }
  // Every name in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The names of the copies kept aside for a reason ("damaged", "old", "replaced").
  std::vector<std::string> Aside(const std::string& why) const {
    std::vector<std::string> out;
    for (const std::string& n : Names())
      if (n.rfind("save.json." + why + "-", 0) == 0) out.push_back(n);
    return out;
  }
  void Clear() const {
    for (const std::string& n : Names()) std::filesystem::remove_all(PathOf(n));
  }

  std::string dir;
};

// A save as a player's would be after an hour or so: levels, items, rewards, options.
inline Save PlayedSave() {
  Save s;
  s.SetGender(Gender::Man);
  s.SetGold(1234);
  for (const char* level : {"5x5_coin", "5x5_horse", "5x5_star", "10x10_key", "15x15_goblin"})
    s.GetLevel(level).done = true;
  s.GetLevel("quest_01");
  InventoryList bag = s.GetInventoryCopy();
  bag.Add(ItemID::Heart);
  bag.Add(ItemID::Fire);
  s.SetInventory(bag);
  s.AddReward(ItemID::Ice);
  s.AddReward(ItemID::Ice);
  s.numMaxLifeItems = 1;
  s.map.currentWaypointIndex = 7;
  s.numMistakes = 12;
  s.numBeaten = 2;
  s.GetPlayerPrefs().IntValues.push_back({"Options_Sound", 7});
  s.GetPlayerPrefs().StringValues.push_back({"Options_Lang", "french"});
  return s;
}
