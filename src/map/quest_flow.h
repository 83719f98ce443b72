#pragma once
// The map's rules around a level waypoint's dialogs and quests, apart from the screens that show
// them: where using a level leads, where the end of each dialog leads, which lines a quest giver
// says, and what a quest pays when the hero comes back from its level.
#include "core/quest.h"
#include "map/map_inner_states.h"
#include "world/waypoint_data.h"

class Save;

// What the map does next: change its own state, or start the waypoint's level.
struct MapStep {
  bool startLevel = false;
  MapInnerState state = MapInnerState::Navigation;  // when not starting the level

  static MapStep To(MapInnerState s) { return {false, s}; }
  static MapStep StartLevel() { return {true, MapInnerState::Navigation}; }
  bool operator==(const MapStep& o) const { return startLevel == o.startLevel && (startLevel || state == o.state); }
};

namespace QuestFlow {

// The hero uses level waypoint `w`: a quest giver speaks first, a level with an intro dialog
// plays it, any other level starts.
MapStep OnUseLevel(const WaypointData& w);

// The dialog of `state` (QuestIntro, QuestOutro or LevelIntroDialog) has been read to its end.
// After the giver's opening words comes the offer, unless the quest was done already; after the
// closing words the quest is over and `model` is cleared; after a level's intro the level starts.
MapStep OnDialogEnded(MapInnerState state, QuestStateModel& model);

// The lines the giver says in `state`: the already-done line or the intro in QuestIntro, the
// fail line or the outro in QuestOutro. Null outside those states or without a quest.
const WaypointDialog* GiverDialog(MapInnerState state, const QuestStateModel& model);

// The map is entered: after a quest level (the model still holds its quest) a won quest pays
// its gold and queues its item among the shop's free rewards, if the level has not paid it at
// the win already, and the giver's closing words follow; anything else goes back to walking.
// True when the save was changed.
bool PayOnReturn(QuestStateModel& model, Save& save);
MapInnerState FirstStateOnReturn(const QuestStateModel& model);

}  // namespace QuestFlow
