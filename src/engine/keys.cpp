#include "engine/keys.h"

#include <SDL_keyboard.h>

namespace engine {

// SDL's name tables need no initialised video subsystem, so headless runs use them too.
KeyCode KeyFromName(const std::string& name) {
  const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
  return k == SDLK_UNKNOWN ? Keys::None : static_cast<KeyCode>(k);
}

std::string KeyName(KeyCode key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

}  // namespace engine
