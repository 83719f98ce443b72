// Every truncation and every single-bit flip of a real save file, each read at start and then
// written as the game would at its next moment: nothing crashes, the game plays on from a
// save it can stand behind, and no copy the player might want back is lost.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/log.h"
#include "persistence/save.h"
#include "persistence/save_file.h"
#include "save_folder.h"

class SaveDamageWalkTest : public SaveFolder {
 protected:
  void SetUp() override {
    SaveFolder::SetUp();
    // Thousands of renames over a file make a disk file system flush each one; the walk tests
    // what is kept, not what survives a power cut, so it runs in memory where there is a place.
    if (::access("/dev/shm", W_OK) == 0) {
      std::filesystem::remove_all(dir);
      dir = "/dev/shm/nonoquest-save-walk-" + std::to_string(::getpid());
      std::filesystem::create_directories(dir);
      engine::Paths::SetDataFolder(dir);
      Save::ResetPath();
    }
  }

  // One damaged save.json beside a sound backup: read, play on, write.
  void Check(const std::string& damaged, bool sound, const std::string& label) {
    Clear();
    Put("save.json.bak", backup);
    Put("save.json", damaged);
    Save s = Save::Read();
    const std::string loaded = s.ToJson().dump();
    const std::optional<SaveNotice> notice = s.TakeNotice();
    // The game plays on from the damaged file as read, from the backup, or anew; never from
    // nothing: a file that could not be read is kept aside and the player is told.
    if (notice) {
      ASSERT_TRUE(notice->fromBackup) << label;
      ASSERT_EQ(loaded, backup) << label;
      ASSERT_EQ(Bytes(notice->keptAs.substr(dir.size() + 1)), damaged) << label;
    }
    s.SetGold(s.Gold() / 2 + 1);  // something changed in play
    ASSERT_TRUE(s.Write()) << label;
    ASSERT_EQ(Bytes("save.json"), s.ToJson().dump()) << label;
    // Nothing lost: the damaged file and the good backup are both still there byte for byte,
    // unless the damage left a save exactly as the game writes it (a flipped digit), which then
    // is the backup in its turn.
    std::multiset<std::string> all;
    for (const std::string& n : Names()) all.insert(Bytes(n));
    if (sound) {
      ASSERT_EQ(Bytes("save.json.bak"), damaged) << label;
    } else {
      ASSERT_EQ(Bytes("save.json.bak"), backup) << label;
      ASSERT_EQ(all.count(damaged), 1u) << label;
    }
  }

  std::string backup;
};

TEST_F(SaveDamageWalkTest, EveryTruncationAndEveryBitFlipOfARealSaveLoadsAndLosesNoGoodCopy) {
  // A real save as the game wrote it after the first levels, and the one before it as the
  // backup. A short game keeps the walk to a few seconds: each of the 8 flips of each of its
  // bytes is a start and a write. The syncs, which this walk does not test, are left out, and
  // the log stays off the console.
  Save played;
  played.SetGender(Gender::Woman);
  played.SetGold(30);
  played.GetLevel("5x5_coin").done = true;
  played.GetLevel("5x5_horse").done = true;
  ASSERT_TRUE(played.Write());
  backup = Bytes("save.json");
  played.GetLevel("5x5_star").done = true;
  InventoryList bag = played.GetInventoryCopy();
  bag.Add(ItemID::Heart);
  played.SetInventory(bag);
  played.AddReward(ItemID::Fire);
  played.SetGold(47);
  played.numMistakes = 3;
  played.GetPlayerPrefs().IntValues.push_back({"Options_Sound", 7});
  ASSERT_TRUE(played.Write());
  const std::string real = Bytes("save.json");
  ASSERT_GT(real.size(), 300u);

  SaveFile::SetStepHook([](SaveFile::Step step, const std::string&) {
    return step == SaveFile::Step::SyncTemp || step == SaveFile::Step::SyncFolder ? SaveFile::SKIP : SaveFile::GO;
  });
  engine::Log::SetConsoleEnabled(false);
  int sound = 0;
  for (size_t length = 0; length < real.size(); ++length) {
    Check(real.substr(0, length), false, "truncated to " + std::to_string(length));
    if (HasFatalFailure()) break;
  }
  for (size_t byte = 0; byte < real.size() && !HasFatalFailure(); ++byte)
    for (int bit = 0; bit < 8 && !HasFatalFailure(); ++bit) {
      std::string flipped = real;
      flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
      const bool isSound = Save::IsSound(flipped);
      sound += isSound;
      Check(flipped, isSound, "byte " + std::to_string(byte) + " bit " + std::to_string(bit));
    }
  engine::Log::SetConsoleEnabled(true);
  // Most flips break the text; a few leave another sound save (a digit for a digit).
  EXPECT_GT(sound, 0);
  EXPECT_LT(sound, static_cast<int>(real.size()) * 8);
}
