#pragma once
// The teleport popup: one entry a biome, each with its badge and name; only the biomes the
// hero has reached can be chosen, the others show a locked badge. Up and down move the
// selection among the open entries (wrapping round), confirm or a click on an entry sends
// "tp" and the entry's index as a ButtonEvent.
#include <string>
#include <vector>

#include "audio/dialog_music_mix.h"
#include "engine/math.h"
#include "engine/render/sprite.h"
#include "ui/view.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class PopupTeleport : public View {
 public:
  struct Entry {
    engine::ui::Button* button = nullptr;
    engine::ui::Image* badge = nullptr;
    engine::ui::Image* highlight = nullptr;
    engine::ui::Text* text = nullptr;
    bool unlocked = false;
  };
  std::vector<Entry> entries;
  engine::Color unlockedColor{1, 1, 1, 1};
  engine::Color lockedColor{0.55f, 0.53f, 0.62f, 1};

  // Called once the entries exist: clicks send the entry's "tp" event.
  void Wire();
  // Opens entry `i` with its name and badge.
  void Unlock(int i, const std::string& text, engine::SpritePtr badge);
  bool IsUnlocked(int i) const;
  void Select(int i);
  int CurrentSelection() const { return _current; }
  // The next open entry up (-1) or down (+1), wrapping round.
  void MoveSelection(int step);
  // Sends the selected entry's event when it is open.
  void SubmitCurrentSelection();
  // The middle of entry `i` in screen pixels (y down), where a click chooses it; false when
  // there is no such entry on screen.
  bool EntryScreenCenter(int i, engine::Vec2& out) const;

 protected:
  void OnSetVisible(bool visible) override;

 private:
  int _current = 0;
  Zuvo::DialogMusicMix _musicMix;
};
