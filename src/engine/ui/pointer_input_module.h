#pragma once
// The pointer half of an input module: pointer records per mouse button and per finger, presses,
// releases, clicks (with a 0.3 s double-click window), drags past the event system's threshold,
// hover enter and exit, and scroll. Derived modules add navigation (StandaloneInputModule) or
// their own rules by overriding the protected steps.
#include <map>
#include <memory>

#include "engine/input.h"
#include "engine/ui/input_module.h"

namespace engine::ui {

enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

class PointerInputModule : public BaseInputModule {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  static constexpr int kFakeTouchesId = -4;
  static constexpr double DOUBLE_CLICK_TIME = 0.3;

  bool IsPointerOverGameObject(int pointerId) const override;
  void OnNodeGone(Node* node) override;
  // The record of a pointer, or null when it has none yet.
  PointerEventData* GetLastPointerEventData(int pointerId) const;

 protected:
  struct ButtonState {
    PointerEventData* data = nullptr;
    FramePressState state = FramePressState::NotChanged;
    bool PressedThisFrame() const {
      return state == FramePressState::Pressed || state == FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const {
      return state == FramePressState::Released || state == FramePressState::PressedAndReleased;
    }
  };
  struct MouseState {
    ButtonState buttons[3];
  };

  // The record for `id`, created on first use (`created` tells).
  PointerEventData& GetPointerData(int id, bool& created);
  void RemovePointerData(int id);
  // This frame's mouse: position, delta, scroll, the ray cast under it and the three buttons.
  MouseState& GetMousePointerEventData();
  static FramePressState StateForMouseButton(int button);

  virtual void ProcessMousePress(ButtonState& button);
  virtual void ProcessMove(PointerEventData& data);
  virtual void ProcessDrag(PointerEventData& data);
  // A press on something that cannot take the selection clears it (the standard rule).
  virtual void DeselectIfSelectionChanged(Node* currentOverGo, BaseEventData& data);
  void ReleasePointer(PointerEventData& data, Node* currentOverGo);
  // Touches: true when any finger is on the screen (the mouse is then left alone).
  bool ProcessTouchEvents();
  void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
  void ProcessMouseEvent();
  void ClearSelection();

  static bool ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold);

  std::map<int, std::unique_ptr<PointerEventData>> _pointerData;
  MouseState _mouseState;
  Node* _currentFocusedGameObject = nullptr;

 private:
  void PressBegins(PointerEventData& data, Node* currentOverGo);
};

}  // namespace engine::ui
