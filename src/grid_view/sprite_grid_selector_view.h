#pragma once
// The visible cursor: a sprite placed on the selected cell's centre, a second (item) sprite
// kept hidden, and show/hide for the whole cursor.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class SpriteRenderer;
}
class SpriteGridView;

class SpriteGridSelectorView : public engine::Component {
 public:
  SpriteGridView* gridView = nullptr;
  engine::SpriteRenderer* defaultSelector = nullptr;
  engine::SpriteRenderer* itemSelector = nullptr;
  engine::Int2 SelectedCell{0, 0};

  // Moves the cursor onto the cell's centre and remembers the cell.
  void Select(int x, int y);
  void Show();
  void Hide();
  bool IsShown() const;
  void ShowDefaultSelector();
  // The item cursor is not used: aiming shows its overlays on the cells instead.
  void ShowItemSelector() {}
  // Draws both cursor sprites sliced at cellSize x cellSize.
  void Resize(float cellSize);

 protected:
  void Start() override { ShowDefaultSelector(); }

 private:
  engine::Vec2 _size{1, 1};
};
