#include "app/headless_runner.h"

#include "map/game_state_map.h"
#include "map/popup_teleport.h"
#include "map/view_map.h"

#include <cstdio>
#include <filesystem>

#include "app/game_dump.h"
#include "app/script_grid_commands.h"
#include "core/game.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "level/game_state_level.h"
#include "scenes/shop_view_builder.h"
#include "shop/shop_view.h"
#include "touch/touch_controls_layout.h"
#include "ui/ui_builder.h"

namespace app {

namespace {
using engine::Engine;
using engine::Input;

// The middle of a named on-screen touch control for the screen's size now, in window pixels;
// the directional pad's arrows are the middles of its four arms.
engine::Vec2 TouchControlPosition(const std::string& name) {
  const TouchControlsLayout l = TouchControlsLayout::For(Engine::ScreenSize());
  auto middle = [](engine::Rect r) { return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2}; };
  const engine::Vec2 pad = middle(l.dpad);
  const float arm = l.dpad.w / 3;
  if (name == "up") return {pad.x, pad.y - arm};
  if (name == "down") return {pad.x, pad.y + arm};
  if (name == "left") return {pad.x - arm, pad.y};
  if (name == "right") return {pad.x + arm, pad.y};
  if (name == "fill") return middle(l.fill);
  if (name == "cross") return middle(l.cross);
  if (name == "toggle-fill") return middle(l.toggleFill);
  if (name == "toggle-cross") return middle(l.toggleCross);
  if (name == "bag") return middle(l.bag);
  return middle(l.pause);
}

// The game's map state, running or not; null before the game has its states.
GameStateMap* TheMap() {
  Game* game = Game::Get();
  return game ? dynamic_cast<GameStateMap*>(game->states.GetState(Game::StateID::MAP)) : nullptr;
}

// A value written in a script: a number, true/false, or text (quotes optional).
engine::Json ScriptValue(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  if (text == "null") return nullptr;
  if (text == "[]") return engine::Json::array();  // an empty list (an empty bag, no drops)
  char* end = nullptr;
  const double d = std::strtod(text.c_str(), &end);
  if (!text.empty() && end == text.c_str() + text.size()) return d;
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// A dump's text as printed: any string that is not valid UTF-8 (a level name from the command
// line, say) is printed with replacement characters rather than stopping the run.
std::string DumpText(const engine::Json& json) {
  return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

bool Compare(const engine::Json& found, CompareOp op, const engine::Json& wanted) {
  if (found.is_number() && wanted.is_number()) {
    const double a = found.get<double>(), b = wanted.get<double>();
    switch (op) {
      case CompareOp::Eq: return a == b;
      case CompareOp::Ne: return a != b;
      case CompareOp::Lt: return a < b;
      case CompareOp::Le: return a <= b;
      case CompareOp::Gt: return a > b;
      case CompareOp::Ge: return a >= b;
    }
  }
  if (op == CompareOp::Eq) return found == wanted;
  if (op == CompareOp::Ne) return found != wanted;
  if (found.is_string() && wanted.is_string()) {
    const auto& a = found.get_ref<const std::string&>();
    const auto& b = wanted.get_ref<const std::string&>();
    switch (op) {
      case CompareOp::Lt: return a < b;
      case CompareOp::Le: return a <= b;
      case CompareOp::Gt: return a > b;
      case CompareOp::Ge: return a >= b;
      default: break;
    }
  }
  return false;
}
}  // namespace

std::string HeadlessRunner::Where(int line) const { return _script.file + ":" + std::to_string(line) + ": "; }

void HeadlessRunner::Frame() { Engine::Frame(_options.dt); }

void HeadlessRunner::Press(bool down, bool tap, const std::function<void(bool)>& feed) {
  Engine::QueueInput([feed, down] { feed(down); });
  if (!tap) return;
  Frame();
  // Released in a frame of its own, so that the next press is a new press.
  Engine::QueueInput([feed] { feed(false); });
  Frame();
}

void HeadlessRunner::Click(std::optional<engine::Vec2> at) {
  Engine::QueueInput([at] {
    if (at) Input::FeedPointerPosition(*at);
    Input::FeedPointerButton(0, true);
  });
  Frame();
  Engine::QueueInput([] { Input::FeedPointerButton(0, false); });
  Frame();
}

RunResult HeadlessRunner::Run() {
  Input::FeedPadConnected(1);
  for (const Command& c : _script.commands) {
    if (_quit || Engine::QuitRequested()) break;
    if (!Execute(c)) return RunResult::Failed;
  }
  return RunResult::Ok;
}

bool HeadlessRunner::RunUntil(const std::string& state, double seconds, int line) {
  const double start = engine::Engine::Now();
  double waited = 0;
  while (waited <= seconds) {
    if (state == CurrentStateName() && !IsChangingState()) return true;
    Frame();
    waited += _options.dt;
    if (Engine::QuitRequested()) break;
  }
  std::fprintf(stderr, "%suntil %s timed out after %.2f s (state \"%s\", changing %s, %.0f ms of real time)\n",
               Where(line).c_str(), state.c_str(), seconds, CurrentStateName(), IsChangingState() ? "true" : "false",
               (engine::Engine::Now() - start) * 1000);
  return false;
}

bool HeadlessRunner::Expect(const Command& c) {
  const engine::Json dump = DumpGame();
  const engine::Json* found = FindInDump(dump, c.args[0]);
  const engine::Json wanted = ScriptValue(c.args[2]);
  if (found && Compare(*found, c.op, wanted)) return true;
  std::fprintf(stderr, "%sexpect %s %s %s failed: found %s\n", Where(c.line).c_str(), c.args[0].c_str(),
               c.args[1].c_str(), c.args[2].c_str(), found ? DumpText(*found).c_str() : "nothing at that path");
  return false;
}

bool HeadlessRunner::OpenShop(const std::string& name, int line) {
  if (!_shop) {
    engine::Scene* global = engine::World::FindScene("GLOBAL");
    if (!global) {
      std::fprintf(stderr, "%sshop: the game has not started yet\n", Where(line).c_str());
      return false;
    }
    // Its own canvas over every screen, under the achievements page and the fade.
    engine::Node* canvas = UI::MakeCanvas(global->CreateRoot("ScriptShop")->CreateChild("ShopCanvas"), 7000);
    _shop = scenes::BuildShopView(canvas);
  }
  // Leaving writes the save, as the map does when the hero walks out of a shop.
  _shop->Open(name, [] {
    if (Game* game = Game::Get()) game->save.Write();
  });
  return true;
}

bool HeadlessRunner::Execute(const Command& c) {
  switch (c.kind) {
    case CommandKind::Frames:
      for (int i = 0; i < c.count && !Engine::QuitRequested(); ++i) Frame();
      return true;
    case CommandKind::Wait: {
      double waited = 0;
      while (waited + 1e-9 < c.seconds && !Engine::QuitRequested()) {
        Frame();
        waited += _options.dt;
      }
      return true;
    }
    case CommandKind::Until: return RunUntil(c.args[0], c.seconds, c.line);
    case CommandKind::Key:
    case CommandKind::KeyDown:
    case CommandKind::KeyUp: {
      const int k = c.keyCode;
      Press(c.kind != CommandKind::KeyUp, c.kind == CommandKind::Key, [k](bool down) { Input::FeedKey(k, down); });
      return true;
    }
    case CommandKind::Keys: {
      // Every press and release in one frame, as fast taps arrive between two frames; the game
      // reads one press a frame, so the command runs a frame for each.
      const int k = c.keyCode, taps = c.count;
      Engine::QueueInput([k, taps] {
        for (int i = 0; i < taps; ++i) {
          Input::FeedKey(k, true);
          Input::FeedKey(k, false);
        }
      });
      for (int i = 0; i < taps && !Engine::QuitRequested(); ++i) Frame();
      return true;
    }
    case CommandKind::Pad:
    case CommandKind::PadDown:
    case CommandKind::PadUp: {
      const int b = c.padButton;
      Press(c.kind != CommandKind::PadUp, c.kind == CommandKind::Pad,
            [b](bool down) { Input::FeedPadButton(b, down); });
      return true;
    }
    case CommandKind::Stick: {
      const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
      Engine::QueueInput([x, y] {
        Input::FeedPadAxis(engine::PadAxis::LeftX, x);
        Input::FeedPadAxis(engine::PadAxis::LeftY, y);
      });
      return true;
    }
    case CommandKind::Click:
      // Without coordinates (count < 0) where the pointer is.
      Click(c.count < 0 ? std::nullopt
                        : std::optional<engine::Vec2>({static_cast<float>(c.x), static_cast<float>(c.y)}));
      return true;
    case CommandKind::Down:
    case CommandKind::Move: {
      const engine::Vec2 p{static_cast<float>(c.x), static_cast<float>(c.y)};
      const bool press = c.kind == CommandKind::Down;
      const bool here = c.count < 0;
      Engine::QueueInput([p, press, here] {
        if (!here) Input::FeedPointerPosition(p);
        if (press) Input::FeedPointerButton(0, true);
      });
      return true;
    }
    case CommandKind::Resize:
      if (engine::Backend* backend = Engine::GetBackend())
        backend->Resize(static_cast<int>(c.x), static_cast<int>(c.y));
      Frame();
      return true;
    case CommandKind::Up: Engine::QueueInput([] { Input::FeedPointerButton(0, false); }); return true;
    case CommandKind::Touch:
    case CommandKind::TouchMove:
    case CommandKind::Tap: {
      // The same call SDL's finger events make (engine/sdl/sdl_input.cpp).
      engine::Vec2 p{static_cast<float>(c.x), static_cast<float>(c.y)};
      if (c.onCell && !CellScreenPosition(static_cast<int>(c.x), static_cast<int>(c.y), Where(c.line), p)) return false;
      if (c.onControl) p = TouchControlPosition(c.args[1]);
      if (c.onWaypoint) {
        GameStateMap* map = TheMap();
        if (!map || !map->view || !map->view->World().IsIndex(c.count)) {
          std::fprintf(stderr, "%stap waypoint needs the map and one of its waypoints\n", Where(c.line).c_str());
          return false;
        }
        p = map->view->WaypointScreenPosition(c.count);
      }
      const int64_t finger = c.finger;
      const bool down = c.kind != CommandKind::TouchMove;
      Engine::QueueInput([finger, p, down] { Input::FeedTouch(finger, p, down, false); });
      if (c.kind != CommandKind::Tap) return true;
      Frame();
      Engine::QueueInput([finger, p] { Input::FeedTouch(finger, p, false, true); });
      Frame();
      return true;
    }
    case CommandKind::TouchUp: {
      const int64_t finger = c.finger;
      Engine::QueueInput([finger] {
        // Lifted where it last was.
        for (int i = 0; i < Input::TouchCount(); ++i)
          if (Input::GetTouch(i).fingerId == finger) Input::FeedTouch(finger, Input::GetTouch(i).position, false, true);
      });
      return true;
    }
    case CommandKind::Cell: return MovePointerToCell(static_cast<int>(c.x), static_cast<int>(c.y), Where(c.line));
    case CommandKind::Autosolve: return Autosolve(Where(c.line), [this] { Frame(); });
    case CommandKind::Warp: {
      // Development: the hero put on a waypoint of the running map at once, open or not, and
      // standing there long enough to use it.
      GameStateMap* map = TheMap();
      if (!map || !map->view || Game::Get()->states.GetCurrentState() != map) {
        std::fprintf(stderr, "%swarp needs the map\n", Where(c.line).c_str());
        return false;
      }
      const WorldMap& world = map->view->World();
      int index = -1;
      const std::string& what = c.args[0];
      const bool digits = !what.empty() && what.find_first_not_of("0123456789") == std::string::npos && what.size() < 6;
      index = digits ? std::stoi(what) : world.IndexOfLevel(what);
      if (!world.IsIndex(index)) {
        std::fprintf(stderr, "%sno waypoint \"%s\" on the map\n", Where(c.line).c_str(), c.args[0].c_str());
        return false;
      }
      map->WarpTo(index);
      Frame();
      Frame();
      return true;
    }
    case CommandKind::TapWaypoint: {
      // A click where the waypoint stands on the screen now.
      GameStateMap* map = TheMap();
      if (!map || !map->view || !map->view->World().IsIndex(c.count)) {
        std::fprintf(stderr, "%stap-waypoint needs the map and one of its waypoints\n", Where(c.line).c_str());
        return false;
      }
      Click(map->view->WaypointScreenPosition(c.count));
      return true;
    }
    case CommandKind::TapTeleport: {
      // A click on the middle of an entry of the open teleport popup, wherever the layout put it.
      GameStateMap* map = TheMap();
      engine::Vec2 p;
      if (!map || !map->popupTeleport || !map->popupTeleport->EntryScreenCenter(c.count, p)) {
        std::fprintf(stderr, "%stap-teleport needs the teleport popup open and one of its entries\n",
                     Where(c.line).c_str());
        return false;
      }
      Click(p);
      return true;
    }
    case CommandKind::Give: {
      Game* game = Game::Get();
      if (!game) return true;
      ItemID item = ItemID::None;
      for (int i = 1; i <= static_cast<int>(ItemID::Thunder); ++i)
        if (c.args[0] == ItemName(static_cast<ItemID>(i))) item = static_cast<ItemID>(i);
      // Into the running level's bag, or into the save's between levels.
      if (GameStateLevel* level = GameStateLevel::Current(*game)) {
        level->OnGiveItem(GiveItemEvent{item});
      } else {
        InventoryList bag = game->save.GetInventoryCopy();
        bag.Add(item);
        game->save.SetInventory(bag);
      }
      return true;
    }
    case CommandKind::Shot: {
      if (_options.shotsDir.empty()) return true;
      std::error_code ec;
      std::filesystem::create_directories(_options.shotsDir, ec);
      const std::string file = _options.shotsDir + "/" + c.args[0] + ".png";
      Engine::RenderNow();  // frames are drawn only for shots in scripted headless runs
      if (!Engine::GetBackend() || !Engine::GetBackend()->Screenshot(file)) {
        std::fprintf(stderr, "%scannot write the screenshot %s\n", Where(c.line).c_str(), file.c_str());
        return false;
      }
      return true;
    }
    case CommandKind::Dump:
      std::printf("%s\n", DumpText(DumpGame()).c_str());
      std::fflush(stdout);
      return true;
    case CommandKind::Expect: return Expect(c);
    case CommandKind::Option:
      if (Game* game = Game::Get()) {
        const bool on = c.args[1] == "on";
        if (c.args[0] == "autofill") game->options.SetAutoFill(on);
        if (c.args[0] == "zen") game->options.SetZen(on);
        if (c.args[0] == "controls")
          game->options.SetControls(c.args[1] == "pad" ? Options::OPTIONS_CONTROLS_PAD
                                                       : Options::OPTIONS_CONTROLS_TOUCH);
        if (c.args[0] == "sound") game->options.SetSavedSoundLevel(std::stoi(c.args[1]));
        if (c.args[0] == "music") game->options.SetMusicLevel(std::stoi(c.args[1]));
        if (c.args[0] == "effects") game->options.SetEffectsLevel(std::stoi(c.args[1]));
      }
      return true;
    case CommandKind::Shop: return OpenShop(c.args[0], c.line);
    case CommandKind::Type: {
      // All of it in one frame, as a fast typist's characters arrive between two frames.
      const std::string text = c.args[0];
      Engine::QueueInput([text] { Input::FeedText(text); });
      Frame();
      return true;
    }
    case CommandKind::Quit: _quit = true; return true;
  }
  return true;
}

}  // namespace app
