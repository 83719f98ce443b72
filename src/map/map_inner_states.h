#pragma once
// The map's own small state machine: what the map is busy with while it is the game's state.
// A request takes effect when the next frame applies it; of two requests in one frame only the
// last counts. Applying runs the old state's leaving steps, then the new one's entering steps.
#include <functional>

enum class MapInnerState {
  None = 0,        // set on entering the map; left on the first frame
  Navigation = 1,  // the hero walks; banner, completion and gold show
  Teleportation = 2,
  Shop = 3,
  QuestPopup = 4,
  QuestIntro = 5,
  QuestOutro = 6,
  LevelIntroDialog = 7,
};

const char* MapInnerStateName(MapInnerState state);

class MapInnerStates {
 public:
  std::function<void(MapInnerState)> onLeave;
  std::function<void(MapInnerState)> onEnter;

  MapInnerState Current() const { return _state; }
  MapInnerState Requested() const { return _next; }
  void Request(MapInnerState state) { _next = state; }
  // Back to None at once, with `first` requested (no steps run): the map was entered.
  void Reset(MapInnerState first) {
    _state = MapInnerState::None;
    _next = first;
  }
  // Applies a pending request; true when the state changed.
  bool Apply() {
    if (_next == _state) return false;
    const MapInnerState old = _state;
    _state = _next;
    if (onLeave) onLeave(old);
    if (onEnter) onEnter(_state);
    return true;
  }

 private:
  MapInnerState _state = MapInnerState::None;
  MapInnerState _next = MapInnerState::None;
};
