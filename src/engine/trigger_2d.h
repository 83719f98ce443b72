#pragma once
// Flat 2D trigger areas: a box or circle collider on a node, and the contacts between colliders
// of which at least one is a trigger. Once a frame, after the Update pass, the engine steps
// `TriggerContacts2D::Main()`: it compares this frame's overlapping pairs with the last frame's
// and tells the components of both objects that implement ITriggerListener2D about each pair
// that began (enter) or ended (leave). Nothing bounces or pushes: these are areas, not bodies.
//
// Shapes live in world space on the x-y plane: the offset and size follow the node's world
// position and scale; rotation is ignored (boxes stay axis-aligned).
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Collider2D;

// A component of an object with a collider, told when another collider starts or stops touching.
class ITriggerListener2D {
 public:
  virtual ~ITriggerListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) = 0;
  virtual void OnTriggerExit2D(Collider2D& other) = 0;
};

enum class ColliderShape2D { Box, Circle };

class Collider2D : public Component {
 public:
  ColliderShape2D shape = ColliderShape2D::Box;
  Vec2 offset;          // centre, from the node's position, in the node's units
  Vec2 size{1, 1};      // a box's width and height
  float radius = 0.5f;  // a circle's
  bool isTrigger = false;

  // Whether the two shapes, where they stand now, share any point (touching edges count).
  bool Overlaps(const Collider2D& other) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TriggerContacts2D;
  uint64_t _contactId = 0;  // order of registration: keeps every frame's report in one order
};

class TriggerContacts2D {
 public:
  // The contacts the engine steps each frame.
  static TriggerContacts2D& Main();
  static void Reset();

  // Colliders join when enabled and leave when disabled. A collider that leaves ends its
  // contacts at once: the objects it touched hear the leave (its own object is going away or
  // being switched off, so it hears nothing), unless they had not yet heard the enter.
  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);

  // Finds this frame's overlaps and reports what began and what ended.
  void Step();

  int ContactCount() const { return static_cast<int>(_pairs.size()); }
  bool Touching(const Collider2D* a, const Collider2D* b) const;

 private:
  struct Pair {
    Collider2D* a;  // registered first
    Collider2D* b;
  };
  struct Change {
    Pair pair;
    bool enter;
    bool toldA = false;  // each side hears it at most once
    bool toldB = false;
    bool struck = false;  // a collider of the pair left while the news was being told
  };
  std::vector<Collider2D*> _colliders;  // in registration order
  std::vector<Pair> _pairs;             // current contacts, ordered by (a, b) registration
  std::vector<Pair> _next;
  std::vector<Change> _changes;  // being told; a removed collider's are settled and struck out
  uint64_t _nextId = 1;
  bool _stepping = false;
};

}  // namespace engine
