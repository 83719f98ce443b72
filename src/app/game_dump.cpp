#include "app/game_dump.h"

#include <charconv>

#include "core/game.h"
#include "engine/log.h"
#include "engine/time.h"

namespace app {

namespace {
const char* StateName(Game& game) {
  GameState* current = game.states.GetCurrentState();
  for (int id = 0; id <= 4; ++id)
    if (current && current == game.states.GetState(static_cast<Game::StateID>(id))) {
      static const char* const names[] = {"TITLE", "INTRO", "MAP", "LEVEL", "ENDING"};
      return names[id];
    }
  return "NONE";
}
}  // namespace

engine::Json DumpGame() {
  engine::Json d;
  d["frame"] = engine::Time::FrameCount();
  d["time"] = engine::Time::UnscaledTime();
  Game* game = Game::Get();
  d["state"] = game && game->IsRunning() ? StateName(*game) : "NONE";
  d["changing"] = game && game->states.IsChanging();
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
