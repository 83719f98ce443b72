#pragma once
// The UI event system: the selected object, whether navigation events are sent, pointer ray casts
// onto the graphics of every canvas (top-most first), and the input modules on its node. It runs
// before every other component in a frame, so UI input is handled before game logic reads the
// same keys (Escape closes a menu before the pause key could reopen it).
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/event_data.h"

namespace engine::ui {

class BaseInputModule;

class EventSystem : public Component {
 public:
  static constexpr int EXECUTION_ORDER = -10000;
  int ExecutionOrder() const override { return EXECUTION_ORDER; }

  // The most recently enabled event system; null when none.
  static EventSystem* Current();

  Node* firstSelectedGameObject = nullptr;
  bool sendNavigationEvents = true;
  int pixelDragThreshold = 10;

  Node* CurrentSelectedGameObject() const { return _selected; }
  // Deselects the old object and selects `node` (null clears); ignored while a selection runs.
  void SetSelectedGameObject(Node* node);
  bool AlreadySelecting() const { return _selecting; }

  // Every graphic under `screen` (pixels, y down) that takes ray casts, top-most first.
  void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) const;
  bool IsPointerOverGameObject(int pointerId = -1) const;
  BaseInputModule* CurrentInputModule() const { return _current; }

  // Makes sure the event system forgets `node` when it is destroyed; returns it.
  Node* Watch(Node* node);
  // Drops every reference to a destroyed node (called from its watch).
  static void NodeGone(Node* node);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Node* _selected = nullptr;
  bool _selecting = false;
  BaseInputModule* _current = nullptr;
  std::vector<BaseInputModule*> _modules;
  void ChangeModule(BaseInputModule* module);
  void Forget(Node* node);
};

}  // namespace engine::ui
