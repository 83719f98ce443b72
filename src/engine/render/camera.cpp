#include "engine/render/camera.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

int Camera::PixelWidth() const { return Engine::ScreenSize().x; }
int Camera::PixelHeight() const { return Engine::ScreenSize().y; }
float Camera::Aspect() const { return PixelHeight() > 0 ? static_cast<float>(PixelWidth()) / PixelHeight() : 1.0f; }
float Camera::PixelsPerUnit() const { return orthographicSize > 0 ? PixelHeight() / (2.0f * orthographicSize) : 1.0f; }

Affine2 Camera::WorldToScreenMatrix() const {
  const float ppu = PixelsPerUnit();
  const Vec3 c = GetNode()->WorldPosition();
  return {ppu, 0, 0, -ppu, PixelWidth() * 0.5f - c.x * ppu, PixelHeight() * 0.5f + c.y * ppu};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const float ppu = PixelsPerUnit();
  const Vec3 c = GetNode()->WorldPosition();
  return {c.x + (screen.x - PixelWidth() * 0.5f) / ppu, c.y - (screen.y - PixelHeight() * 0.5f) / ppu, c.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 p = WorldToScreenMatrix().Apply({world.x, world.y});
  return {p.x, p.y, world.z - GetNode()->WorldPosition().z};
}

void Camera::AllCameras(std::vector<Camera*>& out) {
  out.assign(EnabledCameras().begin(), EnabledCameras().end());
  // Insertion sort: stable, no allocation, and camera counts are tiny.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->depth > out[j]->depth; --j) std::swap(out[j - 1], out[j]);
}

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* c : EnabledCameras())
    if (c->isMainCamera && (!best || c->depth < best->depth)) best = c;
  return best;
}

void Camera::AddImageEffect(CameraImageEffect* effect) {
  if (effect && std::find(_imageEffects.begin(), _imageEffects.end(), effect) == _imageEffects.end())
    _imageEffects.push_back(effect);
}

void Camera::RemoveImageEffect(CameraImageEffect* effect) { std::erase(_imageEffects, effect); }

void Camera::RenderImageEffects(DrawList& list) {
  // Above every layer, order and depth of the pass, so the copy covers all the camera drew.
  const SortKey top{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                    -std::numeric_limits<float>::max()};
  const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
  const Vec2 corners[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (size_t i = 0; i < _imageEffects.size(); ++i) {
    const Material* m = _imageEffects[i]->OnRenderImage();
    if (!m) continue;
    if (m->shader == SHADER_CAMERA_FADE) {
      // The fade blends the image towards black by "_BlendRatio": black laid over it at that alpha.
      const float ratio = std::clamp(m->GetFloat("_BlendRatio"), 0.0f, 1.0f);
      if (!(ratio > 0)) continue;
      list.Begin(nullptr, top);
      list.AddQuad(corners, {0, 0, 0, ratio}, uvs);
    } else {
      static bool warned = false;  // once per run: it would repeat every frame
      if (!warned) Log::Warning("Camera on {0}: no image effect for the shader \"{1}\".", GetNode()->Name(), m->shader);
      warned = true;
    }
  }
}

}  // namespace engine
