#pragma once
// Base of the global components: one instance per type, reached through Get().
#include "engine/component.h"
#include "engine/log.h"

namespace Zuvo {

template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  // Null once the instance is destroyed (a scene unload, the end of a test).
  static T* Get() { return s_instance; }

 protected:
  void Awake() override {
    if (s_instance && s_instance != static_cast<T*>(this)) {
      engine::Log::Error("A singleton is already registered.");
      return;
    }
    s_instance = static_cast<T*>(this);
  }
  void OnEnable() override {
    if (!s_instance) s_instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (s_instance == static_cast<T*>(this)) s_instance = nullptr;
  }

 private:
  static inline T* s_instance = nullptr;
};

}  // namespace Zuvo
