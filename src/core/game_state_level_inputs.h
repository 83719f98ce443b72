#pragma once
// What a level is played with, handed to the level state through Setup before it is played.
#include <string>

#include "toolkit/biome_id.h"

struct Quest;

struct GameStateLevelInputs {
  GameStateLevelInputs() = default;
  // Sets isAlreadyDone from the save of the running game (false when no game runs).
  GameStateLevelInputs(int levelIndex, std::string levelName, bool isLastLevel, BiomeID biome, const Quest* quest);

  bool IsQuest() const { return quest != nullptr; }

  std::string levelName;
  bool isLastLevel = false;
  BiomeID biome = BiomeID::Village;
  int levelIndex = -1;
  const Quest* quest = nullptr;  // owned by the map's quest list, which outlives a play
  bool isAlreadyDone = false;
};
