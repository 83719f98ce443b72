#pragma once
// One cell of the grid: its background, the fill and cross marks, and the two aiming overlays.
// The grid view creates and colours it; the cell only changes what it shows.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/sprite.h"
#include "grid_view/cell_fx.h"
#include "grid_view/cell_status.h"

namespace engine {
class SpriteRenderer;
}
class Feedback;

class SpriteGridCell : public engine::Component {
 public:
  // Every overlaid cell pulses with this period, in phase with all the others.
  static constexpr float FX_PERIOD = 0.625f;
  static constexpr const char* FX_STATE = "feedback";

  Feedback* cross = nullptr;
  engine::SpriteRenderer* crossImage = nullptr;
  engine::Color crossImageDefaultColor = engine::Color::Black();  // a cross the player drew
  engine::Color crossImageLockedColor{0.8f, 0.1f, 0.1f, 1};       // a wrong fill, or an uncovered empty cell
  Feedback* fill = nullptr;
  engine::SpriteRenderer* fillImage = nullptr;
  engine::SpriteRenderer* baseImage = nullptr;
  Feedback* fxThunder = nullptr;
  Feedback* fxFire = nullptr;

  // Shows the mark of `status`. A fill, once shown, stays: going back to blank only hides the
  // cross.
  void Reveal(CellStatus status);
  CellStatus Status() const { return _status; }
  void SetFX(CellFX fx);
  CellFX FX() const { return _fx; }
  // With both a fill and a cross picture: sets the two pictures and draws every sprite of the
  // cell, hidden ones included, sliced at size x size. Without them the cell keeps its own.
  void SetSprites(engine::SpritePtr filled, engine::SpritePtr crossed, float size);

 private:
  static void ShowInPhase(Feedback* overlay);
  CellStatus _status = CellStatus::Blank;
  CellFX _fx = CellFX::None;
};
