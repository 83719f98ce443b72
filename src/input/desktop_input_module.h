#pragma once
// The window's UI input module: pointers as the standard module has them, navigation from the
// "Horizontal" and "Vertical" axes (arrow keys, d-pad, stick), and submit and cancel from the
// game's UI_OK and UI_CANCEL actions, so the UI answers exactly the keys and buttons the rest of
// the game does on the device in use. Two changes for the mouse and the keys living together:
// a press on decoration or background keeps the selection (the next arrow key goes on from it),
// and when code leaves nothing selected, a navigation move selects the last selected object again.
#include <string>

#include "engine/ui/move_repeat.h"
#include "input/custom_pointer_input_module.h"
#include "input/ui_input_link.h"

class DesktopInputModule : public CustomPointerInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float inputActionsPerSecond = 10;
  float repeatDelay = 0.5f;
  bool forceModuleActive = false;
  InputManagerLink inputManager;

  InputMode CurrentInputMode() const { return InputMode::Mouse; }
  // The last object that was selected, kept while nothing is (null once it is destroyed).
  engine::Node* LastSelected() const { return _lastSelected; }

  bool IsModuleSupported() const override;
  bool ShouldActivateModule() const override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void UpdateModule() override;
  void Process() override;
  void OnNodeGone(engine::Node* node) override;

 protected:
  // Only a press on something that can take the selection moves it away.
  bool PressClearsSelection(engine::Node* pressed) const override;

 private:
  static constexpr float MOVE_DEAD_ZONE = 0.6f;
  engine::Vec2 MoveVector() const;
  bool MoveButtonDown() const;
  void RememberSelection();

  engine::ui::MoveRepeat _moveRepeat;
  engine::Vec2 _rawMove, _prevRawMove;
  engine::Vec2 _lastMousePosition, _mousePosition;
  engine::Node* _lastSelected = nullptr;
};
