#include "engine/trigger_2d.h"

#include <algorithm>
#include <cmath>

#include "base/static_state.h"
#include "engine/node.h"

namespace engine {

namespace {
struct WorldShape {
  Vec2 centre;
  Vec2 half;  // box
  float radius = 0;
  bool circle = false;
};

WorldShape ShapeOf(const Collider2D& c) {
  const Node* node = c.GetNode();
  const Vec3 p = node->WorldPosition();
  const Vec3 s = node->WorldScale();
  const float sx = std::abs(s.x), sy = std::abs(s.y);
  WorldShape w;
  w.centre = {p.x + c.offset.x * s.x, p.y + c.offset.y * s.y};
  w.circle = c.shape == ColliderShape2D::Circle;
  w.half = {std::abs(c.size.x) * 0.5f * sx, std::abs(c.size.y) * 0.5f * sy};
  w.radius = std::abs(c.radius) * std::max(sx, sy);
  return w;
}

bool BoxTouchesCircle(const WorldShape& box, const WorldShape& circle) {
  const float dx = circle.centre.x - std::clamp(circle.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x);
  const float dy = circle.centre.y - std::clamp(circle.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y);
  return dx * dx + dy * dy <= circle.radius * circle.radius;
}

// Every enabled component of the collider's object that listens hears of the change.
void Tell(Collider2D& collider, Collider2D& other, bool enter) {
  Node* node = collider.GetNode();
  if (!node) return;
  // By index: a listener may add components while it is told.
  for (size_t i = 0; i < node->Components().size(); ++i) {
    Component* c = node->Components()[i].get();
    auto* listener = dynamic_cast<ITriggerListener2D*>(c);
    if (!listener || !c->IsActiveAndEnabled()) continue;
    if (enter)
      listener->OnTriggerEnter2D(other);
    else
      listener->OnTriggerExit2D(other);
  }
}
}  // namespace

bool Collider2D::Overlaps(const Collider2D& other) const {
  const WorldShape a = ShapeOf(*this), b = ShapeOf(other);
  if (a.circle && b.circle) {
    const float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, r = a.radius + b.radius;
    return dx * dx + dy * dy <= r * r;
  }
  if (a.circle) return BoxTouchesCircle(b, a);
  if (b.circle) return BoxTouchesCircle(a, b);
  return std::abs(a.centre.x - b.centre.x) <= a.half.x + b.half.x &&
         std::abs(a.centre.y - b.centre.y) <= a.half.y + b.half.y;
}

void Collider2D::OnEnable() { TriggerContacts2D::Main().Add(this); }
void Collider2D::OnDisable() { TriggerContacts2D::Main().Remove(this); }

TriggerContacts2D& TriggerContacts2D::Main() {
  static TriggerContacts2D contacts;
  return contacts;
}

void TriggerContacts2D::Reset() { Main() = TriggerContacts2D(); }

void TriggerContacts2D::Add(Collider2D* collider) {
  if (!collider || std::find(_colliders.begin(), _colliders.end(), collider) != _colliders.end()) return;
  collider->_contactId = _nextId++;
  _colliders.push_back(collider);
}

void TriggerContacts2D::Remove(Collider2D* collider) {
  auto it = std::find(_colliders.begin(), _colliders.end(), collider);
  if (it == _colliders.end()) return;
  _colliders.erase(it);
  // News of this frame still being told: a leave still reaches the other side; an enter the
  // other side has not heard yet is dropped together with its contact.
  for (size_t k = 0; k < _changes.size(); ++k) {
    Change& c = _changes[k];
    if (c.struck || (c.pair.a != collider && c.pair.b != collider)) continue;
    c.struck = true;
    const bool otherIsA = c.pair.b == collider;
    Collider2D* other = otherIsA ? c.pair.a : c.pair.b;
    bool& otherTold = otherIsA ? c.toldA : c.toldB;
    if (c.enter && !otherTold) {
      std::erase_if(_pairs, [&](const Pair& q) { return q.a == c.pair.a && q.b == c.pair.b; });
    } else if (!c.enter && !otherTold) {
      otherTold = true;
      Tell(*other, *collider, false);
    }
  }
  // One contact at a time, taken out before it is told: a listener may switch off more colliders.
  for (;;) {
    auto p = std::find_if(_pairs.begin(), _pairs.end(),
                          [collider](const Pair& q) { return q.a == collider || q.b == collider; });
    if (p == _pairs.end()) return;
    Collider2D* other = p->a == collider ? p->b : p->a;
    _pairs.erase(p);
    Tell(*other, *collider, false);
  }
}

bool TriggerContacts2D::Touching(const Collider2D* a, const Collider2D* b) const {
  for (const Pair& p : _pairs)
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return true;
  return false;
}

void TriggerContacts2D::Step() {
  if (_stepping) return;
  _next.clear();
  for (size_t i = 0; i < _colliders.size(); ++i)
    for (size_t j = i + 1; j < _colliders.size(); ++j) {
      Collider2D* a = _colliders[i];
      Collider2D* b = _colliders[j];
      if ((a->isTrigger || b->isTrigger) && a->GetNode() != b->GetNode() && a->Overlaps(*b)) _next.push_back({a, b});
    }
  // Both lists are ordered by registration, so one walk finds what began and what ended.
  auto before = [](const Pair& x, const Pair& y) {
    return x.a->_contactId != y.a->_contactId ? x.a->_contactId < y.a->_contactId : x.b->_contactId < y.b->_contactId;
  };
  _changes.clear();
  size_t i = 0, j = 0;
  while (i < _pairs.size() || j < _next.size()) {
    if (j == _next.size() || (i < _pairs.size() && before(_pairs[i], _next[j]))) {
      _changes.push_back({_pairs[i++], false});
    } else if (i == _pairs.size() || before(_next[j], _pairs[i])) {
      _changes.push_back({_next[j++], true});
    } else {
      ++i, ++j;
    }
  }
  _pairs.swap(_next);
  _stepping = true;
  // By index: a listener may switch colliders off, which settles their news (Remove).
  for (size_t k = 0; k < _changes.size(); ++k) {
    if (_changes[k].struck) continue;
    _changes[k].toldA = true;
    Tell(*_changes[k].pair.a, *_changes[k].pair.b, _changes[k].enter);
    if (_changes[k].struck) continue;
    _changes[k].toldB = true;
    Tell(*_changes[k].pair.b, *_changes[k].pair.a, _changes[k].enter);
  }
  _changes.clear();
  _stepping = false;
}

// Reset with the scenes, before the colliders it points to are gone.
static const base::StaticState::Registration kTriggerContactsState{"TriggerContacts2D", base::StaticState::SCENES,
                                                                   [] { TriggerContacts2D::Reset(); }};

}  // namespace engine
