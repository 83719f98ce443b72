#pragma once
// What a finger hides on a touch screen, shown where nothing else is: while a finger paints
// the grid in direct touch, the empty corner above the row clues and left of the column clues
// shows the cells round the cursor, enlarged, the cursor's cell framed in gold. The hand comes
// from below, so it never covers the corner, and the loupe covers no cell, clue or control.
// It reads the grid's cells and the pointer each frame; the level scene builds it on its HUD.
#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/sprite.h"

namespace engine::ui {
class Image;
}
class SpriteGridView;

class TouchLoupe : public engine::Component {
 public:
  static constexpr int SPAN = 5;  // cells on a side, the cursor's in the middle

  SpriteGridView* gridView = nullptr;
  engine::Node* content = nullptr;  // shown while a finger paints
  engine::ui::Image* frame = nullptr;
  std::array<engine::ui::Image*, SPAN * SPAN> cells{};
  std::array<engine::ui::Image*, SPAN * SPAN> crosses{};
  engine::Color filledColor{0.08f, 0.06f, 0.05f, 1};
  engine::Color outsideColor{0.45f, 0.39f, 0.32f, 1};  // past the grid's edge

  // Whether a finger is painting now (for tests and the dump).
  bool IsShowing() const { return _showing; }
  engine::Int2 Centre() const { return _centre; }

 protected:
  void LateUpdate() override;

 private:
  bool FingerPaints();
  void Place();
  void Paint();

  bool _stroke = false;  // a finger went down on the grid and is still on the screen
  bool _showing = false;
  engine::Int2 _centre{0, 0};
};
