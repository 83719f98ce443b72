// The save on disk when things go wrong: damaged files, interrupted and failing writes, two
// games on one folder. Every check looks at the bytes in the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "persistence/save.h"
#include "persistence/save_file.h"
#include "save_folder.h"

namespace {
using SaveFiles = SaveFolder;

// Two saves written one after the other, as a game leaves two levels: save.json holds the
// second and the backup the first.
struct TwoWrites {
  std::string first, second;
};
TwoWrites WriteTwice(Save& s) {
  EXPECT_TRUE(s.Write());
  TwoWrites w;
  w.first = s.ToJson().dump();
  s.SetGold(s.Gold() + 1);
  EXPECT_TRUE(s.Write());
  w.second = s.ToJson().dump();
  return w;
}
}  // namespace

TEST_F(SaveFiles, EachWriteKeepsTheSaveItReplacesAsTheBackup) {
  Save s = PlayedSave();
  const TwoWrites w = WriteTwice(s);
  EXPECT_EQ(Bytes("save.json"), w.second);
  EXPECT_EQ(Bytes("save.json.bak"), w.first);
  EXPECT_EQ(Names(), (std::vector<std::string>{"save.json", "save.json.bak"}));  // no temporary left
}

TEST_F(SaveFiles, ADamagedSaveIsKeptAsideAndTheGameGoesOnFromTheBackup) {
  Save s = PlayedSave();
  const TwoWrites w = WriteTwice(s);
  const std::string damaged = w.second.substr(0, w.second.size() / 2);
  Put("save.json", damaged);

  engine::LogCapture log;
  Save read = Save::Read();
  EXPECT_EQ(read.ToJson().dump(), w.first);
  ASSERT_EQ(Aside("damaged").size(), 1u);
  const std::string kept = Aside("damaged")[0];
  EXPECT_EQ(Bytes(kept), damaged);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("kept as " + PathOf(kept)));
  // The player hears of it once.
  const std::optional<SaveNotice> notice = read.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->keptAs, PathOf(kept));
  EXPECT_TRUE(notice->fromBackup);
  EXPECT_FALSE(read.TakeNotice());

  // The next write keeps the backup: it is still the only good copy of the older save.
  ASSERT_TRUE(read.Write());
  EXPECT_EQ(Bytes("save.json.bak"), w.first);
  EXPECT_EQ(Bytes(kept), damaged);
}

TEST_F(SaveFiles, ADamagedSaveWithoutBackupStartsANewGameAndIsKept) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;  // in the log line
  } cases[] = {
      {"truncated", [](const std::string& p) { std::ofstream(p) << R"({"gold":)"; }, "parse error"},
      {"empty", [](const std::string& p) { std::ofstream{p}; }, "parse error"},
      {"not an object", [](const std::string& p) { std::ofstream(p) << "[1,2]"; }, "not an object"},
      {"invalid UTF-8", [](const std::string& p) { std::ofstream(p) << "{\"levels\":[{\"id\":\"\xff\xfe\"}]}"; },
       "invalid"},
      {"a folder", [](const std::string& p) { std::filesystem::create_directories(p + "/inside"); },
       "not a regular file"},
      {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "not a regular file"},
      // Endless: once read until the memory ran out.
      {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "not a regular file"},
  };
  for (const Case& c : cases) {
    Clear();
    c.make(PathOf("save.json"));
    engine::LogCapture log;
    Save s = Save::Read();
    EXPECT_EQ(s.Gold(), 10) << c.name;
    EXPECT_EQ(s.GetGender(), Gender::None) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
    EXPECT_TRUE(log.Contains(c.reason)) << c.name;
    EXPECT_TRUE(log.Contains("a new game starts")) << c.name;
    ASSERT_EQ(Aside("damaged").size(), 1u) << c.name;
    const std::optional<SaveNotice> notice = s.TakeNotice();
    ASSERT_TRUE(notice) << c.name;
    EXPECT_FALSE(notice->fromBackup) << c.name;
    // Whatever it was, it is there under its new name, and the next write does not touch it.
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(notice->keptAs, ec))) << c.name;
    ASSERT_TRUE(s.Write()) << c.name;
    EXPECT_EQ(Aside("damaged").size(), 1u) << c.name;
  }
}

