#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Rides on a node the event system refers to, to hear of its destruction.
class NodeWatch final : public Component {
 protected:
  void OnDestroy() override { EventSystem::NodeGone(GetNode()); }
};

// Ray-cast priority of a canvas: overlays above camera canvases, then by their own order.
struct CanvasRank {
  int overlay;  // 1 for overlay
  float cameraDepth;
  int layer;
  int order;
};
CanvasRank RankOf(const Canvas* c) {
  Camera* cam = c->EffectiveCamera();
  if (!cam) return {1, 0, 0, c->sortingOrder};
  return {0, cam->depth, SortingLayers::Rank(c->sortingLayerName), c->sortingOrder};
}
bool Above(const CanvasRank& a, const CanvasRank& b) {
  if (a.overlay != b.overlay) return a.overlay > b.overlay;
  if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.layer != b.layer) return a.layer > b.layer;
  return a.order > b.order;
}

class RaycastVisitor final : public CanvasVisitor {
 public:
  RaycastVisitor(Canvas* canvas, Vec2 screen, std::vector<RaycastResult>& out)
      : _canvas(canvas), _screen(screen), _out(out) {}
  void Visit(const CanvasVisit& v) override {
    ++_index;
    if (!v.blocksRaycasts) return;
    auto* rt = v.node->GetComponent<RectTransform>();
    if (!rt) return;
    for (auto& c : v.node->Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
      const Affine2& m = v.toScreen;
      if (m.a * m.d - m.b * m.c == 0) return;
      const Vec2 local = m.Inverse().Apply(_screen);
      const Rect r = rt->GetRect();
      if (local.x < r.x || local.x > r.x + r.w || local.y < r.y || local.y > r.y + r.h) return;
      _out.push_back({v.node, g, _canvas, _index, _screen});
      return;
    }
  }

 private:
  Canvas* _canvas;
  Vec2 _screen;
  std::vector<RaycastResult>& _out;
  int _index = 0;
};
}  // namespace

Node* BaseEventData::SelectedObject() const { return eventSystem ? eventSystem->CurrentSelectedGameObject() : nullptr; }

EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() { Systems().push_back(this); }
void EventSystem::OnDisable() {
  std::erase(Systems(), this);
  if (_current) {
    _current->DeactivateModule();
    _current = nullptr;
  }
}

Node* EventSystem::Watch(Node* node) {
  if (node && !node->IsDestroyed() && !node->GetComponent<NodeWatch>()) node->AddComponent<NodeWatch>();
  return node;
}

void EventSystem::NodeGone(Node* node) {
  for (EventSystem* es : Systems()) es->Forget(node);
}

void EventSystem::Forget(Node* node) {
  if (_selected == node) _selected = nullptr;
  if (firstSelectedGameObject == node) firstSelectedGameObject = nullptr;
  if (!GetNode()) return;
  std::vector<BaseInputModule*> modules;
  GetNode()->GetComponents(modules);
  for (BaseInputModule* m : modules) m->OnNodeGone(node);
}

void EventSystem::SetSelectedGameObject(Node* node) {
  if (_selecting) return;  // a select handler selecting again would recurse
  if (node == _selected) return;
  _selecting = true;
  BaseEventData data(this);
  ExecuteEvents::Execute<IDeselectHandler>(_selected, data, &IDeselectHandler::OnDeselect);
  _selected = Watch(node);
  ExecuteEvents::Execute<ISelectHandler>(_selected, data, &ISelectHandler::OnSelect);
  _selecting = false;
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) const {
  out.clear();
  static std::vector<Canvas*> canvases;  // reused: ray casts run every frame
  Canvas::RootCanvases(canvases);
  // Insertion sort, top-most canvas first: stable and allocation-free for a handful of canvases.
  for (size_t i = 1; i < canvases.size(); ++i)
    for (size_t j = i; j > 0 && Above(RankOf(canvases[j]), RankOf(canvases[j - 1])); --j)
      std::swap(canvases[j], canvases[j - 1]);
  for (Canvas* c : canvases) {
    const size_t start = out.size();
    RaycastVisitor v(c, screen, out);
    c->Walk(v);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());  // later drawn is on top
  }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  return _current && _current->IsPointerOverGameObject(pointerId);
}

void EventSystem::ChangeModule(BaseInputModule* module) {
  if (_current == module) return;
  if (_current) _current->DeactivateModule();
  _current = module;
  if (_current) _current->ActivateModule();
}

void EventSystem::Update() {
  if (Current() != this) return;
  _modules.clear();
  GetNode()->GetComponents(_modules);
  std::erase_if(_modules, [](BaseInputModule* m) { return !m->IsActiveAndEnabled(); });
  if (_current && std::find(_modules.begin(), _modules.end(), _current) == _modules.end()) ChangeModule(nullptr);
  for (BaseInputModule* m : _modules) m->UpdateModule();
  bool changed = false;
  for (BaseInputModule* m : _modules)
    if (m->IsModuleSupported() && m->ShouldActivateModule()) {
      if (_current != m) {
        ChangeModule(m);
        changed = true;
      }
      break;
    }
  if (!_current)
    for (BaseInputModule* m : _modules)
      if (m->IsModuleSupported()) {
        ChangeModule(m);
        changed = true;
        break;
      }
  if (!changed && _current) _current->Process();
}

}  // namespace engine::ui
