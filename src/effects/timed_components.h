#pragma once
// Components that retire their object after a while, or tell someone when it goes.
#include <functional>
#include <string>

#include "engine/component.h"
#include "toolkit/node_handle.h"

// Deactivates its object `delay` seconds after each enabling, on the unscaled clock (so it
// counts down while the game is paused).
class SetInactiveAfterDelay : public engine::Component {
 public:
  float delay = 3;
  float time = 0;

 protected:
  void OnEnable() override { time = delay; }
  void Update() override;
};

// Deactivates its object `lifetime` seconds of game time after each enabling.
class DisableAfterTime : public engine::Component {
 public:
  float lifetime = 1;

 protected:
  void OnEnable() override { _life = 0; }
  void Update() override;

 private:
  float _life = 0;
};

// Destroys its object `lifetime` seconds of game time after it was created; disabling the
// object does not reset the count.
class DestroyAfterTime : public engine::Component {
 public:
  float lifetime = 1;

 protected:
  void Update() override;

 private:
  float _life = 0;
};

// Leaves a copy of a template where its object was destroyed, under the object's parent.
class SpawnOnDestroy : public engine::Component {
 public:
  std::string prefab;  // a registered template

 protected:
  void OnDestroy() override;
};

// Calls back when its object is destroyed, if the listener's object still lives.
class DestroyNotifier : public engine::Component {
 public:
  void SetListener(engine::Node* listener, std::function<void()> callback);

 protected:
  void OnDestroy() override;

 private:
  Zuvo::NodeHandle _listener;
  std::function<void()> _callback;
};
