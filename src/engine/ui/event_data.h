#pragma once
// What UI event handlers receive: the base record (with "used"), axis moves for navigation, and
// pointer records (one per mouse button and per finger) that input modules keep between frames.
#include <vector>

#include "engine/math.h"

namespace engine {
class Graphic;
class Node;
}  // namespace engine

namespace engine::ui {

class Canvas;
class EventSystem;

enum class MoveDirection { Left, Up, Right, Down, None };
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct RaycastResult {
  Node* node = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int depth = 0;  // drawing position within its canvas (higher is on top)
  Vec2 screenPosition;
  bool IsValid() const { return node != nullptr; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
  virtual ~BaseEventData() = default;
  EventSystem* eventSystem;
  bool used = false;
  void Use() { used = true; }
  void Reset() { used = false; }
  Node* SelectedObject() const;
};

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  Vec2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

class PointerEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  int pointerId = 0;
  Vec2 position;  // screen pixels, y down
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 scrollDelta;
  PointerButton button = PointerButton::Left;
  int clickCount = 0;
  double clickTime = -1;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  Node* pointerEnter = nullptr;  // the object under the pointer (hover)
  Node* pointerPress = nullptr;  // the object that took the press
  Node* lastPress = nullptr;
  Node* rawPointerPress = nullptr;  // the object pressed, whether or not it handles presses
  Node* pointerClick = nullptr;
  Node* pointerDrag = nullptr;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Node*> hovered;  // pointerEnter and its ancestors that were entered

  bool IsPointerMoving() const { return delta.SqrLength() > 0; }
  bool IsScrolling() const { return scrollDelta.SqrLength() > 0; }
};

}  // namespace engine::ui
