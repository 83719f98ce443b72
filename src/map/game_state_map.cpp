/*
 * Runs the world map screen: input and button events become requests to a small state machine,
 * whose enter and leave callbacks show and hide the popups, dialogs and navigation display. Load
 * binds the views and opens waypoints from the save, Enter places the hero and subscribes to the
 * buttons, Update drives each frame, and Exit stores the hero's place and unsubscribes. Two
 * clocks, one for a running teleport and one for a level about to start, are negative when idle
 * and count seconds otherwise. The level clock starts after Exit has run, so Update still has work
 * to do once the map has stopped taking input.
 */
#include "map/game_state_map.h"

#include <cmath>

#include "achievements/achievements.h"
#include "audio/audio_event_manager.h"
#include "audio/music_manager.h"
#include "core/cvar_list.h"
#include "core/game.h"
#include "core/game_state_level_inputs.h"
#include "core/quest.h"
#include "engine/input.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "map/map_art.h"
#include "map/map_banner_view.h"
#include "map/map_dialog.h"
#include "map/popup_quest.h"
#include "map/popup_teleport.h"
#include "map/quest_flow.h"
#include "map/unlock_all_levels.h"
#include "map/view_map.h"
#include "map/view_map_player.h"
#include "shop/shop_view.h"
#include "toolkit/event_dispatcher.h"
#include "ui/dialog_view.h"

namespace {
// Seconds between the confirm and the level state, so the start sound is heard on the map.
constexpr float LEVEL_START_DELAY = 0.4f;

MapDirection ToMapDirection(engine::Vec2 v) { return DirectionOf(v.x, v.y); }

// Changes ASCII letters only, whatever the locale, so a biome name such as "Forest" would give
// "forest" for the badge's file name.
std::string LowerCase(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}
}  // namespace

GameStateMap::GameStateMap(Game* game) : GameState(game, "Map") {
  _states.onLeave = [this](MapInnerState s) { LeaveState(s); };
  _states.onEnter = [this](MapInnerState s) { EnterState(s); };
  // For the whole run: a won level makes the hero cheer when the map comes back.
  Zuvo::EventDispatcher::Global().AddListener(this, &GameStateMap::OnPlayerWon);
}

// The dispatcher is global and outlives this object, so the listener must go before the object
// does.
GameStateMap::~GameStateMap() { Zuvo::EventDispatcher::Global().RemoveListener(this, &GameStateMap::OnPlayerWon); }

void GameStateMap::DeclareInjections(Zuvo::Injector& in) {
  in.Field(view);
  in.Field(bannerView);
  in.Field(popupTeleport);
}

// Only a flag is kept here; the next Enter plays the cheer and clears it.
void GameStateMap::OnPlayerWon(PlayerWonEvent) { _hasWon = true; }

void GameStateMap::Load() {
  _loadState = LoadState::Loading;
  ShowRootGameObjects(true);
  // Must come first: UnlockLevels does nothing without the view, and the teleport popup then reads
  // the access that UnlockLevels computes.
  View::binder.InjectAll(*this);
  UnlockLevels();
  InitializePopupTeleport();
  _loadState = LoadState::Loaded;
}

void GameStateMap::Unload() {
  ShowRootGameObjects(false);
  _loadState = LoadState::NotLoaded;
}

// Recomputes the access from the save and hands it to the view. Call it again whenever levels
// become done while the map is loaded, then InitializePopupTeleport, which relies on the result.
void GameStateMap::UnlockLevels() {
  if (!view) return;
  const Save& save = _game->save;
  _access = ComputeMapAccess(view->World(), [&save](const std::string& name) { return save.IsLevelDone(name); });
  view->ApplyAccess(_access);
}

void GameStateMap::InitializePopupTeleport() {
  if (!popupTeleport || !view) return;
  const WorldMap& map = view->World();
  // The entry number k is the gate's position in Teleporters(), not its waypoint index. TeleportTo
  // and the popup's selection use the same numbering.
  for (size_t k = 0; k < map.Teleporters().size(); ++k) {
    const BiomeID biome = map.BiomeOf(map.Teleporters()[k]);
    if (!_access.IsBiomeAccessible(biome)) continue;
    popupTeleport->Unlock(static_cast<int>(k), engine::Localization::Translate(BiomeName(biome)),
                          MapArt::Load("Art/Map/UI/badge_" + LowerCase(BiomeName(biome))));
  }
}

