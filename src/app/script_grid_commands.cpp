/*
 * Turns grid cells into input for the running level, either as a pointer position or as the key
 * presses that fill a whole puzzle. Both routes first need a level with a loaded grid, and
 * otherwise print an error prefixed with `where` and return false. Input goes through the engine's
 * queue instead of changing the board directly. A pointer move is only queued, while autosolving
 * runs frames itself through the `frame` callback.
 */
#include "app/script_grid_commands.h"

#include <cstdio>

#include "core/game.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/keys.h"
#include "engine/render/camera.h"
#include "grid_view/sprite_grid_view.h"
#include "level/game_state_level.h"

namespace app {

namespace {
// `where` is printed straight before the message, so it must bring its own separator.
GameStateLevel* RunningLevel(const std::string& where) {
  Game* game = Game::Get();
  GameStateLevel* level = game ? GameStateLevel::Current(*game) : nullptr;
  if (!level || !level->GridView() || level->LoadFailed()) {
    std::fprintf(stderr, "%sno level grid is running\n", where.c_str());
    return nullptr;
  }
  return level;
}

// Press and release get a frame each. Queued together, both would be waiting for the same frame,
// with no frame run while the key is down.
void PressKey(engine::KeyCode key, const std::function<void()>& frame) {
  engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, true); });
  frame();
  engine::Engine::QueueInput([key] { engine::Input::FeedKey(key, false); });
  frame();
}
}  // namespace

bool CellScreenPosition(int x, int y, const std::string& where, engine::Vec2& out) {
  GameStateLevel* level = RunningLevel(where);
  if (!level) return false;
  // Cells count from 0: on a 10x8 grid, x 9 and y 7 are the last ones accepted.
  if (x >= level->Board().Width() || y >= level->Board().Height()) {
    std::fprintf(stderr, "%scell %d %d is outside the %dx%d grid\n", where.c_str(), x, y, level->Board().Width(),
                 level->Board().Height());
    return false;
  }
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    std::fprintf(stderr, "%sthe level has no camera\n", where.c_str());
    return false;
  }
  const engine::Vec2 world = level->GridView()->GetCellCenter(x, y);
  const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  out = {screen.x, screen.y};
  return true;
}

bool MovePointerToCell(int x, int y, const std::string& where) {
  engine::Vec2 p;
  if (!CellScreenPosition(x, y, where, p)) return false;
  // The position is captured by value because the local is gone by the time the queued input runs.
  engine::Engine::QueueInput([p] { engine::Input::FeedPointerPosition(p); });
  return true;
}

bool Autosolve(const std::string& where, const std::function<void()>& frame) {
  GameStateLevel* level = RunningLevel(where);
  if (!level) return false;
  const LevelBoard& board = level->Board();
  const puzzle::GridData* grid = board.Grid();
  // Keys reach the grid only in keyboard mode; any key press puts the game there.
  for (int y = grid->Height() - 1; y >= 0; --y)
    for (int x = 0; x < grid->Width(); ++x) {
      // Filling a cell can end the level, so leaving Play counts as success and stops the walk.
      if (level->GetState() != GameStateLevel::State::Play) return true;
      if (!grid->IsGoodCell(x, y) || board.GetStatus(x, y) == CellStatus::Filled) continue;
      // Moves along the row first, then the column: from (2, 5) to (4, 4) the presses are Right,
      // Right, Down. The cursor is read again after each press, and the limit of 200 ends the loop
      // if it never arrives.
      for (int guard = 0; guard < 200 && level->Cursor() != engine::Int2{x, y}; ++guard) {
        const engine::Int2 c = level->Cursor();
        if (c.x < x)
          PressKey(engine::Keys::Right, frame);
        else if (c.x > x)
          PressKey(engine::Keys::Left, frame);
        else if (c.y < y)
          PressKey(engine::Keys::Up, frame);
        else
          PressKey(engine::Keys::Down, frame);
        if (level->GetState() != GameStateLevel::State::Play) return true;
      }
      if (level->Cursor() != engine::Int2{x, y}) {
        std::fprintf(stderr, "%sautosolve could not move the cursor to %d %d\n", where.c_str(), x, y);
        return false;
      }
      if (board.GetStatus(x, y) == CellStatus::Blank) PressKey(engine::Keys::Letter('x'), frame);
      // The status is read afresh, so this also catches a cell that the press above left crossed.
      if (board.GetStatus(x, y) == CellStatus::Crossed) {
        // A player's cross is cleared first, then the cell filled.
        PressKey(engine::Keys::Letter('x'), frame);
        PressKey(engine::Keys::Letter('x'), frame);
      }
    }
  return true;
}

}  // namespace app
