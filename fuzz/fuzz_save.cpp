// The save as the game reads it at start, from the file on disk beside a sound backup, and the
// first write after it. Whatever save.json holds, a save comes back, writing it and reading it
// again gives the same bytes, and neither the damaged file nor the backup is lost.
#include <filesystem>

#include "engine/paths.h"
#include "persistence/save.h"
#include "persistence/save_file.h"
#include "reader_checks.h"

namespace {
bool FolderHolds(const std::string& folder, const std::string& bytes) {
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    std::string text;
    if (engine::ReadWholeFile(e.path().string(), text) && text == bytes) return true;
  }
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::TempFolder folder("save");
  static const std::string backup =
      R"({"numMaxLifeItems":0,"map":{"currentWaypointIndex":0},"version":2,"gender":2,"levels":[],)"
      R"("items":{"_items":[],"_capacity":5},"rewards":[],"gold":30,"numMistakes":0,"numBeaten":0,)"
      R"("preferences":{"BoolValues":[],"IntValues":[],"FloatValues":[],"StringValues":[]}})";
  static const bool pointed = [] {
    engine::Paths::SetDataFolder(folder.path);
    Save::ResetPath();
    // Syncs cost a disk flush each and are not what is fuzzed.
    SaveFile::SetStepHook([](SaveFile::Step step, const std::string&) {
      return step == SaveFile::Step::SyncTemp || step == SaveFile::Step::SyncFolder ? SaveFile::SKIP : SaveFile::GO;
    });
    return true;
  }();
  (void)pointed;
  for (const auto& e : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove_all(e.path());
  const std::string input(fuzz::Text(data, size));
  if (!engine::WriteWholeFileAtomic(Save::Path(), input) ||
      !engine::WriteWholeFileAtomic(Save::Path() + ".bak", backup))
    std::abort();
  const bool sound = Save::IsSound(input);
  fuzz::ReaderChecks checks("save.json");
  Save save = Save::Read();
  if (save.Gold() < 0 || save.Gold() > Save::MAX_GOLD) std::abort();
  const std::string once = save.ToJson().dump();
  if (Save::FromJson(engine::Json::parse(once)).ToJson().dump() != once) std::abort();
  if (!save.Write()) std::abort();
  // A sound input becomes the backup; anything else is kept, and the backup stays.
  if (!FolderHolds(folder.path, input)) std::abort();
  if (!sound && !FolderHolds(folder.path, backup)) std::abort();
  return 0;
}
