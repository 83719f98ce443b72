#pragma once
// An effect that starts when it is spawned: it plays towards `target` (a flying coin's
// destination; null for an effect that plays where it stands).
namespace engine {
class Node;
}

class IFx {
 public:
  virtual ~IFx() = default;
  virtual void Play(engine::Node* target) = 0;
};