int GameStateMap::CompletionPercent() const { return _game->save.GetCompletionPercent(); }

void GameStateMap::Enter() {
  engine::Time::SetTimeScale(1);
  if (auto* music = Zuvo::MusicManager::Get()) {
    music->UseDefaultMusicMix(false);
    // On the looks stream: which tune plays never changes what happens in the game.
    music->PlayMusic(engine::Random::Looks().Range(2) == 0 ? music->musics.mapA : music->musics.mapB);
  }
  _states.Reset(MapInnerState::Navigation);
  // Re-arms Exit, which returns at once while this flag is set.
  _leaving = false;
  _teleportClock = -1;
  _levelStartClock = -1;
  if (view) {
    // Walking by input is off until EnterState turns it on for Navigation, so a return that opens
    // with a quest dialog does not let the hero wander.
    view->acceptsInput = false;
    // The hero's look is read now, not when the scene was built: a new game chose it since.
    if (ViewMapPlayer* player = view->GetPlayer()) player->SetGender(_game->save.GetGender());
    // The saved place counts only if it is still walkable; otherwise the hero starts on waypoint
    // 0.
    view->TeleportOnWaypoint(StartingWaypoint(_access, _game->save.map.currentWaypointIndex));
    if (_hasWon && view->GetPlayer()) view->GetPlayer()->PlayWin(core::CVarList::Get()->winAnimDelay);
  }
  // Cleared even when there was no player to cheer, so one win never cheers on a later visit.
  _hasWon = false;
  Zuvo::EventDispatcher::Global().AddListener(this, &GameStateMap::OnMenuButton);
  Zuvo::EventDispatcher::Global().AddListener(this, &GameStateMap::OnButton);
  _interactable = true;
  if (completionText) completionText->SetText(std::to_string(CompletionPercent()) + "%");
  // Coming back from a quest level: a won quest is paid (by the level at the win, or here), then
  // its giver speaks.
  if (auto* model = Game::models.Find<QuestStateModel>()) {
    // The save is written only when the quest was actually paid here.
    if (QuestFlow::PayOnReturn(*model, _game->save)) _game->save.Write();
    _states.Reset(QuestFlow::FirstStateOnReturn(*model));
  }
  // Achievement moment: the map entered.
  Achievements::CheckUnlocks_Levels(_game->save);
  Achievements::CheckUnlocks_Gold(_game->save);
}

// StartCurrentLevel calls this ahead of the real state change. The flag turns a second call into a
// no-op, so the place is not saved twice and the listeners are not removed twice.
void GameStateMap::Exit() {
  if (_leaving) return;
  _leaving = true;
  if (auto* music = Zuvo::MusicManager::Get()) music->StopMusic();
  Zuvo::EventDispatcher::Global().RemoveListener(this, &GameStateMap::OnMenuButton);
  Zuvo::EventDispatcher::Global().RemoveListener(this, &GameStateMap::OnButton);
  // Read back by the next Enter; it has to be set before the save is written.
  if (view) _game->save.map.currentWaypointIndex = view->Walker().Current();
  _game->save.Write();
  // Stops Update from polling the controls, while its level start clock keeps running.
  _interactable = false;
  if (view) view->acceptsInput = false;
  _teleportClock = -1;
}

void GameStateMap::ShowMessage(const std::string& text) {
  _message = text;
  if (messageText) messageText->SetText(text);
}

void GameStateMap::SetNavigationHudVisible(bool visible) {
  if (bannerView) bannerView->SetVisible(visible);
  if (completionText) completionText->GetNode()->SetActive(visible);
  if (completionBoard) completionBoard->SetActive(visible);
  _game->isMapGoldVisible.Set(visible);
  if (goldCounter) goldCounter->GetNode()->SetActive(visible);
}

