// The tuning file: any record is read field by field; a bad field keeps its default, so every
// value stays within the range the game plays with.
#include "core/cvar_list.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReaderChecks checks("Tweak.json");
  const auto json = engine::Resources::ParseJson(std::string(fuzz::Text(data, size)), "Tweak.json");
  if (!json) return 0;
  core::CVarList vars;
  vars.ReadFrom(*json, "Tweak.json");
  if (vars.initialGold < 0 || vars.initialGold > 99999 || vars.dropPeriod <= 0 || !(vars.defaultMissChance >= 0) ||
      vars.defaultMissChance > 1)
    std::abort();
  return 0;
}
