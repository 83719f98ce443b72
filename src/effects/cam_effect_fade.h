#pragma once
// Darkens its camera's image towards black by `ratio` (0 leaves it as it is, 1 is black): every
// time the camera's image is rendered, the fade material's "_BlendRatio" takes `ratio` and the
// image is copied to the screen through it. The scene sets the ratio, or an animation of the
// camera does; no game code writes it.
#include <memory>

#include "engine/component.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

class CamEffectFade : public engine::Component, public engine::CameraImageEffect {
 public:
  float ratio = 0.5f;

  const engine::Material* OnRenderImage() override;
  const engine::Material* GetMaterial() const { return _material.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<engine::Material> _material;
  engine::Camera* _camera = nullptr;
  void MakeMaterial();
};
