#include "effects/cam_effect_fade.h"

#include <string>

#include "engine/log.h"
#include "engine/node.h"

void CamEffectFade::MakeMaterial() {
  _material = std::make_shared<engine::Material>(std::string(engine::SHADER_CAMERA_FADE));
}

void CamEffectFade::Awake() { MakeMaterial(); }

void CamEffectFade::OnEnable() {
  _camera = GetNode()->GetComponent<engine::Camera>();
  if (!_camera) {
    engine::Log::Warning("CamEffectFade on {0}: no camera on the object.", GetNode()->Name());
    return;
  }
  _camera->AddImageEffect(this);
}

void CamEffectFade::OnDisable() {
  if (_camera) _camera->RemoveImageEffect(this);
  _camera = nullptr;
}

const engine::Material* CamEffectFade::OnRenderImage() {
  if (!_material) MakeMaterial();
  _material->SetFloat("_BlendRatio", ratio);
  return _material.get();
}