TEST_F(SaveFiles, ASecondDamagedSaveNeverOverwritesTheFirstOneKeptAside) {
  Put("save.json", "{broken one");
  Save::Read();
  Put("save.json", "{broken two");
  Save::Read();  // within the same second: the name is taken, so it gets another
  const std::vector<std::string> kept = Aside("damaged");
  ASSERT_EQ(kept.size(), 2u);
  std::vector<std::string> contents{Bytes(kept[0]), Bytes(kept[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"{broken one", "{broken two"}));
}

TEST_F(SaveFiles, AMissingSaveBesideABackupReadsTheBackup) {
  Save s = PlayedSave();
  const TwoWrites w = WriteTwice(s);
  std::filesystem::remove(PathOf("save.json"));
  engine::LogCapture log;
  Save read = Save::Read();
  EXPECT_EQ(read.ToJson().dump(), w.first);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  ASSERT_TRUE(read.Write());
  EXPECT_EQ(Bytes("save.json.bak"), w.first);  // there was no save.json to make the backup from
}

TEST_F(SaveFiles, AWriteStoppedAtAnyStepLeavesASaveThatLoads) {
  for (SaveFile::Step stop : {SaveFile::Step::CreateTemp, SaveFile::Step::WriteTemp, SaveFile::Step::SyncTemp,
                              SaveFile::Step::RenameTemp, SaveFile::Step::SyncFolder}) {
    Clear();
    Save s = PlayedSave();
    const TwoWrites w = WriteTwice(s);
    s.SetGold(7);
    // The game dies at that step of writing save.json (its backup was written before it).
    SaveFile::SetStepHook([stop](SaveFile::Step step, const std::string& file) {
      const bool mainFile = file.find(".bak") == std::string::npos;
      return step == stop && mainFile ? SaveFile::STOP : SaveFile::GO;
    });
    const bool renamed = stop == SaveFile::Step::SyncFolder;  // the new save was in place already
    EXPECT_EQ(s.Write(), renamed);
    SaveFile::SetStepHook(nullptr);
    EXPECT_EQ(Bytes("save.json"), renamed ? s.ToJson().dump() : w.second) << static_cast<int>(stop);
    // A new start reads a whole save, the one before the write or the one it wrote.
    engine::LogCapture log;
    Save read = Save::Read();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(read.ToJson().dump(), renamed ? s.ToJson().dump() : w.second) << static_cast<int>(stop);
    ASSERT_TRUE(read.Write());
  }
}

TEST_F(SaveFiles, TemporariesOfAWriterThatDiedAreRemovedAtTheNextStart) {
  Save s = PlayedSave();
  ASSERT_TRUE(s.Write());
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string stale = "save.json.tmp-" + std::to_string(dead) + "-1";
  const std::string live = "save.json.tmp-" + std::to_string(::getppid()) + "-1";  // still running
  Put(stale, "{half");
  Put(live, "{half");
  Save::Read();
  EXPECT_EQ(Bytes(stale), "<none>");
  EXPECT_EQ(Bytes(live), "{half");
}

