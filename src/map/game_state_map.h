#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/map_message_sink.h"
#include "core/quest.h"
#include "engine/resources.h"
#include "toolkit/binder.h"
#include "toolkit/biome_id.h"

class MapShellView;

// The world map. Its scene stays loaded for the whole run; the state shows its roots while it
// is current. Until the world map's waypoints arrive, it offers the levels listed in
// Map/levels.json in a row: left and right choose one, confirming plays it.
namespace core {
class LevelDescriptionRegistry;
}

class GameStateMap : public GameState, public MapMessageSink {
 public:
  struct LevelChoice {
    std::string levelName;
    BiomeID biome;
    int quest = -1;  // index into the quests, or -1 for none
  };

  explicit GameStateMap(Game* game);
  // Reads the map file's list of levels and their quests; an entry it cannot use is one error
  // naming the file and the entry, and is left out.
  static void ReadLevelList(const engine::Json& json, const std::string& file, std::vector<LevelChoice>& choices,
                            std::deque<Quest>& quests);
  // Whether winning `levelName` ends the journey and plays the ending: it is the world's very
  // last level, the last one the level descriptions name. This list offers only some of the
  // levels, so its own last entry ends nothing.
  static bool IsJourneyEnd(const std::string& levelName, const core::LevelDescriptionRegistry* levels);
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Enter() override;
  void Update(float dt) override;
  void Unload() override;
  void ShowMessage(const std::string& text) override;

  void DeclareInjections(Zuvo::Injector& in);
  MapShellView* view = nullptr;

  int SelectedIndex() const { return _selected; }
  const std::string& Message() const { return _message; }
  const std::vector<LevelChoice>& Choices() const { return _choices; }

 private:
  void Refresh();
  void ReadChoices();
  bool _choicesRead = false;
  LoadState _loadState = LoadState::NotLoaded;
  std::vector<LevelChoice> _choices;
  std::deque<Quest> _quests;  // stable addresses: a play keeps a pointer to its quest
  int _selected = 0;
  std::string _message;
};
