#include "ui/ui_builder.h"

#include "engine/localization/localization.h"
#include "engine/localization/localize.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/game_canvas_resizer.h"

namespace UI {

engine::Node* MakeCanvas(engine::Node* node, int sortingOrder) {
  auto* canvas = node->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = sortingOrder;
  node->AddComponent<engine::ui::CanvasScaler>();
  node->AddComponent<GameCanvasResizer>();
  node->AddComponent<engine::ui::RectTransform>();
  return node;
}

engine::Node* MakeCanvasRoot(engine::Scene& scene, const std::string& name, int sortingOrder) {
  return MakeCanvas(scene.CreateRoot(name), sortingOrder);
}

engine::Node* MakeRect(engine::Node* parent, const std::string& name, Anchors anchors, engine::Vec2 position,
                       engine::Vec2 size) {
  engine::Node* node = parent->CreateChild(name);
  auto* rect = node->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchors(anchors.min, anchors.max);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return node;
}

engine::ui::Image* MakePanel(engine::Node* parent, const std::string& name, Anchors anchors, engine::Vec2 position,
                             engine::Vec2 size, engine::Color color) {
  engine::Node* node = MakeRect(parent, name, anchors, position, size);
  auto* image = node->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  return image;
}

engine::ui::Text* MakeText(engine::Node* parent, const std::string& name, const std::string& text, int fontSize,
                           engine::Color color, engine::ui::TextAnchor alignment, Anchors anchors,
                           engine::Vec2 position, engine::Vec2 size) {
  engine::Node* node = MakeRect(parent, name, anchors, position, size);
  auto* t = node->AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(alignment);
  t->raycastTarget = false;
  return t;
}

engine::ui::Text* MakeTermText(engine::Node* parent, const std::string& name, const std::string& term, int fontSize,
                               engine::Color color, engine::ui::TextAnchor alignment, Anchors anchors,
                               engine::Vec2 position, engine::Vec2 size) {
  engine::ui::Text* t = MakeText(parent, name, engine::Localization::Translate(term), fontSize, color, alignment,
                                 anchors, position, size);
  auto* localize = t->GetNode()->AddComponent<engine::Localize>();
  localize->SetTarget([t](const std::string& translation) { t->SetText(translation); });
  localize->SetTerm(term);
  return t;
}

}  // namespace UI
