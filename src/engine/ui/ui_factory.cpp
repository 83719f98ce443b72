#include "engine/ui/ui_factory.h"

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"

namespace engine::ui {

Canvas* CreateCanvas(Scene& scene, const std::string& name, int sortingOrder) {
  Node* n = scene.CreateRoot(name);
  n->AddComponent<RectTransform>();
  n->AddComponent<CanvasScaler>();
  auto* c = n->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

EventSystem* CreateEventSystem(Scene& scene) {
  Node* n = scene.CreateRoot("EventSystem");
  auto* es = n->AddComponent<EventSystem>();
  n->AddComponent<StandaloneInputModule>();
  return es;
}

RectTransform* CreateRect(Node* parent, const std::string& name, Vec2 anchor, Vec2 anchoredPosition, Vec2 size) {
  Node* n = parent->CreateChild(name);
  auto* rt = n->AddComponent<RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

RectTransform* CreateStretched(Node* parent, const std::string& name) {
  Node* n = parent->CreateChild(name);
  auto* rt = n->AddComponent<RectTransform>();
  rt->Stretch();
  return rt;
}

Image* CreateImage(Node* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size, Color color,
                   SpritePtr sprite) {
  RectTransform* rt = CreateRect(parent, name, {0.5f, 0.5f}, anchoredPosition, size);
  auto* img = rt->GetNode()->AddComponent<Image>();
  img->SetColor(color);
  img->SetSprite(std::move(sprite));
  return img;
}

Text* CreateText(Node* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size, const std::string& text,
                 int fontSize, Color color) {
  RectTransform* rt = CreateRect(parent, name, {0.5f, 0.5f}, anchoredPosition, size);
  auto* t = rt->GetNode()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->raycastTarget = false;
  return t;
}

Button* CreateButton(Node* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size, const std::string& label,
                     Color background) {
  Image* img = CreateImage(parent, name, anchoredPosition, size, background);
  auto* b = img->GetNode()->AddComponent<Button>();
  Text* t = CreateText(img->GetNode(), "Label", {0, 0}, size, label);
  t->GetNode()->GetComponent<RectTransform>()->Stretch();
  return b;
}

}  // namespace engine::ui
