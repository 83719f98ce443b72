#pragma once
// An input module turns raw input into UI events for its EventSystem. Modules sit on the event
// system's node; each frame the event system lets every module update, activates the first one
// that is supported and asks to be activated (or else the first supported one), and has the
// current module process input. The game's own modules derive from these classes.
#include <vector>

#include "engine/component.h"
#include "engine/ui/event_data.h"
#include "engine/ui/move_repeat.h"

namespace engine::ui {

class EventSystem;

class BaseInputModule : public Component {
 public:
  virtual bool IsModuleSupported() const { return true; }
  virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual void UpdateModule() {}
  virtual void Process() = 0;
  virtual bool IsPointerOverGameObject(int pointerId) const { return false; }
  // The event system forgets a destroyed node; modules drop their own references to it.
  virtual void OnNodeGone(Node* node) {}

  EventSystem* GetEventSystem() const;

 protected:
  // Pointer enter and exit as the pointer moves from its previous target to `newEnter`.
  void HandlePointerExitAndEnter(PointerEventData& data, Node* newEnter);
  static const RaycastResult* FindFirstRaycast(const std::vector<RaycastResult>& results);
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
  static Node* FindCommonRoot(Node* a, Node* b);
  AxisEventData& GetAxisEventData(float x, float y, float deadZone);
  BaseEventData& GetBaseEventData();

  // Navigation to the selected object; each returns whether the event was used.
  bool SendUpdateEventToSelectedObject();
  bool SendSubmitEventToSelectedObject(bool submit, bool cancel);
  // A move, when `repeat` lets it through now (a `newPress` always goes); a move at rest or in
  // the dead zone resets the repeat. `sent` (if given) tells whether a move event went out.
  bool SendMoveEventToSelectedObject(Vec2 move, bool newPress, float deadZone, MoveRepeat& repeat,
                                     bool* sent = nullptr);

  std::vector<RaycastResult> _raycastCache;

 private:
  AxisEventData _axisEvent{nullptr};
  BaseEventData _baseEvent{nullptr};
};

}  // namespace engine::ui
