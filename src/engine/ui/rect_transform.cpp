#include "engine/ui/rect_transform.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {
bool IsRootCanvasNode(const Node& n) {
  auto* c = n.GetComponent<Canvas>();
  return c && c->IsRootCanvas();
}
}  // namespace

Rect ParentRectOf(const Node& node) {
  const Node* p = node.Parent();
  if (!p) return {};
  if (auto* rt = p->GetComponent<RectTransform>()) return rt->GetRect();
  // A plain node inside a canvas: children see the nearest rectangle's size centred on it.
  for (const Node* a = p->Parent(); a; a = a->Parent())
    if (auto* rt = a->GetComponent<RectTransform>()) {
      const Vec2 s = rt->Size();
      return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    }
  return {};
}

Affine2 RelativeTransform(const Node& node, const Node& ancestor) {
  Affine2 m;
  for (const Node* n = &node; n && n != &ancestor; n = n->Parent()) m = Affine2::Local(*n) * m;
  return m;
}

void RectTransform::SetAnchorMin(Vec2 v) {
  AbsorbExternalMove();
  _anchorMin = v;
  Relayout();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  AbsorbExternalMove();
  _anchorMax = v;
  Relayout();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  AbsorbExternalMove();
  _anchorMin = min;
  _anchorMax = max;
  Relayout();
}
void RectTransform::SetPivot(Vec2 v) {
  AbsorbExternalMove();
  _pivot = v;
  Relayout();
}
Vec2 RectTransform::AnchoredPosition() const {
  AbsorbExternalMove();
  return _anchoredPosition;
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  AbsorbExternalMove();
  _anchoredPosition = v;
  Relayout();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  AbsorbExternalMove();
  _sizeDelta = v;
  Relayout();
}
void RectTransform::SetSize(Vec2 size) {
  const Rect parent = GetNode() ? ParentRectOf(*GetNode()) : Rect{};
  SetSizeDelta({size.x - parent.w * (_anchorMax.x - _anchorMin.x), size.y - parent.h * (_anchorMax.y - _anchorMin.y)});
}
void RectTransform::Stretch() {
  AbsorbExternalMove();
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  _sizeDelta = {0, 0};
  _anchoredPosition = {0, 0};
  Relayout();
}

Vec2 RectTransform::Size() const {
  const Node* n = GetNode();
  if (!n) return _sizeDelta;
  if (auto* c = n->GetComponent<Canvas>(); c && c->IsRootCanvas()) return c->Size();
  const Rect parent = ParentRectOf(*n);
  return {parent.w * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
          parent.h * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Rect RectTransform::GetRect() const {
  const Vec2 s = Size();
  return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

void RectTransform::AbsorbExternalMove() const {
  const Node* n = GetNode();
  if (!n || !_hasWritten) return;
  const Vec3 p = n->LocalPosition();
  auto* self = const_cast<RectTransform*>(this);
  if (p.x != _written.x || p.y != _written.y) {
    self->_anchoredPosition = self->_anchoredPosition + Vec2{p.x - _written.x, p.y - _written.y};
    self->_written = {p.x, p.y};
  }
}

void RectTransform::ApplyLayout() {
  Node* n = GetNode();
  if (!n || IsRootCanvasNode(*n)) return;
  AbsorbExternalMove();
  const Rect parent = ParentRectOf(*n);
  const Vec2 ref = Vec2{parent.x, parent.y} + Vec2{parent.w * Lerp(_anchorMin.x, _anchorMax.x, _pivot.x),
                                                   parent.h * Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
  const Vec2 p = ref + _anchoredPosition;
  const Vec3 old = n->LocalPosition();
  n->SetLocalPosition({p.x, p.y, old.z});
  _written = p;
  _hasWritten = true;
}

void RectTransform::Relayout() {
  Node* n = GetNode();
  if (!n) return;
  ApplyLayout();
  // Children anchored to this rectangle follow it.
  for (int i = 0; i < n->ChildCount(); ++i)
    if (auto* rt = n->Child(i)->GetComponent<RectTransform>()) rt->Relayout();
}

Canvas* RectTransform::GetCanvas() const {
  for (const Node* n = GetNode(); n; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>(); c && c->IsRootCanvas()) return c;
  return nullptr;
}

Affine2 RectTransform::LocalToScreen() const {
  Canvas* c = GetCanvas();
  if (!c) return Affine2::World(*GetNode());
  return c->CanvasToScreen() * RelativeTransform(*GetNode(), *c->GetNode());
}

void RectTransform::GetScreenCorners(Vec2 out[4]) const {
  const Rect r = GetRect();
  const Affine2 m = LocalToScreen();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.h});
  out[2] = m.Apply({r.x + r.w, r.y + r.h});
  out[3] = m.Apply({r.x + r.w, r.y});
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  if (!GetCanvas()) return false;
  const Affine2 m = LocalToScreen();
  if (m.a * m.d - m.b * m.c == 0) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  if (!ScreenToLocal(screen, local)) return false;
  const Rect r = GetRect();
  return local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y && local.y <= r.y + r.h;
}

}  // namespace engine::ui
