#include "grid_view/sprite_grid_cell.h"

#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "grid_view/feedback.h"

void SpriteGridCell::Reveal(CellStatus status) {
  _status = status;
  switch (status) {
    case CellStatus::Blank:
      if (cross) cross->Hide();
      break;
    case CellStatus::Crossed:
      if (crossImage) crossImage->SetColor(crossImageDefaultColor);
      if (cross) cross->Show();
      break;
    case CellStatus::Filled:
      if (fill) fill->Show();
      break;
    case CellStatus::CrossedLocked:
      if (crossImage) crossImage->SetColor(crossImageLockedColor);
      if (cross) cross->Show();
      break;
  }
}

void SpriteGridCell::ShowInPhase(Feedback* overlay) {
  if (!overlay) return;
  overlay->Show();
  engine::Node* node = overlay->GetNode();
  auto* animator = node ? node->GetComponentInChildren<engine::Animator>(true) : nullptr;
  if (!animator) return;
  // Restarted at the game clock's place in the period, so overlays switched on at different
  // times pulse together.
  const double phase = std::fmod(engine::Time::GameTime(), static_cast<double>(FX_PERIOD)) / FX_PERIOD;
  animator->Play(FX_STATE, -1, static_cast<float>(phase));
}

void SpriteGridCell::SetFX(CellFX fx) {
  _fx = fx;
  switch (fx) {
    case CellFX::Thunder:
      if (fxFire) fxFire->Hide();
      ShowInPhase(fxThunder);
      break;
    case CellFX::Fire:
      if (fxThunder) fxThunder->Hide();
      ShowInPhase(fxFire);
      break;
    case CellFX::None:
      if (fxThunder) fxThunder->Hide();
      if (fxFire) fxFire->Hide();
      break;
  }
}

void SpriteGridCell::SetSprites(engine::SpritePtr filled, engine::SpritePtr crossed, float size) {
  if (!fillImage || !crossImage) return;
  fillImage->SetSprite(std::move(filled));
  crossImage->SetSprite(std::move(crossed));
  std::vector<engine::SpriteRenderer*> renderers;
  GetNode()->GetComponentsInChildren(renderers, true);
  for (engine::SpriteRenderer* r : renderers) {
    r->SetDrawMode(engine::SpriteDrawMode::Sliced);
    r->SetSize({size, size});
  }
}
