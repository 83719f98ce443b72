#include "engine/render/frame_renderer.h"

#include <vector>

#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// Reused between frames: a steady scene builds its frame without allocating.
struct Scratch {
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<ui::Canvas*> canvases;
};
Scratch& S() {
  static Scratch s;
  return s;
}

void CollectRenderers(Node* n, std::vector<Renderer*>& out) {
  if (!n->ActiveInHierarchy()) return;
  for (auto& c : n->Components())
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsActiveAndEnabled()) out.push_back(r);
  for (int i = 0; i < n->ChildCount(); ++i) CollectRenderers(n->Child(i), out);
}
}  // namespace

void FrameRenderer::Build(DrawList& list) {
  Scratch& s = S();
  list.Clear();
  Camera::AllCameras(s.cameras);
  s.renderers.clear();
  for (auto& scene : World::Scenes())
    for (auto& root : scene->Roots()) CollectRenderers(root.get(), s.renderers);
  ui::Canvas::RootCanvases(s.canvases);

  for (Camera* cam : s.cameras) {
    list.BeginPass(cam->clearFlags == CameraClear::SolidColor, cam->backgroundColor);
    const Affine2 toScreen = cam->WorldToScreenMatrix();
    for (Renderer* r : s.renderers)
      if (cam->cullingMask & (1u << (r->renderLayer & 31))) r->Draw(list, toScreen);
    for (ui::Canvas* c : s.canvases)
      if (c->EffectiveCamera() == cam)
        c->Draw(list, {SortingLayers::Rank(c->sortingLayerName), c->sortingOrder,
                       cam->GetNode()->WorldPosition().z + c->planeDistance});
    if (cam->HasImageEffects()) cam->RenderImageEffects(list);
  }
  // With no camera at all the overlay pass clears, so a UI-only screen never shows stale pixels.
  list.BeginPass(s.cameras.empty(), Color::Black());
  for (ui::Canvas* c : s.canvases)
    if (!c->EffectiveCamera()) c->Draw(list, {0, c->sortingOrder, 0});
  list.Sort();
}

}  // namespace engine
