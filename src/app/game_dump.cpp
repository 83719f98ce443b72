#include "app/game_dump.h"

#include <charconv>
#include <cmath>

#include "achievements/achievements.h"
#include "audio/audio_event_manager.h"
#include "audio/music_manager.h"
#include "core/game.h"
#include "core/quest.h"
#include "devtools/build_number_text.h"
#include "devtools/cheat_view.h"
#include "engine/audio/audio.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "grid_view/touch_loupe.h"
#include "level/game_state_level.h"
#include "level/views/level_music_view.h"
#include "map/game_state_map.h"
#include "map/popup_quest.h"
#include "map/view_map.h"
#include "options/options_view.h"
#include "shop/shop_view.h"
#include "story/ending_view.h"
#include "story/game_state_ending.h"
#include "story/game_state_intro.h"
#include "story/game_state_title.h"
#include "story/gender_choice.h"
#include "story/story_sequence.h"
#include "story/view_intro.h"
#include "touch/mobile_inputs.h"
#include "ui/dialog_view.h"

namespace app {

const char* CurrentStateName() {
  Game* game = Game::Get();
  if (!game || !game->IsRunning()) return "NONE";
  GameState* current = game->states.GetCurrentState();
  static const char* const names[] = {"TITLE", "INTRO", "MAP", "LEVEL", "ENDING"};
  for (int id = 0; id <= 4; ++id)
    if (current && current == game->states.GetState(static_cast<Game::StateID>(id))) return names[id];
  return "NONE";
}

bool IsChangingState() {
  Game* game = Game::Get();
  return game && game->IsRunning() && game->states.IsChanging();
}

namespace {

engine::Json DumpLevel(const GameStateLevel& level) {
  engine::Json d;
  d["name"] = level.Inputs().levelName;
  const LevelContent& content = level.Content();
  d["kind"] = LevelKindName(content.Kind());
  static const char* const states[] = {"Play", "Won", "Lost"};
  d["state"] = states[static_cast<int>(level.GetState())];
  // The music corner: the line the M or N key left on screen, while it shows.
  if (const LevelMusicView* music = level.musicView)
    d["musicNote"] = music->IsNoteShown() ? music->NoteText() : std::string();
  d["paused"] = level.IsPaused();
  d["loadFailed"] = level.LoadFailed();
  d["nLineFound"] = level.LinesFound();
  d["numLineToFind"] = level.LinesToFind();
  const LevelBoard& board = level.Board();
  d["width"] = board.Width();
  d["height"] = board.Height();
  engine::Json cells = engine::Json::array();
  for (int y = board.Height() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < board.Width(); ++x) {
      static const char marks[] = {'.', 'x', '#', '!'};
      row += marks[static_cast<int>(board.GetStatus(x, y))];
    }
    cells.push_back(row);
  }
  d["cells"] = cells;
  d["life"] = level.Life().Current();
  d["maxLife"] = level.Life().Max();
  d["gold"] = Game::Get()->save.Gold();
  d["frozen"] = level.IsMonsterFrozen();
  engine::Json monsters = engine::Json::array();
  for (const MonsterInstance& m : level.GetOpponents().Monsters()) {
    // Rounded to milliseconds, so that dumps compare across machines.
    monsters.push_back({{"slot", m.slot},
                        {"life", m.currentLife},
                        {"maxLife", m.maxLife},
                        {"timer", std::round(static_cast<double>(m.attackTimer) * 1000) / 1000},
                        {"state", m.IsDead() ? "dead" : "alive"}});
  }
  d["monsters"] = monsters;
  engine::Json inventory = engine::Json::array();
  for (ItemID item : level.Inventory().Items()) inventory.push_back(ItemName(item));
  d["inventory"] = inventory;
  d["inventoryOpen"] = level.inventoryView && level.inventoryView->IsVisible();
  d["itemInUse"] = ItemName(level.ItemInUse());
  engine::Json drops = engine::Json::array();
  for (const Drop& drop : level.ActiveDrops())
    drops.push_back(
        {{"item", ItemName(drop.itemID)}, {"line", drop.isRow ? "row" : "column"}, {"index", drop.lineIndex}});
  d["drops"] = drops;
  engine::Json hints = engine::Json::array();
  for (const engine::Int2& h : level.FireHints()) hints.push_back(engine::Json::array({h.x, h.y}));
  d["fireHints"] = hints;
  const engine::Int2 c = level.Cursor();
  d["cursor"] = engine::Json::array({c.x, c.y});
  if (const Quest* quest = level.Inputs().quest) {
    static const char* const conditions[] = {"None", "Timer", "NoItem", "Perfect", "Troll"};
    const auto* model = Game::models.Find<QuestStateModel>();
    d["quest"] = {{"condition", conditions[static_cast<int>(quest->condition)]},
                  {"failed", model && model->hasFailed},
                  {"remainingTime", level.GetQuestRemainingTime()}};
  }
  return d;
}

double Rounded(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }

// Each option's record in save.json as it is on disk now (null where the file has none, and
// for every key when there is no file): what leaving the options panel wrote.
engine::Json DumpOptionsOnDisk(const char* const* keys, size_t count) {
  engine::Json out = engine::Json::object();
  for (size_t i = 0; i < count; ++i) out[keys[i]] = nullptr;
  std::string text;
  if (Save::Path().empty() || !engine::ReadWholeFile(Save::Path(), text)) return out;
  const engine::Json file = engine::Json::parse(text, nullptr, false);
  if (!file.is_object() || !file.contains("preferences") || !file["preferences"].is_object()) return out;
  for (const char* list : {"BoolValues", "IntValues", "FloatValues", "StringValues"}) {
    const engine::Json& records = file["preferences"].value(list, engine::Json::array());
    if (!records.is_array()) continue;
    for (const engine::Json& r : records) {
      if (!r.is_object() || !r.contains("id") || !r["id"].is_string()) continue;
      const std::string id = r["id"].get<std::string>();
      if (out.contains(id) && out[id].is_null()) out[id] = r.value("value", engine::Json());
    }
  }
  return out;
}

// The on-screen controls: the device in use, which set shows ("Hidden" when none does), the
// loupe and the fill/cross toggle's flag.
engine::Json DumpTouch(Game& game) {
  static const char* const devices[] = {"MouseKeyboard", "Pad", "Touch"};
  engine::Json d;
  d["device"] = devices[static_cast<int>(game.deviceUse.Current())];
  std::string controls = "Hidden";
  for (const MobileInputs* m : MobileInputs::Enabled()) {
    if (!m->GetNode()->ActiveInHierarchy()) continue;
    if (m->padControlsRoot && m->padControlsRoot->ActiveInHierarchy()) controls = "Pad";
    if (m->touchControlsRoot && m->touchControlsRoot->ActiveInHierarchy()) controls = "Direct";
  }
  d["controls"] = controls;
  bool loupe = false;
  if (engine::Scene* level = engine::World::FindScene("Level"))
    for (const auto& root : level->Roots())
      if (const TouchLoupe* l = root->GetComponentInChildren<TouchLoupe>(true)) loupe = loupe || l->IsShowing();
  d["loupe"] = loupe;
  d["fills"] = game.isTouchControlFill.Get();
  return d;
}

engine::Json DumpOptions(const Options& o) {
  static const char* const keys[] = {Options::PlayerPref_Options_Sound,    Options::PlayerPref_Options_Music,
                                     Options::PlayerPref_Options_Effects,  Options::PlayerPref_Options_Lang,
                                     Options::PlayerPref_Options_Controls, Options::PlayerPref_Options_Zen,
                                     Options::PlayerPref_Options_AutoFill, Options::PlayerPref_EnableLevelMusic};
  engine::Json d;
  d["sound"] = o.SavedSoundLevel();
  d["music"] = o.MusicLevel();
  d["effects"] = o.EffectsLevel();
  d["language"] = o.SavedLanguage();
  d["controls"] = o.Controls();
  d["zen"] = o.IsZen();
  d["autoFill"] = o.IsAutoFill();
  d["levelMusic"] = o.IsLevelMusicEnabled();
  d["levelMusicMuted"] = o.levelMusicMuted.Value();
  // What the options did to the game: the volumes as the mixer has them (the groups' gains,
  // which the music mix of a dialog leaves alone), the language shown.
  d["masterVolume"] = Rounded(engine::Audio::MasterVolume());
  d["musicVolume"] = Rounded(engine::Audio::Mixer().GroupGain(Options::MUSIC_GROUP));
  d["effectsVolume"] = Rounded(engine::Audio::Mixer().GroupGain(Options::EFFECTS_GROUP));
  d["currentLanguage"] = engine::Localization::CurrentLanguage();
  // The panel, when one has the focus, and the row that holds the selection.
  auto* panel = dynamic_cast<OptionsView*>(View::focusedView);
  const bool open = panel && panel->IsVisible();
  d["open"] = open;
  engine::Node* selected =
      engine::ui::EventSystem::Current() ? engine::ui::EventSystem::Current()->CurrentSelectedGameObject() : nullptr;
  d["selected"] = open && selected ? engine::Json(selected->Name()) : engine::Json();
  d["file"] = DumpOptionsOnDisk(keys, std::size(keys));
  return d;
}
// What is heard: the music asked for and whether its voice plays, the mixer's mix, and the
// sound events played so far.
engine::Json DumpAudio() {
  engine::Json d;
  const engine::AudioMixer& mixer = engine::Audio::Mixer();
  if (const Zuvo::MusicManager* music = Zuvo::MusicManager::Get()) {
    d["music"] = music->RequestedMusicPath();
    const auto clip = music->CurrentMusic();
    d["musicClip"] = clip ? clip->Name() : std::string();
    d["musicPlaying"] = music->IsMusicPlaying();
    d["musicMuted"] = music->IsMusicMuted();
  }
  d["snapshot"] = mixer.CurrentSnapshot();
  d["musicGroup"] = Rounded(mixer.GroupVolume(Options::MUSIC_GROUP));
  d["voices"] = engine::Audio::PlayingCount();
  if (const Zuvo::AudioEventManager* events = Zuvo::AudioEventManager::Get()) {
    d["events"] = events->PlayedCount();
    d["lastEvent"] = events->LastPlayedID();
  }
  return d;
}

// The shop while it has the focus: what it sells in slot order, the bag it buys from, the
// selected slot with what it shows, and the gold.
engine::Json DumpShop(const ShopView& view, const Shop& shop, const Save& save) {
  engine::Json d;
  d["name"] = view.ShopName();
  engine::Json stock = engine::Json::array();
  for (const Shop::ShopItem& e : shop.ItemsForSale())
    stock.push_back({{"item", ItemName(e.item.id)},
                     {"free", e.free},
                     {"count", e.count},
                     {"price", e.free ? 0 : e.item.GetPrice()}});
  d["stock"] = stock;
  engine::Json bag = engine::Json::array();
  const InventoryList carried = save.GetInventoryCopy();
  for (ItemID id : carried.Items()) bag.push_back(ItemName(id));
  d["bag"] = bag;
  const Shop::Slot selected = shop.Selected();
  d["selected"] = {{"side", selected.side == Shop::Side::Buy ? "Buy" : "Sell"}, {"index", selected.index}};
  // The control that holds the UI selection: the slot the keys move from.
  engine::Node* focus =
      engine::ui::EventSystem::Current() ? engine::ui::EventSystem::Current()->CurrentSelectedGameObject() : nullptr;
  d["selectedObject"] = focus ? engine::Json(focus->Name()) : engine::Json();
  d["price"] = shop.Price();
  d["description"] = shop.DescriptionTerm();
  d["canAct"] = shop.CanAct();
  d["gold"] = save.Gold();
  d["maxLife"] = save.MaxLife();
  return d;
}
}  // namespace

