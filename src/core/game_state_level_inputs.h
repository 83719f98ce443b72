#pragma once
// What a level is played with, handed to the level state through Setup before it is played.
#include <memory>
#include <string>

#include "engine/picture.h"
#include "puzzle/grid_data.h"
#include "toolkit/biome_id.h"

struct Quest;

// A puzzle from outside the content, played as a free level: no opponents, no gold, nothing
// saved; its solution, the picture shown once it is solved, and its title.
struct FreePuzzle {
  std::string title;
  puzzle::GridData solution;
  engine::Picture picture;
};

struct GameStateLevelInputs {
  GameStateLevelInputs() = default;
  // Sets isAlreadyDone from the save of the running game (false when no game runs).
  GameStateLevelInputs(int levelIndex, std::string levelName, bool isLastLevel, BiomeID biome, const Quest* quest);

  bool IsQuest() const { return quest != nullptr; }
  bool IsFree() const { return freePuzzle != nullptr; }

  std::string levelName;
  bool isLastLevel = false;
  BiomeID biome = BiomeID::Village;
  int levelIndex = -1;
  const Quest* quest = nullptr;  // owned by the map's quest list, which outlives a play
  bool isAlreadyDone = false;
  std::shared_ptr<const FreePuzzle> freePuzzle;  // set for a player's own puzzle file
};
