#pragma once
// Keyboard and pad navigation over the controls below it: explicit links between the active
// menu controls (IZuvoSelectable) in hierarchy order, up and down (or left and right), looping
// from the last back to the first when `loop` is set, and one control selected when the menu
// starts (or is shown again). A selection the player makes plays the navigation sound; one made
// by code (Select) is silent.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "ui/i_zuvo_selectable.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Zuvo {

class AudioEvent;

class Menu : public engine::Component {
 public:
  bool loop = true;
  bool vertical = true;
  // Played on the menu's own audio source when the player moves the selection.
  std::shared_ptr<const AudioEvent> navigationAudio;

  // Before the menu has started: the control it will select at the start. After: selects it
  // now. An index outside the controls selects nothing.
  void Select(int index);
  static int GetNextIndex(int i, int count) { return count <= 0 ? 0 : (i + 1) % count; }
  static int GetPrevIndex(int i, int count) { return count <= 0 ? 0 : (i + count - 1) % count; }
  int Count() const { return static_cast<int>(_selectables.size()); }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Build();
  void SelectionChanged(bool isSelected);
  bool _rebuildPending = false;
  std::vector<IZuvoSelectable*> _selectables;
  int _indexOnStart = 0;
  bool _started = false;
  engine::AudioSource* _source = nullptr;
  bool _noNavigationAudio = false;
};

}  // namespace Zuvo
