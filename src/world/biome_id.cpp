#include "world/biome_id.h"

namespace {
constexpr const char* kNames[BIOME_COUNT] = {"Village", "Plain",   "Forest",   "Swamp",    "Cave",
                                             "Desert",  "Seaside", "Mangrove", "Mountain", "Volcano"};
}

const char* BiomeName(BiomeID biome) {
  const int i = static_cast<int>(biome);
  return i >= 0 && i < BIOME_COUNT ? kNames[i] : "Village";
}

std::optional<BiomeID> BiomeFromName(std::string_view name) {
  for (int i = 0; i < BIOME_COUNT; ++i)
    if (name == kNames[i]) return static_cast<BiomeID>(i);
  return std::nullopt;
}