engine::Json DumpGame() {
  engine::Json d;
  d["frame"] = engine::Time::FrameCount();
  d["time"] = engine::Time::UnscaledTime();
  Game* game = Game::Get();
  const bool running = game && game->IsRunning();
  d["state"] = CurrentStateName();
  d["changing"] = IsChangingState();
  if (GameStateLevel* level = running ? GameStateLevel::Current(*game) : nullptr; level && level->Board().Grid())
    d["level"] = DumpLevel(*level);
  if (running) {
    if (auto* title = dynamic_cast<GameStateTitle*>(game->states.GetState(Game::StateID::TITLE)))
      d["title"] = {{"saveNotice", title->SaveNoticeText()}, {"canContinue", title->CanContinue()}};
    // The version in the title's corner, as drawn.
    if (engine::Scene* titleScene = engine::World::FindScene("Title"))
      for (const auto& root : titleScene->Roots())
        if (const BuildNumberText* label = root->GetComponentInChildren<BuildNumberText>(true))
          if (label->text) d["title"]["version"] = label->text->GetText();
    // The story's page while it is told: counted from 0, the hero choice the intro's last.
    auto* intro = dynamic_cast<GameStateIntro*>(game->states.GetState(Game::StateID::INTRO));
    if (intro && intro->view && game->states.GetCurrentState() == intro && intro->view->sequence) {
      static const char* const heroes[] = {"None", "Man", "Woman"};
      const Gender hero = intro->view->genderChoice ? intro->view->genderChoice->Selected() : Gender::None;
      d["intro"] = {{"page", intro->view->sequence->CurrentPageIndex()},
                    {"pages", intro->view->sequence->PageCount()},
                    {"hero", heroes[static_cast<int>(hero)]}};
    }
    auto* ending = dynamic_cast<GameStateEnding*>(game->states.GetState(Game::StateID::ENDING));
    if (ending && ending->view && game->states.GetCurrentState() == ending && ending->view->sequence)
      d["ending"] = {{"page", ending->view->sequence->CurrentPageIndex()},
                     {"pages", ending->view->sequence->PageCount()}};
    if (auto* map = dynamic_cast<GameStateMap*>(game->states.GetState(Game::StateID::MAP))) {
      engine::Json m;
      m["state"] = game->states.GetCurrentState() == map ? "Idle" : "Hidden";
      m["inner"] = MapInnerStateName(map->State());
      m["message"] = map->Message();
      if (const ViewMap* view = map->view) {
        const WorldMap& world = view->World();
        const MapWalker& walker = view->Walker();
        const int here = walker.Current();
        m["waypoints"] = world.Count();
        m["waypoint"] = here;
        m["active"] = walker.Active();
        m["walking"] = walker.IsWalking();
        engine::Json open = engine::Json::array();
        for (int i = 0; i < world.Count(); ++i)
          if (map->Access().IsWalkable(i)) open.push_back(i);
        m["unlockedCount"] = open.size();
        m["unlocked"] = open;
        if (world.IsIndex(here)) {
          const WaypointData& w = world.At(here);
          m["biome"] = BiomeName(w.biome);
          m["type"] = WaypointTypeName(w.typeID);
          m["levelName"] = w.levelName;
          m["selectedDone"] = !w.levelName.empty() && game->save.IsLevelDone(w.levelName);
        }
      }
      m["gold"] = game->save.Gold();
      m["completion"] = map->CompletionPercent();
      // The dialog box: the name on its plate, which line (from 0), the whole line, and
      // whether it has finished typing.
      if (const DialogView* dialog = map->dialogView) {
        const bool shown = dialog->IsVisible();
        m["dialog"] = {
            {"visible", shown},
            {"speaker", shown && dialog->characterNameText ? dialog->characterNameText->GetText() : ""},
            {"line", shown ? dialog->GetStory().CurrentPart() : -1},
            {"text", shown ? dialog->typewriter.Text() : ""},
            {"typed", dialog->IsTextAnimFinished()},
            {"portraitLeft", shown && dialog->leftPortraitRoot && dialog->leftPortraitRoot->ActiveInHierarchy()},
            {"portraitRight", shown && dialog->rightPortraitRoot && dialog->rightPortraitRoot->ActiveInHierarchy()}};
      }
      // The quest on offer or under way, and the popup's choice.
      engine::Json q;
      const auto* model = Game::models.Find<QuestStateModel>();
      q["current"] = model && model->currentQuest;
      q["failed"] = model && model->hasFailed;
      q["alreadyDone"] = model && model->IsAlreadyDone;
      if (const PopupQuest* popup = map->popupQuest) {
        q["offer"] = popup->IsVisible();
        q["levelName"] = popup->LevelName();
        q["condition"] = popup->Condition();
        q["choice"] = popup->IsAcceptSelected() ? "accept" : "refuse";
      }
      m["quest"] = q;
      d["map"] = m;
    }
  }
  if (auto* shop = dynamic_cast<ShopView*>(View::focusedView); game && shop && shop->IsVisible() && shop->Logic())
    d["shop"] = DumpShop(*shop, *shop->Logic(), game->save);
  if (game) d["save"] = game->save.ToJson();
  d["achievements"] = Achievements::UnlockedIds();
  if (game) d["options"] = DumpOptions(game->options);
  d["audio"] = DumpAudio();
  // The development commands' list: absent in a release build, which builds none.
  if (const CheatView* cheats = CheatView::Get()) {
    const auto* events = engine::ui::EventSystem::Current();
    const engine::Node* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    d["devCommands"] = {{"shown", cheats->IsVisible()},
                        {"buttons", cheats->Buttons().size()},
                        {"selected", selected ? engine::Json(selected->Name()) : engine::Json()}};
  }
  if (game) d["touch"] = DumpTouch(*game);
  engine::Json log = engine::Json::array();
  for (const engine::LogEntry& e : engine::Log::RecentProblems()) log.push_back(e.text);
  d["log"] = log;
  return d;
}

const engine::Json* FindInDump(const engine::Json& dump, const std::string& path) {
  const engine::Json* node = &dump;
  size_t pos = 0;
  while (pos < path.size()) {
    if (path[pos] == '.') {
      ++pos;
      continue;
    }
    if (path[pos] == '[') {
      const size_t close = path.find(']', pos);
      if (close == std::string::npos) return nullptr;
      size_t index = 0;
      auto [p, ec] = std::from_chars(path.data() + pos + 1, path.data() + close, index);
      if (ec != std::errc() || p != path.data() + close || !node->is_array() || index >= node->size()) return nullptr;
      node = &(*node)[index];
      pos = close + 1;
      continue;
    }
    const size_t end = path.find_first_of(".[", pos);
    const std::string key = path.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (!node->is_object()) return nullptr;
    auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
    pos = end == std::string::npos ? path.size() : end;
  }
  return node;
}

}  // namespace app
