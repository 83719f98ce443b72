#pragma once
// The game's pointer base for its own input modules: the engine's pointer records (one per
// mouse button, kMouseLeftId to kMouseMiddleId, and one per finger), the mouse state of its three
// buttons each frame, moves, drags, hover and pointer-over-UI, with the standard rules. What a
// press does to the selection is a question a derived module may answer differently.
#include "engine/ui/pointer_input_module.h"

class CustomPointerInputModule : public engine::ui::PointerInputModule {
 public:
  // Whether any pointer (the mouse or a finger) is over a UI object that takes ray casts.
  bool IsPointerOverUI() const;

 protected:
  // Whether a press on `pressed` clears the selection. The standard rule: when what takes the
  // selection there is not the selected object (a press on the background clears it).
  virtual bool PressClearsSelection(engine::Node* pressed) const;

  void DeselectIfSelectionChanged(engine::Node* currentOverGo, engine::ui::BaseEventData& data) final;
};
