#include "map/map_inner_states.h"

const char* MapInnerStateName(MapInnerState state) {
  switch (state) {
    case MapInnerState::None: return "None";
    case MapInnerState::Navigation: return "Navigation";
    case MapInnerState::Teleportation: return "Teleportation";
    case MapInnerState::Shop: return "Shop";
    case MapInnerState::QuestPopup: return "QuestPopup";
    case MapInnerState::QuestIntro: return "QuestIntro";
    case MapInnerState::QuestOutro: return "QuestOutro";
    case MapInnerState::LevelIntroDialog: return "LevelIntroDialog";
  }
  return "None";
}
