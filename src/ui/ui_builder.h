#pragma once
// Small helpers that scene builders and views use to assemble UI: canvases laid out against the
// 1920x1080 reference, rectangles, panels and texts. Positions are canvas units from the anchor.
#include <string>

#include "engine/math.h"
#include "engine/ui/text.h"

namespace engine {
class Node;
class Scene;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace UI {

struct Anchors {
  engine::Vec2 min{0.5f, 0.5f};
  engine::Vec2 max{0.5f, 0.5f};
  static Anchors Point(float x, float y) { return {{x, y}, {x, y}}; }
  static Anchors Stretch() { return {{0, 0}, {1, 1}}; }
  static Anchors Top() { return {{0, 1}, {1, 1}}; }
};

// An overlay canvas scaled against the reference resolution, drawn at `sortingOrder`.
engine::Node* MakeCanvas(engine::Node* node, int sortingOrder);
engine::Node* MakeCanvasRoot(engine::Scene& scene, const std::string& name, int sortingOrder);
// A child rectangle: anchored at `anchors`, its pivot at the centre, `position` from the anchor
// point and `size` beyond the anchors' span.
engine::Node* MakeRect(engine::Node* parent, const std::string& name, Anchors anchors, engine::Vec2 position,
                       engine::Vec2 size);
engine::ui::Image* MakePanel(engine::Node* parent, const std::string& name, Anchors anchors, engine::Vec2 position,
                             engine::Vec2 size, engine::Color color);
engine::ui::Text* MakeText(engine::Node* parent, const std::string& name, const std::string& text, int fontSize,
                           engine::Color color, engine::ui::TextAnchor alignment, Anchors anchors,
                           engine::Vec2 position, engine::Vec2 size);
// A text showing the translation of `term`, kept in the current language: a change of language
// (the options) re-translates it.
engine::ui::Text* MakeTermText(engine::Node* parent, const std::string& name, const std::string& term, int fontSize,
                               engine::Color color, engine::ui::TextAnchor alignment, Anchors anchors,
                               engine::Vec2 position, engine::Vec2 size);

// The game's palette for UI text and panels.
namespace Palette {
constexpr engine::Color Ink{0.17f, 0.13f, 0.09f, 1};
constexpr engine::Color Paper{0.98f, 0.95f, 0.86f, 1};
constexpr engine::Color Gold{1.0f, 0.84f, 0.35f, 1};
constexpr engine::Color Shade{0.08f, 0.06f, 0.05f, 0.72f};
constexpr engine::Color Light{1, 1, 1, 1};
}  // namespace Palette

}  // namespace UI
