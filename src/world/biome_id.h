#pragma once
#include <optional>
#include <string>
#include <string_view>

// The ten biomes of the world, in map order.
enum class BiomeID { Village = 0, Plain, Forest, Swamp, Cave, Desert, Seaside, Mangrove, Mountain, Volcano };

inline constexpr int BIOME_COUNT = 10;

// The enumeration name ("Forest"), which is also the biome's resource name under "Biomes/".
const char* BiomeName(BiomeID biome);
std::optional<BiomeID> BiomeFromName(std::string_view name);