// Undoes what EnterState set up for the same state. A new state that shows something needs a case
// in both switches.
void GameStateMap::LeaveState(MapInnerState state) {
  switch (state) {
    case MapInnerState::Navigation:
      if (view) view->acceptsInput = false;
      SetNavigationHudVisible(false);
      break;
    case MapInnerState::Teleportation:
      if (popupTeleport) popupTeleport->SetVisible(false);
      break;
    case MapInnerState::QuestIntro:
    case MapInnerState::QuestOutro:
    case MapInnerState::LevelIntroDialog:
      if (dialogView) dialogView->SetVisible(false);
      break;
    case MapInnerState::Shop:
      // What was bought and sold is kept once the player leaves the shop.
      _game->save.Write();
      break;
    default: break;
  }
}

// Brings up what each state needs. Navigation also hides the dialog and the quest popup itself,
// because leaving QuestPopup has no case in LeaveState.
void GameStateMap::EnterState(MapInnerState state) {
  switch (state) {
    case MapInnerState::Navigation:
      if (dialogView) dialogView->SetVisible(false);
      if (popupQuest) popupQuest->SetVisible(false);
      if (view) view->acceptsInput = true;
      SetNavigationHudVisible(true);
      ShowBanner();
      break;
    case MapInnerState::QuestPopup:
      if (popupQuest) popupQuest->SetVisible(true);
      break;
    case MapInnerState::QuestIntro:
    case MapInnerState::QuestOutro: {
      SetNavigationHudVisible(false);
      if (popupQuest) popupQuest->SetVisible(false);
      const auto* model = Game::models.Find<QuestStateModel>();
      const WaypointDialog* lines = model ? QuestFlow::GiverDialog(state, *model) : nullptr;
      // Without a quest model or lines from the giver, an empty dialog is played instead of
      // dereferencing null.
      PlayDialog(lines ? *lines : WaypointDialog{}, true);
      break;
    }
    case MapInnerState::LevelIntroDialog:
      SetNavigationHudVisible(false);
      if (view && view->World().IsIndex(view->Walker().Active())) {
        const WaypointData& w = view->World().At(view->Walker().Active());
        PlayDialog(w.dialog ? *w.dialog : WaypointDialog{}, false);
      }
      break;
    case MapInnerState::Shop:
      if (shopView && view && view->World().IsIndex(view->Walker().Active()))
        shopView->Open(view->World().At(view->Walker().Active()),
                       [this] { _states.Request(MapInnerState::Navigation); });
      break;
    case MapInnerState::Teleportation:
      if (popupTeleport && view) {
        popupTeleport->SetVisible(true);
        const auto& gates = view->World().Teleporters();
        int k = 0;
        // Preselects the gate the hero stands on: with gates at waypoints 4, 11 and 20 and the
        // hero on 11, k becomes 1. If none matches, the first entry is selected.
        for (size_t i = 0; i < gates.size(); ++i)
          if (gates[i] == view->Walker().Active()) k = static_cast<int>(i);
        popupTeleport->Select(k);
      }
      break;
    default: break;
  }
}

// Describes the waypoint nearest the hero, to the banner and to listeners of MapProgressEvent
// alike. Without a banner view or a valid waypoint, no event is sent either.
void GameStateMap::ShowBanner() {
  if (!view || !bannerView) return;
  const int i = view->Walker().Nearest();
  if (!view->World().IsIndex(i)) return;
  const WaypointData& w = view->World().At(i);
  MapProgressEvent e;
  e.isLevel = w.typeID == WaypointTypeID::Level;
  if (w.typeID == WaypointTypeID::Teleporter) e.name = engine::Localization::Translate("teleporter");
  if (w.typeID == WaypointTypeID::Shop)
    e.name = engine::Localization::Translate(w.shopName.empty() ? std::string("shop") : w.shopName);
  if (e.isLevel) {
    e.name = engine::Localization::Translate(w.levelName);
    // Read when the map was built: a picture that cannot be read is not reported again.
    e.size = view->GridSize(i);
  }
  // Counted from 1 for the player: index 0 is shown as number 1. The banner prints it for levels
  // only.
  e.number = view->World().LevelIndexInBiome(i) + 1;
  bannerView->Show(e);
  Zuvo::EventDispatcher::Global().Send(e);
}

