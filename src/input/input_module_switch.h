#pragma once
// A UI input module for a console without a mouse: navigation in four directions from the game's
// input manager (its stick repeat of 0.3 s, then 0.11 s), submit and cancel from UI_OK and
// UI_CANCEL, touches as usual and the mouse ignored; it runs with or without the focus. The
// desktop game never picks it: it reports itself unsupported and never asks to be activated.
#include "engine/ui/standalone_input_module.h"
#include "input/ui_input_link.h"

class InputModule_Switch : public engine::ui::StandaloneInputModule {
 public:
  InputManagerLink inputManager;

  InputModule_Switch() { moveDeadZone = 0.2f; }

  bool IsModuleSupported() const override { return false; }
  bool ShouldActivateModule() const override { return false; }
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

 protected:
  bool SubmitDown() const override;
  bool CancelDown() const override;
  engine::Vec2 GetRawMoveVector() const override { return _move; }
  bool MoveButtonDown() const override { return _directionDown; }
  bool ProcessWithoutFocus() const override { return true; }
  bool ProcessesMouse() const override { return false; }

 private:
  engine::Vec2 _move;
  bool _directionDown = false;
};
