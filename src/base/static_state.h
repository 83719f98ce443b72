#pragma once
// Process-wide state that modules keep in statics (the scenes, the clock, input, caches, the
// log, registries, pools) has one owner here. Each such module registers, once and from its own
// source file, how to return its state to a fresh start and its place in the order of teardown;
// ResetAll resets every registered module in that order. Tests call it between cases and the
// game calls it at exit, so neither has to know the list, and a new module joins by registering.
#include <string>
#include <vector>

namespace base {

class StaticState {
 public:
  // Places in the teardown order, first reset first: what holds references into other state
  // goes before what it points into (scenes before textures, everything before the log).
  enum Rank : int {
    SCENES = 0,  // the loaded scenes, their nodes and components
    GAME = 100,  // the game's registries, tuning and runners
    INPUT = 200,
    TIME = 300,
    ASSETS = 400,  // resources, textures, text, fonts, animation and audio assets
    PATHS = 500,
    PUZZLE = 600,
    POOLS = 700,
    LOG = 900,
  };

  // Registers a module's reset. Keep one as a static object in the module's source file.
  class Registration {
   public:
    Registration(const char* name, int rank, void (*reset)());
  };

  // Resets every registered module, by rank and, within a rank, in the order they registered.
  static void ResetAll();
  // The registered modules' names in the order ResetAll resets them.
  static std::vector<std::string> Names();
};

}  // namespace base
