// A localization file as the game reads it: from a content folder, on first use of a term.
#include "engine/localization/localization.h"
#include "engine/paths.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::TempFolder root("texts");
  static const bool pointed = [] {
    std::filesystem::create_directories(root.path + "/Localization");
    engine::Paths::SetContentRoot(root.path);
    return true;
  }();
  (void)pointed;
  if (!engine::WriteWholeFileAtomic(root.path + "/Localization/english.json", std::string(fuzz::Text(data, size))))
    std::abort();
  engine::Localization::Reset();
  engine::Localization::Init("english");
  // A term missing from the table is a warning naming the term, not the file: checked apart.
  fuzz::ReaderChecks checks("english.json");
  (void)engine::Localization::DisplayName("english");
  (void)engine::Localization::HasTerm("GAME_TITLE");
  return 0;
}
