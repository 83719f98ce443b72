#pragma once
// A UI input module with the pad's and the keyboard's axes apart: navigation reads the pad axes
// and the keyboard axes together, and a press of any of their buttons moves at once; submit
// and cancel are the named buttons "Submit" and "Cancel". Unlike DesktopInputModule it does not
// bring back the last selection.
#include <string>

#include "engine/ui/standalone_input_module.h"

class CustomInputModule : public engine::ui::StandaloneInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  std::string horizontalAxisPad = "MoveHorizontalPad";
  std::string horizontalAxisKeyboard = "MoveHorizontalKeyboard";
  std::string verticalAxisPad = "MoveVerticalPad";
  std::string verticalAxisKeyboard = "MoveVerticalKeyboard";
  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";

  InputMode CurrentInputMode() const { return InputMode::Mouse; }

  bool IsModuleSupported() const override { return true; }  // a desktop has a mouse
  void UpdateModule() override;

 protected:
  bool SubmitDown() const override;
  bool CancelDown() const override;
  engine::Vec2 GetRawMoveVector() const override;
  bool MoveButtonDown() const override;

 private:
  bool HorizontalDown() const;
  bool VerticalDown() const;
};
