#pragma once
// A full-screen image whose alpha is the fade blend; drawn only while the blend is above 0.
#include "engine/component.h"
#include "engine/graphic.h"

class QuadFade : public engine::Component {
 public:
  static QuadFade* Get() { return s_instance; }
  // The image being faded (the scene sets it; by default the graphic on this node).
  engine::Graphic* image = nullptr;
  void SetBlendRatio(float ratio);

 protected:
  void Awake() override;
  void OnEnable() override { s_instance = this; }
  void OnDisable() override {
    if (s_instance == this) s_instance = nullptr;
  }

 private:
  static inline QuadFade* s_instance = nullptr;
};