TEST_F(SaveFiles, AFailedWriteKeepsTheOldFilesLogsThePathAndTheReasonAndTheNextWriteWorks) {
  struct Case {
    const char* name;
    SaveFile::Step step;
    int error;
    const char* reason;
  } cases[] = {
      {"disk full", SaveFile::Step::WriteTemp, ENOSPC, "No space left on device"},
      {"sync fails", SaveFile::Step::SyncTemp, EIO, "Input/output error"},
      {"rename refused", SaveFile::Step::RenameTemp, EXDEV, "Invalid cross-device link"},
      {"read-only file system", SaveFile::Step::CreateTemp, EROFS, "Read-only file system"},
  };
  for (const Case& c : cases) {
    Clear();
    Save s = PlayedSave();
    const TwoWrites w = WriteTwice(s);
    s.SetGold(3);
    SaveFile::SetStepHook([&c](SaveFile::Step step, const std::string& file) {
      return step == c.step && file.find(".bak") == std::string::npos ? c.error : SaveFile::GO;
    });
    engine::LogCapture log;
    EXPECT_FALSE(s.Write()) << c.name;
    SaveFile::SetStepHook(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
    EXPECT_TRUE(log.Contains(PathOf("save.json"))) << c.name;
    EXPECT_TRUE(log.Contains(c.reason)) << c.name;
    EXPECT_EQ(Bytes("save.json"), w.second) << c.name;
    // The backup may already hold the save being replaced, never anything less.
    EXPECT_TRUE(Bytes("save.json.bak") == w.first || Bytes("save.json.bak") == w.second) << c.name;
    EXPECT_EQ(Names().size(), 2u) << c.name;  // no temporary file left behind
    // The game goes on, and the next moment writes it all.
    ASSERT_TRUE(s.Write()) << c.name;
    EXPECT_EQ(Bytes("save.json"), s.ToJson().dump()) << c.name;
  }
}

TEST_F(SaveFiles, AReadOnlyDataFolderKeepsTheOldSaveAndLogsTheError) {
  Save s = PlayedSave();
  const TwoWrites w = WriteTwice(s);
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  // A privileged user writes into a read-only folder all the same; for one, the file system's
  // answer to everyone else is given through the hook.
  const bool enforced = ::access(dir.c_str(), W_OK) != 0;
  if (!enforced)
    SaveFile::SetStepHook([](SaveFile::Step step, const std::string&) {
      return step == SaveFile::Step::CreateTemp ? EACCES : SaveFile::GO;
    });
  s.SetGold(99);
  engine::LogCapture log;
  EXPECT_FALSE(s.Write());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(PathOf("save.json")));
  EXPECT_TRUE(log.Contains("Permission denied"));
  EXPECT_EQ(Bytes("save.json"), w.second);
  EXPECT_EQ(Bytes("save.json.bak"), w.first);
  EXPECT_EQ(s.Gold(), 99);  // the game goes on with what it has
}

TEST_F(SaveFiles, ASaveThatIsAFolderFailsTheWriteAndIsLeftAlone) {
  Save s = PlayedSave();
  Save::Read();
  std::filesystem::create_directories(PathOf("save.json/inside"));
  engine::LogCapture log;
  EXPECT_FALSE(s.Write());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(PathOf("save.json")));
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("save.json/inside")));
  EXPECT_EQ(Names(), std::vector<std::string>{"save.json"});
}

TEST_F(SaveFiles, TwoGamesOnOneFolderNeverBreakEachOthersWrites) {
  // A second game writes its save while the first is between its temporary file and its rename:
  // each writes its own temporary file, so both renames happen and the folder holds whole saves.
  Save first = PlayedSave();
  Save second = PlayedSave();
  second.SetGold(2);
  ASSERT_TRUE(first.Write());
  std::vector<std::string> temporaries;
  bool secondWrote = false;
  SaveFile::SetStepHook([&](SaveFile::Step step, const std::string& file) {
    if (step == SaveFile::Step::CreateTemp) temporaries.push_back(file);
    if (step == SaveFile::Step::RenameTemp && file == PathOf("save.json") && !secondWrote) {
      secondWrote = true;
      EXPECT_TRUE(second.Write());
    }
    return SaveFile::GO;
  });
  first.SetGold(1);
  EXPECT_TRUE(first.Write());
  SaveFile::SetStepHook(nullptr);
  EXPECT_TRUE(secondWrote);
  std::sort(temporaries.begin(), temporaries.end());
  EXPECT_EQ(std::unique(temporaries.begin(), temporaries.end()), temporaries.end());
  EXPECT_EQ(Bytes("save.json"), first.ToJson().dump());
  EXPECT_TRUE(Save::IsSound(Bytes("save.json.bak")));
  EXPECT_EQ(Names(), (std::vector<std::string>{"save.json", "save.json.bak"}));
}

TEST_F(SaveFiles, AFileChangedBehindTheGamesBackIsKeptBeforeItIsReplaced) {
  Save s = PlayedSave();
  const TwoWrites w = WriteTwice(s);
  Put("save.json", w.second.substr(0, 40));  // damaged while the game runs
  ASSERT_TRUE(s.Write());
  ASSERT_EQ(Aside("replaced").size(), 1u);
  EXPECT_EQ(Bytes(Aside("replaced")[0]), w.second.substr(0, 40));
  EXPECT_EQ(Bytes("save.json.bak"), w.first);  // the backup stays the good one
}
