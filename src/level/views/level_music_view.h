#pragma once
// The level music's corner of the HUD: a note that shows whether the music plays (through a
// MuteButton watching the options' mute flag) and, for a moment after the M or N key, a line
// saying what changed.
#include <string>

#include "ui/view.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

class LevelMusicView : public View {
 public:
  engine::ui::Text* note = nullptr;
  // What shows and hides with the line (its backing); the text's own node when not set.
  engine::Node* noteRoot = nullptr;
  // Seconds the line stays, on the unscaled clock (the keys work while the game is paused too).
  float noteDuration = 1.6f;

  void ShowNote(const std::string& text);
  bool IsNoteShown() const { return _noteLeft > 0; }
  const std::string& NoteText() const { return _noteText; }

 protected:
  void Update() override;

 private:
  float _noteLeft = 0;
  std::string _noteText;
};
