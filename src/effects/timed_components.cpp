#include "effects/timed_components.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/time.h"

void SetInactiveAfterDelay::Update() {
  time -= engine::Time::UnscaledDeltaTime();
  if (time <= 0) GetNode()->SetActive(false);
}

void DisableAfterTime::Update() {
  _life += engine::Time::DeltaTime();
  if (lifetime <= _life) GetNode()->SetActive(false);
}

void DestroyAfterTime::Update() {
  _life += engine::Time::DeltaTime();
  if (lifetime <= _life) GetNode()->Destroy();
}

void SpawnOnDestroy::OnDestroy() {
  engine::Node* parent = GetNode()->Parent();
  // A whole scene going away spawns nothing into it.
  if (prefab.empty() || !parent || parent->IsDestroyed()) return;
  if (engine::Node* copy = engine::World::Instantiate(prefab, parent))
    copy->SetWorldPosition(GetNode()->WorldPosition());
}

void DestroyNotifier::SetListener(engine::Node* listener, std::function<void()> callback) {
  _listener = Zuvo::NodeHandle::Of(listener);
  _callback = std::move(callback);
}

void DestroyNotifier::OnDestroy() {
  if (_listener.Get() && _callback) _callback();
}