void GameStateMap::Update(float dt) {
  // Comes before everything below that reads Current(), so input is judged against the state this
  // frame works in.
  _states.Apply();
  if (_levelStartClock >= 0) {
    _levelStartClock += dt;
    if (_levelStartClock >= LEVEL_START_DELAY) {
      // Stopped before Play, so the level is asked for once even if the map is updated again
      // during the change.
      _levelStartClock = -1;
      const WorldMap& map = view->World();
      const int i = view->Walker().Current();
      const WaypointData& w = map.At(i);
      // The quest pointer refers to the waypoint's own data in the world map, and is null for a
      // level without a quest.
      _game->states.Play<Game::StateID::LEVEL>(
          GameStateLevelInputs(i, w.levelName, IsJourneyEnd(map, i), w.biome, w.quest ? &*w.quest : nullptr));
    }
  }
  if (!view) return;
  if (_teleportClock >= 0) {
    // The teleport's timeline: the screen darkens, the hero moves, the screen clears.
    const float before = _teleportClock;
    // Each step fires when the clock crosses its mark, by comparing the time before and after, so
    // it happens once at any frame rate. With frames of 0.3 s the sound plays on the step from 0.3
    // to 0.6 and the hero moves on the step from 0.9 to 1.2. One frame of 1.6 s runs all of them,
    // in order.
    _teleportClock += dt;
    if (before < 0.5f && _teleportClock >= 0.5f) Zuvo::AudioEventManager::PlayEvent("TELEPORT");
    if (before < 1.0f && _teleportClock >= 1.0f) {
      const auto& gates = view->World().Teleporters();
      if (_teleportTarget >= 0 && _teleportTarget < static_cast<int>(gates.size()))
        view->TeleportOnWaypoint(gates[static_cast<size_t>(_teleportTarget)]);
      Zuvo::EventDispatcher::Global().Send(GameEvent{"TELEPORT_DONE"});
    }
    if (_teleportClock >= 1.5f) {
      _teleportClock = -1;
      _states.Request(MapInnerState::Navigation);
    }
  }
  // Input is ignored after Exit and while the game is changing state; the stepping of the view
  // below goes on regardless.
  if (_interactable && !_game->states.IsChanging()) {
    if (_states.Current() == MapInnerState::Navigation) UpdateNavigation();
    if (_states.Current() == MapInnerState::Teleportation) UpdateTeleportation();
  }
  view->Step(dt);
  MapWalker& walker = view->Walker();
  // The walker is asked first, so the call is made in every state, though the banner changes only
  // in Navigation. EnterState shows it afresh on the way back there.
  if (walker.TakeNearestChanged() && _states.Current() == MapInnerState::Navigation) ShowBanner();
  walker.TakeActiveChanged();
  // Waypoint 0, the doorstep, never shows a banner, however near the hero stands.
  if (bannerView) bannerView->UpdateVisibility(walker.Nearest() == 0 ? 0 : walker.NearestRatio());
  if (goldCounter) goldCounter->Refresh(_game->save.Gold());
}

void GameStateMap::UpdateNavigation() {
  auto* inputs = _game->inputs;
  if (inputs->GetActionStart(InputAction::UI_CANCEL)) {
    _game->states.Play(Game::StateID::TITLE);
    return;
  }
  MapWalker& walker = view->Walker();
  if (engine::Input::GetPointerDown(0)) {
    auto* events = engine::ui::EventSystem::Current();
    // A press on a button or popup must not also send the hero walking to whatever lies beneath
    // it.
    if (!events || !events->IsPointerOverGameObject()) {
      const engine::Vec2 p = view->ScreenToWorld(engine::Input::PointerPosition());
      // Tapping another waypoint is left to the walker; only a tap it reports as UseCurrent enters
      // the waypoint.
      if (walker.Touch({p.x, p.y}, view->WaypointUnder(p)) == MapWalker::TouchResult::UseCurrent) UseCurrentWaypoint();
    }
  }
  const engine::Vec2 move = inputs->GetMove();
  if (move.x != 0 || move.y != 0) walker.Move(ToMapDirection(move));
  MapDirection held = MapDirection::None;
  // One direction at a time, the first match winning: left and up held together give Left. With
  // nothing held, None is passed on to the walker as well.
  if (inputs->GetAction(InputAction::LEFT))
    held = MapDirection::Left;
  else if (inputs->GetAction(InputAction::RIGHT))
    held = MapDirection::Right;
  else if (inputs->GetAction(InputAction::UP))
    held = MapDirection::Up;
  else if (inputs->GetAction(InputAction::DOWN))
    held = MapDirection::Down;
  walker.Move(held);
  if (inputs->GetActionStart(InputAction::UI_OK)) UseCurrentWaypoint();
}

