#pragma once
// One linear tween of a scene object's world position, local scale or UI colour: a value record
// kept in the tween system's list. Only the fields of the tween's own type are meaningful.
#include <vector>

#include "base/list_pool.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/node.h"
#include "toolkit/node_handle.h"

namespace SimpleTween {

namespace Private {
// The tweener borrows its temporary lists from the toolkit's pools.
template <class T>
using ListPool = Zuvo::ListPool<T>;
}  // namespace Private

// A graphic recoloured by a colour tween. Graphics sit on the target and on its descendants,
// which can be destroyed on their own, so each keeps a handle to its own node and is looked up
// among that node's components (by address, without touching it) before it is recoloured.
struct TweenGraphic {
  engine::Graphic* graphic = nullptr;
  const engine::Component* component = nullptr;  // the same object, as the node lists it
  Zuvo::NodeHandle node;
  // The graphic if it still exists, else null.
  engine::Graphic* Get() const;
};

struct Tween {
  enum class TypeID { Position = 0, Scale = 1, UIColor = 2 };

  TypeID typeID = TypeID::Position;
  Zuvo::NodeHandle target;                              // empty: the tween is dead
  engine::Node* targetTransform = nullptr;              // valid while `target` is not empty
  std::vector<TweenGraphic>* targetGraphics = nullptr;  // colour tweens only; from the pool
  engine::Vec3 positionStart, positionEnd;
  engine::Vec3 scaleStart, scaleEnd;
  engine::Color colorStart = engine::Color::Clear(), colorEnd = engine::Color::Clear();
  float duration = 0;

  // Marks the tween dead; the system drops it at its next update without applying it again.
  void Kill() { target.Clear(); }
  bool IsDead() const { return target.Empty(); }

  // Applies the tween at elapsed `time`; true once `time` reaches the duration.
  bool Apply(float time);
  // Colour tweens collect every graphic of the target and its descendants, inactive included.
  void Prepare();
  // Gives the graphics list back to the pool.
  void Cleanup();

  void Apply_Position(float k);
  void Apply_Scale(float k);
  void Apply_UIColor(float k);
};

}  // namespace SimpleTween
