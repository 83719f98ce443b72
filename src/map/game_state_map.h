#pragma once
// The world map as the game's state: the hero walks between waypoints, enters levels and
// teleports between the biomes he has reached. Which waypoints are open comes from the save;
// the hero's place goes back into it on leaving. Inside, a small machine of its own
// (MapInnerStates) runs the popups and the dialogs: a level's intro, and a quest giver's offer,
// closing words and reward.
#include <string>

#include "core/game_state.h"
#include "core/map_message_sink.h"
#include "map/map_access.h"
#include "map/map_inner_states.h"
#include "toolkit/binder.h"
#include "toolkit/game_events.h"
#include "ui/dialog_data.h"

class ViewMap;
class MapBannerView;
class PopupTeleport;
class PopupQuest;
class DialogView;
class GoldCounter;
namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

class ShopView;

class GameStateMap : public GameState, public MapMessageSink {
 public:
  explicit GameStateMap(Game* game);
  ~GameStateMap() override;

  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;
  void Unload() override;
  void ShowMessage(const std::string& text) override;

  void DeclareInjections(Zuvo::Injector& in);
  ViewMap* view = nullptr;
  MapBannerView* bannerView = nullptr;
  PopupTeleport* popupTeleport = nullptr;
  // Set by the scene: the quest offer, the dialog box, the completion text and the gold counter.
  PopupQuest* popupQuest = nullptr;
  DialogView* dialogView = nullptr;
  engine::ui::Text* completionText = nullptr;
  engine::Node* completionBoard = nullptr;  // the board behind it, hidden with it
  ShopView* shopView = nullptr;             // opened by a shop waypoint
  engine::ui::Text* messageText = nullptr;
  GoldCounter* goldCounter = nullptr;

  MapInnerState State() const { return _states.Current(); }
  const MapAccess& Access() const { return _access; }
  const std::string& Message() const { return _message; }
  int CompletionPercent() const;

  // Uses the waypoint the hero stands on (confirm, a tap on his own waypoint).
  void UseCurrentWaypoint();
  void TeleportTo(int teleporterIndex);
  // Development: the hero placed on waypoint `index` at once, open or not.
  void WarpTo(int index);
  // Development: every level done but the quests' (map/unlock_all_levels.h), saved, and the
  // map and the teleporters opened to match at once.
  void UnlockAllLevels();

 private:
  void OnPlayerWon(PlayerWonEvent);
  void OnButton(ButtonEvent e);
  void OnMenuButton(MenuButtonEvent e);
  void UnlockLevels();
  void InitializePopupTeleport();
  void StartCurrentLevel();
  void StartQuest(int waypoint);
  void OnAcceptQuest();
  void OnRefuseQuest();
  // Plays `dialog` in the dialog box; its end leads where the current state's dialog leads.
  void PlayDialog(const WaypointDialog& dialog, bool giverSpeaks);
  void OnDialogEnded(MapInnerState state);
  void LeaveState(MapInnerState state);
  void EnterState(MapInnerState state);
  void UpdateNavigation();
  void UpdateTeleportation();
  void ShowBanner();
  void SetNavigationHudVisible(bool visible);

  LoadState _loadState = LoadState::NotLoaded;
  MapInnerStates _states;
  MapAccess _access;
  bool _hasWon = false;
  bool _interactable = false;
  bool _leaving = false;
  float _teleportClock = -1;    // running teleport: seconds since it began
  float _levelStartClock = -1;  // a level about to start: seconds since the confirm
  int _teleportTarget = -1;
  std::string _message;
  DialogData _dialog;  // the dialog box plays it: kept here while it plays
};
