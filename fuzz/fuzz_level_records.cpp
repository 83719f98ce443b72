// A level's content record and a biome record with its grid style, as the level reads them:
// the same bytes go through both readers.
#include "grid_view/level_style.h"
#include "level/level_content.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = "Levels/fuzz/content.json";
  fuzz::ReaderChecks checks(file);
  const auto json = engine::Resources::ParseJson(std::string(fuzz::Text(data, size)), file);
  if (!json) return 0;
  LevelContent content;
  if (content.ReadFrom(*json, file)) {
    if (content.levelDesign.empty() || content.chestGoldMin < -2 || content.chestGoldMax < 0 ||
        content.chestGoldMax > 99999 || !(content.missChance >= 0 && content.missChance <= 1))
      std::abort();
    (void)content.MonsterCount();
  }
  BiomeData biome;
  if (biome.ReadFrom(*json, file)) {
    LevelStyle style;
    style.ReadFrom(biome.style, file);
  }
  return 0;
}
