#pragma once
// SDL events into the engine's input devices: mouse (drawable pixels), touch fingers and game
// controllers (SDL's GameController API with hot-plug). Window-backend internal.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// The open game controllers. Start() brings up SDL's controller subsystem, adds the mappings of
// the gamecontrollerdb.txt files, and SDL then reports the controllers already plugged in as
// "added" events.
class GamePads {
 public:
  ~GamePads() { Close(); }
  void Start();
  bool Started() const { return _started; }
  void Close();
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID instance);
  int Count() const { return static_cast<int>(_open.size()); }

 private:
  std::vector<SDL_GameController*> _open;
  bool _started = false;
};

// SDL's controller database format, one mapping a line; lines for other platforms and comments
// are skipped. The game reads it from its content folder and then from the player's data folder,
// so a player adds a pad by putting the file beside the save.
inline constexpr const char* PAD_MAPPINGS_FILE = "gamecontrollerdb.txt";
// The mappings added from `path` (its "platform:Linux" lines), 0 when there is no such file,
// -1 (logged) when SDL cannot read it. The controller subsystem must be started.
int AddPadMappingsFromFile(const std::string& path);

// Game controller button numbering of the engine (A=0 ... Start=7, d-pad 8-11); -1 for others.
int PadButtonFromSdl(int sdlButton);

// Feeds mouse, touch and controller events; other events are ignored.
void FeedPlatformInput(const SDL_Event& e, Vec2 windowToDrawable, Int2 drawable, GamePads& pads);

}  // namespace engine
