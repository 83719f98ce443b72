#pragma once
// The default input module: pointer clicks, drags and hover (mouse or touch), navigation between
// selectables with the arrow keys, the d-pad or the left stick (repeating after `repeatDelay`,
// then at `inputActionsPerSecond`), submit on Return or pad A and cancel on Escape or pad B.
// Navigation and submit are sent only while the event system sends navigation events.
#include <string>

#include "engine/ui/pointer_input_module.h"

namespace engine::ui {

class StandaloneInputModule : public PointerInputModule {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float inputActionsPerSecond = 10;
  float repeatDelay = 0.5f;
  float moveDeadZone = 0.6f;
  bool forceModuleActive = false;

  bool ShouldActivateModule() const override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void UpdateModule() override;
  void Process() override;

 protected:
  // The hooks a game module replaces.
  virtual bool SubmitDown() const;
  virtual bool CancelDown() const;
  // The raw move with the axes pushed to +-1 on the frame their button went down.
  virtual Vec2 GetRawMoveVector() const;
  // Whether a move button went down this frame (a new press skips the repeat wait).
  virtual bool MoveButtonDown() const;
  // Whether the module runs while the window does not have the focus (not on desktop).
  virtual bool ProcessWithoutFocus() const { return false; }
  // Whether the mouse makes pointer events (touches always do).
  virtual bool ProcessesMouse() const { return true; }

  MoveRepeat _moveRepeat;
  Vec2 _lastMousePosition;
  Vec2 _mousePosition;
  Vec2 _rawMove;      // this frame's raw axes, read once in UpdateModule
  Vec2 _prevRawMove;  // last frame's, to see a move button go down
};

}  // namespace engine::ui
