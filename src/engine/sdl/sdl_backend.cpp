#include <SDL.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

// Placeholder until the window backend lands: refuses to open, so callers fall back clearly.
std::unique_ptr<Backend> CreateSdlBackend() {
  Log::Error("The window backend is not built yet.");
  return nullptr;
}

}  // namespace engine
