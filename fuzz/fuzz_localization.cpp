// A localization file as the game reads it: from a content folder, on first use of a term.
#include <filesystem>
#include <unistd.h>

#include "engine/localization/localization.h"
#include "engine/paths.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = [] {
    const std::string r = std::filesystem::temp_directory_path().string() + "/nonoquest-fuzz-texts-" + std::to_string(::getpid());
    std::filesystem::create_directories(r + "/Localization");
    engine::Paths::SetContentRoot(r);
    return r;
  }();
  if (!engine::WriteWholeFileAtomic(root + "/Localization/english.json", std::string(fuzz::Text(data, size)))) std::abort();
  engine::Localization::Reset();
  engine::Localization::Init("english");
  // A term missing from the table is a warning naming the term, not the file: checked apart.
  fuzz::ReaderChecks checks("english.json");
  (void)engine::Localization::DisplayName("english");
  (void)engine::Localization::HasTerm("GAME_TITLE");
  return 0;
}
