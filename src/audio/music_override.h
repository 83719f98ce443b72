#pragma once
// A screen that brings its own music for as long as it is shown (the shop, how to play): it
// remembers what was asked for before and asks for it again when it closes.
#include <string>

namespace Zuvo {

class MusicOverride {
 public:
  // Plays `path` instead of the music asked for until now. A second Begin before End keeps
  // the first one's memory.
  void Begin(const std::string& path);
  // Plays again what was asked for before Begin (stopping the music if nothing was); without
  // a Begin, nothing.
  void End();
  bool IsActive() const { return _active; }

 private:
  std::string _previous;
  bool _active = false;
};

}  // namespace Zuvo
