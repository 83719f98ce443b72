#pragma once
// One level as the balance run plays it: the picture, the level's record, its place on the map
// and the tuning and drop tables of the game, read once and played many times.
#include <optional>
#include <string>

#include "core/cvar_list.h"
#include "level/items/drop_system.h"
#include "level/level_content.h"
#include "puzzle/grid_data.h"
#include "world/biome_id.h"
#include "world/quest.h"

namespace balance {

struct BalanceLevel {
  std::string name;
  int mapOrder = 0;  // level number from 1, in map order
  BiomeID biome = BiomeID::Village;
  int biomeNumber = 0;  // the banner number in its biome, from 1
  std::optional<Quest> quest;
  puzzle::GridData picture;
  LevelContent content;
  int maxLife = 6;  // the hero's life points when the level starts
  int sweeps = 0;   // the picture's difficulty: full sweeps of line logic (the report's column)
  double firstSweepShare = 0;

  std::string SizeText() const { return std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()); }
  // "chest", "boss", "monster x2", ...
  std::string KindText() const;
};

// The game's rules that are not in a level's record.
struct BalanceRules {
  core::CVarList tuning;
  DropRates drops;
};

// The hero's maximum life the plan assumes on each biome: three hearts to the Forest, four from
// the Swamp (the first extra heart), five from the Mangrove (the second).
int AssumedMaxLife(BiomeID biome);

// A level's hit chances with the given tuning, as LevelContent reads them from the game's own.
float MissChanceOf(const LevelContent& content, const core::CVarList& tuning);
float CriticalChanceOf(const LevelContent& content, const core::CVarList& tuning);

}  // namespace balance