void GameStateMap::UpdateTeleportation() {
  // Once the hero is on his way, the choice can be neither changed nor cancelled from here.
  if (_teleportClock >= 0 || !popupTeleport) return;
  auto* inputs = _game->inputs;
  bool first = false;
  if (inputs->GetActionStart(InputAction::UI_CANCEL)) {
    _states.Request(MapInnerState::Navigation);
    return;
  }
  if (inputs->GetActionRepeated(InputAction::UP, first)) popupTeleport->MoveSelection(-1);
  if (inputs->GetActionRepeated(InputAction::DOWN, first)) popupTeleport->MoveSelection(1);
  if (inputs->GetActionStart(InputAction::UI_OK)) popupTeleport->SubmitCurrentSelection();
}

// Shared by the confirm key, a tap and the PLAY button, so it checks the state itself: in
// Teleportation it confirms the popup's selection, in Navigation it uses the waypoint, and
// elsewhere it does nothing.
void GameStateMap::UseCurrentWaypoint() {
  if (!view) return;
  if (_states.Current() == MapInnerState::Teleportation) {
    if (popupTeleport) popupTeleport->SubmitCurrentSelection();
    return;
  }
  if (_states.Current() != MapInnerState::Navigation) return;
  const int i = view->Walker().Active();
  if (!view->World().IsIndex(i)) return;
  const WaypointData& w = view->World().At(i);
  switch (w.typeID) {
    case WaypointTypeID::Teleporter: _states.Request(MapInnerState::Teleportation); break;
    case WaypointTypeID::Shop:
      // Without a shop view the map stays in Navigation, instead of entering a state that shows
      // nothing.
      if (shopView) _states.Request(MapInnerState::Shop);
      break;
    case WaypointTypeID::Level: {
      if (w.IsQuest()) {
        StartQuest(i);
        break;
      }
      // Forgets any earlier quest, since Enter decides from this model whether to pay and which
      // dialog to open on the return.
      if (auto* model = Game::models.Find<QuestStateModel>()) model->Reset(nullptr, false);
      const MapStep next = QuestFlow::OnUseLevel(w);
      // Without a dialog box the intro is skipped rather than left hanging.
      if (next.startLevel || !dialogView)
        StartCurrentLevel();
      else
        _states.Request(next.state);
      break;
    }
    case WaypointTypeID::None: break;
  }
}

// The waypoint must hold a quest, as w.quest is dereferenced unchecked; UseCurrentWaypoint tests
// IsQuest() first.
void GameStateMap::StartQuest(int waypoint) {
  const WaypointData& w = view->World().At(waypoint);
  auto* model = Game::models.Find<QuestStateModel>();
  // All three are checked before any state is requested, because an offer that lacked one of them
  // would stop half way. On failure the player stays in Navigation.
  if (!model || !dialogView || !popupQuest) {
    engine::Log::Error("The quest cannot be offered: the map has no quest state, dialog box or quest popup");
    return;
  }
  model->Reset(&*w.quest, _game->save.IsLevelDone(w.levelName));
  popupQuest->Setup(
      engine::Localization::Translate(w.levelName), engine::Localization::Translate(w.quest->ConditionTextID()),
      [this] { OnAcceptQuest(); }, [this] { OnRefuseQuest(); });
  _states.Request(MapInnerState::QuestIntro);
}

void GameStateMap::OnAcceptQuest() {
  // The state remains QuestPopup during the start delay, so _leaving is what keeps a second click
  // from starting the level again.
  if (_states.Current() != MapInnerState::QuestPopup || _leaving) return;
  StartCurrentLevel();
}

void GameStateMap::OnRefuseQuest() {
  if (_states.Current() != MapInnerState::QuestPopup) return;
  // A refused quest must not linger in the model, where the next Enter would take it for one being
  // played.
  if (auto* model = Game::models.Find<QuestStateModel>()) model->Reset(nullptr, false);
  _states.Request(MapInnerState::Navigation);
}

