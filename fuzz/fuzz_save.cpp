// The save as the game reads it at start: from the file on disk, through the damaged-file
// guard and the field reader. Whatever it holds, a save comes back, and writing it and reading
// it again gives the same bytes.
#include "engine/paths.h"
#include "persistence/save.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::TempFolder folder("save");
  static const bool pointed = [] {
    engine::Paths::SetDataFolder(folder.path);
    Save::ResetPath();
    return true;
  }();
  (void)pointed;
  if (!engine::WriteWholeFileAtomic(Save::Path(), std::string(fuzz::Text(data, size)))) std::abort();
  fuzz::ReaderChecks checks("save.json");
  const Save save = Save::Read();
  if (save.Gold() < 0 || save.Gold() > Save::MAX_GOLD) std::abort();
  const std::string once = save.ToJson().dump();
  if (Save::FromJson(engine::Json::parse(once)).ToJson().dump() != once) std::abort();
  return 0;
}
