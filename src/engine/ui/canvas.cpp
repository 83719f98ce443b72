#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

void WalkNode(Node* node, const Affine2& parentToScreen, float alpha, bool blocks, bool interactable,
              CanvasVisitor& visitor, bool isRoot, const Affine2& rootToScreen) {
  if (!node->ActiveInHierarchy()) return;
  for (auto& c : node->Components()) {
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->Enabled()) continue;
    if (g->IgnoreParentGroups()) {
      alpha = g->Alpha();
      blocks = g->BlocksRaycasts();
      interactable = g->Interactable();
    } else {
      alpha *= g->Alpha();
      blocks = blocks && g->BlocksRaycasts();
      interactable = interactable && g->Interactable();
    }
  }
  Affine2 toScreen = rootToScreen;
  if (!isRoot) {
    if (auto* rt = node->GetComponent<RectTransform>()) rt->ApplyLayout();
    toScreen = parentToScreen * Affine2::Local(*node);
  }
  visitor.Visit({node, toScreen, alpha, blocks, interactable});
  for (int i = 0; i < node->ChildCount(); ++i)
    WalkNode(node->Child(i), toScreen, alpha, blocks, interactable, visitor, false, rootToScreen);
}

class DrawVisitor final : public CanvasVisitor {
 public:
  DrawVisitor(DrawList& list, SortKey key, float refPpu) : _list(list), _key(key), _refPpu(refPpu) {}
  void Visit(const CanvasVisit& v) override {
    for (size_t i = 0; i < v.node->Components().size(); ++i) {
      Component* c = v.node->Components()[i].get();
      auto* e = dynamic_cast<CanvasElement*>(c);
      if (!e || !c->IsActiveAndEnabled()) continue;
      const float scale = std::sqrt(v.toScreen.c * v.toScreen.c + v.toScreen.d * v.toScreen.d);
      e->DrawOnCanvas({_list, _key, v.toScreen, v.alpha, scale > 0 ? scale : 1, _refPpu});
    }
  }

 private:
  DrawList& _list;
  SortKey _key;
  float _refPpu;
};
}  // namespace

void Canvas::Awake() {
  if (!GetNode()->GetComponent<RectTransform>()) GetNode()->AddComponent<RectTransform>();
}
void Canvas::OnEnable() { EnabledCanvases().push_back(this); }
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : EnabledCanvases())
    if (c->IsRootCanvas()) out.push_back(c);
}

bool Canvas::IsRootCanvas() const {
  for (const Node* n = GetNode()->Parent(); n; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) return false;
  return true;
}

float Canvas::ScaleFactor() const {
  if (!IsRootCanvas()) {
    for (const Node* n = GetNode()->Parent(); n; n = n->Parent())
      if (auto* c = n->GetComponent<Canvas>(); c && c->IsRootCanvas()) return c->ScaleFactor();
  }
  auto* scaler = GetNode()->GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor(Engine::ScreenSize()) : 1.0f;
}

Vec2 Canvas::Size() const {
  const Int2 screen = Engine::ScreenSize();
  const float k = ScaleFactor();
  return {screen.x / k, screen.y / k};
}

Camera* Canvas::EffectiveCamera() const {
  if (renderMode != RenderMode::ScreenSpaceCamera || !worldCamera || !worldCamera->IsActiveAndEnabled()) return nullptr;
  return worldCamera;
}

Affine2 Canvas::CanvasToScreen() const {
  const Int2 screen = Engine::ScreenSize();
  const float k = ScaleFactor();
  // Both modes cover the whole screen, so canvas units map to pixels alike; a camera canvas only
  // differs in where it sorts.
  return {k, 0, 0, -k, screen.x * 0.5f, screen.y * 0.5f};
}

void Canvas::UpdateLayout() {
  if (!IsRootCanvas()) return;
  Node* n = GetNode();
  const Int2 screen = Engine::ScreenSize();
  const float k = ScaleFactor();
  if (Camera* cam = EffectiveCamera()) {
    const Vec3 c = cam->GetNode()->WorldPosition();
    const float unit = cam->orthographicSize * 2 * k / std::max(1, screen.y);
    n->SetLocalPosition({c.x, c.y, c.z + planeDistance});
    n->SetLocalScale({unit, unit, 1});
  } else {
    n->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    n->SetLocalScale({k, k, 1});
  }
  n->SetLocalRotation(0);
}

void Canvas::Walk(CanvasVisitor& visitor) {
  UpdateLayout();
  const Affine2 root = CanvasToScreen();
  WalkNode(GetNode(), root, 1, true, true, visitor, true, root);
}

void Canvas::Draw(DrawList& list, SortKey key) {
  auto* scaler = GetNode()->GetComponent<CanvasScaler>();
  DrawVisitor v(list, key, scaler ? scaler->referencePixelsPerUnit : 100.0f);
  Walk(v);
}

}  // namespace engine::ui