void GameStateMap::PlayDialog(const WaypointDialog& dialog, bool giverSpeaks) {
  if (!dialogView) return;
  // The dialog view receives a pointer, so the converted lines live in a member and not in a
  // local.
  _dialog = ToDialogData(dialog, _game->save.GetGender());
  std::optional<std::string> name;
  if (giverSpeaks)
    if (const auto* model = Game::models.Find<QuestStateModel>(); model && model->currentQuest)
      name = engine::Localization::Translate(model->currentQuest->characterName);
  // Remembered in the callback, so that OnDialogEnded can tell whether the dialog that ended still
  // belongs to the current state.
  const MapInnerState state = _states.Current();
  dialogView->Play(
      &_dialog, [this, state] { OnDialogEnded(state); }, name);
}

void GameStateMap::OnDialogEnded(MapInnerState state) {
  // A late end, after the state has moved on or the map is being left, must not trigger another
  // step.
  if (_states.Current() != state || _leaving) return;
  auto* model = Game::models.Find<QuestStateModel>();
  QuestStateModel none;
  const MapStep next = QuestFlow::OnDialogEnded(state, model ? *model : none);
  if (next.startLevel)
    StartCurrentLevel();
  else
    _states.Request(next.state);
}

// Leaves the map at once but delays the level: Exit saves, stops the music and cuts input, then
// the clock set to 0 lets Update play the level after LEVEL_START_DELAY. The clock is set last,
// once the map no longer reacts to the player.
void GameStateMap::StartCurrentLevel() {
  Zuvo::AudioEventManager::PlayEvent("START_LEVEL");
  Exit();
  _levelStartClock = 0;
}

// Only starts the clock; Update moves the hero at 1.0 s and asks for Navigation at 1.5 s. The
// inner state stays Teleportation until then, with the popup already hidden.
void GameStateMap::TeleportTo(int k) {
  if (!view || !popupTeleport || _teleportClock >= 0) return;
  const auto& gates = view->World().Teleporters();
  // Only a biome the hero has reached, and only a gate the map has.
  if (k < 0 || k >= static_cast<int>(gates.size()) || !popupTeleport->IsUnlocked(k)) return;
  popupTeleport->SetVisible(false);
  _teleportTarget = k;
  _teleportClock = 0;
}

// Opens the waypoint in the walker without touching _access or the levels done. If the hero's
// place is saved there, the next Enter still sends him to waypoint 0 unless _access allows it.
void GameStateMap::WarpTo(int index) {
  if (!view || !view->World().IsIndex(index)) return;
  view->Walker().SetWalkable(index, true);
  view->TeleportOnWaypoint(index);
}

void GameStateMap::UnlockAllLevels() {
  // From another screen the map has not been loaded yet: its views are found now.
  if (!view) View::binder.InjectAll(*this);
  if (!view) return;
  // The order matters: access is computed from the levels marked here, and the popup's entries
  // from that access.
  MarkAllLevelsDone(view->World(), _game->save);
  _game->save.Write();
  UnlockLevels();
  InitializePopupTeleport();
  if (completionText) completionText->SetText(std::to_string(CompletionPercent()) + "%");
}

void GameStateMap::OnButton(ButtonEvent e) {
  // Accepts exactly "tp" and one digit, so "tp3" gives TeleportTo(3), and at most ten gates can be
  // reached by button.
  if (e.id.size() == 3 && e.id.compare(0, 2, "tp") == 0 && e.id[2] >= '0' && e.id[2] <= '9' &&
      _states.Current() == MapInnerState::Teleportation)
    TeleportTo(e.id[2] - '0');
}

void GameStateMap::OnMenuButton(MenuButtonEvent e) {
  if (e.id == Zuvo::ButtonID::PLAY) {
    UseCurrentWaypoint();
  } else if (e.id == Zuvo::ButtonID::BACK) {
    // BACK closes the teleport popup or the shop, and leaves for the title from Navigation. During
    // dialogs and the quest offer it is ignored.
    if (_states.Current() == MapInnerState::Teleportation || _states.Current() == MapInnerState::Shop)
      _states.Request(MapInnerState::Navigation);
    else if (_states.Current() == MapInnerState::Navigation)
      _game->states.Play(Game::StateID::TITLE);
  }
}
